#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Three parabolas in colour with their formulas; the third is undone (Ctrl+Z) and another drawn
# in its place: the saved picture has the new graph in the third colour and the third formula
# slot, and nothing of the undone one. Copying through the canvas menu puts that very picture on
# the clipboard, read back by another program. Undoing past the saved point makes exit ask;
# redoing back to it lets exit end at once.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_init undo
command -v xclip >/dev/null 2>&1 || e2e_skip "xclip is not installed"

e2e_start_main
e2e_menu alt+f n
e2e_set_options chkDisp chkColor

e2e_open_quadratic
for c in -4 -3 -2; do
  e2e_quadratic_draw 1 "" "$c"
done
e2e_quadratic_close
e2e_menu ctrl+z
e2e_screenshot undone
e2e_open_quadratic
e2e_quadratic_draw 1 "" 1
e2e_quadratic_close
e2e_save_as undo

bmp=$E2E_DIR/undo.bmp
e2e_expect_point "$bmp" 1.5 -1.75 0,0,0 "graph 1, y = x^2 - 4"
e2e_expect_point "$bmp" 1.5 -0.75 0,0,128 "graph 2, y = x^2 - 3"
e2e_expect_point "$bmp" 1.5 0.25 255,255,255 "the undone graph y = x^2 - 2"
e2e_expect_point "$bmp" -1.5 0.25 255,255,255 "the undone graph y = x^2 - 2"
e2e_expect_point "$bmp" 1.5 3.25 0,128,0 "the new graph y = x^2 + 1, in the third colour"
# Formula slots: the third (from y = 500 units, pixel row 33) holds a label in the third colour,
# the fourth (row 46) nothing.
[ "$(e2e_count_colour "$bmp" 0,128,0 6 33 100 13)" -gt 20 ] ||
  e2e_fail "no label in the third colour in the third formula slot"
[ "$(e2e_count_colour "$bmp" 0,128,0 6 46 100 13)" -eq 0 ] ||
  e2e_fail "a label in the fourth formula slot"

# 画像をコピー from the canvas menu (the menu key, then its access key), read back by xclip.
e2e_popup Menu
e2e_key c
clip=$E2E_DIR/clipboard.png
e2e_clipboard image/png "$clip"
[ "$(identify -format '%wx%h' "$clip" 2>/dev/null)" = 316x316 ] || e2e_fail "no 316 x 316 picture on the clipboard"
diff=$(compare -metric AE "$clip" "$bmp" null: 2>&1 || true)
[ "$diff" = 0 ] || e2e_fail "the clipboard differs from the saved picture in $diff pixels"

# 元に戻す from a right click: away from the saved point, so exit asks.
e2e_focus "$MAIN"
e2e_popup click3 200 250
e2e_key u
e2e_menu alt+f x
e2e_answer "確認" Escape
e2e_wait_gone "確認"
# やり直し with Shift+F10: back at the saved point, exit ends at once.
e2e_popup shift+F10
e2e_key r
e2e_menu alt+f x
e2e_wait_exit
