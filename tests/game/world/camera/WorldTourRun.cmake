# Runs the game with the world tour script (headless on a virtual screen, or in an offscreen
# window) and checks that the log shows the pan, the zoom steps and the windows the taps open,
# and that the tip jar's window is open at the end.
#   cmake -DAPP=... -DSCRIPT=... -DDIR=... -DMODE=headless|windowed -P WorldTourRun.cmake
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
set(common --save ${DIR}/save.db --log ${DIR}/game.log --width 1280 --height 720)
# The first start plays the tutorial, which holds world taps back; the second start has none.
execute_process(COMMAND ${APP} --headless --frames 5 ${common} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "first start failed: ${rc}")
endif()
file(REMOVE ${DIR}/game.log)
if(MODE STREQUAL "headless")
  set(run --headless --frames 900)
else()
  set(run --frames 900)
endif()
execute_process(COMMAND ${APP} ${run} ${common} --script ${SCRIPT} --ui-dump ${DIR}/ui.json
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scripted run failed (${rc}):\n${out}\n${err}")
endif()
file(READ ${DIR}/game.log log)
foreach(line
    "tap on Pool/Factory_1(Clone)/ReceptionArea/Root/Center (Reception index 0): RoomUpgradeWindow"
    "camera pan starts at"
    "camera pan ends at"
    "camera zoom step in to 3"
    "camera zoom step in to 6"
    "camera zoom step out to 3"
    "(Vault index 0): VaultUpgradeWindow"
    "(MakeUpRoom index 0): BuildWindow"
    "tap on the tip jar: TipJarWindow")
  string(FIND "${log}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the log lacks \"${line}\":\n${log}")
  endif()
endforeach()
# The last tap, on the tip jar, leaves its window open at the end.
file(READ ${DIR}/ui.json dump)
string(REGEX MATCH "\"name\": *\"TipJarWindow\"" jar "${dump}")
if(NOT jar)
  message(FATAL_ERROR "the tip jar window is not open at the end:\n${dump}")
endif()
if(MODE STREQUAL "windowed")
  string(FIND "${log}" "running headless" fallback)
  if(NOT fallback EQUAL -1)
    message(FATAL_ERROR "no window could be opened")
  endif()
endif()
message(STATUS "world tour (${MODE}): pan, zoom steps and the tapped windows are in the log")
