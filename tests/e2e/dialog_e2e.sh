#!/usr/bin/env bash
# Starts Zarvane under Xvfb, opens "Set the horizontal speed" from its palette
# icon, types a speed into the field that has the focus, clicks the preview
# under the buttons (which must leave the focus in the field), types on,
# checks "Relative" from the keyboard, confirms with Enter and reads the
# editor's text back.
here=$(dirname "$0")
source "$here/lib.sh"
trap e2e_cleanup EXIT
BIN=$1

e2e_start_x
e2e_start_app "$BIN"

# "Set the horizontal speed" is the left icon of row 2 of the group "Move"
# (top 0) on the first page: 8 + 12 pixels from the page's left, 16 + 32 + 12
# from its top. The page starts below the menu bar, whose height depends on
# the font; step down from the window's top until the dialog opens.
title='Set the horizontal speed'
page_left=$((X + WIDTH - 102))
click_x=$((page_left + 8 + 12))
dialog=""
for offset in $(seq 0 5 45); do
  xdotool mousemove "$click_x" $((Y + offset + 16 + 32 + 6)) click 1
  dialog=$(e2e_wait_window "$title" 1 || true)
  [ -n "$dialog" ] && break
  # Too high: the icon above opened its dialog; cancel it and step on.
  if [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" != "Zarvane" ]; then
    xdotool key --clearmodifiers Escape
    sleep 0.3
  fi
done
[ -n "$dialog" ] || { echo "the icon's dialog did not open" >&2; exit 1; }

# The speed field has the focus with its "0" selected. The preview is the
# bottom strip of the dialog; clicking it leaves the focus where it was.
sleep 0.3
xdotool type --delay 30 '3'
eval "$(xdotool getwindowgeometry --shell "$dialog")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 20)) click 1
sleep 0.2
[ -z "${E2E_SHOT:-}" ] || import -window root "$E2E_SHOT"
xdotool type --delay 30 '7'
# Tab leads to Relative.
xdotool key --clearmodifiers Tab space Return
e2e_wait_closed "$title"

# The editor has the focus again: typing goes on there.
xdotool type --delay 20 ';'
e2e_expect_editor 'hspeed=37+hspeed;'
echo "dialog e2e: ok"
