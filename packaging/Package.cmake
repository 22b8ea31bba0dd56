# The Debian package, made by CPack from the files `cmake --install` puts in place (packaging/):
# `cpack -G DEB` in the build folder, or scripts/package.sh. Its dependencies are those of the
# built programs, as dpkg-shlibdeps finds them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME spinvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the pictures of a rotating LED display fan")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Spinvane draws the screens of a rotating LED display fan (32 RGB LEDs of eight"
       "colours on a turning blade, 256 columns by 32 rings a screen, up to 21 screens)"
       "on a picture of the disc as the fan shows it, and sends them to the fan over"
       "USB. spinvane-cli checks, builds, exports and sends the projects from scripts."
       "A udev rule gives the user at the seat access to the fan.")
set(CPACK_PACKAGE_CONTACT "${SPINVANE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SPINVANE_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Chinese texts need a font that has them; Qt's own texts (dialog buttons) need its translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
