#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds, read through AT-SPI as one reads it: the program runs with its
# accessibility bridge on, on an accessibility bus of its own. Its controls speak their Japanese
# names in their roles; the canvas, a picture, says what is drawn on it, and announces each
# change: after the magnification is fixed, after two parabolas are drawn and after one is undone.
set -eu
# A session bus of our own, which the accessibility bus is found through.
if [ -z "${KURVIO_A11Y_SESSION:-}" ]; then
  . "$(dirname "$0")/../support/skips.sh"
  kurvio_need_tools dbus-run-session
  exec env KURVIO_A11Y_SESSION=1 dbus-run-session -- "$0" "$@"
fi
. "$(dirname "$0")/lib.sh"
e2e_init a11y
launcher=/usr/libexec/at-spi-bus-launcher
probe="/usr/bin/python3 $(dirname "$0")/atspi.py"
[ -x "$launcher" ] || e2e_skip "at-spi2-core is not installed"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || e2e_skip "python3-pyatspi is not installed"
command -v dbus-send >/dev/null 2>&1 || e2e_skip "dbus-send is not installed"

bus_pid=""
listen_pid=""
a11y_cleanup() {
  e2e_kill "$listen_pid"
  e2e_cleanup
  e2e_kill "$bus_pid"
}
trap a11y_cleanup EXIT

"$launcher" --launch-immediately >"$E2E_DIR/at-spi.log" 2>&1 &
bus_pid=$!
a11y_bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
e2e_poll 10 a11y_bus_up || e2e_fail "no accessibility bus after 10 s (see at-spi.log)"

export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_main
$probe description "グラフなし" || e2e_fail "the empty canvas"
$probe controls "$E2E_TITLE_MAIN" "image=座標平面" "menu item=ファイル(F)" ||
  e2e_fail "the main window's controls"

announced=$E2E_DIR/announced.txt
$probe listen "$announced" &
listen_pid=$!
e2e_poll 10 grep -q listening "$announced" 2>/dev/null || e2e_fail "the listener did not start"

e2e_menu alt+f n
e2e_set_options chkColor "optSize(1)" cmdSize
$probe description "グラフなし、倍率200%" || e2e_fail "the canvas after the magnification is fixed"

e2e_open_quadratic
$probe controls "$E2E_TITLE_QUADRATIC" \
  "text=aの値" "text=bの値" "text=cの値" "text=xの変域の下限" "text=xの変域の上限" \
  "list=下限の不等号" "list=上限の不等号" "check box=元のグラフの消去" \
  "push button=閉じる" "push button=描画" "label=xの変域" ||
  e2e_fail "the quadratic dialog's controls"
e2e_quadratic_draw 1 "" -4
e2e_quadratic_draw 1 "" -3
$probe description "グラフ2個: y = x^2 - 4(黒)、y = x^2 - 3(紺)、倍率200%" ||
  e2e_fail "the canvas after two draws"
e2e_quadratic_close
e2e_focus "$MAIN"
e2e_menu ctrl+z
one="グラフ1個: y = x^2 - 4(黒)、倍率200%"
$probe description "$one" || e2e_fail "the canvas after an undo"
e2e_screenshot undone

# Each change was announced to assistive technology, once, in order.
a11y_heard() { [ "$(tail -n 1 "$announced")" = "$one" ]; }
e2e_poll 10 a11y_heard || e2e_fail "the undo was not announced: $(tr '\n' '|' <"$announced")"
expected="listening|グラフなし、倍率200%|$one|グラフ2個: y = x^2 - 4(黒)、y = x^2 - 3(紺)、倍率200%|$one|"
[ "$(tr '\n' '|' <"$announced")" = "$expected" ] ||
  e2e_fail "announced: $(tr '\n' '|' <"$announced")"

e2e_menu alt+a c
e2e_wait_window "円の描画"
circle=$WIN
$probe controls "円の描画" "text=半径" "text=中心のx座標" "text=中心のy座標" \
  "check box=元のグラフの消去" "check box=円の中心の表示" "push button=描画" ||
  e2e_fail "the circle dialog's controls"
e2e_click_control "$circle" 360 1800 900 495  # cmdEnd
e2e_wait_gone "円の描画"

$probe controls "$E2E_TITLE_MAIN" "label=新規グラフ: 名称未設定" || e2e_fail "the file label"
e2e_focus "$MAIN"
e2e_menu alt+f x
e2e_answer "確認" alt+n
e2e_wait_exit
