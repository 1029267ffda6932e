#!/usr/bin/env bash
# Faults a game author met with real keys, each driven as they met it:
# Save As after opening another script must not replace the first one; the
# pause after "." inside a string or a comment must not write a name into
# it; a dialog chosen with Find Action takes the keys typed next.
here=$(dirname "$0")
source "$here/lib.sh"
trap e2e_cleanup EXIT
BIN=$1
export LC_ALL=C.UTF-8

shot() {
  if [ -n "${E2E_SHOT_DIR:-}" ]; then import -window root "$E2E_SHOT_DIR/$1.png"; fi
}

# Waits until file $1 holds exactly the bytes of file $2.
wait_for_bytes() {
  for _ in $(seq 1 100); do
    cmp -s "$1" "$2" && return 0
    sleep 0.1
  done
  echo "$1 differs from what was expected:" >&2
  od -c "$1" >&2
  exit 1
}

# Answers the file dialog titled $1 with the name $2 (empty: keep the
# name it proposes) and Enter.
answer_dialog() {
  local dialog
  dialog=$(e2e_wait_window "$1" 10) || { echo "no dialog '$1'" >&2; exit 1; }
  sleep 0.5
  if [ -n "$2" ]; then
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$2"
  fi
  # The name field's completer may take the first Return.
  for _ in 1 2 3; do
    sleep 0.5
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || break
    xdotool key --clearmodifiers Return
  done
  e2e_wait_closed "$1"
  # Without a window manager nobody gives the focus back to the main window.
  xdotool windowfocus --sync "$WID" 2>/dev/null || true
  sleep 0.3
}

WORK=$(mktemp -d)
printf 'hp = 3;\r\n' >"$WORK/enemy.gml"
cp "$WORK/enemy.gml" "$WORK/enemy.expected"
printf 'draft\r\n' >"$WORK/scratch.expected"

e2e_start_x
e2e_start_app "$BIN"
sleep 0.3

# 1. Save As proposes the script's own name and asks before replacing
# another script.
xdotool type --delay 30 'draft'
xdotool key --clearmodifiers ctrl+shift+s
answer_dialog 'Save As' "$WORK/scratch.gml"
wait_for_bytes "$WORK/scratch.gml" "$WORK/scratch.expected"
xdotool key --clearmodifiers ctrl+o
answer_dialog 'Open' "$WORK/enemy.gml"
sleep 0.5
xdotool key --clearmodifiers ctrl+shift+s
answer_dialog 'Save As' ''
sleep 1
cmp -s "$WORK/scratch.gml" "$WORK/scratch.expected" \
  || { echo "Save As replaced scratch.gml" >&2; od -c "$WORK/scratch.gml" >&2; exit 1; }
wait_for_bytes "$WORK/enemy.gml" "$WORK/enemy.expected"
# Naming the other script asks; No keeps it.
xdotool key --clearmodifiers ctrl+shift+s
answer_dialog 'Save As' "$WORK/scratch.gml"
shot saveas-question
question=""
for _ in $(seq 1 50); do
  question=$(xdotool search --onlyvisible --name '^Zarvane$' | grep -v "^$WID\$" | head -n 1 || true)
  [ -n "$question" ] && break
  sleep 0.1
done
[ -n "$question" ] || { echo "no question before replacing scratch.gml" >&2; exit 1; }
xdotool windowfocus --sync "$question" 2>/dev/null || true
xdotool key --clearmodifiers n
# No goes back to the dialog; Escape leaves it.
dialog=$(e2e_wait_window 'Save As' 10) || { echo "No did not go back to the dialog" >&2; exit 1; }
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
sleep 0.3
xdotool key --clearmodifiers Escape
e2e_wait_closed 'Save As'
xdotool windowfocus --sync "$WID" 2>/dev/null || true
sleep 0.5
cmp -s "$WORK/scratch.gml" "$WORK/scratch.expected" \
  || { echo "No still replaced scratch.gml" >&2; exit 1; }

# 2. The pause after "." in a string or a comment offers nothing, so Space
# and Enter stay what they are.
xdotool key --clearmodifiers alt+f
sleep 0.5
xdotool key --clearmodifiers n
sleep 0.5
xdotool type --delay 30 'show_message("Well done.'
sleep 1.5
xdotool type --delay 30 ' Next level");'
xdotool key Return
xdotool type --delay 30 '// move the player.'
sleep 1.5
xdotool key Return
xdotool type --delay 30 'x = 0.'
sleep 1.5
xdotool type --delay 30 '5;'
shot dot-in-string
e2e_expect_editor $'show_message("Well done. Next level");\n// move the player.\nx = 0.5;'

# 3. Find Action, a dialog chosen with Enter, and the keys typed next land
# in its first field.
xdotool key --clearmodifiers ctrl+a Delete
sleep 0.3
xdotool key --clearmodifiers ctrl+k
sleep 0.5
xdotool type --delay 30 'number of lives'
sleep 0.3
xdotool key --clearmodifiers Return
e2e_wait_window 'Set the number of lives' 10 >/dev/null \
  || { echo "the lives dialog did not open" >&2; exit 1; }
sleep 0.5
xdotool type --delay 30 '3'
shot find-action-dialog
xdotool key --clearmodifiers Return
e2e_wait_closed 'Set the number of lives'
e2e_expect_editor 'lives=3'
echo "user faults e2e: ok"
