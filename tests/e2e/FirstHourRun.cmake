# The first hour left alone: the first-run guide played by taps (tests/e2e/scripts/tutorial.script)
# on a fresh save, then no input for IDLE_MINUTES of game time. The studio must keep serving:
# at most a fifth of the couples turned away, the services' offered cash in the last five
# minutes at least that of the first five after the guide (less one couple's worth), and the HUD's income figure within
# a quarter of what the wallet credited over the last minute (--stats records both).
#   cmake -DGAME=<bridal-studio> -DWORK=<dir> -DSCRIPT=<tutorial.script> -DIDLE_MINUTES=N
#         -DTIME_SCALE=X -P FirstHourRun.cmake
include(${CMAKE_CURRENT_LIST_DIR}/RunChecks.cmake)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# The guide's script without its quit; the idle time is counted from the guide's end in the
# script's clock (real seconds), which runs TIME_SCALE times slower than the game's.
file(STRINGS "${SCRIPT}" lines)
set(script "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES " quit$")
    string(APPEND script "${line}\n")
  endif()
endforeach()
math(EXPR idleScript "(${IDLE_MINUTES} * 60 + 30) / ${TIME_SCALE} + 16")
string(APPEND script "${idleScript}.0 quit\n")
file(WRITE "${WORK}/first_hour.script" "${script}")

execute_process(COMMAND "${GAME}" --headless --seconds 7200 --time-scale ${TIME_SCALE}
                        --save "${WORK}/save.db" --log "${WORK}/game.log"
                        --script "${WORK}/first_hour.script" --stats "${WORK}/stats.json"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET TIMEOUT 280)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "game exited with ${rc} (log: ${WORK}/game.log)")
endif()
file(READ "${WORK}/game.log" log)
e2e_check_script_log("${log}" "${WORK}/game.log")
e2e_require("${log}" "Tutorial step FastToTask done" "${WORK}/game.log")

file(READ "${WORK}/stats.json" stats)
macro(stat_int name out)
  string(JSON _v GET "${stats}" ${name})
  string(REGEX REPLACE "\\..*$" "" ${out} "${_v}")
endmacro()
stat_int(seconds seconds)
stat_int(guide_end_s guideEnd)
stat_int(couples_spawned spawned)
stat_int(couples_turned_away away)
if(guideEnd LESS 0)
  message(FATAL_ERROR "the stats saw no end of the guide")
endif()
# Whole minutes after the guide: the first five, and the last five before the quit.
math(EXPR first "(${guideEnd} + 59) / 60")
math(EXPR end "${seconds} / 60")
math(EXPR last "${end} - 5")
if(last LESS first)
  message(FATAL_ERROR "only ${seconds} s run, the guide ended at ${guideEnd} s: too short")
endif()
string(JSON minutes LENGTH "${stats}" offered_by_minute)
function(offered_sum from out)
  set(sum 0)
  math(EXPR to "${from} + 4")
  foreach(m RANGE ${from} ${to})
    if(m LESS minutes)
      string(JSON v GET "${stats}" offered_by_minute ${m})
      string(REGEX REPLACE "\\..*$" "" v "${v}")
      math(EXPR sum "${sum} + ${v}")
    endif()
  endforeach()
  set(${out} ${sum} PARENT_SCOPE)
endfunction()
offered_sum(${first} early)
offered_sum(${last} late)
if(spawned LESS 10)
  message(FATAL_ERROR "only ${spawned} couples came")
endif()
math(EXPR awayPct "${away} * 100 / ${spawned}")
message(STATUS "${seconds} s, guide ended at ${guideEnd} s; ${away} of ${spawned} couples turned "
               "away (${awayPct} %); offered in minutes ${first}-${first}+5: ${early}, "
               "${last}-${end}: ${late}")
math(EXPR away5 "${away} * 5")
if(away5 GREATER spawned)
  message(FATAL_ERROR "${away} of ${spawned} couples turned away: over a fifth")
endif()
# A steady studio serves a couple every so many seconds: five minutes hold one couple more or
# less depending on where the minutes cut, so one couple's payments are the slack.
stat_int(cash_offered offered)
stat_int(couples_left served)
if(served LESS 1)
  message(FATAL_ERROR "no couple was served")
endif()
math(EXPR perCouple "${offered} / ${served}")
math(EXPR lateWithSlack "${late} + ${perCouple}")
if(late EQUAL 0 OR lateWithSlack LESS early)
  message(FATAL_ERROR "offered cash fell from ${early} (first 5 min after the guide) to ${late} "
                      "(last 5 min), more than one couple's ${perCouple}")
endif()

string(JSON hud GET "${stats}" hud_income_per_minute)
string(JSON minute GET "${stats}" earned_last_minute credited)
string(REGEX REPLACE "\\..*$" "" hud "${hud}")
string(REGEX REPLACE "\\..*$" "" minute "${minute}")
math(EXPR diff "${hud} - ${minute}")
if(diff LESS 0)
  math(EXPR diff "0 - ${diff}")
endif()
math(EXPR diff4 "${diff} * 4")
if(hud LESS 0 OR diff4 GREATER minute)
  message(FATAL_ERROR "the HUD shows ${hud}/m, the wallet credited ${minute} over the last "
                      "minute: more than a quarter apart")
endif()
message(STATUS "HUD ${hud}/m, credited over the last minute ${minute}")
