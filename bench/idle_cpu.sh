#!/bin/sh
# Share of one core the app uses in a still room: the app in a real window, game 1 opened
# from the menu with a click, then 30 seconds measured. Needs a display (for instance
# `Xvfb :N` and DISPLAY=:N) and xdotool.
#     bench/idle_cpu.sh [PROGRAM] [SECONDS]
set -eu
program=${1:-build/app/latchkey}
seconds=${2:-30}
saves=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$saves"' EXIT
"$program" --data-dir "$saves" >/dev/null 2>&1 &
pid=$!
sleep 3
window=$(xdotool search --sync --pid "$pid" --name Latchkey | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# The first game's button, in the 800 by 480 stage the window shows unscaled.
xdotool mousemove $((X + 155)) $((Y + 362)) click 1
sleep 3
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
  'BEGIN { printf "idle in a room: %.2f%% of a core over %d s\n", 100 * t / hz / s, s }'
