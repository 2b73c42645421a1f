# cmake -DFILE_LIST=<file with one path a line> -DSTAMP=<file> -P CheckCoreIncludes.cmake
# Fails when an engine core file includes SDL, OpenGL or a header of the GPU/platform library.
file(STRINGS ${FILE_LIST} files)
set(bad "")
foreach(f ${files})
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${lines})
    if(line MATCHES "[<\"](SDL[^>\"]*|GL/[^>\"]*|GLES[^>\"]*|KHR/[^>\"]*|imgui_impl_[^>\"]*|engine/platform/[^>\"]*|engine/render/gl/[^>\"]*)[>\"]")
      string(APPEND bad "  ${f}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "the engine core must build without SDL and OpenGL; these includes "
                      "belong in engine/platform or engine/render/gl:\n${bad}")
endif()
file(TOUCH ${STAMP})
