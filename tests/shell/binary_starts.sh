#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on its own Xvfb display, passes the splash window with a mouse move,
# finds the main window mapped, and ends the program with its exit command (nothing drawn, so
# no prompt). Without Xvfb or xdotool it fails, or skips where skips are allowed.
set -u
binary=$1
. "$(dirname "$0")/../support/skips.sh"
kurvio_need_tools Xvfb xdotool

xvfb_pid=""
app_pid=""
XDG_STATE_HOME=$(mktemp -d)
export XDG_STATE_HOME
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$XDG_STATE_HOME"
}
trap cleanup EXIT

# The server picks a free display itself (-displayfd) and names it only once it accepts
# connections, whatever other X servers run on the machine.
fifo="$XDG_STATE_HOME/displayfd"
mkfifo "$fifo"
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
n=""
read -r -t 20 n <"$fifo" || true
[[ "$n" =~ ^[0-9]+$ ]] || { echo "Xvfb did not start within 20 s"; exit 1; }
display=":$n"
export DISPLAY=$display
export QT_QPA_PLATFORM=xcb

# Waits up to 10 s (10 ms steps) for a visible window with the given title; prints its id.
find_window() {
  for _ in $(seq 1000); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.01
  done
  return 1
}

# The pointer starts at the screen's centre, where the splash appears: move it away first, so
# that only the test's own move passes the splash.
xdotool mousemove 0 0

"$binary" &
app_pid=$!

# The splash has no title; wait until some window of the program is mapped.
splash=""
for _ in $(seq 1000); do
  splash=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -1)
  [ -n "$splash" ] && break
  sleep 0.01
done
[ -n "$splash" ] || { echo "the splash window never appeared"; exit 1; }
if xdotool search --onlyvisible --name "^Kurvio Ver1.2\$" >/dev/null 2>&1; then
  echo "the main window is shown before the splash was passed"; exit 1
fi

# Move over the splash's lower part, away from its labels.
eval "$(xdotool getwindowgeometry --shell "$splash")"
xdotool mousemove $((X + 20)) $((Y + HEIGHT - 20))
sleep 0.05
xdotool mousemove $((X + 30)) $((Y + HEIGHT - 30))

main=$(find_window "Kurvio Ver1.2") || { echo "the main window never appeared"; exit 1; }
echo "main window $main mapped"

# The exit command from its access keys, each step once the one before it has arrived: the focus
# in the main window, then the file menu shown.
shown_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
xdotool windowfocus --sync "$main"
for _ in $(seq 500); do [ "$(xdotool getwindowfocus 2>/dev/null)" = "$main" ] && break; sleep 0.01; done
before=$(shown_windows)
xdotool key alt+f
for _ in $(seq 500); do [ "$(shown_windows)" -gt "$before" ] && break; sleep 0.01; done
xdotool key x
for _ in $(seq 500); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.01
done
if kill -0 "$app_pid" 2>/dev/null; then echo "the exit command did not end the program"; exit 1; fi
wait "$app_pid"
status=$?
app_pid=""
[ "$status" -eq 0 ] || { echo "the program ended with status $status"; exit 1; }
echo "ended by the exit command"
