#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program from its zip, under Wine in a private Xvfb (bare, or under the window
# manager of E2E_WM), driven as a user drives it; tests/wine/run runs it.
#
#   scenario.sh linux   the Linux program ($KURVIO_LINUX_BIN) makes the drawing of drawing.sh and
#                       saves it: the reference, linux/drawing.bmp under $E2E_OUT
#   scenario.sh wine    kurvio.exe ($KURVIO_WINE_EXE, in the Wine prefix $WINEPREFIX):
#  - the start window gives way to the main window at a mouse move; the main window has a fixed
#    size (under a window manager its maximise button, where one is drawn, changes nothing);
#  - the same drawing, then the process is killed (SIGKILL); the next start asks to restore it,
#    はい brings it back exactly as it was, and a save through the save dialog writes it into the
#    scenario's own folder; outside the text (whose font differs) every pixel of the file equals
#    the Linux program's file of the same drawing;
#  - the open dialog lists the drives C: and Z:, read
#    by choosing them from the keyboard: a picture in C:\ opens, then the folder list climbs
#    down from Z:\ to the scenario's folder and the saved drawing opens; each shows on the canvas
#    exactly as its file holds it.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/lib.sh"
. "$here/drawing.sh"
mode=${1:?usage: scenario.sh linux|wine}

# The formula labels of the drawing, as the canvas writes them, and its magnification.
LABELS=("y = 0.5 x^2 - 5 " "x^2 + y^2 =  16 " "y = - x + 3 ")
SCALE=2

if [ "$mode" = linux ]; then
  KURVIO_BIN=${KURVIO_LINUX_BIN:?KURVIO_LINUX_BIN must name the Linux program}
  e2e_init linux
  e2e_start_main
  drawing_make
  e2e_save_as drawing
  e2e_menu alt+f x
  e2e_wait_exit 5
  exit 0
fi
[ "$mode" = wine ] || e2e_fail "no mode $mode"
: "${KURVIO_WINE_EXE:?KURVIO_WINE_EXE must name the unpacked kurvio.exe}"
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix}"
KURVIO_BIN=$here/kurvio-exe
reference=${E2E_OUT:?}/linux/drawing.bmp
[ -s "$reference" ] || e2e_fail "no reference $reference: run scenario.sh linux first"
e2e_init wine

# Every process of the prefix goes with the scenario: the wineserver ends them.
wine_cleanup() {
  wineserver -k 2>/dev/null || true
  e2e_cleanup
}
trap wine_cleanup EXIT
# The wineserver lives for the whole scenario, so that the restart after the kill finds it.
wineserver -p
recovery=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Kurvio
rm -rf "$recovery"

# The program's Wine process: the one whose command line names the unpacked exe (this
# scenario's own), by its Unix path as Wine's 64-bit loader runs it, or by its Windows path where
# a loader that cannot run it in its own process (Wine's 32-bit one) started it in another.
exe_windows_path="Z:$(printf '%s' "$KURVIO_WINE_EXE" | tr / '\\')"
e2e_program_pid() {
  local pid arg0
  for pid in $e2e_app_pid $(pgrep -f -- "$(basename "$E2E_OUT" | sed 's/[][\.*^$()+?{}|]/\\&/g')"); do
    arg0=$(tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | head -n 1)
    if [ "$arg0" = "$KURVIO_WINE_EXE" ] || [ "$arg0" = "$exe_windows_path" ]; then
      echo "$pid"
      return 0
    fi
  done
}

# canvas_shot NAME: a screenshot of the main window; sets SHOT to its file and CLIENT to the
# client area's rectangle in it ("LEFT TOP WIDTH HEIGHT").
canvas_shot() {
  local X Y WIDTH HEIGHT FRAME_X FRAME_Y FRAME_W FRAME_H FRAME_TOP
  e2e_geometry "$MAIN"
  SHOT=$E2E_DIR/$1.png
  import -display "$DISPLAY" -window root -quality 11 "$SHOT"
  CLIENT="$X $Y $WIDTH $HEIGHT"
}

# expect_shown PICTURE MESSAGE: the main window shows the picture, exactly, on its canvas.
expect_shown() {
  local CLIENT SHOT
  canvas_shot "shown-$(basename "$1" .bmp)"
  # shellcheck disable=SC2086
  python3 "$here/pictures.py" shown "$SHOT" "$1" $CLIENT >"$E2E_DIR/shown.txt" ||
    e2e_fail "$2: $(cat "$E2E_DIR/shown.txt")"
}

# record_corner WINDOW TITLE: where the dialog's frame lands; its documented place is the
# screen's top left corner, frame included. Under Wine it misses the corner by a few pixels,
# which Wine 8 decides: it places the client area where the Windows frame (a 22-pixel caption
# and 3-pixel borders) would put it and has the window manager draw its own frame round that,
# whose size it never learns (it reads no _NET_FRAME_EXTENTS); without a window manager nothing
# draws the frame at all. So the place is recorded (placement.txt), not asserted; so is the main
# window's, which is centred by the same frame.
record_corner() {
  local X Y WIDTH HEIGHT FRAME_X FRAME_Y FRAME_W FRAME_H FRAME_TOP
  e2e_geometry "$1"
  echo "$E2E_WM \"$2\": $(e2e_describe "$1")" >>"$E2E_DIR/placement.txt"
  [ "$FRAME_X" -eq 0 ] && [ "$FRAME_Y" -eq 0 ] || e2e_log "\"$2\" misses the corner: $(e2e_describe "$1")"
}

# --- Start, draw, kill ------------------------------------------------------------------------
# fixed_size_kept: the main window is neither maximised nor hidden, and keeps the size it had
# ($size_before). Under Openbox, which draws a maximise button on every window (the Linux
# program's too, although neither asks for one), that button is clicked first: on a window of
# fixed size it must do nothing, so nothing can be waited for but a moment.
fixed_size_kept() {
  local X Y WIDTH HEIGHT FRAME_X FRAME_Y FRAME_W FRAME_H FRAME_TOP
  if [ "$E2E_WM" = openbox ]; then
    e2e_geometry "$MAIN"
    e2e_click $((FRAME_X + FRAME_W - 30)) $((FRAME_Y + FRAME_TOP / 2))
    sleep 0.5
  fi
  ! e2e_net_state "$MAIN" | grep -qE 'MAXIMIZED|HIDDEN' ||
    e2e_fail "the main window's title bar changed its state: $(e2e_net_state "$MAIN" | tr '\n' ' ')"
  e2e_geometry "$MAIN"
  [ "${WIDTH}x$HEIGHT" = "$size_before" ] ||
    e2e_fail "the main window changed its size from $size_before: $(e2e_describe "$MAIN")"
}

e2e_start_main
echo "$E2E_WM \"$E2E_TITLE_MAIN\": $(e2e_describe "$MAIN")" >>"$E2E_DIR/placement.txt"
e2e_frame_centred "$MAIN" || e2e_log "the main window is off the screen's centre: $(e2e_describe "$MAIN")"
size_before=$(xwininfo -id "$MAIN" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }')
fixed_size_kept
e2e_focus "$MAIN"

drawing_make
e2e_wait_file "$recovery/recovery-1.kurvio" 5
canvas_shot before-kill
before_kill=$SHOT
before_client=$CLIENT
pid=$(e2e_program_pid)
[ -n "$pid" ] || e2e_fail "no Wine process of $exe_windows_path"
kill -KILL "$pid"
e2e_poll 10 e2e_gone_pid "$pid" || e2e_fail "kurvio.exe ($pid) outlived SIGKILL"
e2e_poll 10 e2e_gone_pid "$e2e_app_pid" || e2e_fail "wine ($e2e_app_pid) outlived its program"
wait "$e2e_app_pid" 2>/dev/null || true
e2e_app_pid=""

# --- Restore and save -------------------------------------------------------------------------
e2e_start_app
e2e_poll 10 e2e_main_shown || e2e_fail "no main window \"$E2E_TITLE_MAIN\" after the restart"
e2e_wait_window "確認"
e2e_screenshot restore-question
e2e_focus "$WIN"
e2e_key alt+y
e2e_wait_gone "確認"
e2e_focus "$MAIN"

e2e_menu alt+f s
e2e_wait_window "$E2E_TITLE_SAVE"
record_corner "$WIN" "$E2E_TITLE_SAVE"
e2e_save_in_dialog drawing
saved=$E2E_DIR/drawing.bmp
# shellcheck disable=SC2086
python3 "$here/pictures.py" shown "$before_kill" "$saved" $before_client >"$E2E_DIR/restored.txt" ||
  e2e_fail "the restored drawing, saved, is not what the canvas showed before the kill"
python3 "$here/pictures.py" outside-text "$saved" "$reference" "$SCALE" "${LABELS[@]}" \
  >"$E2E_DIR/compare.txt" || e2e_fail "drawing.bmp differs from the Linux program's: $(cat "$E2E_DIR/compare.txt")"
e2e_log "against the Linux program's drawing: $(head -n 1 "$E2E_DIR/compare.txt")"

# --- Open, from C: and from Z: ----------------------------------------------------------------
e2e_menu alt+f n
c_picture=$WINEPREFIX/drive_c/kurvio-wine-scenario.bmp
convert -size 316x316 xc:white -fill '#008000' -draw 'rectangle 40,60 200,120' \
  -fill '#000080' -draw 'circle 230,230 230,280' -type TrueColor "BMP3:$c_picture"
trap 'rm -f "$c_picture"; wine_cleanup' EXIT

e2e_menu alt+f o
e2e_wait_window "$E2E_TITLE_OPEN"
open_dialog=$WIN
record_corner "$open_dialog" "$E2E_TITLE_OPEN"
e2e_focus "$open_dialog"
shown=$(e2e_shown_count)
e2e_key alt+Down
e2e_poll 5 e2e_more_shown "$shown" || e2e_fail "the drive list does not open"
e2e_screenshot drive-list
e2e_key Escape
# Drive1 has the focus: typing a drive's letter chooses it, as in any list.
e2e_type "c:"
e2e_click_control "$open_dialog" 2520 120 900 240    # the first row of File1
e2e_click_control "$open_dialog" 3840 2640 1215 495  # cmdOpen
expect_shown "$c_picture" "the picture of C:\\ after グラフを開く"

e2e_click_control "$open_dialog" 120 120 2295 345    # Drive1
e2e_key Escape
e2e_type "z:"
e2e_key Tab                                          # Dir1, at Z:\
IFS=/ read -r -a folders <<<"${E2E_DIR#/}"
for folder in "${folders[@]}"; do
  # A list finds a row by the name typed within the keyboard's search interval (0.4 s).
  sleep 0.5
  e2e_type "$folder"
  e2e_key Return
done
e2e_click_control "$open_dialog" 2520 120 900 240
e2e_click_control "$open_dialog" 3840 2640 1215 495
expect_shown "$saved" "drawing.bmp from its folder on Z: after グラフを開く"
e2e_focus "$open_dialog"
e2e_key Escape
e2e_wait_gone "$E2E_TITLE_OPEN"
e2e_expect_running "after the open dialog"

e2e_menu alt+f x
e2e_wait_exit 10
