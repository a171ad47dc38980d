#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A saved picture opened again, drawn over, saved with 上書き保存(&U) and opened once more: the file
# holds the old and the new graph, and opening it shows exactly what was saved.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_init reopen

e2e_start_main
e2e_menu alt+f n
e2e_open_quadratic
e2e_quadratic_draw 1 "" -4
e2e_quadratic_close
e2e_save_as pic

e2e_open_first
e2e_open_quadratic
e2e_quadratic_draw -1 "" 4
e2e_quadratic_close
cp "$E2E_DIR/pic.bmp" "$E2E_DIR/pic-first.old"
e2e_menu alt+f u
rewritten() { ! cmp -s "$E2E_DIR/pic.bmp" "$E2E_DIR/pic-first.old" && e2e_file_whole "$E2E_DIR/pic.bmp"; }
e2e_poll 5 rewritten || e2e_fail "上書き保存 did not rewrite pic.bmp"

bmp=$E2E_DIR/pic.bmp
for x in 1.5 -1.5 2.4; do
  e2e_expect_point "$bmp" "$x" "$(awk -v x="$x" 'BEGIN { print x * x - 4 }')" 0,0,0 "old graph at x = $x"
  e2e_expect_point "$bmp" "$x" "$(awk -v x="$x" 'BEGIN { print 4 - x * x }')" 0,0,0 "new graph at x = $x"
done

e2e_open_first
e2e_menu alt+f s
e2e_save_in_dialog again
compare -metric AE "$bmp" "$E2E_DIR/again.bmp" null: 2>"$E2E_DIR/compare.txt" ||
  e2e_fail "the reopened picture differs from the saved one in $(cat "$E2E_DIR/compare.txt") pixels"
