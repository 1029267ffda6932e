#!/usr/bin/env bash
# zarvane --export-html FILE: the coloured document on standard output, and
# for a missing file one line on standard error and exit status 2. Needs no
# display.
set -euo pipefail
BIN=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() { echo "$*" >&2; exit 1; }

# Runs the binary with a time limit; sets status, and the output and error
# files out and err in $WORK.
run() {
  status=0
  timeout 20 "$BIN" "$@" > "$WORK/out" 2> "$WORK/err" || status=$?
}

# Fails unless the last run ended with status $1 and exactly one error line
# containing $2.
expect_failure() {
  [ "$status" -eq "$1" ] || fail "exit status $status, expected $1 ($(cat "$WORK/err"))"
  [ "$(wc -l < "$WORK/err")" -eq 1 ] || fail "expected one error line, got: $(cat "$WORK/err")"
  grep -qF -- "$2" "$WORK/err" || fail "error line without '$2': $(cat "$WORK/err")"
}

printf 'if (x < 3) {\r\n  draw_text(0, 0, "a&b"); /* note\r\n  */\r\n}\r\n' > "$WORK/s.gml"
QT_QPA_PLATFORM=minimal "$BIN" --export-html "$WORK/s.gml" > "$WORK/out.html"
grep -q '^<!DOCTYPE html>$' "$WORK/out.html"
grep -qF '<span class="keyword">if</span> (<span class="variable">x</span> &lt; 3) {' "$WORK/out.html"
grep -qF '<span class="string">&quot;a&amp;b&quot;</span>); <span class="comment">/* note</span>' "$WORK/out.html"
grep -qF '<span class="comment">  */</span>' "$WORK/out.html"
if grep -q $'\r' "$WORK/out.html"; then fail "CR left in the output"; fi

# "//" comments out the rest of its line.
printf 'x = 1; // if done\n' > "$WORK/comment.gml"
run --export-html "$WORK/comment.gml"
grep -qF '<span class="variable">x</span> = 1; <span class="comment">// if done</span>' "$WORK/out" ||
  fail "line comment not marked: $(grep -F 'done' "$WORK/out")"

# What a browser shows: an HTML5 parser (html5lib follows the parsing rules
# of the HTML standard, which drop a line break right after <pre>) must give
# back every character of the script, a first empty line and U+FEFF included.
check_pre_text() { # file, expected text as a Python string literal
  run --export-html "$1"
  [ "$status" -eq 0 ] || fail "export of $1 failed: $(cat "$WORK/err")"
  /usr/bin/python3 - "$WORK/out" "$2" <<'PY'
import ast, sys, html5lib
with open(sys.argv[1], 'rb') as f:
    document = html5lib.parse(f.read(), namespaceHTMLElements=False)
shown = ''.join(document.find('.//pre').itertext())
expected = ast.literal_eval(sys.argv[2])
if shown != expected:
    sys.exit('pre shows %r, expected %r' % (shown, expected))
PY
}
printf '\nx = 1; // a < b & c\n' > "$WORK/empty-first.gml"
check_pre_text "$WORK/empty-first.gml" "'\\nx = 1; // a < b & c'"
printf '\xef\xbb\xbfif \xef\xbb\xbf"s"\r\n\r\n' > "$WORK/bom.gml"
check_pre_text "$WORK/bom.gml" "'\\ufeffif \\ufeff\"s\"\\n'"

run --export-html "$WORK/missing.gml"
expect_failure 2 "$WORK/missing.gml"
[ ! -s "$WORK/out" ] || fail "output for a missing file"

# Special files are refused before reading: a FIFO would block for ever and
# /dev/zero never end.
mkfifo "$WORK/fifo"
for special in "$WORK/fifo" /dev/zero "$WORK"; do
  run --export-html "$special"
  expect_failure 2 "Cannot open file $special."
done

# A file name that is not UTF-8 is opened under its own bytes, and quoted
# with an escape when it cannot be.
latin=$(printf '%s/caf\xe9.gml' "$WORK")
printf 'x\n' > "$latin"
run --export-html "$latin"
[ "$status" -eq 0 ] || fail "export of a Latin-1 file name failed: $(cat "$WORK/err")"
run --export-html "$WORK/$(printf 'gone\xe9')"
expect_failure 2 'gone\xE9'

# A value with a line break stays on one error line.
run --action HighscoreForm $'eNewCol=#12\n34'
expect_failure 2 'eNewCol'

# Output that cannot be written is an error, with the reason.
for command in "--export-html $WORK/s.gml" "--action Image40" "--list-actions"; do
  status=0
  # shellcheck disable=SC2086
  "$BIN" $command > /dev/full 2> "$WORK/err" || status=$?
  expect_failure 1 "No space left on device"
done

# A large export into a small file system ends with an error, not a cut file
# and success. Needs a private mount namespace; skipped where there is none.
mkdir "$WORK/small"
if unshare -m sh -c 'mount -t tmpfs -o size=16k tmpfs "$1"' _ "$WORK/small" 2>/dev/null; then
  for _ in $(seq 1 20000); do printf 'draw_text(x, y, "Score: " + string(score)); // a note\n'; done \
    > "$WORK/big.gml"
  status=0
  unshare -m bash -c 'mount -t tmpfs -o size=16k tmpfs "$1" && exec "$2" --export-html "$3" > "$1/out.html"' \
    _ "$WORK/small" "$BIN" "$WORK/big.gml" 2> "$WORK/err" || status=$?
  expect_failure 1 "No space left on device"
else
  echo "cannot mount a file system here: small file system case skipped"
fi
echo ok
