# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the real kurvio binary in a private Xvfb server, as a user would: keys, mouse moves,
# typed text. Source it from a test script, then call e2e_init NAME first.
#
# Environment: KURVIO_BIN (the binary), E2E_OUT (the folder for the tests' output), E2E_WM (the
# window manager the scenario runs under: none, mutter in X11 mode as GNOME runs it, or openbox).
# A missing tool fails the test, or skips it where skips are allowed (tests/support/skips.sh).
# Everything started here (Xvfb, the window manager, the program) is killed by its pid when the
# script exits.
#
# The driver never waits a fixed time: it polls, in 10 ms steps, for what it waits for (a window
# mapped or gone, the keyboard focus arrived, a file written, the program ended).

. "$(dirname "${BASH_SOURCE[0]}")/../support/skips.sh"
E2E_TITLE_MAIN="Kurvio Ver1.2"
E2E_SCREEN_W=1280
E2E_SCREEN_H=1024
E2E_WM=${E2E_WM:-none}

e2e_x_pid=""
e2e_wm_pid=""
e2e_app_pid=""

e2e_log() { printf 'e2e[%s]: %s\n' "${E2E_NAME:-?}" "$*" >&2; }

# PNG at zlib level 1 (-quality 11): a window manager's dithered desktop background takes the
# default compression more than 2 s a picture, for a file only a third smaller.
e2e_screenshot() {
  local file="$E2E_DIR/${1:-failure}.png"
  if [ -n "$e2e_x_pid" ] && import -display "$DISPLAY" -window root -quality 11 "$file" 2>/dev/null; then
    e2e_log "screenshot: $file"
  fi
}

# Ends the test as failed, with a screenshot of the whole screen.
e2e_fail() {
  e2e_log "FAIL: $*"
  e2e_screenshot failure
  exit 1
}

# e2e_skip REASON: ends the test whose tool is missing (kurvio_skip).
e2e_skip() { kurvio_skip "e2e[${E2E_NAME:-?}]: $*"; }

# e2e_poll SECONDS COMMAND...: runs the command every 10 ms until it succeeds; fails (returns 1)
# when it has not succeeded within the time.
e2e_poll() {
  local steps=$(( $1 * 100 ))
  shift
  for _ in $(seq "$steps"); do
    "$@" && return 0
    sleep 0.01
  done
  return 1
}

e2e_kill() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  e2e_poll 1 e2e_gone_pid "$pid" || kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
e2e_gone_pid() { ! kill -0 "$1" 2>/dev/null; }

e2e_cleanup() {
  local child
  e2e_kill "$e2e_app_pid"
  if [ -n "$e2e_wm_pid" ]; then
    # mutter runs as the child of its session bus runner.
    for child in $(pgrep -P "$e2e_wm_pid" 2>/dev/null); do e2e_kill "$child"; done
    e2e_kill "$e2e_wm_pid"
  fi
  e2e_kill "$e2e_x_pid"
}

# e2e_init NAME: checks the tools, makes the output folder $E2E_DIR (the program's working folder,
# so bare file names are saved there), starts the X server and the window manager of E2E_WM.
# Under a window manager the output folder is NAME_<manager>.
e2e_init() {
  E2E_NAME=$1
  [ "$E2E_WM" = none ] || E2E_NAME="${1}_$E2E_WM"
  local tool tools=(Xvfb xdotool xwininfo xprop)
  case $E2E_WM in
  none) ;;
  mutter) tools+=(mutter dbus-run-session) ;;
  openbox) tools+=(openbox) ;;
  *) e2e_log "unknown window manager E2E_WM=$E2E_WM"; exit 1 ;;
  esac
  for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null 2>&1 || e2e_skip "$tool is not installed"
  done
  : "${KURVIO_BIN:?KURVIO_BIN must name the kurvio binary}"
  E2E_DIR="${E2E_OUT:-${TMPDIR:-/tmp}/kurvio-e2e}/$E2E_NAME"
  rm -rf "$E2E_DIR"
  mkdir -p "$E2E_DIR"
  export XDG_STATE_HOME="$E2E_DIR/state"
  export XDG_CONFIG_HOME="$E2E_DIR/config"
  trap e2e_cleanup EXIT
  trap 'exit 2' INT TERM
  e2e_start_x
  e2e_start_wm
}

# Starts Xvfb on a display of its own choice: with -displayfd the server itself takes the first
# free display (its lock file is made atomically, so other servers on the machine cannot race
# for it) and writes the number only once it accepts connections.
e2e_start_x() {
  local fifo="$E2E_DIR/xvfb.displayfd" n=""
  mkfifo "$fifo"
  Xvfb -displayfd 3 -noreset -screen 0 "${E2E_SCREEN_W}x${E2E_SCREEN_H}x24" -nolisten tcp \
    3>"$fifo" >"$E2E_DIR/xvfb.log" 2>&1 &
  e2e_x_pid=$!
  read -r -t 20 n <"$fifo" || true
  rm -f "$fifo"
  [[ "$n" =~ ^[0-9]+$ ]] || { e2e_log "Xvfb did not start within 20 s (see xvfb.log)"; exit 1; }
  export DISPLAY=":$n"
}

# Starts the window manager of E2E_WM on our display and waits until it manages the screen (the
# root window names its check window, and that window names the manager).
e2e_start_wm() {
  case $E2E_WM in
  none) return 0 ;;
  mutter)
    GSETTINGS_BACKEND=memory dbus-run-session -- mutter --x11 --replace --sm-disable \
      >"$E2E_DIR/wm.log" 2>&1 &
    ;;
  openbox)
    openbox --sm-disable >"$E2E_DIR/wm.log" 2>&1 &
    ;;
  esac
  e2e_wm_pid=$!
  e2e_poll 20 e2e_wm_ready || e2e_fail "$E2E_WM does not manage the screen after 20 s (see wm.log)"
}
e2e_wm_ready() {
  kill -0 "$e2e_wm_pid" 2>/dev/null || e2e_fail "$E2E_WM ended at start (see wm.log)"
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
  [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q '"'
}

# Starts the program in $E2E_DIR on our display.
e2e_start_app() {
  (cd "$E2E_DIR" && exec env QT_QPA_PLATFORM=xcb DISPLAY="$DISPLAY" "$KURVIO_BIN" "$@") \
    >"$E2E_DIR/kurvio.log" 2>&1 &
  e2e_app_pid=$!
}

e2e_app_running() { [ -n "$e2e_app_pid" ] && kill -0 "$e2e_app_pid" 2>/dev/null; }

# e2e_program_pid: prints the id of the process whose windows are the program's (the process
# started, unless a scenario knows better: under Wine a program may run in a process of its own
# that the loader starts), or nothing while there is none.
e2e_program_pid() { echo "$e2e_app_pid"; }

# e2e_program_windows: the ids of the program's mapped windows.
e2e_program_windows() {
  local pid
  pid=$(e2e_program_pid)
  [ -n "$pid" ] && xdotool search --onlyvisible --pid "$pid" 2>/dev/null
}

# e2e_find TITLE: prints the id of the mapped window with exactly this title, if there is one.
e2e_find() {
  local pattern
  pattern=$(printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g')
  xdotool search --onlyvisible --name "^$pattern\$" 2>/dev/null | head -n 1
}

# e2e_wait_window TITLE [SECONDS]: waits until a window with this title is mapped and sets WIN to
# its id; fails the test when it does not come.
e2e_wait_window() {
  WIN=""
  e2e_poll "${2:-10}" e2e_found "$1" || e2e_fail "no window \"$1\" after ${2:-10} s"
}
e2e_found() {
  WIN=$(e2e_find "$1")
  [ -n "$WIN" ] && return 0
  e2e_app_running || e2e_fail "the program ended while waiting for \"$1\""
  return 1
}

# e2e_wait_gone TITLE [SECONDS]: waits until no window with this title is mapped.
e2e_wait_gone() {
  e2e_poll "${2:-10}" e2e_not_found "$1" || e2e_fail "window \"$1\" still shown after ${2:-10} s"
}
e2e_not_found() { [ -z "$(e2e_find "$1")" ]; }

# e2e_wait_exit [SECONDS]: waits until the program has ended, and fails unless it ended with
# status 0.
e2e_wait_exit() {
  local status=0
  e2e_poll "${1:-10}" e2e_gone_pid "$e2e_app_pid" ||
    e2e_fail "the program is still running after ${1:-10} s"
  wait "$e2e_app_pid" 2>/dev/null || status=$?
  e2e_app_pid=""
  [ "$status" -eq 0 ] || e2e_fail "the program ended with status $status (see kurvio.log)"
}

# e2e_has_focus WINDOW: whether the keyboard focus is in the window.
e2e_has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# e2e_expect_focus WINDOW MESSAGE [SECONDS]: waits until the keyboard focus is in the window, as it
# must be without a click, and fails with the message when it does not arrive.
e2e_expect_focus() {
  e2e_poll "${3:-5}" e2e_has_focus "$1" ||
    e2e_fail "$2: the focus is in window $(xdotool getwindowfocus 2>/dev/null), not in $1"
}

# e2e_focus WINDOW: gives the window the keyboard focus (through the window manager when one runs,
# directly otherwise) and waits until it has arrived.
e2e_focus() {
  e2e_has_focus "$1" && return 0
  if [ "$E2E_WM" = none ]; then
    xdotool windowfocus "$1" 2>/dev/null
  else
    xdotool windowactivate "$1" 2>/dev/null
  fi
  e2e_poll 5 e2e_has_focus "$1" || e2e_fail "cannot focus window $1"
}

# e2e_key KEY...: key strokes to the focused window, e.g. e2e_key alt+f n.
e2e_key() { xdotool key --delay 60 "$@"; }

# e2e_type TEXT: types text into the focused control.
e2e_type() { xdotool type --delay 20 -- "$1"; }

# e2e_geometry WINDOW: sets X, Y (the client area's top left on the screen), WIDTH and HEIGHT of
# the window, and FRAME_X, FRAME_Y, FRAME_W, FRAME_H of its frame as the window manager reports it
# in _NET_FRAME_EXTENTS (the client area itself where there is no frame).
e2e_geometry() { e2e_read_geometry "$1" || e2e_fail "no window $1"; }
# e2e_read_geometry WINDOW: the same, returning 1 when there is no such window.
e2e_read_geometry() {
  local info left=0 right=0 top=0 bottom=0 extents
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
  [ -n "$extents" ] && read -r left right top bottom <<<"$extents"
  FRAME_X=$((X - left)); FRAME_Y=$((Y - top))
  FRAME_W=$((WIDTH + left + right)); FRAME_H=$((HEIGHT + top + bottom))
  FRAME_TOP=$top
}

# Moves the mouse over the window with focus-independent motion events. A window that is gone
# meanwhile (the start window gives way to the main window at the first move) is no fault.
e2e_hover() {
  local X Y WIDTH HEIGHT FRAME_X FRAME_Y FRAME_W FRAME_H FRAME_TOP x y
  e2e_read_geometry "$1" || return 0
  x=$((X + WIDTH / 2)); y=$((Y + HEIGHT * 3 / 4))
  xdotool mousemove "$x" "$y"
  xdotool mousemove "$((x + 7))" "$((y + 5))"
}

# Starts the program and brings up its main window: when a start window comes first, the mouse is
# moved over it, as a user would. Sets MAIN to the main window's id and waits until the focus is
# in it.
e2e_start_main() {
  e2e_start_app "$@"
  e2e_poll 10 e2e_main_shown || e2e_fail "no main window \"$E2E_TITLE_MAIN\" after 10 s"
  e2e_focus "$MAIN"
}
e2e_main_shown() {
  local other
  MAIN=$(e2e_find "$E2E_TITLE_MAIN")
  [ -n "$MAIN" ] && return 0
  e2e_app_running || e2e_fail "the program ended during start-up (see kurvio.log)"
  other=$(e2e_program_windows | head -n 1)
  [ -n "$other" ] && e2e_hover "$other"
  return 1
}

# e2e_pixel FILE X Y: prints the colour of one pixel of a picture as "r,g,b" (0..255).
e2e_pixel() {
  convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- 2>/dev/null |
    sed -n '2s/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# e2e_expect_pixel FILE X Y R,G,B MESSAGE
e2e_expect_pixel() {
  local got
  got=$(e2e_pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || e2e_fail "$5: pixel ($2, $3) of $(basename "$1") is '$got', expected $4"
}

# e2e_click X Y: a left click at a screen position.
e2e_click() { xdotool mousemove "$1" "$2" click 1; }

# e2e_click_control WINDOW LEFT TOP WIDTH HEIGHT: clicks the middle of a control placed at
# LEFT, TOP (WIDTH x HEIGHT) in twips in the client area of WINDOW (at 96 dpi, 15 twips a pixel),
# once the window has the focus, so that keys typed next reach that control.
e2e_click_control() {
  local X Y WIDTH HEIGHT FRAME_X FRAME_Y FRAME_W FRAME_H FRAME_TOP
  e2e_focus "$1"
  e2e_geometry "$1"
  e2e_click $((X + ($2 + $4 / 2) / 15)) $((Y + ($3 + $5 / 2) / 15))
}

# e2e_canvas_px X Y [SCALE]: the pixel of the mathematical point (X, Y) on a saved canvas picture
# (4800 canvas units to 316 pixels, the origin at the middle).
e2e_canvas_px() {
  awk -v x="$1" -v y="$2" -v s="${3:-1}" 'BEGIN {
    u = 2400 + 90 * s * x; v = 2400 - 90 * s * y
    printf "%d %d\n", int(u * 316 / 4800 + 0.5), int(v * 316 / 4800 + 0.5) }'
}

# e2e_expect_point FILE X Y R,G,B MESSAGE: the pixel of the mathematical point (X, Y).
e2e_expect_point() {
  local px py
  read -r px py < <(e2e_canvas_px "$2" "$3")
  e2e_expect_pixel "$1" "$px" "$py" "$4" "$5"
}

# e2e_answer TITLE KEY...: waits for the message box or dialog with this title, gives it the
# focus and sends the keys.
e2e_answer() {
  local title=$1
  shift
  e2e_wait_window "$title"
  e2e_focus "$WIN"
  e2e_key "$@"
}

# --- Steps of a user, in the program's own windows ---------------------------------------------
# A control's twips are counted from the corner of its window's client area, wherever the window
# manager's frame puts it.

E2E_TITLE_QUADRATIC="二次関数のグラフ"
E2E_TITLE_SAVE="グラフの保存"
E2E_TITLE_OPEN="グラフを開く"
E2E_TITLE_OPTIONS="オプション"

# Replaces the text of a text box: a click into it, select all, type.
e2e_set_text() {
  e2e_click_control "$1" "$2" "$3" "$4" "$5"
  e2e_key ctrl+a
  [ -z "$6" ] && e2e_key BackSpace || e2e_type "$6"
}

# e2e_menu KEY...: access keys typed into the main window, e.g. e2e_menu alt+f n.
e2e_menu() {
  e2e_focus "$MAIN"
  e2e_key "$@"
}

# e2e_count_colour FILE R,G,B LEFT TOP WIDTH HEIGHT: prints how many pixels of that colour the
# rectangle of the picture holds.
e2e_count_colour() {
  local hex
  hex=$(printf '#%02X%02X%02X' ${2//,/ })
  convert "$1" -crop "${5}x${6}+${3}+${4}" +repage -depth 8 txt:- 2>/dev/null | grep -c " $hex " || true
}

# e2e_popup KEY...: sends keys (or, with "click3 X Y", a right click at that point of the main
# window's client area) that open a popup menu of the program, and waits until it is shown.
e2e_popup() {
  local before X Y WIDTH HEIGHT FRAME_X FRAME_Y FRAME_W FRAME_H FRAME_TOP
  before=$(e2e_shown_count)
  if [ "$1" = click3 ]; then
    e2e_geometry "$MAIN"
    xdotool mousemove $((X + $2)) $((Y + $3)) click 3
  else
    e2e_menu "$@"
  fi
  e2e_poll 5 e2e_more_shown "$before" || e2e_fail "no popup menu after $*"
}
e2e_shown_count() { e2e_program_windows | wc -l; }
e2e_more_shown() { [ "$(e2e_shown_count)" -gt "$1" ]; }

# e2e_set_options CONTROL...: opens オプション(O), clicks each named control in order (chkDisp,
# chkColor, chkMemori, chkNum, chkMono, chkValuable, chkHasen, chkBairitu, optSize(1) for 200 %,
# cmdSize to fix the magnification) and closes the dialog with OK.
e2e_set_options() {
  local opt control
  e2e_menu alt+o
  e2e_wait_window "$E2E_TITLE_OPTIONS"
  opt=$WIN
  e2e_focus "$opt"
  for control in "$@"; do
    case $control in
      chkDisp) e2e_click_control "$opt" 2400 1440 255 255 ;;
      chkColor) e2e_click_control "$opt" 2400 1800 255 255 ;;
      chkMemori) e2e_click_control "$opt" 2400 2160 255 255 ;;
      chkNum) e2e_click_control "$opt" 2400 2520 255 255 ;;
      chkMono) e2e_click_control "$opt" 2400 2880 255 255 ;;
      chkValuable) e2e_click_control "$opt" 5640 1440 255 255 ;;
      chkHasen) e2e_click_control "$opt" 5640 1800 255 255 ;;
      chkBairitu) e2e_click_control "$opt" 5640 2160 255 255 ;;
      "optSize(1)") e2e_click_control "$opt" 3240 600 255 255 ;;
      cmdSize) e2e_click_control "$opt" 3960 360 1575 495 ;;
      *) e2e_fail "no control $control in the options dialog's table" ;;
    esac
  done
  e2e_click_control "$opt" 4680 2640 1215 495  # cmdOK
  e2e_wait_gone "$E2E_TITLE_OPTIONS"
}

# e2e_open_quadratic: chooses 二次関数(&D) and waits for its dialog; sets DLG.
e2e_open_quadratic() {
  e2e_menu alt+a d
  e2e_wait_window "$E2E_TITLE_QUADRATIC"
  DLG=$WIN
  e2e_focus "$DLG"
}

# e2e_quadratic_draw A B C: types y = Ax^2 + Bx + C into the open quadratic dialog and presses 描画.
e2e_quadratic_draw() {
  e2e_set_text "$DLG" 480 240 615 330 "$1"
  e2e_set_text "$DLG" 1800 240 615 330 "$2"
  e2e_set_text "$DLG" 3000 240 615 330 "$3"
  e2e_click_control "$DLG" 3360 1200 900 495
}

# Presses 閉じる in the quadratic dialog.
e2e_quadratic_close() {
  e2e_click_control "$DLG" 2400 1200 900 495
  e2e_wait_gone "$E2E_TITLE_QUADRATIC"
}

# e2e_save_as NAME: in the open save dialog, types NAME over the file name and presses 保存, waits
# for the file (NAME, or NAME.bmp) and closes the dialog with Escape.
e2e_save_in_dialog() {
  local file=$1
  [[ "$file" == *.bmp ]] || file="$file.bmp"
  e2e_wait_window "$E2E_TITLE_SAVE"
  local dlg=$WIN
  e2e_focus "$dlg"
  rm -f "$E2E_DIR/$file"
  e2e_set_text "$dlg" 1080 2160 3975 375 "$1"
  e2e_click_control "$dlg" 3840 2640 1215 495
  e2e_wait_file "$E2E_DIR/$file"
  e2e_focus "$dlg"
  e2e_key Escape
  e2e_wait_gone "$E2E_TITLE_SAVE"
}

# e2e_save_as NAME: 名前をつけて保存(&S), then the save dialog as above.
e2e_save_as() {
  e2e_menu alt+f s
  e2e_save_in_dialog "$1"
}

# e2e_open_first: ファイルを開く(&O), clicks the first picture of the list, presses グラフを開く and
# closes the dialog.
e2e_open_first() {
  e2e_menu alt+f o
  e2e_wait_window "$E2E_TITLE_OPEN"
  local dlg=$WIN
  e2e_click_control "$dlg" 2520 120 900 240   # the first row of File1
  e2e_click_control "$dlg" 3840 2640 1215 495
  e2e_key Escape
  e2e_wait_gone "$E2E_TITLE_OPEN"
}

# e2e_wait_file FILE [SECONDS]: waits until the file exists and is whole: a BMP file once it is as
# long as its header says, any other file once it is not empty.
e2e_wait_file() {
  e2e_poll "${2:-10}" e2e_file_whole "$1" || e2e_fail "no whole file $1 after ${2:-10} s"
}
e2e_file_whole() {
  [ -s "$1" ] || return 1
  [ "$(head -c 2 "$1")" = BM ] || return 0
  [ "$(stat -c %s "$1")" = "$(od -An -tu4 -j2 -N4 "$1" | tr -d ' ')" ]
}

# e2e_clipboard TARGET FILE: reads the clipboard in that form (image/png, image/svg+xml) into the
# file with xclip, polling until the program has put something there; fails when nothing comes.
e2e_clipboard() {
  e2e_poll 5 e2e_clipboard_read "$1" "$2" || e2e_fail "nothing of $1 on the clipboard"
}
e2e_clipboard_read() { xclip -selection clipboard -t "$1" -o >"$2" 2>/dev/null && [ -s "$2" ]; }

# e2e_expect_running MESSAGE: proves that the program still runs and answers its main window: the
# About box opens from the access keys and closes again with Enter.
e2e_expect_running() {
  e2e_app_running || e2e_fail "$1: the program ended"
  e2e_menu alt+h a
  e2e_answer "バージョン情報" Return
  e2e_wait_gone "バージョン情報"
}

# --- Window geometry, stacking and title bars under a window manager --------------------------

# e2e_frame_at WINDOW LEFT TOP: whether the window's frame has its top left corner there.
e2e_frame_at() {
  local X Y WIDTH HEIGHT FRAME_X FRAME_Y FRAME_W FRAME_H FRAME_TOP
  e2e_geometry "$1"
  [ "$FRAME_X" -eq "$2" ] && [ "$FRAME_Y" -eq "$3" ]
}

# e2e_frame_centred WINDOW: whether the window's frame is centred on the screen (to a pixel, for
# odd sizes).
e2e_frame_centred() {
  local X Y WIDTH HEIGHT FRAME_X FRAME_Y FRAME_W FRAME_H FRAME_TOP dx dy
  e2e_geometry "$1"
  dx=$(( 2 * FRAME_X + FRAME_W - E2E_SCREEN_W )); dy=$(( 2 * FRAME_Y + FRAME_H - E2E_SCREEN_H ))
  [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
}

# e2e_describe WINDOW: the frame's geometry for a failure message.
e2e_describe() {
  local X Y WIDTH HEIGHT FRAME_X FRAME_Y FRAME_W FRAME_H FRAME_TOP
  e2e_geometry "$1"
  printf 'frame %sx%s at (%s, %s), client %sx%s at (%s, %s)' \
    "$FRAME_W" "$FRAME_H" "$FRAME_X" "$FRAME_Y" "$WIDTH" "$HEIGHT" "$X" "$Y"
}

# e2e_stacked_above UPPER LOWER: whether the window manager stacks UPPER over LOWER
# (_NET_CLIENT_LIST_STACKING lists the managed windows from the bottom up).
e2e_stacked_above() {
  local list upper lower
  list=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/.*# //p' | tr -d ' ' | tr ',' '\n')
  upper=$(grep -nx "$(printf '0x%x' "$1")" <<<"$list" | cut -d: -f1)
  lower=$(grep -nx "$(printf '0x%x' "$2")" <<<"$list" | cut -d: -f1)
  [ -n "$upper" ] && [ -n "$lower" ] && [ "$upper" -gt "$lower" ]
}

# e2e_transient_for WINDOW: prints the id of the window's transient parent, if it has one.
e2e_transient_for() {
  local id
  id=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')
  [ -n "$id" ] && printf '%d\n' "$id"
}

# e2e_net_state WINDOW: the window's _NET_WM_STATE atoms, one a line.
e2e_net_state() {
  xprop -id "$1" _NET_WM_STATE 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ' | tr ',' '\n'
}

# e2e_user_time WINDOW: the time of the last user input the program saw in the window
# (_NET_WM_USER_TIME, on the window that _NET_WM_USER_TIME_WINDOW names, if it names one).
e2e_user_time() {
  local holder
  holder=$(xprop -id "$1" _NET_WM_USER_TIME_WINDOW 2>/dev/null | sed -n 's/.*window id # //p')
  xprop -id "${holder:-$1}" _NET_WM_USER_TIME 2>/dev/null | sed -n 's/.*= *//p'
}

# e2e_click_seen WINDOW X Y: clicks at a screen position over the window and waits until the
# program has seen the click (its user time changes), so that whatever the window manager does
# about the click has been done.
e2e_click_seen() {
  local before
  before=$(e2e_user_time "$1")
  e2e_click "$2" "$3"
  e2e_poll 5 e2e_user_time_changed "$1" "$before" || e2e_fail "the click on window $1 never arrived"
}
e2e_user_time_changed() { [ "$(e2e_user_time "$1")" != "$2" ]; }

# e2e_close_box WINDOW: clicks the close box at the right end of the window's title bar, as the
# window manager draws it.
e2e_close_box() {
  local X Y WIDTH HEIGHT FRAME_X FRAME_Y FRAME_W FRAME_H FRAME_TOP inset
  case $E2E_WM in
  mutter) inset=18 ;;
  openbox) inset=12 ;;
  *) e2e_fail "there is no title bar without a window manager" ;;
  esac
  e2e_geometry "$1"
  e2e_click $((FRAME_X + FRAME_W - inset)) $((FRAME_Y + FRAME_TOP / 2))
}
