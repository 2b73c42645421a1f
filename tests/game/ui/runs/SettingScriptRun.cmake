# Runs the game headless on a second start with a script that opens the settings from the
# gear, switches the music off, the numbers to scientific and the language to German, and
# exports the save; then checks the log, the open windows and the exported document.
#   cmake -DGAME=<bridal-studio> -DWORK=<dir> -P SettingScriptRun.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../e2e/RunChecks.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# The first start plays the tutorial; the settings are tapped on the second.
e2e_run_game(log LOG "${WORK}/first.log" MODE headless ARGS --frames 5 --save "${WORK}/save.db")
file(WRITE "${WORK}/taps.txt"
  "4.0 tap @Win_MainWindow/Root/btnSetting\n"
  "4.6 tap @Win_SettingWindow/Root/Music/btnToggle\n"
  "4.8 tap @Win_SettingWindow/Root/Notation/btnScientific\n"
  "5.0 tap @Win_SettingWindow/Root/Language/grid/lang_15\n"
  "5.2 tap @Win_SettingWindow/Root/Save/btnExport\n")
# "is not shown": a tap missed its widget.
e2e_run_game(log LOG "${WORK}/game.log" MODE headless
             REQUIRE "number notation: scientific" "exported the save to ${WORK}/save-"
             FORBID "is not shown"
             ARGS --seconds 6 --save "${WORK}/save.db" --script "${WORK}/taps.txt"
                  --ui-dump "${WORK}/dump.json")
file(READ "${WORK}/dump.json" dump)
string(FIND "${dump}" "\"SettingWindow\"" open)
if(open EQUAL -1)
  message(FATAL_ERROR "the settings are not open at the end")
endif()
# The export holds the three switches as the taps left them.
file(GLOB exports "${WORK}/save-*.json")
list(LENGTH exports n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "expected one exported save, found ${n}")
endif()
file(READ "${exports}" doc)
string(JSON keys LENGTH "${doc}" keys)
math(EXPR last "${keys} - 1")
set(want_OpenMusic 0)
set(want_NumberNotation 1)
set(want_CurLanguage 15)
set(seen "")
foreach(i RANGE ${last})
  string(JSON key GET "${doc}" keys ${i} key)
  if(DEFINED want_${key})
    string(JSON value GET "${doc}" keys ${i} value)
    if(NOT value EQUAL want_${key})
      message(FATAL_ERROR "the export has ${key} = ${value}, not ${want_${key}}")
    endif()
    list(APPEND seen ${key})
  endif()
endforeach()
list(LENGTH seen found)
if(NOT found EQUAL 3)
  message(FATAL_ERROR "the export lacks some of the settings (has: ${seen})")
endif()
message(STATUS "settings tapped from the gear and exported (${exports})")
