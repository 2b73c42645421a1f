# Runs uicheck on a fixture with one fault of each kind and expects it to fail with a message
# that names the file, the place in the template and the fault.
execute_process(COMMAND ${UICHECK} --assets ${ASSETS}
                        --declare ui/Win_Broken=Frame/btnClose:Button,Frame/txtTitle:Text,Frame:Text
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "uicheck accepted a broken template (exit ${rc})")
endif()
foreach(expected
        "ui/Win_Broken.json: Win_Broken/Frame.postion: unknown key"
        "ui/Win_Broken.json: Win_Broken/Frame/btnClose.components[1].sprite: missing sprite UI/btn_nosuch"
        "ui/Win_Broken.json: Win_Broken/Frame/txtTitle: child bound by --declare is missing"
        "ui/Win_Broken.json: Win_Broken/Frame: child bound by --declare has no Text component")
  string(FIND "${out}" "${expected}" pos)
  if(pos EQUAL -1)
    message(FATAL_ERROR "uicheck output lacks '${expected}'")
  endif()
endforeach()
string(FIND "${out}" "Frame/btnClose: child" pos)
if(NOT pos EQUAL -1)
  message(FATAL_ERROR "uicheck reports a bound path the template has")
endif()
