# Plays the first-run tutorial by taps (tests/e2e/scripts/tutorial.script) on a fresh save,
# headless on a virtual screen or in an offscreen window, then reads the save back on its own:
# the tutorial is over, the guide closed, and what the run paid and was paid adds up, so the
# collected mission reward was credited exactly once.
# With -DDOUBLE_TAPS=ON every tap but a hint's is made twice, 30 ms apart, as an impatient
# player would: the second taps may find nothing to press (they are not checked), the end and
# the reckoning must be the same.
#   cmake -DGAME=<bridal-studio> -DMODE=headless|windowed -DWORK=<dir> -DSCRIPT=<file>
#         -DTABLES=<assets/refdata> [-DTIME_SCALE=X] [-DWIDTH=W -DHEIGHT=H] [-DDOUBLE_TAPS=ON]
#         -P TutorialRun.cmake
include(${CMAKE_CURRENT_LIST_DIR}/RunChecks.cmake)

if(NOT DEFINED TIME_SCALE)
  set(TIME_SCALE 1)
endif()
if(NOT DEFINED WIDTH)
  set(WIDTH 1280)
  set(HEIGHT 720)
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(DOUBLE_TAPS)
  file(STRINGS "${SCRIPT}" lines)
  set(doubled "")
  foreach(line IN LISTS lines)
    string(APPEND doubled "${line}\n")
    # (the capturing match last: each MATCHES sets CMAKE_MATCH_n anew)
    if(NOT line MATCHES "ClickMask" AND line MATCHES "^([0-9.]+) tap (@[^ ]+)$")
      # 30 ms later: one more digit on a time with decimals ("2.3" -> "2.33").
      set(later "${CMAKE_MATCH_1}")
      set(target "${CMAKE_MATCH_2}")
      if(NOT later MATCHES "\\.")
        string(APPEND later ".0")
      endif()
      string(APPEND doubled "${later}3 tap ${target}\n")
    endif()
  endforeach()
  set(SCRIPT "${WORK}/double_taps.script")
  file(WRITE "${SCRIPT}" "${doubled}")
endif()
# --seconds is only a stop for a run that hangs: the script quits when the guide has closed.
set(want "Tutorial step UnlockFloor done" "Tutorial step TakePhoto done"
         "Tutorial step CompleteTask done" "Tutorial step FastToTask done")
# Doubled taps may find nothing to press: only the end is checked then.
set(script_log SCRIPT_LOG)
if(DOUBLE_TAPS)
  set(script_log)
  list(APPEND want ": quit")
endif()
e2e_run_game(log LOG "${WORK}/game.log" MODE ${MODE} ${script_log} TIMEOUT 280 REQUIRE ${want}
             ARGS --seconds 900 --time-scale ${TIME_SCALE} --width ${WIDTH} --height ${HEIGHT}
                  --save "${WORK}/save.db" --script "${SCRIPT}" --stats "${WORK}/stats.json"
                  --ui-dump "${WORK}/dump.json")
e2e_open_windows("${WORK}/dump.json" open)
list(FIND open GuideWindow at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the guide window is still open (open: ${open})")
endif()

# The save as the next launch sees it.
e2e_export_save("${GAME}" "${WORK}/save.db" "${WORK}/save.json" save)
e2e_save_value("${save}" TutorialID tutorial)
e2e_save_value("${save}" GameCount launches)
e2e_save_value("${save}" MissionState_10101 collected)  # shop 1's mission 101
e2e_save_value("${save}" Diamond diamonds)
e2e_save_value("${save}" 1_Gold cash)
if(NOT tutorial EQUAL 2 OR NOT launches EQUAL 1)
  message(FATAL_ERROR "TutorialID ${tutorial} and GameCount ${launches}, expected 2 and 1")
endif()
if(NOT collected EQUAL 2)
  message(FATAL_ERROR "mission 101 is in state ${collected}, expected 2 (collected)")
endif()

# The reckoning: a new game's 800 cash and 5 diamonds; the couples' payouts (--stats); mission
# 101's reward; Photo Studio I's unlock price; one diamond for the skip of its countdown.
e2e_table_value("${TABLES}/mission.txt" 101 RewardValue reward)
e2e_table_value("${TABLES}/room.txt" 103 UnlockCost floorCost)
file(READ "${WORK}/stats.json" stats)
string(JSON earned GET "${stats}" cash_earned)
string(REGEX REPLACE "\\.0*$" "" earned "${earned}")
math(EXPR wantCash "800 + ${earned} + ${reward} - ${floorCost}")
if(NOT cash EQUAL wantCash)
  message(FATAL_ERROR "cash ${cash}, expected ${wantCash} = 800 + ${earned} earned + ${reward} "
                      "reward - ${floorCost} for the floor: a reward paid twice or lost")
endif()
if(NOT diamonds EQUAL 4)
  message(FATAL_ERROR "${diamonds} diamonds, expected 4 (5 less the skip)")
endif()
message(STATUS "${MODE}: tutorial played to its end; cash ${cash} = 800 + ${earned} + ${reward}"
               " - ${floorCost}, ${diamonds} diamonds")
