#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Colours on, four parabolas y = x^2 + c in the first four palette colours; the fifth draw meets
# the warning "グラフは同時に4つまでしか表示できません" (title 警告), closes the dialog and draws
# nothing; the focus is then back in the main window.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_init four

e2e_start_main
e2e_menu alt+f n
e2e_set_options chkColor

e2e_open_quadratic
for c in -4 -3 -2 -1; do
  e2e_quadratic_draw 1 "" "$c"
done
e2e_quadratic_draw 1 "" 0
e2e_answer "警告" Return
e2e_wait_gone "警告"
e2e_wait_gone "$E2E_TITLE_QUADRATIC"
e2e_expect_focus "$MAIN" "after the warning closed the dialog"
e2e_save_as four

bmp=$E2E_DIR/four.bmp
colours=(0,0,0 0,0,128 0,128,0 0,128,128)
i=0
for c in -4 -3 -2 -1; do
  for x in 1.5 -1.5; do
    y=$(awk -v x="$x" -v c="$c" 'BEGIN { print x * x + c }')
    e2e_expect_point "$bmp" "$x" "$y" "${colours[$i]}" "graph $((i + 1)), y = x^2 + ($c), at x = $x"
  done
  i=$((i + 1))
done
e2e_expect_point "$bmp" 1.5 2.25 255,255,255 "the refused fifth graph y = x^2 at x = 1.5"
e2e_expect_point "$bmp" -1.5 2.25 255,255,255 "the refused fifth graph y = x^2 at x = -1.5"
