#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# kurvio.exe's command line under Wine. With standard output and error handed over (a pipe or a
# file, as cmd.exe or PowerShell give them), --help and --version answer there and exit 0, and
# any other argument is refused there with exit code 2. Started as the Explorer or a shortcut
# starts it, with no console and no standard handles, the same answer comes as a message box
# titled Kurvio, which Return closes; the program then ends with the same code. The display is
# the one scripts/test-windows gives the run; ctest runs this alone, since it looks for the
# program's window by its title. Usage: command_line_windows.sh WINDOWS-RUN KURVIO-EXE VERSION
set -u
run=$1
program=$2
version=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failed=0
fail() { echo "FAIL: kurvio.exe $1: $2"; failed=1; }

help_text="使い方: kurvio.exe [オプション]
一次・二次・三次関数、x = h の直線、円、楕円のグラフを座標平面に描きます。
引数を付けずに起動すると、ウィンドウが開きます。

オプション:
  -h, --help     この説明を表示して終了します
  -v, --version  バージョンを表示して終了します"
version_text="Kurvio $version"
refusal="kurvio.exe: 使えない引数です: --foo
このプログラムは引数を取りません。使い方は「kurvio.exe --help」で表示されます。"

# Standard handles given: the text arrives whole, in UTF-8, with Windows' line ends or Unix's.
while IFS='|' read -r args code stream expected; do
  timeout 60 "$run" "$program" $args >"$out/stdout" 2>"$out/stderr" </dev/null
  rc=$?
  [ "$rc" -eq "$code" ] || fail "$args" "exit code $rc, expected $code"
  said=$(tr -d '\r' <"$out/$stream")
  [ "$said" = "$(eval echo "\"\$$expected\"")" ] || fail "$args" "said on $stream: $said"
  other=stderr
  [ "$stream" = stderr ] && other=stdout
  [ ! -s "$out/$other" ] || fail "$args" "also wrote to $other: $(cat "$out/$other")"
done <<'CASES'
--help|0|stdout|help_text
-v|0|stdout|version_text
--foo|2|stderr|refusal
CASES

# box ARGS: starts the program as the Explorer does and waits for its message box; sets size to
# the box's width and height, then answers it with Return and sets rc to the program's exit code.
box() {
  size=""
  timeout 60 "$run" start.exe /wait /unix "$program" "$@" >"$out/start" 2>&1 </dev/null &
  local starter=$! window="" _
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^Kurvio$' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    kill -0 "$starter" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    wait "$starter"
    rc=$?
    return
  fi
  size=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
  # A box that has only just been mapped may not take keys yet: Return again until it goes.
  for _ in $(seq 20); do
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window" 2>/dev/null
    xdotool key --window "$window" Return 2>/dev/null
    for _ in $(seq 10); do
      kill -0 "$starter" 2>/dev/null || break 2
      sleep 0.1
    done
  done
  wait "$starter"
  rc=$?
}

box --version
version_size=$size
[ -n "$version_size" ] || fail "--version from the Explorer" "showed no message box"
[ "$rc" -eq 0 ] || fail "--version from the Explorer" "exit code $rc, expected 0"
box --help
help_size=$size
[ -n "$help_size" ] || fail "--help from the Explorer" "showed no message box"
[ "$rc" -eq 0 ] || fail "--help from the Explorer" "exit code $rc, expected 0"
# The help's seven lines make a taller box than the version's one.
if [ -n "$version_size" ] && [ -n "$help_size" ] && [ "${help_size#*x}" -le "${version_size#*x}" ]; then
  fail "--help from the Explorer" "its box ($help_size) is no taller than the version's ($version_size)"
fi
box --foo
[ -n "$size" ] || fail "--foo from the Explorer" "showed no message box"
[ "$rc" -eq 2 ] || fail "--foo from the Explorer" "exit code $rc, expected 2"

exit $failed
