# The WebAssembly build (`cmake --preset web`, emscripten): the same game code, linked against
# the libraries tools/web-deps.sh builds from Debian's sources into its cache folder.
#
#   bs_web_setup()    before the find_package calls: where the libraries are, compile flags
#   bs_web_targets()  after the targets exist: how the game and the unit tests are linked
set(BS_WEB_PREFIX "" CACHE PATH "Prefix of tools/web-deps.sh (default: its cache folder)")

macro(bs_web_setup)
  if(NOT BS_WEB_PREFIX)
    if(DEFINED ENV{BS_WEB_DEPS})
      set(BS_WEB_PREFIX "$ENV{BS_WEB_DEPS}/prefix")
    else()
      set(BS_WEB_PREFIX "$ENV{HOME}/.cache/bridal-studio/web/prefix")
    endif()
  endif()
  if(NOT EXISTS "${BS_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "No web libraries in ${BS_WEB_PREFIX}: run tools/web-deps.sh first")
  endif()
  list(APPEND CMAKE_FIND_ROOT_PATH "${BS_WEB_PREFIX}")
  list(APPEND CMAKE_PREFIX_PATH "${BS_WEB_PREFIX}")
  set(ENV{PKG_CONFIG_LIBDIR} "${BS_WEB_PREFIX}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
  # Exceptions are caught (a failing callback is logged and the frame goes on).
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=8MB -sUSE_SDL=0)
  # Ours, not the sysroot's (that one asks for emscripten's SDL port, a download).
  find_package(SDL2 REQUIRED CONFIG PATHS "${BS_WEB_PREFIX}/lib/cmake/SDL2" NO_DEFAULT_PATH)
  if(NOT TARGET SDL2::SDL2 AND TARGET SDL2::SDL2-static)
    add_library(SDL2::SDL2 ALIAS SDL2::SDL2-static)
  endif()
endmacro()

function(bs_web_targets)
  set(web ${CMAKE_SOURCE_DIR}/web)
  set(fonts ${CMAKE_BINARY_DIR}/web-fonts)
  # The fonts the language table draws with, cut down to the characters the game shows.
  add_custom_command(
    OUTPUT ${fonts}/stamp
    COMMAND bash ${CMAKE_SOURCE_DIR}/tools/web-fonts.sh ${BS_ASSET_DIR} ${fonts}
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/web-fonts.sh ${BS_ASSET_DIR}/refdata/language.txt
            ${CMAKE_SOURCE_DIR}/game/refdata/LanguageColumns.cpp
    COMMENT "Cutting the fonts down to the game's characters")
  add_custom_target(web_fonts DEPENDS ${fonts}/stamp)
  add_dependencies(bridal-studio web_fonts)

  # The game: assets in one package and the fonts where the atlas looks for them; the page
  # (web/) is our own, not emcc's shell. (emcc's LZ4 packages break realpath on their files.)
  set_target_properties(bridal-studio PROPERTIES SUFFIX ".js")
  target_link_options(bridal-studio PRIVATE
    -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sINITIAL_MEMORY=128MB
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=0
    "-sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,ccall]"
    # SDL's audio resumes on the first gesture; the list is a file: '$' means no good to a shell.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-funcs.json"
    "SHELL:--preload-file ${BS_ASSET_DIR}@/assets"
    "SHELL:--preload-file ${fonts}/fonts@/usr/share/fonts")
  set_property(TARGET bridal-studio APPEND PROPERTY LINK_DEPENDS ${fonts}/stamp)
  # The page beside the program: index.html, its script and style.
  set(page_files ${web}/index.html ${web}/page.js ${web}/page.css)
  set(app_dir ${CMAKE_BINARY_DIR}/app)
  add_custom_command(OUTPUT ${app_dir}/index.html ${app_dir}/page.js ${app_dir}/page.css
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files} ${app_dir}
    DEPENDS ${page_files})
  # The module and the data gzipped beside them: the page fetches these (a loading bar follows
  # the bytes) and unpacks them itself, so any static host serves a small download.
  add_custom_command(OUTPUT ${app_dir}/bridal-studio.wasm.gz ${app_dir}/bridal-studio.data.gz
    COMMAND gzip -9 -n -k -f ${app_dir}/bridal-studio.wasm ${app_dir}/bridal-studio.data
    DEPENDS bridal-studio
    COMMENT "Compressing the module and its data")
  add_custom_target(web ALL DEPENDS ${app_dir}/index.html ${app_dir}/page.js ${app_dir}/page.css
                                    ${app_dir}/bridal-studio.wasm.gz ${app_dir}/bridal-studio.data.gz)

  if(TARGET unit_tests)
    # Under node, with the machine's files (test data, temporary folders) as they are.
    set_target_properties(unit_tests PROPERTIES SUFFIX ".js")
    # Optimised less than the game: the tests' own code and their link (binaryen's passes over
    # an 8 MB module) are most of the web job's build time on two cores.
    target_compile_options(unit_tests PRIVATE -O1)
    target_link_options(unit_tests PRIVATE -O1 -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                                              "SHELL:--pre-js ${web}/node-env.js")
    set_property(TARGET unit_tests APPEND PROPERTY LINK_DEPENDS ${web}/node-env.js)
  endif()
endfunction()
