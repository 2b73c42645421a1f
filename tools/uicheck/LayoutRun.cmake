# The layout check: the tutorial, then every window a player can reach (the e2e scripts), played
# headless with --layout-check, so at each shot every open window is laid out in every language
# at 1280x720 and 720x1280. A text that runs out of its box, is sized below the style's floor or
# shows a raw key fails; texts drawn too small for the screen are counted as warnings.
#   cmake -DGAME=<bridal-studio> -DWORK=<dir> -DTUTORIAL=<script> -DSCRIPT=<script>
#         [-DSOURCE_ASSETS=<dir> -DEXPECT=<text>] -P LayoutRun.cmake
# With SOURCE_ASSETS, a copy whose identifier keys lost their English cells is played instead
# (the tutorial only), and the check must fail and name EXPECT.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(extra)
if(SOURCE_ASSETS)
  file(COPY "${SOURCE_ASSETS}/" DESTINATION "${WORK}/assets")
  file(READ "${WORK}/assets/refdata/language.txt" lang)
  string(REPLACE "PhotoStudio\tPhoto Studio\t" "PhotoStudio\t\t" lang "${lang}")
  string(REPLACE "MakeUpRoom\tMake-up Room\t" "MakeUpRoom\t\t" lang "${lang}")
  file(WRITE "${WORK}/assets/refdata/language.txt" "${lang}")
  set(extra --assets "${WORK}/assets")
endif()
execute_process(COMMAND "${GAME}" --headless --seconds 900 --time-scale 4 ${extra}
                        --save "${WORK}/save.db" --log "${WORK}/tutorial.log"
                        --script "${TUTORIAL}" --layout-check "${WORK}/tutorial.txt"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the tutorial run exited with ${rc} (${WORK}/tutorial.log)")
endif()
set(reports "${WORK}/tutorial.txt")
if(NOT EXPECT)
  execute_process(COMMAND "${GAME}" --headless --seconds 600 --clock-offset 7200 ${extra}
                          --save "${WORK}/save.db" --log "${WORK}/game.log" --script "${SCRIPT}"
                          --layout-check "${WORK}/windows.txt"
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET TIMEOUT 240)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the every-window run exited with ${rc} (${WORK}/game.log)")
  endif()
  list(APPEND reports "${WORK}/windows.txt")
endif()
set(failures "")
foreach(report ${reports})
  if(NOT EXISTS "${report}")
    message(FATAL_ERROR "no layout report ${report}")
  endif()
  file(STRINGS "${report}" lines)
  foreach(line ${lines})
    if(line MATCHES "^fail\t")
      string(APPEND failures "${line}\n")
    elseif(line MATCHES "^layout check:")
      message("${report}: ${line}")
    endif()
  endforeach()
endforeach()
if(EXPECT)
  string(FIND "${failures}" "${EXPECT}" pos)
  if(pos EQUAL -1)
    message(FATAL_ERROR "the layout check did not report '${EXPECT}':\n${failures}")
  endif()
elseif(failures)
  message(FATAL_ERROR "layout faults (shot, language, size, window/text, fault, text):\n"
                      "${failures}")
endif()
