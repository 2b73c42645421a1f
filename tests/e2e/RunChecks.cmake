# Checks shared by the scripted whole-game runs (cmake -P scripts).

# Runs the game once and reads its log: it must exit 0 within TIMEOUT seconds (120 unless
# given), the log must hold every REQUIRE text and none of the FORBID texts, and with
# SCRIPT_LOG it must pass e2e_check_script_log. MODE headless adds --headless (windowed runs
# are offscreen through SDL_VIDEODRIVER). LOG is passed as --log; out gets the log's text.
#   e2e_run_game(<out> LOG <file> [MODE headless|windowed] [SCRIPT_LOG] [TIMEOUT s]
#                [REQUIRE text...] [FORBID text...] ARGS <game args>...)
function(e2e_run_game out)
  cmake_parse_arguments(PARSE_ARGV 1 run "SCRIPT_LOG" "LOG;MODE;TIMEOUT" "REQUIRE;FORBID;ARGS")
  if(NOT run_TIMEOUT)
    set(run_TIMEOUT 120)
  endif()
  set(args ${run_ARGS} --log "${run_LOG}")
  if(run_MODE STREQUAL "headless")
    list(APPEND args --headless)
  elseif(run_MODE AND NOT run_MODE STREQUAL "windowed")
    message(FATAL_ERROR "e2e_run_game: MODE is headless or windowed, not ${run_MODE}")
  endif()
  file(REMOVE "${run_LOG}")
  execute_process(COMMAND "${GAME}" ${args} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET
                  TIMEOUT ${run_TIMEOUT})
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the game exited with ${rc} (log: ${run_LOG}): ${args}")
  endif()
  file(READ "${run_LOG}" log)
  if(run_SCRIPT_LOG)
    e2e_check_script_log("${log}" "${run_LOG}")
  endif()
  foreach(want IN LISTS run_REQUIRE)
    e2e_require("${log}" "${want}" "${run_LOG}")
  endforeach()
  e2e_forbid("${log}" "${run_FORBID}" "${run_LOG}")
  set(${out} "${log}" PARENT_SCOPE)
endfunction()

# The log of a scripted run: the script ran to its quit, every tap reached what it aimed at,
# every wait was met, nothing was logged as an error.
function(e2e_check_script_log log where)
  e2e_forbid("${log}"
             "lands on;the script stops;is not shown;no object @;no screen point;[error]"
             "${where}")
  e2e_require("${log}" ": quit" "${where}")
endfunction()

# Fails on the first of the texts (a list) that the log has, with what follows it.
function(e2e_forbid log texts where)
  foreach(bad IN LISTS texts)
    string(FIND "${log}" "${bad}" at)
    if(NOT at EQUAL -1)
      string(SUBSTRING "${log}" ${at} 300 context)
      message(FATAL_ERROR "the log has \"${bad}\" (${where}):\n...${context}")
    endif()
  endforeach()
endfunction()

function(e2e_require log want where)
  string(FIND "${log}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the log lacks \"${want}\" (${where})")
  endif()
endfunction()

# The names of the windows open at quit, from --ui-dump.
function(e2e_open_windows dump out)
  file(READ "${dump}" json)
  string(JSON n LENGTH "${json}" windows)
  set(names "")
  if(n GREATER 0)
    math(EXPR last "${n} - 1")
    foreach(i RANGE ${last})
      string(JSON name GET "${json}" windows ${i} name)
      list(APPEND names ${name})
    endforeach()
  endif()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# The save file as one JSON document, read by the game itself (--export-save).
function(e2e_export_save game save json out)
  execute_process(COMMAND "${game}" --save "${save}" --export-save "${json}"
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "--export-save of ${save} failed (${rc})")
  endif()
  file(READ "${json}" doc)
  set(${out} "${doc}" PARENT_SCOPE)
endfunction()

# One key's value from an exported save (missing keys stop the check).
function(e2e_save_value doc key out)
  string(JSON n LENGTH "${doc}" keys)
  math(EXPR last "${n} - 1")
  foreach(i RANGE ${last})
    string(JSON k GET "${doc}" keys ${i} key)
    if(k STREQUAL "${key}")
      string(JSON v GET "${doc}" keys ${i} value)
      set(${out} "${v}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "the save has no key ${key}")
endfunction()

# A cell of a reference table: the row whose first column is key, the column named column
# (tables: a comment line, a header line, then tab-separated rows).
function(e2e_table_value table key column out)
  file(STRINGS "${table}" lines)
  list(GET lines 1 header)
  string(REPLACE "\t" ";" header "${header}")
  list(FIND header "${column}" col)
  if(col EQUAL -1)
    message(FATAL_ERROR "${table} has no column ${column}")
  endif()
  foreach(line IN LISTS lines)
    string(REPLACE "\t" ";" cells "${line}")
    list(GET cells 0 first)
    if(first STREQUAL "${key}")
      list(GET cells ${col} v)
      set(${out} "${v}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${table} has no row ${key}")
endfunction()
