# Installing and packaging the game, the way Linux desktop games install:
#   bin/bridal-studio                      the game
#   share/bridal-studio/                   its assets (found as ../share/bridal-studio from bin/)
#   share/applications/bridal-studio.desktop, share/icons/hicolor/<N>x<N>/apps/bridal-studio.png
#   share/doc/bridal-studio/               README
# `cmake --install <build> --prefix <dir>` installs; `cpack -G DEB` in a release build makes
# the .deb. Included from the top CMakeLists.txt, after app/ and tools/.
include(GNUInstallDirs)
set(BS_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/bridal-studio)  # not the project's name

set(BS_PACKAGE_DIR ${CMAKE_SOURCE_DIR}/packaging)

# The launcher icons are drawn by the icon tool from the game's own art at build time.
set(BS_HICOLOR_DIR ${CMAKE_BINARY_DIR}/packaging/hicolor)
add_custom_command(
  OUTPUT ${BS_HICOLOR_DIR}/512x512/apps/bridal-studio.png
  COMMAND icongen --hicolor ${BS_HICOLOR_DIR}
  DEPENDS icongen
  COMMENT "Drawing the launcher icons")
add_custom_target(launcher_icons ALL DEPENDS ${BS_HICOLOR_DIR}/512x512/apps/bridal-studio.png)

install(TARGETS bridal-studio RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${BS_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/bridal-studio)
install(FILES ${BS_PACKAGE_DIR}/bridal-studio.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${BS_HICOLOR_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${BS_DOC_DIR})
foreach(licence LICENSE LICENSE.md COPYING)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${licence})
    install(FILES ${CMAKE_SOURCE_DIR}/${licence} DESTINATION ${BS_DOC_DIR})
  endif()
endforeach()

if(BS_BUILD_TESTS)
  # An installed copy moved elsewhere still finds its assets and boots into Main.
  add_test(NAME install_relocated_headless_boot
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -DWORK=${CMAKE_BINARY_DIR}/packaging/relocation-test
                   -P ${BS_PACKAGE_DIR}/RelocatedInstallTest.cmake)
  set_tests_properties(install_relocated_headless_boot PROPERTIES TIMEOUT 240)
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
set(CPACK_PACKAGE_DESCRIPTION
    "Bridal Studio is a single-player idle management game. The player runs a chain of bridal\nphoto studios: upgrade rooms, hire staff, and grow from one shop to many.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY bridal-studio)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, fonts-dejavu-core, fonts-quicksand")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, fonts-wqy-microhei, fonts-thai-tlwg")
include(CPack)
