# The Debian package, made by `cpack -G DEB` in a build folder: vyrex_VERSION_ARCH.deb with its
# library dependencies found by dpkg-shlibdeps. tools/make-deb makes it as Debian would: the
# programs in /usr/games and Debian's hardening flags.
set(CPACK_PACKAGE_NAME vyrex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Vyrex Flight 3d team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "wire-frame flight game with a drop-down script console")
set(CPACK_PACKAGE_DESCRIPTION
    "Vyrex Flight 3d is a faithful re-creation of an old wire-frame flight game
for DOS. Fly low over a red grid through the training level section alpha,
and drop down the game's console to read and set its variables and to run
small scripts inside the frames.
.
The package holds the window program vyrex, vyrex-headless, which runs
the same game without a window, driven by an input script, and vyrex-check,
which checks levels, palettes and console scripts as the game reads them.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VYREX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VYREX_HOMEPAGE}/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
