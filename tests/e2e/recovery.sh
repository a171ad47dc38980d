#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# No drawing is lost when the program is killed:
#  - colours and formulas on, two parabolas drawn, the process ended with SIGKILL;
#  - the next start asks "前回保存されなかったグラフがあります。復元しますか?" (title 確認); Yes
#    brings both graphs back, exit asks to save, a third graph takes colour 2 and formula slot 3,
#    and the saved file holds all three;
#  - a normal end (exit, then No) leaves no copy: the next start asks nothing.
set -eu
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/recovery_steps.sh"
e2e_init recovery

state=$XDG_STATE_HOME/kurvio
GREEN=0,128,0
NAVY=0,0,128
BLACK=0,0,0

# wait_copy: waits until the program has written its recovery copy.
wait_copy() { e2e_wait_file "$state/recovery-1.kurvio" 5; }

# The formula slots 1 to 3 start at canvas y = 100, 300 and 500 units (pixels 7, 20 and 33), one
# text line (13 pixels) high, at the left edge.
expect_slot() {
  local n
  n=$(e2e_count_colour "$1" "$3" 0 $(( (100 + 200 * ($2 - 1)) * 316 / 4800 + 1 )) 120 12)
  [ "$n" -gt 10 ] || e2e_fail "formula slot $2 of $(basename "$1") holds $n pixels of colour $3"
}

e2e_start_main
e2e_menu alt+f n
e2e_set_options chkColor chkDisp
e2e_open_quadratic
e2e_quadratic_draw 1 "" -4
e2e_quadratic_draw 1 "" -3
e2e_quadratic_close
wait_copy
sleep 0.3
recovery_kill "$e2e_app_pid"

recovery_restore
# Exit asks to save the restored drawing; Cancel keeps the program running.
e2e_menu alt+f x
e2e_answer "確認" Escape
e2e_wait_gone "確認"
e2e_app_running || e2e_fail "Cancel after the restore ended the program"

e2e_open_quadratic
e2e_quadratic_draw 1 "" -2
e2e_quadratic_close
e2e_save_as restored
bmp=$E2E_DIR/restored.bmp
e2e_expect_point "$bmp" 1.5 -1.75 "$BLACK" "graph 1, y = x^2 - 4"
e2e_expect_point "$bmp" 1.5 -0.75 "$NAVY" "graph 2, y = x^2 - 3"
e2e_expect_point "$bmp" 1.5 0.25 "$GREEN" "graph 3, y = x^2 - 2, in colour 2"
expect_slot "$bmp" 1 "$BLACK"
expect_slot "$bmp" 2 "$NAVY"
expect_slot "$bmp" 3 "$GREEN"
sleep 0.2
[ -e "$state/recovery-1.kurvio" ] && e2e_fail "the copy is still there after the save"

# A normal end leaves no copy: exit, No.
e2e_open_quadratic
e2e_quadratic_draw 1 "" -1
e2e_quadratic_close
wait_copy
e2e_menu alt+f x
e2e_answer "確認" alt+n
e2e_wait_exit 5
[ -e "$state/recovery-1.kurvio" ] && e2e_fail "exit, No left the copy behind"

e2e_start_main
sleep 1
[ -z "$(e2e_find "確認")" ] || e2e_fail "the start after a normal end asks to restore"
e2e_menu alt+f x
e2e_wait_exit 5
