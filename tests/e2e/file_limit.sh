#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a file-size limit of 100 kB (prlimit --fsize): a 600-dpi PNG export and
# a BMP save (300 kB) grow past it. Each is told in its message box, as on a full disk, the
# program goes on, and no file is left where it wrote; the recovery copy, some 20 kB, is kept.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_init file_limit
command -v prlimit >/dev/null 2>&1 || e2e_skip "prlimit is not installed"

# The program, started under the limit in its own process (prlimit runs it in its place).
real=$KURVIO_BIN
KURVIO_BIN=$E2E_DIR/kurvio-limited
printf '#!/bin/sh\nexec prlimit --fsize=100000 "%s" "$@"\n' "$real" >"$KURVIO_BIN"
chmod +x "$KURVIO_BIN"

e2e_start_main
e2e_menu alt+f n
e2e_open_quadratic
e2e_quadratic_draw 1 "" -4
e2e_quadratic_close

# 書き出し: PNG at 600 dpi (the resolution's list: 150, 300, 600).
e2e_popup Menu
e2e_key e
e2e_answer "書き出し" alt+n alt+r Down Return
e2e_wait_window "名前を付けて書き出し"
e2e_focus "$WIN"
e2e_key ctrl+a
e2e_type "$E2E_DIR/plane.png"
e2e_key Return
e2e_wait_window "書き出しエラー" 30
e2e_screenshot export-error
e2e_answer "書き出しエラー" Return
e2e_wait_gone "書き出しエラー"
e2e_expect_running "after the export past the limit"
[ ! -e "$E2E_DIR/plane.png" ] || e2e_fail "the export left plane.png"

# 名前をつけて保存: the BMP is 300 kB.
e2e_menu alt+f s
e2e_wait_window "$E2E_TITLE_SAVE"
dlg=$WIN
e2e_focus "$dlg"
e2e_set_text "$dlg" 1080 2160 3975 375 limited
e2e_click_control "$dlg" 3840 2640 1215 495
e2e_wait_window "保存エラー" 10
e2e_answer "保存エラー" Return
e2e_wait_gone "保存エラー"
e2e_focus "$dlg"
e2e_key Escape
e2e_wait_gone "$E2E_TITLE_SAVE"
e2e_expect_running "after the save past the limit"
[ ! -e "$E2E_DIR/limited.bmp" ] || e2e_fail "the save left limited.bmp"
leftover=$(find "$E2E_DIR" -maxdepth 1 -name '*.tmp' -o -maxdepth 1 -name '*.bmp.*')
[ -z "$leftover" ] || e2e_fail "files left beside the targets: $leftover"

# The drawing is still unsaved: the recovery copy of it, under the limit, is there.
e2e_wait_file "$XDG_STATE_HOME/kurvio/recovery-1.kurvio" 5

e2e_menu alt+f x
e2e_answer "確認" alt+n
e2e_wait_exit 5
