# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Steps of the recovery scenarios, after lib.sh: ending a program as a crash would, and starting
# again to take its drawing back.

# recovery_kill PID: ends the program with SIGKILL and waits until it is gone.
recovery_kill() {
  kill -KILL "$1"
  wait "$1" 2>/dev/null || true
  [ "$1" != "$e2e_app_pid" ] || e2e_app_pid=""
}

# recovery_start_asked TITLE KEY...: starts the program, waits for its main window and for the
# message box with this title that it shows over it at once, answers it with the keys, and waits
# until the focus is back in the main window. Under a window manager the main window cannot take
# the focus while the box is up, so it is not asked to.
recovery_start_asked() {
  local title=$1
  shift
  e2e_start_app
  e2e_poll 10 e2e_main_shown || e2e_fail "no main window \"$E2E_TITLE_MAIN\" after 10 s"
  e2e_answer "$title" "$@"
  e2e_wait_gone "$title"
  e2e_focus "$MAIN"
}

# recovery_restore: starts the program and answers Yes to "前回保存されなかったグラフがあります。
# 復元しますか?" (title 確認).
recovery_restore() { recovery_start_asked "確認" alt+y; }
