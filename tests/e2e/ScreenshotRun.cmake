# The game in an offscreen window on a fresh save: it boots to the main window and writes a
# screenshot of its 240th frame.
#   cmake -DGAME=<bridal-studio> -DWORK=<dir> -P ScreenshotRun.cmake
include(${CMAKE_CURRENT_LIST_DIR}/RunChecks.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
e2e_run_game(log LOG "${WORK}/game.log" REQUIRE "open window MainWindow"
             ARGS --screenshot "${WORK}/game.png" --frames 240 --save "${WORK}/save.db")
file(SIZE "${WORK}/game.png" bytes)
if(bytes EQUAL 0)
  message(FATAL_ERROR "the screenshot ${WORK}/game.png is empty")
endif()
message(STATUS "windowed boot and screenshot: ${bytes} bytes")
