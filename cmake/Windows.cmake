# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows cross-build takes from the host without seeing the rest of it: the Boost
# headers through a private folder that holds only them, and GoogleTest built from Debian's
# sources with the cross compiler.
set(KURVIO_BOOST_INCLUDE ${CMAKE_BINARY_DIR}/boost-include)
file(MAKE_DIRECTORY ${KURVIO_BOOST_INCLUDE})
file(CREATE_LINK /usr/include/boost ${KURVIO_BOOST_INCLUDE}/boost SYMBOLIC)
set(Boost_INCLUDE_DIR ${KURVIO_BOOST_INCLUDE} CACHE PATH "The Boost headers, alone" FORCE)
set(Boost_NO_BOOST_CMAKE ON)

if(BUILD_TESTING)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  add_library(GTest::gtest ALIAS gtest)
  add_library(GTest::gtest_main ALIAS gtest_main)
  add_library(GTest::gmock ALIAS gmock)
endif()
