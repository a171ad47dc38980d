# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What every package CPack makes says about Kurvio: the Debian package (packaging/CMakeLists.txt)
# and, on Windows, the portable zip, the installer and the MSI (packaging/windows/CMakeLists.txt).
# Included before include(CPack), which writes these values into CPackConfig.cmake.
set(KURVIO_MAINTAINER "Kurvio developers <kurvio@example.org>" CACHE STRING
  "Maintainer of the Debian package, as a name and a mail address: Name <address>")

set(CPACK_PACKAGE_NAME kurvio)
set(CPACK_PACKAGE_VENDOR "Kurvio developers")
set(CPACK_PACKAGE_CONTACT "${KURVIO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draws graphs of school-mathematics curves")
# At most 80 characters a line in the Debian control file, which puts a blank before each line.
set(CPACK_PACKAGE_DESCRIPTION [=[
Kurvio draws lines, parabolas, cubics, vertical lines, circles and
ellipses on one square coordinate plane, saves and opens the picture as
a BMP file and prints it. Its interface is in Japanese.]=])
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
