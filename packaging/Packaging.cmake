# Installing and packaging the game, the way Debian lays out games:
#   games/bridal-studio                    the game
#   share/bridal-studio/                   its assets (found as ../share/bridal-studio from games/)
#   share/applications/bridal-studio.desktop, share/icons/hicolor/<N>x<N>/apps/bridal-studio.png
#   share/metainfo/<id>.metainfo.xml       what software centres show
#   share/man/man6/bridal-studio.6.gz      the manual page, made from the option table
#   share/doc/bridal-studio/               README, copyright, changelog.gz
# `cmake --install <build> --prefix <dir>` installs; `cpack -G DEB` in a release build makes
# the .deb. Included from the top CMakeLists.txt, after app/ and tools/.
include(GNUInstallDirs)
set(BS_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/bridal-studio)  # not the project's name
# One level below the prefix, so the program finds its assets as ../share/bridal-studio.
set(BS_GAMES_DIR games CACHE STRING "Where the program installs, below the prefix")
# The component id software centres key on; it must not change once published.
set(BS_APPSTREAM_ID invalid.bridal_studio.BridalStudio)
set(BS_SCREENSHOT_URL "https://bridal-studio.invalid/screenshots/default.png"
    CACHE STRING "Where software centres fetch the game's screenshot")

set(BS_PACKAGE_DIR ${CMAKE_SOURCE_DIR}/packaging)

# The launcher icons are drawn by the icon tool from the game's own art at build time.
set(BS_HICOLOR_DIR ${CMAKE_BINARY_DIR}/packaging/hicolor)
add_custom_command(
  OUTPUT ${BS_HICOLOR_DIR}/512x512/apps/bridal-studio.png
  COMMAND icongen --hicolor ${BS_HICOLOR_DIR}
  DEPENDS icongen
  COMMENT "Drawing the launcher icons")
add_custom_target(launcher_icons ALL DEPENDS ${BS_HICOLOR_DIR}/512x512/apps/bridal-studio.png)

# The release date in the changelog, the manual page and the metainfo: SOURCE_DATE_EPOCH when
# set (reproducible builds), else the date of the commit being built, else today.
set(BS_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(NOT BS_DATE_EPOCH)
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE BS_DATE_EPOCH
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
endif()
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} "${BS_DATE_EPOCH}")
string(TIMESTAMP BS_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP BS_RELEASE_DATE_RFC2822 "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")

set(BS_PACKAGE_OUT ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/debian/changelog.in ${BS_PACKAGE_OUT}/changelog @ONLY)
configure_file(${BS_PACKAGE_DIR}/bridal-studio.metainfo.xml.in
               ${BS_PACKAGE_OUT}/${BS_APPSTREAM_ID}.metainfo.xml @ONLY)

# The manual page is printed from the same rows as --help, by a small program that shares the
# table with the game; Debian wants it and the changelog gzipped at most, without a time stamp.
add_executable(bridal-studio-manpage ${BS_PACKAGE_DIR}/ManPage.cpp
                                     ${CMAKE_SOURCE_DIR}/app/OptionTable.cpp)
target_include_directories(bridal-studio-manpage PRIVATE ${CMAKE_SOURCE_DIR}/app)
target_compile_options(bridal-studio-manpage PRIVATE ${BS_WARNINGS})
add_custom_command(
  OUTPUT ${BS_PACKAGE_OUT}/bridal-studio.6.gz
  COMMAND bridal-studio-manpage ${BS_PACKAGE_OUT}/bridal-studio.6 ${PROJECT_VERSION}
          ${BS_RELEASE_DATE}
  COMMAND gzip -9nf ${BS_PACKAGE_OUT}/bridal-studio.6
  DEPENDS bridal-studio-manpage
  COMMENT "Writing the manual page")
add_custom_command(
  OUTPUT ${BS_PACKAGE_OUT}/changelog.gz
  COMMAND gzip -9nc ${BS_PACKAGE_OUT}/changelog > ${BS_PACKAGE_OUT}/changelog.gz
  DEPENDS ${BS_PACKAGE_OUT}/changelog
  COMMENT "Compressing the changelog")
add_custom_target(package_docs ALL DEPENDS ${BS_PACKAGE_OUT}/bridal-studio.6.gz
                                           ${BS_PACKAGE_OUT}/changelog.gz)

# Debian's hardening: the whole relocation table read-only once the program has started.
target_link_options(bridal-studio PRIVATE LINKER:-z,relro LINKER:-z,now)
install(TARGETS bridal-studio RUNTIME DESTINATION ${BS_GAMES_DIR})
install(DIRECTORY ${BS_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/bridal-studio)
install(FILES ${BS_PACKAGE_DIR}/bridal-studio.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${BS_HICOLOR_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${BS_PACKAGE_OUT}/${BS_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${BS_PACKAGE_OUT}/bridal-studio.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The copyright file carries the licence text (LICENSE) too, so that is not installed twice.
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/debian/copyright
              ${BS_PACKAGE_OUT}/changelog.gz DESTINATION ${BS_DOC_DIR})

if(BS_BUILD_TESTS)
  # An installed copy moved elsewhere still finds its assets and boots into Main.
  add_test(NAME install_relocated_headless_boot
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -DWORK=${CMAKE_BINARY_DIR}/packaging/relocation-test
                   -DAPPSTREAM_ID=${BS_APPSTREAM_ID}
                   -P ${BS_PACKAGE_DIR}/RelocatedInstallTest.cmake)
  set_tests_properties(install_relocated_headless_boot PROPERTIES TIMEOUT 240)
  add_test(NAME option_docs_match_parser
           COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:bridal-studio>
                   -DMANPAGE=$<TARGET_FILE:bridal-studio-manpage>
                   -DOPTIONS_CPP=${CMAKE_SOURCE_DIR}/app/Options.cpp
                   -DWORK=${CMAKE_BINARY_DIR}/packaging/option-docs-test
                   -P ${BS_PACKAGE_DIR}/OptionDocsTest.cmake)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  if(DESKTOP_FILE_VALIDATE)
    add_test(NAME desktop_entry_valid
             COMMAND ${DESKTOP_FILE_VALIDATE} ${BS_PACKAGE_DIR}/bridal-studio.desktop)
  endif()
endif()

# The .deb: its library dependencies come from dpkg-shlibdeps (package dpkg-dev). SDL opens
# GL and EGL at run time and the interface reads the system fonts, which it cannot see.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bridal-studio)
set(CPACK_PACKAGE_VENDOR "Bridal Studio")
set(CPACK_PACKAGE_CONTACT "Bridal Studio developers <dev@bridal-studio.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Idle management game: run a chain of bridal photo studios")
# Debian shows the description as it stands: lines within 80 columns (lintian's width).
set(CPACK_PACKAGE_DESCRIPTION
    "Bridal Studio is a single-player idle management game: you run a chain of\n\
bridal photo studios. Couples walk in, queue at the reception, change into a\n\
wedding dress and a suit, get make-up, are photographed, eat, tip and leave;\n\
every service pays cash. Build and rank up rooms, level their upgrade lines,\n\
research improvements, complete missions and open the next studio.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY bridal-studio)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, fonts-dejavu-core, fonts-quicksand")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, fonts-wqy-microhei, fonts-thai-tlwg")
include(CPack)
