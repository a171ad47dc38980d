# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows cross-build takes from the host without seeing the rest of it: the Boost
# headers through a private folder that holds only them, and GoogleTest (GTest::gtest, GTest::gmock)
# built from Debian's sources with the cross compiler.
set(KURVIO_BOOST_INCLUDE ${CMAKE_BINARY_DIR}/boost-include)
file(MAKE_DIRECTORY ${KURVIO_BOOST_INCLUDE})
file(CREATE_LINK /usr/include/boost ${KURVIO_BOOST_INCLUDE}/boost SYMBOLIC)
set(Boost_INCLUDE_DIR ${KURVIO_BOOST_INCLUDE} CACHE PATH "The Boost headers, alone" FORCE)
set(Boost_NO_BOOST_CMAKE ON)

# The cross-built programs run under Wine, in a prefix of the build's own.
set(KURVIO_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
  OUTPUT_VARIABLE KURVIO_LIBSTDCXX OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(KURVIO_MINGW_RUNTIME "${KURVIO_LIBSTDCXX}" DIRECTORY)
get_filename_component(KURVIO_MINGW_RUNTIME "${KURVIO_MINGW_RUNTIME}" REALPATH)
set(KURVIO_TEST_FONTS ${CMAKE_BINARY_DIR}/test-fonts)
file(MAKE_DIRECTORY ${KURVIO_TEST_FONTS})
file(GLOB fonts /usr/share/fonts/opentype/ipafont-gothic/*.ttf
  /usr/share/fonts/opentype/urw-base35/C059-*.otf /usr/share/fonts/opentype/urw-base35/URWBookman-*.otf)
foreach(font ${fonts})
  get_filename_component(name ${font} NAME)
  file(CREATE_LINK ${font} ${KURVIO_TEST_FONTS}/${name} SYMBOLIC)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/tests/windows-run.in ${CMAKE_BINARY_DIR}/windows-run @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
  WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/windows-run)

if(BUILD_TESTING)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
