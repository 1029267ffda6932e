#!/usr/bin/env bash
# Find, replace, go to line, argument hints, line comments and Find Action
# with real keys under Xvfb; the editor's text is read back through the X
# clipboard and the argument hint is found by its window title.
here=$(dirname "$0")
source "$here/lib.sh"
trap e2e_cleanup EXIT
BIN=$1

WORK=$(mktemp -d)
# A first start: no remembered find options, line numbers or zoom.
export XDG_CONFIG_HOME="$WORK/config"
script="$WORK/script.gml"
# A step event's code, then numbered filler lines up to line 250.
cat >"$script" <<'GML'
hp = 100;
if (hp < 10) { sound_play(snd_low); }
x = 1;
// Show the player, the score and a warning
draw_set_color(c_white);
draw_set_font(fnt_score);
draw_sprite(spr_player, image_index, x, y);
draw_text(16, 16, "Score: " + string(score));
if (keyboard_check(vk_left)) {
    hspeed = -4;
    direction = 180;
}
with (obj_enemy) {
    if (distance_to_object(other) < 32) instance_destroy();
}
if (lives <= 0) {
    show_message("Game over");
    game_restart();
}
GML
for n in $(seq 20 250); do echo "v$n = $n;"; done >>"$script"
original=$(cat "$script")

fail() {
  echo "$1" >&2
  exit 1
}
# Line $1 of the editor's text.
editor_line() {
  e2e_editor_text | sed -n "${1}p"
}
# Waits for a window whose title matches the regular expression $1.
wait_title() {
  timeout "${2:-5}" xdotool search --sync --onlyvisible --name "$1" >/dev/null 2>&1
}
# Ctrl+F, the text $1, Enter.
find_text() {
  xdotool key --clearmodifiers ctrl+f
  sleep 0.3
  xdotool type --delay 30 "$1"
  xdotool key --clearmodifiers Return
  sleep 0.3
}
shot() {
  import -window root "${E2E_SHOTS:-$WORK}/$1.png" 2>/dev/null || true
}

e2e_start_x
e2e_start_app "$BIN" "$script"
sleep 0.3

# Ctrl+G 200 puts the caret on line 200.
xdotool key --clearmodifiers ctrl+g
sleep 0.3
xdotool type --delay 30 '200'
xdotool key --clearmodifiers Return
sleep 0.2
xdotool type --delay 30 '@'
[ "$(editor_line 200)" = '@v200 = 200;' ] || fail "Ctrl+G 200: line 200 reads '$(editor_line 200)'"
xdotool key --clearmodifiers ctrl+z
e2e_expect_editor "$original"

# Ctrl+F, "draw", Enter selects the first match after the caret (line 3),
# "draw_set_color" on line 5.
xdotool key --clearmodifiers ctrl+Home Down Down
find_text draw
shot find-count
xdotool key --clearmodifiers Escape
sleep 0.2
xdotool type --delay 30 '#'
[ "$(editor_line 5)" = '#_set_color(c_white);' ] || fail "Ctrl+F: line 5 reads '$(editor_line 5)'"
[ "$(editor_line 6)" = 'draw_set_font(fnt_score);' ] || fail "Ctrl+F: line 6 changed"
xdotool key --clearmodifiers ctrl+z
e2e_expect_editor "$original"

# Ctrl+H: replace all "hp" by "health", then one undo brings all back.
xdotool key --clearmodifiers ctrl+Home
xdotool key --clearmodifiers ctrl+h
sleep 0.3
xdotool type --delay 30 'hp'
xdotool key --clearmodifiers Tab
xdotool type --delay 30 'health'
xdotool key --clearmodifiers alt+a
sleep 0.3
xdotool key --clearmodifiers Escape
expected=$(printf '%s\n' "$original" | sed 's/hp/health/g')
e2e_expect_editor "$expected"
xdotool key --clearmodifiers ctrl+z
e2e_expect_editor "$original"

# Ctrl+/ on two lines comments both; again uncomments both.
xdotool key --clearmodifiers ctrl+Home shift+Down shift+End
xdotool key --clearmodifiers ctrl+slash
sleep 0.2
[ "$(e2e_editor_text | head -n 3)" = "$(printf '// hp = 100;\n// if (hp < 10) { sound_play(snd_low); }\nx = 1;')" ] ||
  fail "Ctrl+/ did not comment both lines: $(e2e_editor_text | head -n 3)"
xdotool key --clearmodifiers ctrl+Home shift+Down shift+End
xdotool key --clearmodifiers ctrl+slash
e2e_expect_editor "$original"

# "draw_text(" shows the argument hint, "," moves its bold part.
xdotool key --clearmodifiers ctrl+End Return
xdotool type --delay 30 'draw_text('
wait_title '^draw_text\(x, y, string\): x$' || fail "no call tip after 'draw_text('"
xdotool type --delay 30 'x, '
wait_title '^draw_text\(x, y, string\): y$' || fail "',' did not move the bold part"
shot calltip
xdotool key --clearmodifiers Escape
sleep 0.2
xdotool search --onlyvisible --name '^draw_text' >/dev/null 2>&1 && fail "Esc left the call tip open"
[ "$(e2e_editor_text | tail -n 1)" = 'draw_text(x, ' ] || fail "hint typing: $(e2e_editor_text | tail -n 1)"

# "ran", Ctrl+Space, "(" completes to "random(" and shows its hint; the
# Shift pressed for "(" leaves the completion list open.
xdotool key --clearmodifiers ctrl+End Return
xdotool type --delay 30 'ran'
xdotool key --clearmodifiers ctrl+space
sleep 0.3
xdotool type --delay 30 '('
wait_title '^random\(x\): x$' ||
  fail "no hint for random(x) after 'ran', Ctrl+Space, '(': the line reads '$(e2e_editor_text | tail -n 1)'"
[ "$(e2e_editor_text | tail -n 1)" = 'random(' ] || fail "completion: $(e2e_editor_text | tail -n 1)"

# Ctrl+K, "alarm", Enter opens "Set an alarm clock".
xdotool key --clearmodifiers ctrl+k
sleep 0.3
xdotool type --delay 30 'alarm'
xdotool key --clearmodifiers Return
dialog=$(e2e_wait_window "Set an alarm clock" 5) || true
[ -n "$dialog" ] || fail "Ctrl+K alarm Enter did not open 'Set an alarm clock'"
xdotool key --clearmodifiers Escape
e2e_wait_closed "Set an alarm clock"
# The hint shows while the find bar stays open: the picture in the README.
xdotool key --clearmodifiers ctrl+Home
find_text draw
xdotool mousemove $((X + 120)) $((Y + 120)) click 1
sleep 0.2
xdotool key --clearmodifiers ctrl+Home Down Down Down Down Down Down Down End Return
xdotool type --delay 30 'draw_text(x - 8, '
wait_title '^draw_text\(x, y, string\): y$' || fail "no call tip beside the open find bar"
[ -n "${E2E_SHOTS:-}" ] && import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
  "$E2E_SHOTS/findbar.png"
echo "find e2e: ok"
