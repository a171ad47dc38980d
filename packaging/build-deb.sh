# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a build folder into a scratch folder, for the packaging tests.
# Source it, then call: build_deb BUILD_FOLDER SCRATCH_FOLDER; sets DEB to the package's path.
build_deb() {
  rm -rf "$2"
  mkdir -p "$2"
  cpack -G DEB -B "$2" --config "$1/CPackConfig.cmake" >"$2/cpack.log" 2>&1 ||
    { cat "$2/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
  DEB=$(ls "$2"/kurvio_*.deb)
}
