# Every HUD button and every reachable window opened and closed by taps
# (tests/e2e/scripts/every_window.script): the tutorial is played first (headless), then the
# game starts again two hours later, headless or in an offscreen window. Each window must open
# and close again, every tap must reach its target, and at the end only the HUD is open; the
# ad-free week bought on the way and the free diamonds taken with a double tap are granted once.
#   cmake -DGAME=<bridal-studio> -DMODE=headless|windowed -DWORK=<dir> -DTUTORIAL=<script>
#         -DSCRIPT=<script> [-DWIDTH=W -DHEIGHT=H] -P EveryWindowRun.cmake
include(${CMAKE_CURRENT_LIST_DIR}/RunChecks.cmake)

if(NOT DEFINED WIDTH)
  set(WIDTH 1280)
  set(HEIGHT 720)
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
e2e_run_game(log LOG "${WORK}/tutorial.log" MODE headless SCRIPT_LOG
             ARGS --seconds 900 --time-scale 4 --save "${WORK}/save.db" --script "${TUTORIAL}")

# The window steps 20 frames a second: the script's minute of taps is UI, the software
# renderer draws a third of the frames, and the headless run steps the logic at 60.
set(fps)
if(MODE STREQUAL "windowed")
  set(fps --fps 20)
endif()
# A window the game has no template for yet is an error line: it names the window.
e2e_run_game(log LOG "${WORK}/game.log" MODE ${MODE} SCRIPT_LOG TIMEOUT 240
             FORBID "open window fail window is null"
             ARGS ${fps} --seconds 600 --clock-offset 7200 --width ${WIDTH} --height ${HEIGHT}
                  --save "${WORK}/save.db" --script "${SCRIPT}" --ui-dump "${WORK}/dump.json")
e2e_open_windows("${WORK}/dump.json" open)
if(NOT open STREQUAL "MainWindow;TopDataWindow")
  message(FATAL_ERROR "open at the end: ${open}, expected only MainWindow;TopDataWindow")
endif()
# The week's pass bought in the store was granted once: seven days from the purchase, not more.
e2e_export_save("${GAME}" "${WORK}/save.db" "${WORK}/save.json" save)
e2e_save_value("${save}" REMOVE_AD_LIMIT_DAY_KEY weekPass)
e2e_save_value("${save}" LAST_REMOVE_AD_TIME_KEY bought)
e2e_save_value("${save}" REMOVE_AD_TIME_KEY ends)
math(EXPR days "(${ends} - ${bought}) / 86400")
if(NOT weekPass EQUAL 1 OR NOT days EQUAL 7)
  message(FATAL_ERROR "the week's pass: flag ${weekPass}, ${days} days (expected 1 and 7)")
endif()
# The free diamonds, tapped twice, came once: the 4 the tutorial left and 20.
e2e_save_value("${save}" Diamond diamonds)
if(NOT diamonds EQUAL 24)
  message(FATAL_ERROR "${diamonds} diamonds, expected 24 (4 + 20 free diamonds once)")
endif()
message(STATUS "${MODE}: every window opened and closed; open at the end: ${open}")
