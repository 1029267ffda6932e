#!/usr/bin/env bash
# Starts Zarvane under Xvfb, clicks the palette icon "Reverse horizontal
# direction" by its place on the screen, confirms its dialog with Enter and
# reads the editor's text back.
here=$(dirname "$0")
source "$here/lib.sh"
trap e2e_cleanup EXIT
BIN=$1

e2e_start_x
e2e_start_app "$BIN"

# The palette is the rightmost 102 pixels; its first page "move" is shown at
# start. "Reverse horizontal direction" is the first icon of the group
# "React" (top 224): 8 + 12 pixels from the page's left, 224 + 16 + 12 from
# its top. The page starts below the menu bar and the "Find Action" button,
# whose heights depend on the font; step down from the window's top until the
# icon's dialog opens. A click that lands on an icon of the group above opens
# that icon's dialog instead, which Escape closes again.
page_left=$((X + WIDTH - 102))
click_x=$((page_left + 8 + 12))
dialog=""
for offset in $(seq 0 5 90); do
  xdotool mousemove "$click_x" $((Y + offset + 224 + 16 + 6)) click 1
  dialog=$(e2e_wait_window "Reverse horizontal direction" 1 || true)
  [ -n "$dialog" ] && break
  xdotool key --clearmodifiers Escape
done
[ -n "$dialog" ] || { echo "the icon's dialog did not open" >&2; exit 1; }

xdotool key --clearmodifiers Return
e2e_wait_closed "Reverse horizontal direction"

# Typing goes on in the editor without a click.
xdotool type --delay 20 ';'
e2e_expect_editor 'hspeed*=-1;'
echo "palette e2e: ok"
