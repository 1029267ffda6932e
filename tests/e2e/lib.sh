# Helpers for end-to-end tests: a private X server, the real binary, and
# reading the editor's text back through the X clipboard.
set -euo pipefail

# The program's settings go to a private folder, never to the user's.
E2E_CONFIG=$(mktemp -d)
export XDG_CONFIG_HOME="$E2E_CONFIG"

# The binary under test may be built with AddressSanitizer and UBSan; its
# reports go to files here, and any report fails the test (e2e_cleanup).
SAN_LOG_DIR=$(mktemp -d)
export ASAN_OPTIONS="detect_leaks=0:log_path=$SAN_LOG_DIR/asan"
export UBSAN_OPTIONS="print_stacktrace=1:log_path=$SAN_LOG_DIR/ubsan"

e2e_start_x() {
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
      XVFB_PID=$!
      export DISPLAY=":$n"
      for _ in $(seq 1 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
      done
    fi
  done
  echo "could not start Xvfb" >&2
  return 1
}

e2e_cleanup() {
  local status=$?
  [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  [ -n "${WORK:-}" ] && rm -rf "$WORK" || true
  rm -rf "$E2E_CONFIG"
  if compgen -G "$SAN_LOG_DIR/*" >/dev/null; then
    echo "sanitizer report from the binary:" >&2
    cat "$SAN_LOG_DIR"/* >&2
    status=1
  fi
  rm -rf "$SAN_LOG_DIR"
  exit $status
}

# Starts the binary ($1 and its arguments) and waits for the window "Zarvane".
e2e_start_app() {
  unset QT_QPA_PLATFORM
  export QT_QPA_PLATFORM=xcb
  "$@" >/dev/null 2>&1 &
  APP_PID=$!
  WID=$(timeout 30 xdotool search --sync --onlyvisible --name '^Zarvane$' | head -n 1)
  [ -n "$WID" ] || { echo "window Zarvane did not appear" >&2; return 1; }
  eval "$(xdotool getwindowgeometry --shell "$WID")"  # X Y WIDTH HEIGHT
  xdotool windowactivate --sync "$WID" 2>/dev/null || xdotool windowfocus --sync "$WID"
}

# Waits for a window with exactly this title; prints its id.
e2e_wait_window() {
  timeout "${2:-10}" xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# The editor's whole text, read by Select All and Copy and the X clipboard.
e2e_editor_text() {
  xdotool key --clearmodifiers ctrl+a
  sleep 0.3
  xdotool key --clearmodifiers ctrl+c
  sleep 0.5
  xclip -o -selection clipboard
}

# Waits until no visible window has exactly this title any more.
e2e_wait_closed() {
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
}

# Fails unless the editor's text is exactly $1. On a loaded machine the
# keys typed before, or the copy, may still be on their way, so a text that
# differs is read again after a pause before the check fails.
e2e_expect_editor() {
  local text
  for pause in 0 1 2; do
    sleep "$pause"
    text=$(e2e_editor_text)
    [ "$text" = "$1" ] && return 0
  done
  echo "editor holds '$text', expected '$1'" >&2
  exit 1
}
