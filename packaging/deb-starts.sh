#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a build folder, unpacks it into a scratch root and starts the
# unpacked binary under Xvfb: the package holds a program that runs, its desktop entry, its
# metainfo, and declares the runtime it needs.
# Usage: deb-starts.sh BUILD_FOLDER SCRATCH_FOLDER
set -eu
build=$1
scratch=$2
. "$(dirname "$0")/../tests/e2e/lib.sh"
. "$(dirname "$0")/build-deb.sh"

kurvio_need_tools cpack dpkg
build_deb "$build" "$scratch"
deb=$DEB
mkdir -p "$scratch/root"
dpkg -x "$deb" "$scratch/root"

# The libraries with the versions dpkg-shlibdeps finds (libxcb1 and libgcc-s1 among them), the
# fonts by name.
depends=$(dpkg-deb -f "$deb" Depends)
for p in "libqt6widgets6 (>=" "libqt6printsupport6 (>=" "libqt6gui6 (>=" "libqt6core6 (>=" \
         "libstdc++6 (>=" "libgcc-s1 (>=" libxcb1 fonts-ipafont-gothic fonts-urw-base35; do
  [[ ", $depends," == *", $p"[\ ,]* ]] || { echo "FAIL: Depends lacks $p: $depends" >&2; exit 1; }
done
for f in usr/bin/kurvio usr/share/applications/io.github.kurvio.Kurvio.desktop \
         usr/share/metainfo/io.github.kurvio.Kurvio.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/kurvio.svg \
         usr/share/icons/hicolor/256x256/apps/kurvio.png; do
  [ -f "$scratch/root/$f" ] || { echo "FAIL: the package lacks /$f" >&2; exit 1; }
done
grep -qx 'Exec=kurvio' "$scratch/root/usr/share/applications/io.github.kurvio.Kurvio.desktop" ||
  { echo "FAIL: the desktop entry does not start kurvio" >&2; exit 1; }

# Without a display the installed program says so and exits with code 1, not with Qt's abort.
rc=0
message=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$scratch/root/usr/bin/kurvio" 2>&1) || rc=$?
[ "$rc" -eq 1 ] && [[ "$message" == "kurvio: ディスプレイに接続できないため"* ]] ||
  { echo "FAIL: without a display the packaged program ended with $rc: $message" >&2; exit 1; }

export KURVIO_BIN="$scratch/root/usr/bin/kurvio"
e2e_init deb
e2e_start_main
e2e_expect_running "the packaged program, after its main window appeared"
e2e_log "packaged binary runs: $(basename "$deb")"
