#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# 終了(&X) with unsaved drawings asks "描画中のグラフを保存しますか?" (title 確認):
#  - Cancel keeps the program running and asks again next time;
#  - Yes shows the save dialog and keeps the program running; saved, exit ends it without a prompt;
#  - No ends the program at once;
#  - under a window manager the main window's close box asks the same.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_init exit

draw_one() {
  e2e_menu alt+f n
  e2e_open_quadratic
  e2e_quadratic_draw 1 "" -4
  e2e_quadratic_close
}

# Cancel, then Yes and save, then exit without a prompt.
e2e_start_main
draw_one
e2e_menu alt+f x
e2e_answer "確認" Escape
e2e_wait_gone "確認"
e2e_expect_focus "$MAIN" "after Cancel"
e2e_expect_running "after Cancel"

e2e_menu alt+f x
e2e_answer "確認" alt+y
e2e_save_in_dialog saved
e2e_expect_focus "$MAIN" "after the save dialog closed"
e2e_expect_running "after Yes and the save dialog"
[ -s "$E2E_DIR/saved.bmp" ] || e2e_fail "Yes did not lead to a saved file"

e2e_menu alt+f x
e2e_wait_exit 5

# No ends the program at once.
e2e_start_main
draw_one
e2e_menu alt+f x
e2e_answer "確認" alt+n
e2e_wait_exit 5

# Under a window manager the main window's close box asks as 終了(&X) does: Cancel keeps the
# program running, No ends it.
if [ "$E2E_WM" != none ]; then
  e2e_start_main
  draw_one
  e2e_close_box "$MAIN"
  e2e_answer "確認" Escape
  e2e_wait_gone "確認"
  e2e_expect_running "after Cancel at the close box"
  e2e_close_box "$MAIN"
  e2e_answer "確認" alt+n
  e2e_wait_exit 5
fi
