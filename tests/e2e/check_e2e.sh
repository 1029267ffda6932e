#!/usr/bin/env bash
# zarvane --check FILE...: one line per problem as FILE:LINE:COLUMN:
# SEVERITY: MESSAGE, files in the order given and problems in text order;
# exit 0 for a clean file (warnings too), 1 when any file has an error, 2
# when a file cannot be read (with one line on standard error, the other
# files still checked). Standard input as "-". Needs no display.
set -euo pipefail
BIN=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export QT_QPA_PLATFORM=minimal

fail() { echo "$*" >&2; exit 1; }

# status OUT ERR ARGS...: runs --check, returns its exit status in $status.
run() {
  local out=$1 err=$2
  shift 2
  status=0
  "$BIN" --check "$@" > "$out" 2> "$err" || status=$?
}

printf 'x = 1\r\nif (x > 0) {\r\n    show_message("ok")\r\n}\r\n' > "$WORK/good.gml"
printf 'sound_play(snd_a, 1)\n' > "$WORK/warn.gml"
printf 'x = 1\n  y = * 2;\nif (a {\n' > "$WORK/bad.gml"

run "$WORK/out" "$WORK/err" "$WORK/good.gml"
[ "$status" -eq 0 ] || fail "clean file: status $status"
[ ! -s "$WORK/out" ] && [ ! -s "$WORK/err" ] || fail "clean file: output"

run "$WORK/out" "$WORK/err" "$WORK/warn.gml"
[ "$status" -eq 0 ] || fail "warning only: status $status"
[ "$(cat "$WORK/out")" = "$WORK/warn.gml:1:1: warning: sound_play takes 1 argument, not 2" ] \
  || fail "warning line: $(cat "$WORK/out")"

run "$WORK/out" "$WORK/err" "$WORK/bad.gml" "$WORK/warn.gml" "$WORK/good.gml"
[ "$status" -eq 1 ] || fail "with an error: status $status"
expected="$WORK/bad.gml:2:7: error: expected an expression
$WORK/bad.gml:3:6: error: missing ')'
$WORK/warn.gml:1:1: warning: sound_play takes 1 argument, not 2"
[ "$(cat "$WORK/out")" = "$expected" ] || fail "error lines: $(cat "$WORK/out")"

# Standard input is named "-".
status=0
"$BIN" --check - < "$WORK/bad.gml" > "$WORK/out" 2> "$WORK/err" || status=$?
[ "$status" -eq 1 ] || fail "standard input: status $status"
[ "$(head -n 1 "$WORK/out")" = "-:2:7: error: expected an expression" ] \
  || fail "standard input: $(head -n 1 "$WORK/out")"

# A file that cannot be read: 2 wins over 1, the others are still checked.
run "$WORK/out" "$WORK/err" "$WORK/missing.gml" "$WORK/bad.gml" "$WORK"
[ "$status" -eq 2 ] || fail "unreadable file: status $status"
[ "$(wc -l < "$WORK/err")" -eq 2 ] || fail "expected one error line per unreadable file"
grep -q "^zarvane: Cannot open file $WORK/missing.gml\. " "$WORK/err" || fail "message: $(cat "$WORK/err")"
[ "$(wc -l < "$WORK/out")" -eq 2 ] || fail "the readable file was not checked"

# No FILE at all is a usage error.
status=0
"$BIN" --check > /dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "no FILE: status $status"

"$BIN" --help | grep -q -- "--check FILE" || fail "--help does not list --check"
echo ok
