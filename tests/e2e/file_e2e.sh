#!/usr/bin/env bash
# Starts Zarvane under Xvfb with a script file on the command line, types into
# the editor, saves with File > Save gml from the keyboard and compares the
# bytes on disk: the file's LF breaks and its Latin-1 byte stay as they were.
# Then File > Exit ends the program without a question.
here=$(dirname "$0")
source "$here/lib.sh"
trap e2e_cleanup EXIT
BIN=$1

WORK=$(mktemp -d)
script="$WORK/script.gml"
printf 'caf\xe9\nb' >"$script"
printf 'xcaf\xe9\nb\n' >"$WORK/expected"

e2e_start_x
e2e_start_app "$BIN" "$script"

# The caret starts at line 1, column 1.
sleep 0.3
xdotool type --delay 30 'x'
xdotool key --clearmodifiers alt+f
sleep 0.5
xdotool key --clearmodifiers s

for _ in $(seq 1 100); do
  cmp -s "$script" "$WORK/expected" && break
  sleep 0.1
done
if ! cmp -s "$script" "$WORK/expected"; then
  echo "file on disk differs:" >&2
  od -c "$script" >&2
  exit 1
fi

xdotool key --clearmodifiers alt+f
sleep 0.5
xdotool key --clearmodifiers x
for _ in $(seq 1 100); do
  kill -0 "$APP_PID" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$APP_PID" 2>/dev/null; then
  echo "Exit did not end the program" >&2
  exit 1
fi
echo "file e2e: ok"
