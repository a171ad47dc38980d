# Steps of the recovery scenarios, after lib.sh: ending a program as a crash would, and starting
# again to take its drawing back.

# recovery_kill PID: ends the program with SIGKILL and waits until it is gone.
recovery_kill() {
  kill -KILL "$1"
  wait "$1" 2>/dev/null || true
  [ "$1" != "$e2e_app_pid" ] || e2e_app_pid=""
}

# recovery_restore: starts the program and answers Yes to "前回保存されなかったグラフがあります。
# 復元しますか?" (title 確認).
recovery_restore() {
  e2e_start_main
  e2e_answer "確認" alt+y
  e2e_wait_gone "確認"
}
