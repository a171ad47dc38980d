# Drives the real kurvio binary in a private Xvfb server, as a user would: keys, mouse moves,
# typed text. Source it from a test script, then call e2e_init NAME first.
#
# Environment: KURVIO_BIN (the binary), E2E_OUT (the folder for the tests' output).
# A missing Xvfb or xdotool ends the test with exit code 77, which ctest reports as skipped.
# Everything started here (Xvfb, the program) is killed by its pid when the script exits.

E2E_SKIP=77
E2E_TITLE_MAIN="Kurvio Ver1.2"

e2e_x_pid=""
e2e_app_pid=""

e2e_log() { printf 'e2e[%s]: %s\n' "${E2E_NAME:-?}" "$*" >&2; }

e2e_screenshot() {
  local file="$E2E_DIR/${1:-failure}.png"
  if [ -n "$e2e_x_pid" ] && import -display "$DISPLAY" -window root "$file" 2>/dev/null; then
    e2e_log "screenshot: $file"
  fi
}

# Ends the test as failed, with a screenshot of the whole screen.
e2e_fail() {
  e2e_log "FAIL: $*"
  e2e_screenshot failure
  exit 1
}

e2e_cleanup() {
  local pid
  for pid in "$e2e_app_pid" "$e2e_x_pid"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || continue
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.01; done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}

# e2e_init NAME: checks the tools, makes the output folder $E2E_DIR (the program's working folder,
# so bare file names are saved there) and starts the X server.
e2e_init() {
  E2E_NAME=$1
  local tool
  for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      e2e_log "SKIP: $tool is not installed"
      exit $E2E_SKIP
    fi
  done
  : "${KURVIO_BIN:?KURVIO_BIN must name the kurvio binary}"
  E2E_DIR="${E2E_OUT:-${TMPDIR:-/tmp}/kurvio-e2e}/$E2E_NAME"
  rm -rf "$E2E_DIR"
  mkdir -p "$E2E_DIR"
  export XDG_STATE_HOME="$E2E_DIR/state"
  trap e2e_cleanup EXIT
  trap 'exit 2' INT TERM
  e2e_start_x
}

# Starts Xvfb on the first free display of :90..:140. Parallel tests may race for a display: a
# server that loses the race exits at once, and one that wins holds the lock file with its pid.
e2e_start_x() {
  local n pid
  for n in $(seq 90 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$E2E_DIR/xvfb.log" 2>&1 &
    pid=$!
    for _ in $(seq 500); do
      kill -0 "$pid" 2>/dev/null || break
      if [ -S "/tmp/.X11-unix/X$n" ] && [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$pid" ]; then
        e2e_x_pid=$pid
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.01
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  e2e_log "no free display in :90..:140"
  exit 1
}

# Starts the program in $E2E_DIR on our display.
e2e_start_app() {
  (cd "$E2E_DIR" && exec env QT_QPA_PLATFORM=xcb DISPLAY="$DISPLAY" "$KURVIO_BIN" "$@") \
    >"$E2E_DIR/kurvio.log" 2>&1 &
  e2e_app_pid=$!
}

e2e_app_running() { [ -n "$e2e_app_pid" ] && kill -0 "$e2e_app_pid" 2>/dev/null; }

# e2e_find TITLE: prints the id of the mapped window with exactly this title, if there is one.
e2e_find() {
  local pattern
  pattern=$(printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g')
  xdotool search --onlyvisible --name "^$pattern\$" 2>/dev/null | head -n 1
}

# e2e_wait_window TITLE [SECONDS]: waits in 10 ms steps until a window with this title is mapped
# and sets WIN to its id; fails the test when it does not come.
e2e_wait_window() {
  local title=$1 steps=$(( ${2:-10} * 100 ))
  WIN=""
  for _ in $(seq "$steps"); do
    WIN=$(e2e_find "$title")
    [ -n "$WIN" ] && return 0
    e2e_app_running || e2e_fail "the program ended while waiting for \"$title\""
    sleep 0.01
  done
  e2e_fail "no window \"$title\" after ${2:-10} s"
}

# e2e_wait_gone TITLE [SECONDS]: waits until no window with this title is mapped.
e2e_wait_gone() {
  local title=$1 steps=$(( ${2:-10} * 100 ))
  for _ in $(seq "$steps"); do
    [ -z "$(e2e_find "$title")" ] && return 0
    sleep 0.01
  done
  e2e_fail "window \"$title\" still shown after ${2:-10} s"
}

# e2e_wait_exit [SECONDS]: waits until the program has ended, and fails unless it ended with
# status 0.
e2e_wait_exit() {
  local steps=$(( ${1:-10} * 100 )) status=0
  for _ in $(seq "$steps"); do
    if ! e2e_app_running; then
      wait "$e2e_app_pid" 2>/dev/null || status=$?
      e2e_app_pid=""
      [ "$status" -eq 0 ] || e2e_fail "the program ended with status $status (see kurvio.log)"
      return 0
    fi
    sleep 0.01
  done
  e2e_fail "the program is still running after ${1:-10} s"
}

# e2e_focus WINDOW: gives the window the keyboard focus (no window manager runs here).
e2e_focus() {
  xdotool windowfocus --sync "$1" || e2e_fail "cannot focus window $1"
  sleep 0.2
}

# e2e_key KEY...: key strokes to the focused window, e.g. e2e_key alt+f n.
e2e_key() { xdotool key --delay 60 "$@"; sleep 0.1; }

# e2e_type TEXT: types text into the focused control.
e2e_type() { xdotool type --delay 20 -- "$1"; sleep 0.05; }

# Moves the mouse over the window with focus-independent motion events.
e2e_hover() {
  local X Y WIDTH HEIGHT SCREEN WINDOW x y
  eval "$(xdotool getwindowgeometry --shell "$1")"
  x=$((X + WIDTH / 2)); y=$((Y + HEIGHT * 3 / 4))
  xdotool mousemove "$x" "$y"; sleep 0.02
  xdotool mousemove "$((x + 7))" "$((y + 5))"
}

# Starts the program and brings up its main window: when a start window comes first, the mouse is
# moved over it, as a user would. Sets MAIN to the main window's id and gives it the focus.
e2e_start_main() {
  local other
  e2e_start_app "$@"
  for _ in $(seq 1000); do
    MAIN=$(e2e_find "$E2E_TITLE_MAIN")
    if [ -n "$MAIN" ]; then
      e2e_focus "$MAIN"
      return 0
    fi
    e2e_app_running || e2e_fail "the program ended during start-up (see kurvio.log)"
    other=$(xdotool search --onlyvisible --pid "$e2e_app_pid" 2>/dev/null | head -n 1)
    [ -n "$other" ] && e2e_hover "$other"
    sleep 0.01
  done
  e2e_fail "no main window \"$E2E_TITLE_MAIN\" after 10 s"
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
e2e_click() { xdotool mousemove "$1" "$2" click 1; sleep 0.1; }

# e2e_click_control WINDOW LEFT TOP WIDTH HEIGHT: clicks the middle of a control placed at
# LEFT, TOP (WIDTH x HEIGHT) in twips in the client area of WINDOW (at 96 dpi, 15 twips a pixel).
e2e_click_control() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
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
# Dialogs move to the top left corner of the screen; without a window manager they have no frame,
# so a control's twips are counted from the screen's (0, 0).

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
  e2e_focus "$dlg"
  e2e_click $(( 2520 / 15 + 30 )) $(( 120 / 15 + 8 ))
  e2e_click_control "$dlg" 3840 2640 1215 495
  sleep 0.2
  e2e_focus "$dlg"
  e2e_key Escape
  e2e_wait_gone "$E2E_TITLE_OPEN"
}

# e2e_wait_file FILE [SECONDS]: waits until the file exists and is not empty.
e2e_wait_file() {
  local steps=$(( ${2:-10} * 100 ))
  for _ in $(seq "$steps"); do
    [ -s "$1" ] && { sleep 0.05; return 0; }
    sleep 0.01
  done
  e2e_fail "no file $1 after ${2:-10} s"
}
