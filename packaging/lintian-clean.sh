#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a build folder and runs lintian on it: any error, warning or
# informational note (the hardening ones among them) fails the test. Without lintian it fails,
# or skips where skips are allowed (tests/support/skips.sh).
# Usage: lintian-clean.sh BUILD_FOLDER SCRATCH_FOLDER
set -eu
. "$(dirname "$0")/build-deb.sh"
. "$(dirname "$0")/../tests/support/skips.sh"
kurvio_need_tools cpack lintian
build_deb "$1" "$2"
# lintian warns that it runs as root; that line is about the machine, not the package.
if ! lintian --display-info --fail-on error,warning,info --tag-display-limit 0 "$DEB" \
    >"$2/lintian.log" 2>&1; then
  grep -v '^running with root privileges' "$2/lintian.log" >&2
  echo "FAIL: lintian found errors, warnings or notes in $(basename "$DEB")" >&2
  exit 1
fi
echo "lintian: $(basename "$DEB") is clean"
