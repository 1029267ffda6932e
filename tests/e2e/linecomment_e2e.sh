#!/usr/bin/env bash
# Types a "//" comment into the editor under Xvfb: the text reads back
# through the clipboard as typed, and the comment is drawn in the comment
# colour (green), which no other token of the line has. Set E2E_SHOT_DIR to
# keep the screenshots.
here=$(dirname "$0")
source "$here/lib.sh"
trap e2e_cleanup EXIT
BIN=$1
WORK=$(mktemp -d)

# Pixels of the editor's first lines that are clearly green (the comment
# colour is 0, 128, 0; anti-aliased text blends it with white). The window's
# left half and top 100 pixels hold the menu bar and the first lines, and no
# palette icon.
green_pixels() {
  import -window root "$WORK/$1.png"
  [ -n "${E2E_SHOT_DIR:-}" ] && cp "$WORK/$1.png" "$E2E_SHOT_DIR/" || true
  convert "$WORK/$1.png" -crop "$((WIDTH / 2))x100+$X+$Y" -fx '(g>0.3 && r<0.3 && b<0.3 && g>r+0.15) ? 1 : 0' \
    -format '%[fx:round(mean*w*h)]' info:
}

e2e_start_x
e2e_start_app "$BIN"
sleep 0.3
xdotool type --delay 30 'x = 1; if (done) y = 2;'
sleep 0.5
before=$(green_pixels code)
xdotool type --delay 30 ' // if done'
sleep 0.5
after=$(green_pixels comment)
e2e_expect_editor 'x = 1; if (done) y = 2; // if done'
[ "$before" -eq 0 ] || { echo "green before any comment: $before pixels" >&2; exit 1; }
[ "$after" -gt 20 ] || { echo "the comment is not drawn green: $after pixels" >&2; exit 1; }
echo "line comment e2e: ok"
