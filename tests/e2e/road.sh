#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# From start to file: a new graph, y = x^2 - 4 with an empty middle coefficient, saved under a
# typed name; the saved picture shows the axes and the parabola.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_init road

e2e_start_main
e2e_menu alt+f n
e2e_open_quadratic
e2e_quadratic_draw 1 "" -4
e2e_quadratic_close
e2e_save_as road

bmp=$E2E_DIR/road.bmp
[[ "$(identify -format '%m %wx%h' "$bmp")" == BMP*" 316x316" ]] || e2e_fail "road.bmp is not a 316x316 BMP"
black=0,0,0
white=255,255,255
e2e_expect_pixel "$bmp" 5 158 $black "x axis"
e2e_expect_pixel "$bmp" 300 158 $black "x axis"
e2e_expect_pixel "$bmp" 158 5 $black "y axis"
e2e_expect_pixel "$bmp" 158 300 $black "y axis"
e2e_expect_point "$bmp" 0 -4 $black "vertex"
for x in 1 -1 1.5 -1.5 2.4 -2.4; do
  y=$(awk -v x="$x" 'BEGIN { print x * x - 4 }')
  e2e_expect_point "$bmp" "$x" "$y" $black "parabola at x = $x"
done
e2e_expect_point "$bmp" -3 3 $white "background"
e2e_expect_point "$bmp" 3 -3 $white "background"
e2e_app_running || e2e_fail "the program ended"
