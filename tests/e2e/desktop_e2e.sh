#!/usr/bin/env bash
# What Zarvane remembers between runs, driven from the keyboard under Xvfb:
# the window moved and resized comes back there after File > Exit and a new
# start; Ctrl+O opens in the folder of the last script; Ctrl+S saves; the
# recent list still holds the scripts after a restart and opens them; a
# corrupt settings file gives one warning and the window still opens.
here=$(dirname "$0")
source "$here/lib.sh"
trap e2e_cleanup EXIT
BIN=$(realpath "$1")

WORK=$(mktemp -d)
mkdir "$WORK/scripts"
printf 'from_a();\n' >"$WORK/scripts/a.gml"
printf 'from_b();\n' >"$WORK/scripts/b.gml"
SETTINGS="$XDG_CONFIG_HOME/Zarvane/Zarvane.conf"

exit_by_menu() {
  xdotool key --clearmodifiers alt+f
  sleep 0.5
  xdotool key --clearmodifiers x
  for _ in $(seq 1 100); do
    kill -0 "$APP_PID" 2>/dev/null || return 0
    sleep 0.1
  done
  echo "File > Exit did not end the program" >&2
  exit 1
}

e2e_start_x
cd "$WORK" # the Open dialog must not find b.gml by starting here
e2e_start_app "$BIN" "$WORK/scripts/a.gml"
icon=$(xprop -id "$WID" _NET_WM_ICON)
[[ "$icon" == *"= "* ]] || { echo "the window has no icon: $icon" >&2; exit 1; }
xdotool windowmove --sync "$WID" 130 90
xdotool windowsize --sync "$WID" 700 520
sleep 0.5
exit_by_menu
[ -f "$SETTINGS" ] || { echo "no settings written to $SETTINGS" >&2; exit 1; }

e2e_start_app "$BIN"
if [ "$X,$Y,$WIDTH,$HEIGHT" != "130,90,700,520" ]; then
  echo "window came back at $X,$Y ${WIDTH}x$HEIGHT, expected 130,90 700x520" >&2
  exit 1
fi

# Ctrl+O: the dialog starts in the scripts folder, so a bare name opens there.
xdotool key --clearmodifiers ctrl+o
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Open' | head -n 1)
[ -n "$dialog" ] || { echo "Ctrl+O opened no dialog" >&2; exit 1; }
sleep 0.5
xdotool type --delay 30 'b.gml'
# The name field's completer may take the first Return.
for _ in 1 2 3; do
  sleep 0.5
  xdotool search --onlyvisible --name '^Open$' >/dev/null 2>&1 || break
  xdotool key --clearmodifiers Return
done
e2e_wait_closed Open
# Without a window manager nobody gives the focus back to the main window.
xdotool windowfocus --sync "$WID"
sleep 0.3
e2e_expect_editor 'from_b();'

# Ctrl+S writes the opened script without a dialog.
xdotool key --clearmodifiers ctrl+Home
xdotool type --delay 30 'x'
xdotool key --clearmodifiers ctrl+s
for _ in $(seq 1 50); do
  [ "$(cat "$WORK/scripts/b.gml")" = 'xfrom_b();' ] && break
  sleep 0.1
done
[ "$(cat "$WORK/scripts/b.gml")" = 'xfrom_b();' ] || { echo "Ctrl+S did not save" >&2; exit 1; }
exit_by_menu

# After a restart File > Recent Files lists b then a; its second entry opens a.
e2e_start_app "$BIN"
xdotool key --clearmodifiers alt+f
sleep 0.5
xdotool key --clearmodifiers r
sleep 0.7
import -window root "$WORK/recent.png"
cp "$WORK/recent.png" "${E2E_SHOT_DIR:-$WORK}/desktop_recent.png" 2>/dev/null || true
xdotool key --clearmodifiers 2
sleep 0.5
e2e_expect_editor 'from_a();'
exit_by_menu

# A settings file that is not one: one warning, and the window still opens.
printf '[window\n\001\377 junk\n' >"$SETTINGS"
QT_QPA_PLATFORM=xcb "$BIN" 2>"$WORK/stderr" >/dev/null &
APP_PID=$!
timeout 30 xdotool search --sync --onlyvisible --name '^Zarvane$' >/dev/null ||
  { echo "the window did not open with corrupt settings" >&2; exit 1; }
sleep 0.3
warnings=$(grep -c '^zarvane: ignoring the settings in' "$WORK/stderr" || true)
[ "$warnings" -eq 1 ] || { echo "expected one warning, got:" >&2; cat "$WORK/stderr" >&2; exit 1; }
echo "desktop e2e: ok"
