# Copies the shipped tables, breaks them on purpose and expects tablecheck to fail with a
# message that names the table, the row and the column of each fault.
file(REMOVE_RECURSE ${WORK})
file(COPY ${ASSETS}/refdata DESTINATION ${WORK})

# 1. The reception's rank-up list loses an entry.
file(READ ${WORK}/refdata/room.txt room)
string(REGEX REPLACE "(\n100\t[^\t]*\t[^\t]*\t[^\t]*\t[^\t]*\t[^\t]*\t[^\t]*\t[^\t]*\t)([0-9]+),"
       "\\1" room "${room}")
file(WRITE ${WORK}/refdata/room.txt "${room}")
# 2. The dress table lets a room show more dresses than its stands hold.
file(READ ${WORK}/refdata/dress.txt dress)
string(REGEX REPLACE "([0-9]+)\n*$" "12\n" dress "${dress}")
file(WRITE ${WORK}/refdata/dress.txt "${dress}")

execute_process(COMMAND ${TABLECHECK} --assets ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
message("${out}")
if(rc EQUAL 0)
  message(FATAL_ERROR "tablecheck accepted broken tables")
endif()
foreach(expected "room row 100 column StepUngradeCost" "dress row 3 column MaxLv")
  string(FIND "${out}" "${expected}" pos)
  if(pos EQUAL -1)
    message(FATAL_ERROR "tablecheck output lacks '${expected}'")
  endif()
endforeach()
