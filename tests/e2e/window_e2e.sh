#!/usr/bin/env bash
# Starts Zarvane with a scale factor of 2 on a 1024x768 screen, where its
# usual size does not fit, and checks that the whole window, menu bar
# included, is on the screen.
here=$(dirname "$0")
source "$here/lib.sh"
trap e2e_cleanup EXIT
BIN=$1

e2e_start_x
export QT_SCALE_FACTOR=2
e2e_start_app "$BIN"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$WID")"
if [ -n "${E2E_SHOT_DIR:-}" ]; then import -window root "$E2E_SHOT_DIR/window-scaled.png"; fi
if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt 1024 ] || [ $((Y + HEIGHT)) -gt 768 ]; then
  echo "window at ${X},${Y} size ${WIDTH}x${HEIGHT} is not inside the 1024x768 screen" >&2
  exit 1
fi
echo "window e2e: ok"
