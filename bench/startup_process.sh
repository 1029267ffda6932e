#!/usr/bin/env bash
# Whole-process start-up: from starting the program to its first painted
# frame, Zarvane (build/zarvane) against the bare QScintilla program
# (build/bench/bare_scintilla), alternately, the order swapped every round,
# under a private Xvfb. Both write "painted" when their first frame is drawn
# (ZARVANE_REPORT_FIRST_PAINT); each is then stopped. Every start is a first
# start: no settings, a fresh home.
#
#   bench/startup_process.sh [BUILD_DIR] [ROUNDS]    (defaults: build, 30)
set -euo pipefail
build=${1:-build}
rounds=${2:-30}
ours=$build/zarvane
anchor=$build/bench/bare_scintilla
for program in "$ours" "$anchor"; do
  [ -x "$program" ] || { echo "missing $program (build it first)" >&2; exit 2; }
done

home=$(mktemp -d)
display=:$((120 + RANDOM % 300))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$home"' EXIT
for _ in $(seq 50); do
  xdpyinfo -display "$display" >/dev/null 2>&1 && break
  sleep 0.1
done

# Milliseconds from start to "painted" for one program.
time_start() {
  local start line
  start=$EPOCHREALTIME
  coproc RUN { exec env HOME="$home" XDG_CONFIG_HOME="$home/config" DISPLAY="$display" \
    ZARVANE_REPORT_FIRST_PAINT=1 "$1" 2>/dev/null; }
  local pid=$RUN_PID
  if ! read -r -t 20 line <&"${RUN[0]}" || [ "$line" != painted ]; then
    kill "$pid" 2>/dev/null
    echo "no first paint from $1" >&2
    exit 1
  fi
  local end=$EPOCHREALTIME
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", (b - a) * 1000 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One untimed start of each fills the disk cache.
time_start "$ours" >/dev/null
time_start "$anchor" >/dev/null
ours_times=()
anchor_times=()
for round in $(seq "$rounds"); do
  if [ $((round % 2)) -eq 1 ]; then
    ours_times+=("$(time_start "$ours")")
    anchor_times+=("$(time_start "$anchor")")
  else
    anchor_times+=("$(time_start "$anchor")")
    ours_times+=("$(time_start "$ours")")
  fi
done
ours_ms=$(printf '%s\n' "${ours_times[@]}" | median)
anchor_ms=$(printf '%s\n' "${anchor_times[@]}" | median)
printf 'start to first painted frame, median of %d alternating runs\n' "$rounds"
awk -v o="$ours_ms" -v a="$anchor_ms" \
  'BEGIN { printf "ours_ms=%.1f anchor_ms=%.1f ratio=%.2f\n", o, a, o / a }'
