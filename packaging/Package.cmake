# The Debian package: `cpack -G DEB` in the build folder gives quorble_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorble)
set(CPACK_PACKAGE_VENDOR "Fernwick Software")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Fernwick Software <support@quorble.example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "flashes a message in a web page's tab title while visitors look away")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorble makes a small script for a web site. While the visitor's tab is hidden it alternates the tab title with a short message, can play a notification sound and restores the title (optionally redirecting) when the visitor comes back.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUORBLE_MAKER_URL}/")
# The libraries the executable and the sound plugin link (Qt Core/Gui/Widgets/Network/Multimedia, the
# C++ run-time) come from dpkg-shlibdeps with their minimum versions; what is only loaded at run time
# is listed by hand: Qt's SVG icon engine, platform and
# image-format plugins, OpenSSL for Qt's TLS plugin, GStreamer for mp3 and wav sounds over https,
# a font for the Verdana texts, and Qt's own translations (qtbase_<language>.qm: standard buttons and
# dialogs in the program's language).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6svg6, qt6-qpa-plugins, qt6-image-formats-plugins, libssl3, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-dejavu-core, qt6-translations-l10n")
include(CPack)
