# The research windows in the running game, by taps on widget paths: from a save past the
# tutorial, the HUD's research button opens the research window, the reception's tree starts
# its first research (3 minutes); a later start (the clock 25 s on) shows it still counting down
# on its card, whose skip finishes it for diamonds; its tree then offers no skip. The log,
# the --ui-dump of the open windows and the exported save are checked.
#   cmake -DGAME=<bridal-studio> -DWORK=<dir> -DMODE=headless|windowed -P ResearchRun.cmake
set(here "${CMAKE_CURRENT_LIST_DIR}")
include(${here}/../../../e2e/RunChecks.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(save "${WORK}/save.db")

set(size)
if(MODE STREQUAL "windowed")
  set(size --width 640 --height 360)
endif()

# Stored value of key in an exported save, or "<absent>".
function(stored json key out)
  string(JSON n LENGTH "${json}" keys)
  math(EXPR last "${n} - 1")
  set(value "<absent>")
  foreach(i RANGE ${last})
    string(JSON k GET "${json}" keys ${i} key)
    if(k STREQUAL "${key}")
      string(JSON value GET "${json}" keys ${i} value)
      break()
    endif()
  endforeach()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The shown buttons of one open window in a --ui-dump, as a list of paths.
function(dump_buttons dump window out)
  file(READ "${dump}" json)
  string(JSON n LENGTH "${json}" windows)
  math(EXPR last "${n} - 1")
  set(found "")
  set(open FALSE)
  foreach(i RANGE ${last})
    string(JSON name GET "${json}" windows ${i} name)
    if(name STREQUAL "${window}")
      set(open TRUE)
      string(JSON b LENGTH "${json}" windows ${i} buttons)
      if(b GREATER 0)
        math(EXPR lastb "${b} - 1")
        foreach(j RANGE ${lastb})
          string(JSON p GET "${json}" windows ${i} buttons ${j} path)
          list(APPEND found "${p}")
        endforeach()
      endif()
    endif()
  endforeach()
  if(NOT open)
    message(FATAL_ERROR "${dump}: ${window} is not open")
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

e2e_run_game(log LOG "${WORK}/import.log" ARGS --save "${save}" --import-save "${here}/seed.json")

# The scripts wait for each window and quit; --seconds only stops a run that hangs.
# 1: start the research; a tap that misses its widget fails the run.
e2e_run_game(log LOG "${WORK}/start.log" MODE ${MODE} REQUIRE "research 101 of shop 1 started: 60 s for"
             FORBID "is not shown" "no object @"
             ARGS ${size} --seconds 60 --save "${save}" --script "${here}/start.script"
                  --ui-dump "${WORK}/start.json")
dump_buttons("${WORK}/start.json" ResearchDetailWindow shown)
list(FIND shown "Win_ResearchDetailWindow/Root/Detail/btnSkip" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the running research offers no skip (shown: ${shown})")
endif()
e2e_export_save("${GAME}" "${save}" "${WORK}/start-save.json" json)
stored("${json}" 1_101_ResearchTime started)
stored("${json}" 1_101_ResearchUnlock done)
if(started STREQUAL "<absent>" OR started STREQUAL "0" OR NOT done STREQUAL "<absent>")
  message(FATAL_ERROR "research 101 not stored as running (time ${started}, done ${done})")
endif()

# 2: 25 s later on the wall clock: still running, finished with a diamond from its card.
e2e_run_game(text LOG "${WORK}/skip.log" MODE ${MODE}
             REQUIRE "@Win_ResearchDetailWindow/Root/Detail/btnSkip is not shown"
             ARGS ${size} --seconds 60 --clock-offset 25 --save "${save}"
                  --script "${here}/skip.script" --ui-dump "${WORK}/skip.json")
string(REGEX MATCH "research 101 of shop 1 finished now: 00:00:[0-3][0-9] left, 1 diamonds" paid
       "${text}")
if(NOT paid)
  message(FATAL_ERROR "the card's skip did not finish research 101 with its time counted down")
endif()
dump_buttons("${WORK}/skip.json" ResearchDetailWindow shown)
list(FIND shown "Win_ResearchDetailWindow/Root/Detail/btnSkip" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "a finished research still offers a skip")
endif()
e2e_export_save("${GAME}" "${save}" "${WORK}/skip-save.json" json)
stored("${json}" 1_101_ResearchUnlock done)
stored("${json}" Diamond diamonds)
if(NOT done EQUAL 1 OR NOT diamonds STREQUAL "49")
  message(FATAL_ERROR "after the skip: research 101 done ${done}, diamonds ${diamonds} (want 1, 49)")
endif()
message(STATUS "${MODE}: research started, counted down, finished for a diamond; no skip left")
