#!/usr/bin/env bash
# Files that used to lose bytes, typed into and saved from the keyboard under
# Xvfb: a script with a byte-order mark under a file name that is not UTF-8,
# a line of 1 MiB (still editable), and a longer line, which opens read-only
# with its line cut and is never written. Set E2E_SHOT_DIR to keep
# screenshots.
here=$(dirname "$0")
source "$here/lib.sh"
trap e2e_cleanup EXIT
BIN=$1
WORK=$(mktemp -d)

fail() { echo "$*" >&2; exit 1; }

shot() {
  [ -n "${E2E_SHOT_DIR:-}" ] && import -window root "$E2E_SHOT_DIR/$1.png" || true
}

# File > Save gml from the keyboard.
save_from_menu() {
  xdotool key --clearmodifiers alt+f
  sleep 0.5
  xdotool key --clearmodifiers s
}

# Waits until file $1 holds exactly the bytes of file $2.
expect_file() {
  for _ in $(seq 1 100); do
    cmp -s "$1" "$2" && return 0
    sleep 0.1
  done
  echo "$1 differs from $2:" >&2
  cmp "$1" "$2" >&2 || true
  exit 1
}

quit_app() {
  kill "$APP_PID" 2>/dev/null || true
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
}

# Xvfb has no window manager to give the focus back when a message box
# closes.
refocus() {
  xdotool windowfocus --sync "$main_window" 2>/dev/null || true
  sleep 0.3
}

# Counts the visible windows titled exactly "Zarvane".
zarvane_windows() {
  xdotool search --onlyvisible --name '^Zarvane$' 2>/dev/null | wc -l
}

# Waits for a message box over the main window (it bears the same title),
# confirms it with Enter and gives the focus back to the main window. Fails
# with $1 when no box opens.
confirm_notice() {
  local box=""
  for _ in $(seq 1 100); do
    box=$(xdotool search --onlyvisible --name '^Zarvane$' 2>/dev/null | grep -vx "$main_window" | head -n 1 || true)
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || fail "$1"
  sleep 0.5
  shot "notice-$2"
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  sleep 0.3
  xdotool key --clearmodifiers Return
  for _ in $(seq 1 50); do
    [ "$(zarvane_windows)" -eq 1 ] && break
    sleep 0.1
  done
  [ "$(zarvane_windows)" -eq 1 ] || fail "the message box did not close"
  refocus
}

e2e_start_x

# 1. A byte-order mark and a Latin-1 file name: both survive a save.
mkdir "$WORK/bom"
script=$(printf '%s/bom/caf\xe9.gml' "$WORK")
printf '\xef\xbb\xbfa = 1;\r\n' > "$script"
printf '\xef\xbb\xbfa = 1;x\r\n' > "$WORK/bom-expected"
e2e_start_app "$BIN" "$script"
sleep 0.3
xdotool key --clearmodifiers End
xdotool type --delay 30 'x'
# The editor's Copy decodes with QString::fromUtf8, which drops a leading
# U+FEFF; the saved bytes below show that the document kept it.
e2e_expect_editor 'a = 1;x'
save_from_menu
expect_file "$script" "$WORK/bom-expected"
[ "$(ls "$WORK/bom" | wc -l)" -eq 1 ] || fail "Save made another file: $(ls "$WORK/bom")"
quit_app

# 2. A line of exactly 1 MiB stays editable.
head -c 1048576 < <(yes 'draw_text(x, y, "Score: " + string(score)); hspeed = -hspeed;' | tr -d '\n') \
  > "$WORK/mib.gml"
{ cat "$WORK/mib.gml"; printf 'x\r\n'; } > "$WORK/mib-expected"
e2e_start_app "$BIN" "$WORK/mib.gml"
sleep 0.5
[ "$(zarvane_windows)" -eq 1 ] || fail "a notice opened for a line of 1 MiB"
xdotool key --clearmodifiers End
xdotool type --delay 30 'x'
save_from_menu
expect_file "$WORK/mib.gml" "$WORK/mib-expected"
sleep 1
shot long-line
quit_app

# 3. A longer line: a notice, a read-only view, and the file never written.
{ head -c 2000000 < /dev/zero | tr '\0' 'a'; printf '\nif (x) y = 1;\n'; } > "$WORK/huge.gml"
cp "$WORK/huge.gml" "$WORK/huge-original"
e2e_start_app "$BIN" "$WORK/huge.gml"
# The main window was made first, so its id is the lowest.
main_window=$(xdotool search --onlyvisible --name '^Zarvane$' | sort -n | head -n 1)
confirm_notice "no notice about the cut line" open
xdotool type --delay 30 'zz'
xdotool key --clearmodifiers Down
xdotool type --delay 30 'zz'
save_from_menu
confirm_notice "Save of the cut document said nothing" save
cmp -s "$WORK/huge.gml" "$WORK/huge-original" || fail "the cut file was changed on disk"
# The second line reads as it is in the file: nothing was typed into it.
text=""
for _ in $(seq 1 5); do
  xdotool key --clearmodifiers ctrl+End shift+Home ctrl+c
  sleep 0.5
  text=$(xclip -o -selection clipboard 2>/dev/null || true)
  [ -n "$text" ] && break
  refocus
done
shot cut-end
[ "$text" = "if (x) y = 1;" ] || fail "the read-only view took typing: '$text'"
echo "file io e2e: ok"
