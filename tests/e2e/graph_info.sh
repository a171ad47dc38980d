#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# グラフの情報 in the real program: three graphs drawn, the window opened from the canvas menu,
# テキストをコピー read back from the clipboard by another program while the program runs; an undo
# is followed by the window and the copy; 図に書き込む marks the points as one undoable step; the
# canvas shows its tool tip only while the window is open; Escape closes the window.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_init graph_info
command -v xclip >/dev/null 2>&1 || e2e_skip "xclip is not installed"
E2E_TITLE_INFO="グラフの情報"

# The text on the clipboard once it holds the pattern; fails when it never does.
clip=""
clip_holds() {
  clip=$(xclip -selection clipboard -o 2>/dev/null || true)
  grep -qF -- "$1" <<<"$clip"
}
expect_clip() {
  e2e_poll 5 clip_holds "$1" || e2e_fail "the clipboard does not hold \"$1\": $clip"
}
expect_line() {
  grep -qxF -- "$1" <<<"$clip" || e2e_fail "no line \"$1\" in the copied text: $clip"
}
copy_text() {
  e2e_focus "$INFO"
  printf 'empty' | xclip -selection clipboard
  e2e_key alt+c
}

e2e_start_main
e2e_menu alt+f n
e2e_set_options chkDisp chkColor

e2e_open_quadratic
e2e_quadratic_draw 1 -2 -3
e2e_quadratic_draw 0 1 1
e2e_quadratic_draw -1 "" 4
e2e_quadratic_close

# The canvas menu's item, by its access key.
e2e_popup Menu
e2e_key i
e2e_wait_window "$E2E_TITLE_INFO"
INFO=$WIN
e2e_expect_focus "$INFO" "the graph information has the focus when it opens"
e2e_screenshot window

copy_text
expect_clip "グラフ3"
expect_line "グラフ1: y = x^2 - 2x - 3"
expect_line "頂点: (1, -4)"
expect_line "x切片: (-1, 0), (3, 0)"
expect_line "グラフ2: y = x + 1"
expect_line "傾き: 1"
expect_line "グラフ3: y = - x^2 + 4"
expect_line "交点"
expect_line "グラフ1とグラフ2: (-1, 0), (4, 5)"
# x^2 - 2x - 3 = -x^2 + 4 where 2x^2 - 2x - 7 = 0.
expect_line "グラフ1とグラフ3: ((1 - √15)/2, √15/2), ((1 + √15)/2, -√15/2)"

# An undo of the third graph: the window and the copy follow.
e2e_menu ctrl+z
copy_text
expect_clip "グラフ2"
grep -qF "グラフ3" <<<"$clip" && e2e_fail "the copy still names the undone graph: $clip"
expect_line "グラフ1とグラフ2: (-1, 0), (4, 5)"
e2e_screenshot undone

# 図に書き込む: the marks change the canvas, one undo takes them all away again.
e2e_save_as before
e2e_focus "$INFO"
e2e_key alt+w
e2e_save_as marked
changed=$(compare -metric AE "$E2E_DIR/before.bmp" "$E2E_DIR/marked.bmp" null: 2>&1 || true)
[ "$changed" -gt 20 ] || e2e_fail "図に書き込む changed $changed pixels"
e2e_menu ctrl+z
e2e_save_as unmarked
diff=$(compare -metric AE "$E2E_DIR/before.bmp" "$E2E_DIR/unmarked.bmp" null: 2>&1 || true)
[ "$diff" = 0 ] || e2e_fail "undoing the marks leaves $diff pixels changed"
e2e_menu ctrl+y

# The tool tip over the vertex (1, -4) names it.
tip_shown() { [ "$(e2e_shown_count)" -gt "$1" ]; }
# The canvas sits under the menu bar at the client area's left, inside a border of 2 pixels; the
# client area below the menu bar is 322 x 349 pixels.
read -r px py < <(e2e_canvas_px 1 -4)
e2e_geometry "$MAIN"
X=$((X + 2)); Y=$((Y + HEIGHT - 349 + 2))
shown=$(e2e_shown_count)
xdotool mousemove $((X + px + 2)) $((Y + py + 2))
xdotool mousemove $((X + px + 1)) $((Y + py + 1))
e2e_poll 5 tip_shown "$shown" || e2e_fail "no tool tip over the canvas while the window is open"
e2e_screenshot tip

# Escape closes the window; the canvas then shows no tool tip.
e2e_focus "$INFO"
e2e_key Escape
e2e_wait_gone "$E2E_TITLE_INFO"
xdotool mousemove $((X + 20)) $((Y + 30))
shown=$(e2e_shown_count)
xdotool mousemove $((X + px + 1)) $((Y + py + 1))
xdotool mousemove $((X + px)) $((Y + py))
e2e_poll 2 tip_shown "$shown" && e2e_fail "a tool tip over the canvas with the window closed"
e2e_expect_running "after the graph information closed"
