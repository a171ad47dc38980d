#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# グラフの表示 in the real program: three graphs drawn, the view opened from the canvas menu beside
# the main window; the canvas's range by Ctrl+0, a wheel notch at its middle and two steps right
# by the arrow keys; full screen with F11 and back with Escape; 点を表示 and 黒板 by their access
# keys; then 書き出し of the view's range as SVG, whose tick numbers show that range in the
# textbook's notation (U+2212, no "^" in any text). Screenshots of the view land in the output.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_init view
E2E_TITLE_VIEW="グラフの表示"

e2e_start_main
e2e_menu alt+f n
e2e_set_options chkDisp chkColor
e2e_open_quadratic
e2e_quadratic_draw 1 -2 -3
e2e_quadratic_draw 0 1 1
e2e_quadratic_draw -1 "" 4
e2e_quadratic_close

# From the canvas menu, by its access key: a window of its own, larger than the main window.
e2e_popup Menu
e2e_key b
e2e_wait_window "$E2E_TITLE_VIEW"
VIEW=$WIN
e2e_expect_focus "$VIEW" "the view has the focus when it opens"
e2e_geometry "$VIEW"
[ "$WIDTH" -ge $((E2E_SCREEN_W / 2)) ] && [ "$HEIGHT" -ge $((E2E_SCREEN_H / 2)) ] ||
  e2e_fail "the view is $(e2e_describe "$VIEW"), not about two thirds of the screen"
normal_w=$WIDTH; normal_h=$HEIGHT
e2e_screenshot opened

# The canvas's range, one wheel notch up at the view's middle (1.25 times larger), then two
# tenths of the view to the right.
e2e_key ctrl+0
e2e_geometry "$VIEW"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
xdotool click 4
e2e_key Right Right
e2e_screenshot zoomed

# Full screen and back.
is_size() {
  local X Y WIDTH HEIGHT FRAME_X FRAME_Y FRAME_W FRAME_H FRAME_TOP
  e2e_read_geometry "$VIEW" || return 1
  [ "$WIDTH" -eq "$1" ] && [ "$HEIGHT" -eq "$2" ]
}
e2e_key F11
e2e_poll 5 is_size "$E2E_SCREEN_W" "$E2E_SCREEN_H" || e2e_fail "F11: the view is $(e2e_describe "$VIEW")"
# A pixel of the plane, just below its bar of controls, once it shows the colour.
plane_shows() {
  import -display "$DISPLAY" -window root -crop 1x1+4+80 +repage "$E2E_DIR/pixel.png" 2>/dev/null &&
    [ "$(e2e_pixel "$E2E_DIR/pixel.png" 0 0)" = "$1" ]
}
e2e_key alt+p
e2e_screenshot full-screen-points
e2e_key alt+b
e2e_poll 5 plane_shows 31,51,44 || e2e_fail "黒板 does not darken the plane"
e2e_screenshot full-screen-board
e2e_key alt+b
e2e_poll 5 plane_shows 255,255,255 || e2e_fail "黒板 off does not give the white plane back"
e2e_key Escape
e2e_poll 5 is_size "$normal_w" "$normal_h" || e2e_fail "Escape left the view at $(e2e_describe "$VIEW")"
e2e_app_running || e2e_fail "the program ended"

# 書き出し from the main window: the view's range (1目盛 = 5 mm, SVG, 教科書 by default now that
# the view was opened). Its texts: no "^", the minus sign U+2212; the x axis's numbers reach 38
# (the view was moved right of the canvas's ±26.7), the y axis's only ±20 (zoomed in from it).
e2e_menu ctrl+e
e2e_answer "書き出し" alt+v Return
e2e_wait_window "名前を付けて書き出し"
e2e_focus "$WIN"
e2e_key ctrl+a
e2e_type "$E2E_DIR/view.svg"
e2e_key Return
e2e_wait_file "$E2E_DIR/view.svg" 20
e2e_wait_gone "名前を付けて書き出し"
check=$(python3 - "$E2E_DIR/view.svg" <<'PY'
import collections, re, sys
svg = open(sys.argv[1], encoding="utf-8").read()
texts = [(float(x), float(y), t.strip()) for x, y, t in
         re.findall(r'<text[^>]*?\bx="([-0-9.e]+)"[^>]*?\by="([-0-9.e]+)"[^>]*>([^<]*)</text>', svg)]
if not texts:
    sys.exit("no text in the SVG")
for _, _, t in texts:
    if "^" in t or "-" in t:
        sys.exit("a text as the canvas writes it: %r" % t)
numbers = []
for x, y, t in texts:
    try:
        numbers.append((x, y, float(t.replace("\u2212", "-"))))
    except ValueError:
        pass
row = collections.Counter(round(y) for _, y, _ in numbers).most_common(1)[0][0]
across = [v for _, y, v in numbers if round(y) == row]
up = [v for _, y, v in numbers if round(y) != row]
if not (max(across) >= 36 and min(across) <= -14):
    sys.exit("the x axis's numbers run from %g to %g" % (min(across), max(across)))
if not (up and max(up) <= 21.4 and min(up) >= -21.4 and max(up) >= 18):
    sys.exit("the y axis's numbers run from %g to %g" % (min(up or [0]), max(up or [0])))
if not any("\u2212" in t for _, _, t in texts):
    sys.exit("no minus sign U+2212")
PY
) || e2e_fail "view.svg: $check"

e2e_focus "$VIEW"
e2e_key Escape
e2e_wait_gone "$E2E_TITLE_VIEW"
e2e_menu alt+f x
e2e_answer "確認" alt+n
e2e_wait_exit
