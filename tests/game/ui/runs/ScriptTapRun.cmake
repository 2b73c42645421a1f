# Runs the game (headless or in an offscreen window) on a fresh save with a script that taps
# HUD widgets by path, then checks the log and the --ui-dump of the open windows.
#   cmake -DGAME=<bridal-studio> -DMODE=headless|windowed -DWORK=<dir> -P ScriptTapRun.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../e2e/RunChecks.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/taps.txt"
  "# the star button shows its tip; a hidden row and a missing window are refused\n"
  "4.5 tap @Win_TopDataWindow/Root/Star/btnStar\n"
  "4.6 tap @Win_MainWindow/Root/Top/Tip/tip/bg\n"
  "4.7 tap @Win_Nothing/Root\n")
e2e_run_game(log LOG "${WORK}/game.log" MODE ${MODE}
             REQUIRE "input script: tap finger 0 at" "@Win_MainWindow/Root/Top/Tip/tip/bg is not shown"
                     "no object @Win_Nothing/Root" "ui dump written to"
             ARGS --seconds 6 --save "${WORK}/save.db" --script "${WORK}/taps.txt"
                  --ui-dump "${WORK}/dump.json")
file(READ "${WORK}/dump.json" dump)
string(JSON windows LENGTH "${dump}" windows)
set(found "")
math(EXPR last "${windows} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${dump}" windows ${i} name)
  list(APPEND found ${name})
  if(name STREQUAL "TopDataWindow")
    string(JSON buttons LENGTH "${dump}" windows ${i} buttons)
    if(buttons LESS 1)
      message(FATAL_ERROR "TopDataWindow lists no buttons")
    endif()
  endif()
endforeach()
foreach(w MainWindow TopDataWindow)
  list(FIND found ${w} at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the dump lacks ${w} (has: ${found})")
  endif()
endforeach()
message(STATUS "${MODE}: taps by path and the ui dump are sound (${found})")
