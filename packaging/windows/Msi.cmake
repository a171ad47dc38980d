# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CPack's External generator runs this script (CPACK_EXTERNAL_PACKAGE_SCRIPT) once it has staged
# the Windows folder in CPACK_TEMPORARY_DIRECTORY: wixl-heat lists the staged files as components
# (files.wxs; kurvio.exe is kurvio.wxs's own, as the Start-menu entry's target), and wixl builds
# the MSI from kurvio.wxs and that list. wixl takes no absolute path for a file it packs: it runs
# in the work folder, and the staged folder and the icon are named from there.
set(stage "${CPACK_TEMPORARY_DIRECTORY}")
set(work "${CPACK_TOPLEVEL_DIRECTORY}/msi")
set(msi "${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")

file(GLOB_RECURSE files LIST_DIRECTORIES false "${stage}/*")
list(SORT files)
list(REMOVE_ITEM files "${stage}/kurvio.exe")
if(NOT files OR NOT EXISTS "${stage}/kurvio.exe")
  message(FATAL_ERROR "Msi.cmake: nothing staged in ${stage}")
endif()
list(JOIN files "\n" list)
file(WRITE "${work}/files.txt" "${list}\n")
execute_process(
  COMMAND "${CPACK_KURVIO_WIXL_HEAT}" --prefix "${stage}/" --directory-ref INSTALLDIR
    --component-group Files --var var.SourceDir --win64
  INPUT_FILE "${work}/files.txt" OUTPUT_FILE "${work}/files.wxs" COMMAND_ERROR_IS_FATAL ANY)

file(COPY_FILE "${CPACK_KURVIO_ICON}" "${work}/kurvio.ico")
file(RELATIVE_PATH source "${work}" "${stage}")
execute_process(
  COMMAND "${CPACK_KURVIO_WIXL}" --arch x64 -o "${msi}"
    -D "Version=${CPACK_PACKAGE_VERSION}" -D "UpgradeCode=${CPACK_KURVIO_MSI_UPGRADE_CODE}"
    -D "Manufacturer=${CPACK_PACKAGE_VENDOR}" -D Icon=kurvio.ico -D Win64=yes
    -D "SourceDir=${source}"
    "${CPACK_KURVIO_WXS}" files.wxs
  WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_EXTERNAL_BUILT_PACKAGES "${msi}")
