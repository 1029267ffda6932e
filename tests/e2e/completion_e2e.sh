#!/usr/bin/env bash
# Types into Zarvane under Xvfb as a real keyboard does (modifier keys are
# key presses of their own) and reads the editor back: the completion list
# with Shift and AltGr characters, a list that empties, a column block typed
# over, and an emoji. With E2E_SHOT_DIR set, screenshots are kept there.
here=$(dirname "$0")
source "$here/lib.sh"
trap e2e_cleanup EXIT
BIN=$1
export LC_ALL=C.UTF-8 # xdotool reads the text to type in the locale's encoding

shot() {
  if [ -n "${E2E_SHOT_DIR:-}" ]; then import -window root "$E2E_SHOT_DIR/$1.png"; fi
}

clear_editor() {
  xdotool key --clearmodifiers ctrl+a Delete
  sleep 0.2
}

# The list is a window of its own: visible windows of the program beyond
# the main window.
list_shown() {
  [ "$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l)" -gt 1 ]
}

wait_for_list() {
  for _ in $(seq 1 50); do
    list_shown && return 0
    sleep 0.1
  done
  echo "the completion list did not open" >&2
  exit 1
}

# Types $1, opens the list with Ctrl+Space and waits for it to show.
type_and_open() {
  xdotool type --delay 40 "$1"
  xdotool key ctrl+space
  wait_for_list
}

expect_and_clear() {
  e2e_expect_editor "$1"
  clear_editor
}

e2e_start_x
e2e_start_app "$BIN"
sleep 0.3

# "(" is Shift+9: Shift alone must not close the list, so "(" completes.
type_and_open 'ran'
shot completion-open
xdotool type --delay 40 '('
expect_and_clear 'random('

# "_" is Shift+minus: it narrows the list, and Enter completes.
type_and_open 'draw'
xdotool type --delay 40 '_sp'
shot completion-narrowed
xdotool key Return
expect_and_clear 'draw_sprite'

# A list that matches nothing closes, so Enter reaches the editor.
xdotool type --delay 40 'a = other.'
wait_for_list # after the one-second delay
xdotool type --delay 40 'hp'
xdotool key Return
xdotool type --delay 40 'b = 1;'
expect_and_clear $'a = other.hp\nb = 1;'

# Typing over a column block starts at its top-left corner.
xdotool type --delay 40 'abc'
xdotool key Return
xdotool type --delay 40 'def'
xdotool key ctrl+Home Right ctrl+shift+c shift+Right shift+Down
shot column-block
xdotool type --delay 40 'X'
xdotool key ctrl+shift+n
expect_and_clear $'aXc\ndf'

# A character outside the Basic Multilingual Plane arrives whole. xdotool
# types a character missing from the keymap by binding it to a spare key for
# that one press; on a loaded machine a client may read the press before the
# new binding and get no character, whatever it does with it. A few tries
# tell that race from a program that drops such characters every time.
for try in 1 2 3; do
  xdotool type --delay 60 'a🎮b'
  text=$(e2e_editor_text)
  [ "$text" = 'a🎮b' ] && break
  echo "try $try: the editor holds '$text'" >&2
  clear_editor
done
shot emoji
expect_and_clear 'a🎮b'

# On a German layout "[" is AltGr+8: AltGr alone must not close the list.
if setxkbmap de 2>/dev/null; then
  sleep 0.5
  type_and_open 'ran'
  xdotool keydown ISO_Level3_Shift key 8 keyup ISO_Level3_Shift
  expect_and_clear 'random['
  setxkbmap us
else
  echo "setxkbmap de not available: AltGr left to the widget tests" >&2
fi
echo "completion e2e: ok"
