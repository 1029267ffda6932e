#!/usr/bin/env bash
# zarvane --export-html FILE: the coloured document on standard output, and
# for a missing file one line on standard error and exit status 2. Needs no
# display.
set -euo pipefail
BIN=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

printf 'if (x < 3) {\r\n  draw_text(0, 0, "a&b"); /* note\r\n  */\r\n}\r\n' > "$WORK/s.gml"
QT_QPA_PLATFORM=minimal "$BIN" --export-html "$WORK/s.gml" > "$WORK/out.html"
grep -q '^<!DOCTYPE html>$' "$WORK/out.html"
grep -qF '<pre><span class="keyword">if</span> (<span class="variable">x</span> &lt; 3) {' "$WORK/out.html"
grep -qF '<span class="string">&quot;a&amp;b&quot;</span>); <span class="comment">/* note</span>' "$WORK/out.html"
grep -qF '<span class="comment">  */</span>' "$WORK/out.html"
if grep -q $'\r' "$WORK/out.html"; then echo "CR left in the output" >&2; exit 1; fi

status=0
"$BIN" --export-html "$WORK/missing.gml" > "$WORK/out2" 2> "$WORK/err2" || status=$?
[ "$status" -eq 2 ] || { echo "exit status $status, expected 2" >&2; exit 1; }
[ ! -s "$WORK/out2" ] || { echo "output for a missing file" >&2; exit 1; }
[ "$(wc -l < "$WORK/err2")" -eq 1 ] || { echo "expected one error line" >&2; exit 1; }
grep -qF "$WORK/missing.gml" "$WORK/err2"
echo ok
