# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows with Debian's mingw-w64 posix toolchain.
# Only the mingw sysroot and the Qt for Windows named by KURVIO_QT_MINGW are searched; the host's
# headers, libraries and pkg-config stay out, so a dependency the cross-build lacks fails the
# configure step instead of being taken from Linux.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(DEFINED ENV{KURVIO_QT_MINGW} AND NOT KURVIO_QT_MINGW)
  set(KURVIO_QT_MINGW "$ENV{KURVIO_QT_MINGW}")
endif()
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${KURVIO_QT_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Try-compiles see the same Qt.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KURVIO_QT_MINGW)

# No pkg-config: whatever asks for it finds nothing.
set(PKG_CONFIG_EXECUTABLE "" CACHE FILEPATH "No pkg-config in the Windows cross-build" FORCE)
set(ENV{PKG_CONFIG_LIBDIR} "/nonexistent")
set(ENV{PKG_CONFIG_PATH} "")
