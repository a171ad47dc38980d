#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every window of the program, as the window manager shows it (and in the bare X server):
#  - the start window and the main window, frames included, are centred on the screen;
#  - each dialog's frame is at the screen's top left corner (0, 0), and the focus is in it;
#  - a modal dialog stays above the main window and keeps the input when the main window is
#    clicked; the ellipse dialog keeps its task-bar entry all the same;
#  - while the modeless circle dialog is open, the main window's menus work, and 円 again brings
#    it to the front with the focus;
#  - after a dialog closes (with its close box under a window manager, Escape otherwise) the
#    focus is back in the main window, and its access keys work without a click;
#  - the main window's close box ends the program, taking an open circle dialog with it.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_init windows

start_window() { WIN=$(xdotool search --onlyvisible --pid "$e2e_app_pid" 2>/dev/null | head -n 1); [ -n "$WIN" ]; }
e2e_start_app
e2e_poll 10 start_window || e2e_fail "no start window after 10 s"
e2e_poll 3 e2e_frame_centred "$WIN" || e2e_fail "the start window is not centred: $(e2e_describe "$WIN")"
e2e_screenshot splash
e2e_poll 10 e2e_main_shown || e2e_fail "no main window after 10 s"
e2e_poll 3 e2e_frame_centred "$MAIN" || e2e_fail "the main window is not centred: $(e2e_describe "$MAIN")"
e2e_expect_focus "$MAIN" "the main window after the start window"
e2e_screenshot main

e2e_key alt+f n

# A point of the canvas, clear of every dialog at the screen's corner.
canvas_point() {
  local X Y WIDTH HEIGHT FRAME_X FRAME_Y FRAME_W FRAME_H FRAME_TOP
  e2e_geometry "$MAIN"
  echo "$((X + WIDTH / 2)) $((Y + HEIGHT / 2))"
}

# Closes the dialog as a user would: its close box, or Escape where there is no title bar.
close_dialog() {
  if [ "$E2E_WM" = none ]; then
    e2e_key Escape
  else
    e2e_close_box "$1"
  fi
}

# title                 keys      kind      task bar
rows=(
  "一次関数のグラフ|alt+a m|modal|no"
  "二次関数のグラフ|alt+a d|modal|no"
  "三次関数のグラフ|alt+a t|modal|no"
  "x = hのグラフ|alt+a k|modal|no"
  "楕円の描画|alt+a s|modal|yes"
  "円の描画|alt+a c|modeless|no"
  "オプション|alt+o|modal|no"
  "グラフの保存|alt+f s|modal|no"
  "グラフを開く|alt+f o|modal|no"
  "バージョン情報|alt+h a|modal|no"
)
shot=0
for row in "${rows[@]}"; do
  IFS='|' read -r title keys kind taskbar <<<"$row"
  e2e_expect_focus "$MAIN" "before \"$title\""
  # shellcheck disable=SC2086
  e2e_key $keys
  e2e_wait_window "$title"
  dlg=$WIN
  e2e_expect_focus "$dlg" "\"$title\" opened"
  e2e_poll 2 e2e_frame_at "$dlg" 0 0 ||
    e2e_fail "\"$title\" is not at the screen's corner: $(e2e_describe "$dlg")"
  [ "$(e2e_transient_for "$dlg")" = "$MAIN" ] ||
    e2e_fail "\"$title\" is not transient for the main window, so a manager may stack the main window over it"
  if [ "$E2E_WM" != none ]; then
    if [ "$taskbar" = yes ]; then
      e2e_net_state "$dlg" | grep -qx _NET_WM_STATE_SKIP_TASKBAR &&
        e2e_fail "\"$title\" has lost its task-bar entry"
    fi
    e2e_poll 2 e2e_stacked_above "$dlg" "$MAIN" || e2e_fail "\"$title\" is stacked under the main window"
  fi

  read -r cx cy < <(canvas_point)
  if [ "$kind" = modal ]; then
    e2e_click_seen "$MAIN" "$cx" "$cy"
    [ -n "$(e2e_find "$title")" ] || e2e_fail "a click on the main window closed \"$title\""
    e2e_expect_focus "$dlg" "\"$title\" after a click on the main window"
    if [ "$E2E_WM" != none ]; then
      e2e_poll 2 e2e_stacked_above "$dlg" "$MAIN" ||
        e2e_fail "a click on the main window hid \"$title\" behind it"
    fi
  else
    # The main window's menus work while the modeless dialog stays open.
    if [ "$E2E_WM" = none ]; then e2e_focus "$MAIN"; else e2e_click_seen "$MAIN" "$cx" "$cy"; fi
    e2e_expect_focus "$MAIN" "the main window clicked beside \"$title\""
    e2e_key alt+h a
    e2e_answer "バージョン情報" Return
    e2e_wait_gone "バージョン情報"
    [ -n "$(e2e_find "$title")" ] || e2e_fail "\"$title\" closed while the main window was used"
    e2e_expect_focus "$MAIN" "after the About box over \"$title\""
    # The same menu item again only brings the open dialog to the front, with the focus.
    # shellcheck disable=SC2086
    e2e_key $keys
    e2e_expect_focus "$dlg" "\"$title\" chosen again from the main window"
    [ "$(xdotool search --onlyvisible --name "^$title\$" | wc -l)" -eq 1 ] ||
      e2e_fail "\"$title\" chosen again opened a second one"
    if [ "$E2E_WM" != none ]; then
      e2e_poll 2 e2e_stacked_above "$dlg" "$MAIN" ||
        e2e_fail "\"$title\" chosen again stays under the main window"
    fi
  fi
  shot=$((shot + 1))
  e2e_screenshot "dialog-$shot"
  close_dialog "$dlg"
  e2e_wait_gone "$title"
done
e2e_expect_focus "$MAIN" "after the last dialog closed"

# The main window's close box (exit, without a window manager) ends the program, and an open
# circle dialog goes with it; nothing is drawn, so nothing asks first.
e2e_key alt+a c
e2e_wait_window "円の描画"
e2e_focus "$MAIN"
if [ "$E2E_WM" = none ]; then
  e2e_key alt+f x
else
  e2e_close_box "$MAIN"
fi
e2e_wait_exit 5
