# The language table in tablecheck: a text a language lacks is a warning in the list and the
# check still passes; a translation that drops a placeholder fails it, and so does an identifier
# key (PhotoStudio) without its English wording.
file(REMOVE_RECURSE ${WORK})
file(COPY ${ASSETS}/refdata ${ASSETS}/ui DESTINATION ${WORK})
file(READ ${WORK}/refdata/language.txt lang)
# German loses its "Lucky Spin".
string(REPLACE "\tGlücksrad\t" "\t\t" lacking "${lang}")
file(WRITE ${WORK}/refdata/language.txt "${lacking}")
execute_process(COMMAND ${TABLECHECK} --assets ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a missing translation failed the check")
endif()
foreach(expected "warning: de lacks \"Lucky Spin\"" "warning: de (German) lacks 1 of")
  string(FIND "${out}" "${expected}" pos)
  if(pos EQUAL -1)
    message(FATAL_ERROR "tablecheck output lacks '${expected}'")
  endif()
endforeach()
# The German cash tip loses its amount.
string(REPLACE "\t{0} Geld erhalten!\t" "\tGeld erhalten!\t" broken "${lacking}")
file(WRITE ${WORK}/refdata/language.txt "${broken}")
execute_process(COMMAND ${TABLECHECK} --assets ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
message("${out}")
if(rc EQUAL 0)
  message(FATAL_ERROR "tablecheck accepted a translation without its placeholder")
endif()
string(FIND "${out}" "column de: placeholders none where the key has {0}" pos)
if(pos EQUAL -1)
  message(FATAL_ERROR "tablecheck output does not name the broken placeholder")
endif()
# An identifier key loses its English wording: the game would show "PhotoStudio" as it stands.
string(REPLACE "PhotoStudio\tPhoto Studio\t" "PhotoStudio\t\t" raw "${lang}")
file(WRITE ${WORK}/refdata/language.txt "${raw}")
execute_process(COMMAND ${TABLECHECK} --assets ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "tablecheck accepted an identifier key with an empty English cell")
endif()
string(FIND "${out}" "language row PhotoStudio column en: the key is an identifier" pos)
if(pos EQUAL -1)
  message(FATAL_ERROR "tablecheck output does not name the identifier key:\n${out}")
endif()
