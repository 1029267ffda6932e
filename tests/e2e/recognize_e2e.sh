#!/usr/bin/env bash
# zarvane --recognize FILE: a script made of what --action writes (indented
# here and there, between lines of plain GML) reads back into one line per
# action, and each line's NAME and CONTROL=VALUE given to --action write the
# span's lines again. Standard input as "-", the exit statuses, and one line
# on standard error for a file that cannot be read. Needs no display.
set -euo pipefail
BIN=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export QT_QPA_PLATFORM=minimal

fail() { echo "$*" >&2; exit 1; }

# The script: each action's text on lines of its own, CR LF line breaks.
actions=(
  "DirSpeedForm eDir=90 eSpeed=4"
  "MoveForm SpeedButton3=down SpeedButton7=down eSpeed=2.5 Relative=on"
  "PathForm rb_object=on obj_edit=obj_guard ePath=path_patrol eSpeed=3"
  "GravityForm rb_other=on eDir=270 eGrav=0.5 Relative=on"
  "HighscoreForm rb_other=on eNewCol=#00FF00"
  "Image63 font=Comic~Sans~MS,12,bold color=#0000FF"
  "DrawLivesImageForm eImage=spr_heart eX=-4"
  "GoDiffRoomForm eRoom=rm_boss eTransition=Interlaced~from~top"
  "Image40"
)
{
  printf 'var i; // plain GML between the actions\r\n'
  indent=""
  for spec in "${actions[@]}"; do
    # Words are split at blanks; "~" stands for a blank inside a value.
    args=()
    for w in ${spec}; do args+=("${w//\~/ }"); done
    text=$("$BIN" --action "${args[@]}")
    printf '%s\r\n' "$(printf '%s' "$text" | sed "s/^/$indent/")" | sed 's/\r\r$/\r/'
    indent=$([ -z "$indent" ] && printf '\t' || true)
    printf '/* between */\r\n'
  done
} > "$WORK/script.gml"

"$BIN" --recognize "$WORK/script.gml" > "$WORK/out.txt"
"$BIN" --recognize - < "$WORK/script.gml" > "$WORK/stdin.txt"
cmp -s "$WORK/out.txt" "$WORK/stdin.txt" || fail "standard input read differently"
[ "$(wc -l < "$WORK/out.txt")" -eq "${#actions[@]}" ] || { cat "$WORK/out.txt" >&2; fail "expected one line per action"; }
[ "$(sed -n 1p "$WORK/out.txt")" = $'2\t2\tDirSpeedForm\teDir=90\teSpeed=4' ] \
  || fail "first line: $(sed -n 1p "$WORK/out.txt")"

mapfile -t lines < <(sed 's/\r$//' "$WORK/script.gml")
while IFS=$'\t' read -r -a fields; do
  first=${fields[0]}; last=${fields[1]}
  mapfile -t written < <("$BIN" --action "${fields[@]:2}" | sed 's/\r$//'; echo)
  [ -z "${written[-1]}" ] && unset 'written[-1]'
  [ "${#written[@]}" -eq $((last - first + 1)) ] || fail "span $first-$last: ${#written[@]} lines written"
  for ((j = 0; j < ${#written[@]}; ++j)); do
    line=${lines[first - 1 + j]}
    w=${written[j]}
    [[ "$line" == *"$w" ]] || fail "line $((first + j)): '$line' is not '$w'"
    prefix=${line%"$w"}
    [[ "$prefix" =~ ^[[:blank:]]*$ ]] || fail "line $((first + j)): '$prefix' before '$w'"
  done
done < "$WORK/out.txt"

: > "$WORK/empty.gml"
"$BIN" --recognize "$WORK/empty.gml" > "$WORK/out2"
[ ! -s "$WORK/out2" ] || fail "output for an empty file"

for args in "$WORK/missing.gml" "$WORK" ""; do
  status=0
  # shellcheck disable=SC2086
  "$BIN" --recognize $args > "$WORK/out3" 2> "$WORK/err3" || status=$?
  [ "$status" -eq 2 ] || fail "exit status $status for '$args', expected 2"
  [ ! -s "$WORK/out3" ] || fail "output for '$args'"
  [ "$(wc -l < "$WORK/err3")" -eq 1 ] || fail "expected one error line for '$args'"
done
echo ok
