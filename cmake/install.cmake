# `cmake --install BUILD [--prefix DIR]` lays the game out as a desktop
# program: the binary, its assets where the binary looks for them
# (../share/slicemint from bin/), a menu entry and the icon.
# `cpack -G DEB` (run in the build folder) makes a Debian package of the same.
install(TARGETS slicemint RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${SLICEMINT_INSTALL_ASSETS_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/slicemint.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/slicemint.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(CPACK_PACKAGE_NAME slicemint)
set(CPACK_PACKAGE_VENDOR slicemint)
set(CPACK_PACKAGE_CONTACT "slicemint developers <developers@slicemint.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Clicker idle game: a knife cuts coins off a merge grid of pipes")
set(CPACK_PACKAGE_DESCRIPTION "A knife rises and falls over a merge grid of pipes full of coins; cut
coins drop onto a rope that pays their value. Merge three equal coins into
the next level, buy upgrades, take offers. Plays in a window; `slicemint sim`
plays the same game headless.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Shared libraries come from dpkg-shlibdeps; the font is read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
include(CPack)
