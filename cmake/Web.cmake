# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the browser build takes from the host without seeing the rest of it: the Boost headers
# through a private folder that holds only them, and zlib as Qt for WebAssembly carries it (its
# own copy, with prefixed names, inside the Qt build).
set(KURVIO_BOOST_INCLUDE ${CMAKE_BINARY_DIR}/boost-include)
file(MAKE_DIRECTORY ${KURVIO_BOOST_INCLUDE})
file(CREATE_LINK /usr/include/boost ${KURVIO_BOOST_INCLUDE}/boost SYMBOLIC)
set(Boost_INCLUDE_DIR ${KURVIO_BOOST_INCLUDE} CACHE PATH "The Boost headers, alone" FORCE)
set(Boost_NO_BOOST_CMAKE ON)

get_filename_component(KURVIO_QT_WASM "${Qt6_DIR}/../../.." ABSOLUTE)
set(ZLIB_INCLUDE_DIR ${KURVIO_QT_WASM}/include/QtZlib CACHE PATH "Qt's zlib" FORCE)
set(ZLIB_LIBRARY ${KURVIO_QT_WASM}/lib/libQt6BundledZLIB.a CACHE FILEPATH "Qt's zlib" FORCE)


# emcc's link runs its JavaScript helpers on the node of the PATH, which finds Debian's node
# modules (acorn) only when told where they are.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
