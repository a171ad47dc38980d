#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Numbers as students type them with the Japanese input method on: y = 1/2 x^2 - 2 typed as
# "１／２", "" and "ー２" draws that parabola, not y = 0 or y = x^2.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_init numbers
command -v xclip >/dev/null 2>&1 || e2e_skip "xclip is not installed"

e2e_start_main
e2e_menu alt+f n
e2e_open_quadratic
# The texts arrive whole, as the input method commits them: pasted into each box.
paste_text() {
  printf '%s' "$6" | xclip -selection clipboard
  e2e_click_control "$1" "$2" "$3" "$4" "$5"
  e2e_key ctrl+a ctrl+v
}
paste_text "$DLG" 480 240 615 330 "１／２"
paste_text "$DLG" 3000 240 615 330 "ー２"
e2e_screenshot typed
e2e_click_control "$DLG" 3360 1200 900 495
e2e_quadratic_close
e2e_save_as numbers

bmp=$E2E_DIR/numbers.bmp
black=0,0,0
white=255,255,255
e2e_expect_point "$bmp" 0 -2 $black "vertex"
for x in 2 -2 2.4 -2.4 3 -3; do
  y=$(awk -v x="$x" 'BEGIN { print x * x / 2 - 2 }')
  e2e_expect_point "$bmp" "$x" "$y" $black "parabola at x = $x"
done
# Where y = x^2 - 2 (the fraction read as 1) and y = x^2 / 2 (the minus sign lost) would be.
e2e_expect_point "$bmp" 2.4 3.76 $white "no y = x^2 - 2"
e2e_expect_point "$bmp" 1.6 1.28 $white "no y = x^2 / 2"
e2e_app_running || e2e_fail "the program ended"
