#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The restore question as a user meets it, and a state folder where no copy may be kept:
#  - the question "前回保存されなかったグラフがあります。復元しますか?" (確認) has the keyboard focus
#    when it appears and keeps it after a click on the main window; Escape leaves the copy for
#    the next start, and the program keeps its own drawing in another slot;
#  - a start as the session manager restarts the program (kurvio -session ID) offers the copy too;
#    Return answers Yes and brings the drawing back;
#  - in a state folder that others may write in no copy is written, and the first draw says so
#    once (復元エラー); the second says nothing.
set -eu
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/recovery_steps.sh"
e2e_init recovery-question

state=$XDG_STATE_HOME/kurvio
QUESTION="前回保存されなかったグラフがあります。復元しますか?"

draw_one() {
  e2e_menu alt+f n
  e2e_open_quadratic
  e2e_quadratic_draw 1 "" "$1"
  e2e_quadratic_close
}

# The question is up, and has the keyboard focus without anyone's help.
wait_question() {
  e2e_poll 10 e2e_main_shown || e2e_fail "no main window \"$E2E_TITLE_MAIN\" after 10 s"
  e2e_wait_window "確認"
  QUESTION_WIN=$WIN
  e2e_expect_focus "$QUESTION_WIN" "the restore question as it appears"
}

e2e_start_main
draw_one -4
e2e_wait_file "$state/recovery-1.kurvio" 5
sleep 0.3
recovery_kill "$e2e_app_pid"
cp "$state/recovery-1.kurvio" "$E2E_DIR/left.copy"

# The question keeps the focus; Escape leaves the copy.
e2e_start_app
wait_question
e2e_screenshot question
read -r X Y WIDTH HEIGHT < <(xwininfo -id "$MAIN" | awk '/Absolute upper-left X/ {x=$NF}
  /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
e2e_click $((X + 20)) $((Y + HEIGHT - 10))
e2e_expect_focus "$QUESTION_WIN" "the restore question after a click on the main window"
e2e_key Escape
e2e_wait_gone "確認"
cmp -s "$state/recovery-1.kurvio" "$E2E_DIR/left.copy" || e2e_fail "Escape changed or removed the copy"
e2e_focus "$MAIN"
draw_one -1
e2e_wait_file "$state/recovery-2.kurvio" 5
cmp -s "$state/recovery-1.kurvio" "$E2E_DIR/left.copy" || e2e_fail "the new drawing went into the left copy"
sleep 0.3
recovery_kill "$e2e_app_pid"

# Restarted by the session manager: the copy of slot 1 is offered; Return answers Yes.
e2e_start_app -session 10d4e5f6a7b8c9000123456789
wait_question
e2e_key Return
e2e_wait_gone "確認"
e2e_focus "$MAIN"
e2e_save_as restored
e2e_expect_point "$E2E_DIR/restored.bmp" 1.5 -1.75 0,0,0 "the restored graph y = x^2 - 4"
e2e_expect_point "$E2E_DIR/restored.bmp" 1.5 1.25 255,255,255 "the other run's graph y = x^2 - 1"
e2e_menu alt+f x
e2e_wait_exit 5

# A state folder that others may write in.
rm -rf "$state"
mkdir -p "$state"
chmod 0777 "$state"
e2e_start_main
e2e_menu alt+f n
e2e_open_quadratic
e2e_quadratic_draw 1 "" -2
e2e_wait_window "復元エラー"
e2e_screenshot unsafe
e2e_expect_focus "$WIN" "the message that no copy is kept"
e2e_key Return
e2e_wait_gone "復元エラー"
e2e_quadratic_draw 1 "" 2
sleep 0.5
e2e_quadratic_close
[ -z "$(e2e_find "復元エラー")" ] || e2e_fail "the message came a second time"
[ -z "$(ls -A "$state")" ] || e2e_fail "files were written into the unsafe folder: $(ls -A "$state")"
e2e_menu alt+f x
e2e_answer "確認" alt+n
e2e_wait_exit 5
