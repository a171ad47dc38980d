#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The 文字定数 lesson in the real program:
#  - パラメータ(M) from the canvas menu's key, 追加(A) declares a; y = x^2 - 2ax + 3 is drawn over
#    0 <= x <= 2 through the quadratic dialog;
#  - the slider, reached by Tab from the value box, moves a with → and the canvas follows: the
#    saved picture shows the parabola of a = 1.5;
#  - グラフの情報's copied text names the graph and its vertex with its parameter, and the cases of
#    its minimum and maximum, each on a line of its own;
#  - 元に戻す takes back one key's move;
#  - the process is killed and its drawing restored, parameter and all: the slider moves it on;
#  - グラフの表示 with 残像(Z): the slider's keys leave faint copies, which unticking clears; 軌跡(K)
#    draws the vertex's path.
set -eu
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/recovery_steps.sh"
e2e_init parameters
command -v xclip >/dev/null 2>&1 || e2e_skip "xclip is not installed"
E2E_TITLE_PANEL="パラメータ"
E2E_TITLE_INFO="グラフの情報"
BLACK=0,0,0
WHITE=255,255,255

# expect_curve FILE A: the parabola y = x^2 - 2ax + 3 of that a passes through x = 0.5 and 1.5,
# and the one of a = 1 does not (unless A is 1).
expect_curve() {
  local y05 y15
  y05=$(awk -v a="$2" 'BEGIN { printf "%.4f", 0.25 - a + 3 }')
  y15=$(awk -v a="$2" 'BEGIN { printf "%.4f", 2.25 - 3 * a + 3 }')
  e2e_expect_point "$1" 0.5 "$y05" "$BLACK" "y = x^2 - 2ax + 3 at a = $2, x = 0.5"
  e2e_expect_point "$1" 1.5 "$y15" "$BLACK" "y = x^2 - 2ax + 3 at a = $2, x = 1.5"
  [ "$2" = 1 ] || e2e_expect_point "$1" 0.5 2.25 "$WHITE" "no parabola of a = 1 left at a = $2"
}

# open_panel: パラメータ(M) by its key in the main window; sets PANEL.
open_panel() {
  e2e_menu ctrl+m
  e2e_wait_window "$E2E_TITLE_PANEL"
  PANEL=$WIN
  e2e_focus "$PANEL"
}

clip=""
clip_holds() {
  clip=$(xclip -selection clipboard -o 2>/dev/null || true)
  grep -qF -- "$1" <<<"$clip"
}

e2e_start_main
e2e_menu alt+f n
e2e_set_options chkValuable

open_panel
e2e_key alt+a
e2e_screenshot panel

# y = x^2 - 2ax + 3 over 0 <= x <= 2: "<=" is the second item of both domain lists.
e2e_open_quadratic
e2e_set_text "$DLG" 1440 720 495 300 0
e2e_click_control "$DLG" 2040 720 615 285
e2e_key Home Down
e2e_click_control "$DLG" 3000 720 615 285
e2e_key Home Down
e2e_set_text "$DLG" 3720 720 495 285 2
e2e_quadratic_draw 1 -2a 3
e2e_quadratic_close
e2e_save_as a10
expect_curve "$E2E_DIR/a10.bmp" 1

# The focus is still in a's value box: Tab to the slider, five steps of 0.1 to the right.
e2e_focus "$PANEL"
e2e_key Tab Right Right Right Right Right
e2e_save_as a15
expect_curve "$E2E_DIR/a15.bmp" 1.5
e2e_screenshot moved

# グラフの情報's copied text.
e2e_menu ctrl+i
e2e_wait_window "$E2E_TITLE_INFO"
INFO=$WIN
e2e_focus "$INFO"
printf 'empty' | xclip -selection clipboard
e2e_key alt+c
e2e_poll 5 clip_holds "グラフ1: " || e2e_fail "the copied text does not name the graph: $clip"
for line in "グラフ1: y = x^2 - 2ax + 3 (0 ≦ x ≦ 2)" "頂点: (a, -a^2 + 3)" "最小値:" \
  "  a < 0 のとき 3 (x = 0)" "  0 ≦ a ≦ 2 のとき -a^2 + 3 (x = a)" "  2 < a のとき -4a + 7 (x = 2)" \
  "  a = 1 のとき 3 (x = 0, 2)"; do
  grep -qxF -- "$line" <<<"$clip" || e2e_fail "no line \"$line\" in the copied text: $clip"
done
e2e_key Escape
e2e_wait_gone "$E2E_TITLE_INFO"

# One undo takes back one key's move: a = 1.4.
e2e_menu ctrl+z
e2e_save_as a14
expect_curve "$E2E_DIR/a14.bmp" 1.4

# Killed with the move unsaved, then restored: the same picture, and the slider moves on from 1.5.
e2e_focus "$PANEL"
e2e_key Right
e2e_poll 5 test -s "$XDG_STATE_HOME/kurvio/recovery-1.kurvio" || e2e_fail "no recovery copy"
sleep 0.3
recovery_kill "$e2e_app_pid"
recovery_restore
e2e_save_as restored
diff=$(compare -metric AE "$E2E_DIR/a15.bmp" "$E2E_DIR/restored.bmp" null: 2>&1 || true)
[ "$diff" = 0 ] || e2e_fail "the restored canvas differs from the one of a = 1.5 in $diff pixels"
open_panel
e2e_key Tab Left Left Left Left Left
e2e_save_as restored10
expect_curve "$E2E_DIR/restored10.bmp" 1
e2e_expect_running "after the restored lesson"

# グラフの表示 with 残像 ticked by its access key: two steps of the slider leave copies behind, and
# unticking takes them away; 軌跡 then adds the vertex's path.
E2E_TITLE_VIEW="グラフの表示"
e2e_menu ctrl+b
e2e_wait_window "$E2E_TITLE_VIEW"
VIEW=$WIN
e2e_focus "$VIEW"
e2e_key alt+z
# view_differs_from NAME: the view now differs from the picture NAME in more than 100 pixels.
view_differs_from() {
  import -display "$DISPLAY" -window "$VIEW" "$E2E_DIR/view-now.png" 2>/dev/null || return 1
  local n
  n=$(compare -metric AE "$E2E_DIR/$1.png" "$E2E_DIR/view-now.png" null: 2>&1 || true)
  [ "${n%% *}" -gt 100 ] 2>/dev/null
}
import -display "$DISPLAY" -window "$VIEW" "$E2E_DIR/view-a10.png"
e2e_focus "$PANEL"
e2e_key Right Right
e2e_poll 5 view_differs_from view-a10 || e2e_fail "the view does not follow the slider"
sleep 0.3
import -display "$DISPLAY" -window "$VIEW" "$E2E_DIR/view-copies.png"
e2e_focus "$VIEW"
e2e_key alt+z
e2e_poll 5 view_differs_from view-copies || e2e_fail "unticking 残像 leaves its copies"
sleep 0.3
import -display "$DISPLAY" -window "$VIEW" "$E2E_DIR/view-bare.png"
e2e_key alt+k
e2e_poll 5 view_differs_from view-bare || e2e_fail "軌跡 draws no path"
e2e_screenshot view-locus
e2e_expect_running "after the view's 残像 and 軌跡"
