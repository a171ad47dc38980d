#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary's command line, with no display at all (a window would end it with Qt's
# "could not connect to display"): --help and --version answer on standard output and exit 0,
# any other argument gets a message on standard error and exit code 2. Qt's own options
# (-platform, -session, -style, -display) are Qt's: they leave the answer as it is. Without
# arguments, with no display or one that cannot be reached, the program (as `make run` starts it)
# says so on standard error and exits with code 1, never with Qt's abort.
# Usage: command_line.sh BINARY VERSION
set -u
binary=$1
version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failed=0
fail() { echo "FAIL: kurvio $1: $2"; failed=1; }

# run ARGS...: runs the binary; sets rc, and the files $out/stdout and $out/stderr.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 10 "$binary" "$@" \
    >"$out/stdout" 2>"$out/stderr"
  rc=$?
}

help_text="使い方: kurvio [オプション]
一次・二次・三次関数、x = h の直線、円、楕円のグラフを座標平面に描きます。
引数を付けずに起動すると、ウィンドウが開きます。

オプション:
  -h, --help     この説明を表示して終了します
  -v, --version  バージョンを表示して終了します"

for args in "--help" "-h" "-h --help"; do
  run $args
  [ "$rc" -eq 0 ] || fail "$args" "exit code $rc, expected 0 ($(cat "$out/stderr"))"
  [ "$(cat "$out/stdout")" = "$help_text" ] || fail "$args" "printed: $(cat "$out/stdout")"
  [ ! -s "$out/stderr" ] || fail "$args" "wrote to standard error: $(cat "$out/stderr")"
done

for args in "--version" "-v" "-platform offscreen --version" "-session 10a2b3c4 -v" \
  "--style=fusion -display :99 --version"; do
  run $args
  [ "$rc" -eq 0 ] || fail "$args" "exit code $rc, expected 0 ($(cat "$out/stderr"))"
  [ "$(cat "$out/stdout")" = "Kurvio $version" ] || fail "$args" "printed: $(cat "$out/stdout")"
done

# Each case: the arguments, then the one the message names.
while IFS='|' read -r args named; do
  run $args
  [ "$rc" -eq 2 ] || fail "$args" "exit code $rc, expected 2 ($(cat "$out/stderr"))"
  [ ! -s "$out/stdout" ] || fail "$args" "wrote to standard output: $(cat "$out/stdout")"
  expected="kurvio: 使えない引数です: $named
このプログラムは引数を取りません。使い方は「kurvio --help」で表示されます。"
  [ "$(cat "$out/stderr")" = "$expected" ] || fail "$args" "said: $(cat "$out/stderr")"
done <<'CASES'
--foo|--foo
-x|-x
graph.bmp|graph.bmp
--help graph.bmp|graph.bmp
-platform|-platform
-platform offscreen --foo|--foo
-style=fusion graph.bmp|graph.bmp
--help=yes|--help=yes
-hx|-hx
--|--
CASES

no_display="kurvio: ディスプレイに接続できないため、ウィンドウを開けません。
デスクトップの中で起動するか、環境変数 DISPLAY を設定してください。"
for how in "no display" "unreachable display"; do
  case $how in
  "no display") run ;;
  "unreachable display")
    env DISPLAY=:64999 QT_QPA_PLATFORM=xcb timeout 10 "$binary" >"$out/stdout" 2>"$out/stderr"
    rc=$? ;;
  esac
  [ "$rc" -eq 1 ] || fail "($how)" "exit code $rc, expected 1 ($(cat "$out/stderr"))"
  [ "$(cat "$out/stderr")" = "$no_display" ] || fail "($how)" "said: $(cat "$out/stderr")"
  [ ! -s "$out/stdout" ] || fail "($how)" "wrote to standard output: $(cat "$out/stdout")"
done

[ "$failed" -eq 0 ] && echo "the command line answers as it should"
exit "$failed"
