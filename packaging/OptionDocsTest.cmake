# cmake -DGAME=<bridal-studio> -DMANPAGE=<bridal-studio-manpage> -DOPTIONS_CPP=<app/Options.cpp>
#       -DWORK=<scratch dir> -P OptionDocsTest.cmake
# --help and the manual page come from one table; this checks the table against the parser:
# every option the parser takes is listed, every listed option is taken, and the page lists
# what --help lists.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${GAME} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--help exited with ${rc}")
endif()
string(REGEX MATCHALL "\n  (-[a-z], )?--[a-z-]+" rows "${help}")
set(listed "")
foreach(row ${rows})
  string(REGEX MATCHALL "-?-[a-z-]+" names "${row}")
  list(APPEND listed ${names})
endforeach()
list(LENGTH listed count)
if(count LESS 20)
  message(FATAL_ERROR "--help lists only ${count} options:\n${help}")
endif()

# The parser's own option names, as it compares them.
file(READ ${OPTIONS_CPP} source)
string(REGEX MATCHALL "a == \"-[-a-z]+\"" compares "${source}")
list(LENGTH compares parsed)
if(parsed LESS 20)
  message(FATAL_ERROR "found only ${parsed} options in ${OPTIONS_CPP}; has the parser changed?")
endif()
foreach(c ${compares})
  string(REGEX REPLACE "a == \"(.*)\"" "\\1" name "${c}")
  if(NOT name IN_LIST listed)
    message(FATAL_ERROR "the parser takes ${name} but --help does not list it (app/OptionTable.cpp)")
  endif()
endforeach()

# A listed option the parser does not know is reported as unknown; the probes after it make
# every run stop at the command line, whether the option takes a value or not.
foreach(name ${listed})
  execute_process(COMMAND ${GAME} ${name} --probe-end --probe-end WORKING_DIRECTORY ${WORK}
                  ERROR_VARIABLE err OUTPUT_QUIET RESULT_VARIABLE rc)
  if(err MATCHES "unknown option ${name}\n")
    message(FATAL_ERROR "--help lists ${name}, which the parser does not know")
  endif()
  if(NOT name MATCHES "^-(h|-help)$" AND NOT rc EQUAL 2)
    message(FATAL_ERROR "${name} --probe-end --probe-end exited with ${rc}, not 2:\n${err}")
  endif()
endforeach()

execute_process(COMMAND ${MANPAGE} ${WORK}/bridal-studio.6 0.0 2000-01-01 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the manual page generator exited with ${rc}")
endif()
file(READ ${WORK}/bridal-studio.6 page)
foreach(name ${listed})
  string(REPLACE "-" "\\\\-" roff "${name}")
  if(NOT page MATCHES "\n.TP\n[^\n]*\\\\fB${roff}\\\\fR")
    message(FATAL_ERROR "the manual page has no entry for ${name}")
  endif()
endforeach()
message(STATUS "${count} options: --help, the parser and the manual page agree")
