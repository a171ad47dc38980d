#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Wine's own end of the session around the program on the Windows platform: wineboot
# --end-session sends WM_QUERYENDSESSION and WM_ENDSESSION to every window of the prefix and then
# ends each process still there, as Windows does at a logoff (so ctest runs this test alone).
# The drawing must be in the recovery copy in %LOCALAPPDATA%\Kurvio by then, and no question may
# have come up. Usage: session_end.sh WINDOWS-RUN SESSION-END-TESTS-EXE
set -euo pipefail
run="$1"
program="$2"
said="$(mktemp)"
trap 'rm -f "$said"' EXIT

"$run" "$program" --until-the-session-ends >"$said" 2>&1 </dev/null &
pid=$!
for _ in $(seq 600); do
  grep -q drawn "$said" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
grep -q drawn "$said" || { echo "the program did not draw:"; cat "$said"; exit 1; }

# A window that does not answer makes wineboot wait for a user to end the task: no one will.
if ! timeout 30 "$run" wineboot.exe --end-session </dev/null; then
  echo "the end of the session was held up:"
  cat "$said"
  kill "$pid"
  exit 1
fi
for _ in $(seq 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program outlived the session"
  kill "$pid"
  exit 1
fi
if grep -q question "$said"; then
  echo "a question held the end of the session up"
  exit 1
fi
left="$("$run" "$program" --copy-left </dev/null | tr -d '\r')"
echo "the session's end left a copy of $left"
[ "$left" = "2 graphs" ]
