#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The plane on paper from the real program: 画像をコピー puts the exact picture and its SVG on the
# clipboard, read back by xclip; 書き出し(E) writes SVG, PDF and PNG through its dialog and the
# file dialog, each checked by an independent tool; 用紙に合わせて印刷(L) opens its preview.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_init paper
for tool in xclip pdftotext identify; do
  command -v "$tool" >/dev/null 2>&1 || e2e_skip "$tool is not installed"
done

E2E_TITLE_EXPORT="書き出し"
E2E_TITLE_FILE="名前を付けて書き出し"

e2e_start_main
e2e_menu alt+f n
e2e_set_options chkDisp chkColor
e2e_open_quadratic
e2e_quadratic_draw 1 "" -4
e2e_quadratic_close
e2e_save_as plane

# 画像をコピー: the picture as it was saved, and the SVG of the same plane.
e2e_popup Menu
e2e_key c
clip=$E2E_DIR/clipboard.png
e2e_clipboard image/png "$clip"
diff=$(compare -metric AE "$clip" "$E2E_DIR/plane.bmp" null: 2>&1 || true)
[ "$diff" = 0 ] || e2e_fail "the clipboard picture differs from the saved picture in $diff pixels"
xclip -selection clipboard -t TARGETS -o | grep -qx 'image/svg+xml' || e2e_fail "no image/svg+xml on the clipboard"
e2e_clipboard image/svg+xml "$E2E_DIR/clipboard.svg"
grep -q '<svg' "$E2E_DIR/clipboard.svg" || e2e_fail "the clipboard's SVG is no SVG"
grep -q '<path' "$E2E_DIR/clipboard.svg" || e2e_fail "the clipboard's SVG has no curve"
grep -q 'y = x^2 -' "$E2E_DIR/clipboard.svg" || e2e_fail "the clipboard's SVG lacks the formula"

# e2e_export KEYS FILE [shortcut]: opens 書き出し from the canvas menu (or with its shortcut
# Ctrl+E), types KEYS into its dialog (ending with the key that presses OK), then names FILE in
# the file dialog and waits for it.
e2e_export() {
  if [ "${3:-}" = shortcut ]; then
    e2e_menu ctrl+e
  else
    e2e_popup Menu
    e2e_key e
  fi
  e2e_answer "$E2E_TITLE_EXPORT" $1
  e2e_wait_window "$E2E_TITLE_FILE"
  e2e_focus "$WIN"
  e2e_key ctrl+a
  e2e_type "$E2E_DIR/$2"
  e2e_key Return
  e2e_wait_file "$E2E_DIR/$2" 20
  e2e_wait_gone "$E2E_TITLE_FILE"
}

# SVG, the default: 1目盛 = 5 mm, so 266.7 mm wide.
e2e_export Return plane.svg
grep -q 'width="266.6[0-9]*mm"' "$E2E_DIR/plane.svg" || e2e_fail "the SVG is not 266.7 mm wide"
grep -q '>y = x^2 -' "$E2E_DIR/plane.svg" || e2e_fail "the SVG lacks the formula as text"
! grep -q '<image' "$E2E_DIR/plane.svg" || e2e_fail "the SVG holds a picture"

# PDF, monochrome, from the shortcut: the formula as text.
e2e_export "alt+p alt+m Return" plane.pdf shortcut
pdftotext "$E2E_DIR/plane.pdf" - | grep -q 'y = x^2 - 4' || e2e_fail "pdftotext does not find the formula"

# PNG at 150 dpi with a width of 10 cm: round(100 / 25.4 x 150) = 591 pixels.
e2e_export "alt+n alt+w 1 0 alt+r Up Return" plane.png
size=$(identify -units PixelsPerInch -format '%w %h %x' "$E2E_DIR/plane.png")
[ "${size%.*}" = "591 591 150" ] || e2e_fail "the PNG is $size, not 591 x 591 at 150 dpi"
# The dialog keeps its choices in the user's configuration folder (here the run's own).
grep -q '^format=2$' "$XDG_CONFIG_HOME/Kurvio/Kurvio.conf" ||
  e2e_fail "the export's choices are not kept in $XDG_CONFIG_HOME/Kurvio/Kurvio.conf"

# A size out of range gets the program's message, and the dialog stays.
e2e_popup Menu
e2e_key e
e2e_answer "$E2E_TITLE_EXPORT" alt+u 9 9 9 Return
e2e_answer "数値のエラー" Return
e2e_wait_gone "数値のエラー"
e2e_answer "$E2E_TITLE_EXPORT" Escape
e2e_wait_gone "$E2E_TITLE_EXPORT"

# 用紙に合わせて印刷: the preview with its options opens and closes.
e2e_popup Menu
e2e_key l
e2e_wait_window "用紙に合わせて印刷" 20
e2e_screenshot fitted-print
e2e_focus "$WIN"
e2e_key Escape
e2e_wait_gone "用紙に合わせて印刷"

e2e_menu alt+f x
e2e_wait_exit
