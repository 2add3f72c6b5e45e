# The desktop entry, and the Debian package: cpack --preset release

configure_file("${CMAKE_CURRENT_LIST_DIR}/InstallDesktopEntry.cmake.in"
               "${PROJECT_BINARY_DIR}/generated/InstallDesktopEntry.cmake" @ONLY)
install(SCRIPT "${PROJECT_BINARY_DIR}/generated/InstallDesktopEntry.cmake")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "The ${PROJECT_NAME} developers <${VYN_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VYN_HOME_URL}")
set(CPACK_PACKAGE_DESCRIPTION
    "Practise against four engines, save and resume games, and play on
Kestrion and Chesscape game servers.")
set(CPACK_STRIP_FILES ON)

# Staged through DESTDIR, so that the desktop entry names the final place.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Chinese texts, the keyring, and the move sound through a PulseAudio or PipeWire server.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, gnome-keyring, libcanberra-pulse")

include(CPack)
