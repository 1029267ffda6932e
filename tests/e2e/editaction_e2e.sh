#!/usr/bin/env bash
# Starts Zarvane under Xvfb on a script holding one action's text, reads it
# back into its dialog with Ctrl+E, types a new direction into the field
# that has the focus, confirms with Enter, and takes the change back with
# one Ctrl+Z.
here=$(dirname "$0")
source "$here/lib.sh"
trap e2e_cleanup EXIT
BIN=$1

WORK=$(mktemp -d)
printf 'motion_set(90,4);' >"$WORK/move.gml"

e2e_start_x
e2e_start_app "$BIN" "$WORK/move.gml"

# The caret stands on the script's only line.
title='Set direction and speed of motion'
xdotool key --clearmodifiers ctrl+e
dialog=$(e2e_wait_window "$title" 10 || true)
[ -n "$dialog" ] || { echo "Ctrl+E did not open '$title'" >&2; exit 1; }

# The direction field has the focus with "90" selected: typing replaces it.
sleep 0.3
xdotool type --delay 30 '180'
xdotool key --clearmodifiers Return
e2e_wait_closed "$title"
e2e_expect_editor 'motion_set(180,4);'

# One undo takes the whole rewrite back.
xdotool key --clearmodifiers ctrl+z
sleep 0.3
e2e_expect_editor 'motion_set(90,4);'

# A line that is no action's text opens nothing: typing goes on in the
# editor.
xdotool key --clearmodifiers ctrl+End Return
xdotool type --delay 20 'var k;'
xdotool key --clearmodifiers ctrl+e
sleep 0.5
xdotool type --delay 20 ' x'
e2e_expect_editor $'motion_set(90,4);\nvar k; x'
echo "edit action e2e: ok"
