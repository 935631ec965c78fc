# SPDX-FileCopyrightText: 2026 Lupora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A Debian package of what `cmake --install` puts in place (the program, its desktop entry,
# metainfo and icons) under /usr: `cpack -G DEB` in a build directory writes
# lupora_<version>_<arch>.deb.
# Its shared-library dependencies are read from the binary by dpkg-shlibdeps (Debian: dpkg-dev,
# file), so they name the packages Debian itself ships those libraries in.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lupora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Lupora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# One paragraph in lines short enough for a package manager's window.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Lupora shows the screen around the mouse pointer enlarged, exact to the\n"
       "pixel, with the colour under the pointer. It also magnifies pictures from\n"
       "files or the clipboard, keeps them in a history of thumbnails, copies\n"
       "colours in twelve formats and keeps named favourites.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lupora developers")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://lupora.github.io/lupora/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins at run time, so no library the binary links names their
# packages: qt6-qpa-plugins holds the xcb plugin every X11 and XWayland start needs, and
# qt6-wayland the one a Wayland session without XWayland starts the windows on.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland")

include(CPack)
