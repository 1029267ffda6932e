#!/usr/bin/env bash
# The command line is read before any window exists. Without a display:
# --help and --version print to standard output and exit 0, a mistake
# prints one line on standard error and exits 2, the window says in one line
# that there is no display and exits 1 (no core dump), and the tools work.
# Under Xvfb, a script whose name begins with "-" opens after "--".
here=$(dirname "$0")
source "$here/lib.sh"
trap e2e_cleanup EXIT
BIN=$(realpath "$1")
WORK=$(mktemp -d)

# Runs the binary without any display; sets STATUS, OUT and ERR.
run_without_display() {
  STATUS=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$@" \
    >"$WORK/out" 2>"$WORK/err" || STATUS=$?
  OUT=$(cat "$WORK/out")
  ERR=$(cat "$WORK/err")
}

fail() {
  echo "$*" >&2
  echo "status $STATUS; stdout: $OUT; stderr: $ERR" >&2
  exit 1
}

expect() { # STATUS, stdout lines (or -), stderr lines, then the arguments
  local status=$1 out_lines=$2 err_lines=$3
  shift 3
  run_without_display "$BIN" "$@"
  [ "$STATUS" -eq "$status" ] || fail "zarvane $*: expected status $status"
  if [ "$out_lines" != - ] && [ "$(wc -l <"$WORK/out")" -ne "$out_lines" ]; then
    fail "zarvane $*: expected $out_lines lines on standard output"
  fi
  [ "$(wc -l <"$WORK/err")" -eq "$err_lines" ] || fail "zarvane $*: expected $err_lines lines on standard error"
}

expect 0 - 0 --help
[[ "$OUT" == "Usage: zarvane "* ]] || fail "--help does not start with the usage"
expect 0 - 0 -h
expect 0 1 0 --version
[[ "$OUT" =~ ^zarvane\ [0-9]+\.[0-9]+ ]] || fail "--version prints '$OUT'"
expect 0 1 0 a.gml --version

for bad in --bogus -x --save "--action" "--export-html"; do
  expect 2 0 1 $bad
done
[[ "$ERR" == zarvane:* ]] || fail "an error line names the program"

expect 1 0 1
[ "$ERR" = "zarvane: no display found; set DISPLAY, or use QT_QPA_PLATFORM=offscreen" ] ||
  fail "wrong message without a display"
STATUS=0
env -u QT_QPA_PLATFORM DISPLAY=:1234 timeout 20 "$BIN" >"$WORK/out" 2>"$WORK/err" || STATUS=$?
OUT=$(cat "$WORK/out")
ERR=$(cat "$WORK/err")
[ "$STATUS" -eq 1 ] || fail "an unreachable display: expected status 1"
[ "$(wc -l <"$WORK/err")" -eq 1 ] && grep -qF '":1234"' "$WORK/err" ||
  fail "an unreachable display: expected one line naming it"

expect 0 83 0 --list-actions
expect 0 - 0 --action Image40
[ "$OUT" = 'game_end();' ] || fail "--action Image40 wrote '$OUT'"

# A script really named "-x", and one named "--help", open after "--".
printf 'dash_script();\n' >"$WORK/-x"
cd "$WORK"
e2e_start_x
e2e_start_app "$BIN" -- -x
e2e_expect_editor 'dash_script();'
echo "command line e2e: ok"
