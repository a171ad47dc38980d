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

# e2e_wait_exit [SECONDS]: waits until the program has ended.
e2e_wait_exit() {
  local steps=$(( ${1:-10} * 100 ))
  for _ in $(seq "$steps"); do
    e2e_app_running || { wait "$e2e_app_pid" 2>/dev/null; e2e_app_pid=""; return 0; }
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
