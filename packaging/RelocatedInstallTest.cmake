# cmake -DBUILD_DIR=<build> -DWORK=<scratch dir> -DAPPSTREAM_ID=<id> -P RelocatedInstallTest.cmake
# Installs into a prefix, moves the prefix, and boots the moved copy headless with no
# --assets: it must take its assets from beside itself and reach Main with every table.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK}/staged
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
file(RENAME ${WORK}/staged ${WORK}/moved)
set(prefix ${WORK}/moved)
foreach(f games/bridal-studio share/applications/bridal-studio.desktop
          share/icons/hicolor/48x48/apps/bridal-studio.png share/doc/bridal-studio/README.md
          share/doc/bridal-studio/copyright share/doc/bridal-studio/changelog.gz
          share/man/man6/bridal-studio.6.gz share/metainfo/${APPSTREAM_ID}.metainfo.xml)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "the install lacks ${f}")
  endif()
endforeach()

# From a folder unrelated to the source tree, so nothing is found by accident.
execute_process(
  COMMAND ${prefix}/games/bridal-studio --headless --seconds 5 --save ${WORK}/save.db
          --log ${WORK}/game.log
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE rc)
file(READ ${WORK}/game.log log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the moved game exited with ${rc}:\n${log}")
endif()
file(REAL_PATH ${prefix}/share/bridal-studio assets)
string(FIND "${log}" "assets ${assets} (installed next to the executable)" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the moved game did not take ${assets}:\n${log}")
endif()
file(GLOB tables RELATIVE ${prefix}/share/bridal-studio/refdata
     ${prefix}/share/bridal-studio/refdata/*.txt)
list(LENGTH tables count)
if(count LESS 16)
  message(FATAL_ERROR "only ${count} tables were installed")
endif()
foreach(t ${tables})
  string(REGEX REPLACE "\\.txt$" "" name ${t})
  string(FIND "${log}" "LoadTable:<${name}> end" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "table ${name} was not loaded:\n${log}")
  endif()
endforeach()
foreach(line "InitLogic done" "open window MainWindow")
  string(FIND "${log}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no \"${line}\" in the log of the moved game:\n${log}")
  endif()
endforeach()
message(STATUS "moved install booted into Main with ${count} tables from ${assets}")
