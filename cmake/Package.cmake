# The Debian package that `cpack` (scripts/package) makes from the install rules: its libraries'
# packages worked out from the program (dpkg-shlibdeps), plus what it opens only at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Vantrel maintainers <maintainers@vantrel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle racing-team game")
# CPack puts the summary above it as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vantrel is a single-player idle racing-team game, played with a mouse or a
touch screen in a portrait, phone-shaped window. Tap the race car to earn
research points, spend them on car parts, buildings, sponsors and specialists,
race drives against a goal while a ghost of the best lap runs beside you, and
reset the team for a permanent bonus. The team keeps earning while the game is
closed, and everything is saved on the player's own machine.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vantrel.example/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fontconfig finds the fonts by name and libepoxy opens OpenGL when the window starts: neither is
# linked, so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk, fonts-dejavu-core, libgl1")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
# Debian keeps manual pages and the changelog compressed; a plain `cmake --install` does not.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/CompressDebianDocs.cmake)
include(CPack)
