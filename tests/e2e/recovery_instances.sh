#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Recovery copies and two programs at once, and a copy that cannot be trusted:
#  - while a first program keeps its copy, a second one started beside it asks nothing, keeps a
#    copy of its own and ends without touching the first one's; after the first is killed, the next
#    start brings back its drawing, not the second one's;
#  - a copy cut short is refused with a message (title 復元エラー), moved aside, and the program
#    goes on as after a plain start.
set -eu
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/recovery_steps.sh"
e2e_init recovery-instances
first_pid=""
trap '[ -z "$first_pid" ] || kill -9 "$first_pid" 2>/dev/null || true; e2e_cleanup' EXIT

state=$XDG_STATE_HOME/kurvio

draw_one() {
  e2e_menu alt+f n
  e2e_open_quadratic
  e2e_quadratic_draw 1 "" "$1"
  e2e_quadratic_close
}

# Starts one more program beside a running one and sets MAIN to its own main window.
start_second() {
  local w
  e2e_start_app
  for _ in $(seq 1000); do
    MAIN=$(xdotool search --all --onlyvisible --pid "$e2e_app_pid" --name "^$E2E_TITLE_MAIN\$" 2>/dev/null | head -n 1)
    [ -n "$MAIN" ] && { e2e_focus "$MAIN"; return 0; }
    w=$(xdotool search --onlyvisible --pid "$e2e_app_pid" 2>/dev/null | head -n 1)
    [ -n "$w" ] && e2e_hover "$w"
    sleep 0.01
  done
  e2e_fail "the second program shows no main window"
}

e2e_start_main
draw_one -4
e2e_wait_file "$state/recovery-1.kurvio" 5
cp "$state/recovery-1.kurvio" "$E2E_DIR/first.copy"
first_pid=$e2e_app_pid

start_second
sleep 0.5
[ -z "$(e2e_find "確認")" ] || e2e_fail "the second program offers the first one's copy"
draw_one -1
e2e_wait_file "$state/recovery-2.kurvio" 5
cmp -s "$state/recovery-1.kurvio" "$E2E_DIR/first.copy" || e2e_fail "the second program changed the first one's copy"
e2e_menu alt+f x
e2e_answer "確認" alt+n
e2e_wait_exit 5
[ -e "$state/recovery-2.kurvio" ] && e2e_fail "the second program left its copy behind"
cmp -s "$state/recovery-1.kurvio" "$E2E_DIR/first.copy" || e2e_fail "the second program's end changed the first one's copy"

recovery_kill "$first_pid"
first_pid=""
recovery_restore
e2e_save_as first
e2e_expect_point "$E2E_DIR/first.bmp" 1.5 -1.75 0,0,0 "the first program's graph y = x^2 - 4"
e2e_expect_point "$E2E_DIR/first.bmp" 1.5 1.25 255,255,255 "the second program's graph y = x^2 - 1"

# A copy cut short.
draw_one -2
e2e_wait_file "$state/recovery-1.kurvio" 5
sleep 0.2
recovery_kill "$e2e_app_pid"
head -c 2000 "$state/recovery-1.kurvio" >"$E2E_DIR/cut.copy"
cp "$E2E_DIR/cut.copy" "$state/recovery-1.kurvio"
recovery_start_asked "復元エラー" Return
cmp -s "$state/recovery-1.kurvio.refused" "$E2E_DIR/cut.copy" || e2e_fail "the refused copy was not moved aside"
draw_one -3
e2e_wait_file "$state/recovery-1.kurvio" 5
e2e_menu alt+f x
e2e_answer "確認" alt+n
e2e_wait_exit 5
