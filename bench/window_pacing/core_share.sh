#!/usr/bin/env bash
# Measures what the window program costs: its share of one core from its own clock (user plus
# system time of every thread) over SECONDS of flight under Xvfb with a window manager, the
# game's frames a second from the recording's clock readings, and the load average meanwhile.
# Usage: bench/window_pacing/core_share.sh BUILD_FOLDER WINDOW|full|minimised|covered [SECONDS] [more options for vyrex]
# WINDOW is WIDTHxHEIGHT; full is the full screen of the 1600 x 1000 display; minimised a
# window of 1200 x 900 minimised once the flight has begun; covered the same window covered
# wholly by another (cover_screen.py) after a second of flight.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "$1" && pwd)"; mode="$2"; seconds="${3:-10}"; shift $(( $# < 3 ? $# : 3 ))
work="$(mktemp -d)"
trap 'kill "${cover:-}" "${wm:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$top"/data/* "$work"/
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>/dev/null & xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
HOME="$work" openbox >/dev/null 2>&1 & wm=$!
sleep 0.5
cd "$work"
case "$mode" in
  full) window=(--fullscreen) ;;
  minimised|covered) window=(--window 1200x900) ;;
  *) window=(--window "$mode") ;;
esac
HOME="$work" "$build/vyrex" --config "$work/vyrex.ini" --record "$work/session.vxs" "${window[@]}" "$@" &
game=$!
sleep 1.5
xdotool mousemove 800 500 key space
sleep 1
window_id=$(xdotool search --pid "$game" --onlyvisible | head -n 1)
if [ "$mode" = minimised ]; then
  xdotool windowminimize "$window_id"
  sleep 1
fi
if [ "$mode" = covered ]; then
  /usr/bin/python3 "$top/bench/window_pacing/cover_screen.py" $((seconds + 30)) >"$work/cover" & cover=$!
  for _ in $(seq 50); do grep -qx covered "$work/cover" && break; sleep 0.1; done
  grep -qx covered "$work/cover" || { echo "core_share.sh: the screen could not be covered" >&2; exit 1; }
  sleep 1
fi
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
before=$(ticks); load_before=$(cut -d' ' -f1 /proc/loadavg)
sleep "$seconds"
after=$(ticks); load_after=$(cut -d' ' -f1 /proc/loadavg)
# A minimised window hears no keys: back on the screen first; a covered one is uncovered.
[ "$mode" = minimised ] && { xdotool windowactivate "$window_id" || true; sleep 0.5; }
[ "$mode" = covered ] && { kill "$cover"; wait "$cover" || true; sleep 0.5; }
xdotool keydown Escape sleep 0.3 keyup Escape
wait "$game"
hz=$(getconf CLK_TCK)
fps=$(awk '/^clock /{ c[n++] = $2 } END { if (n > 1) printf "%.2f", (n - 1) / (c[n - 1] - c[0]) }' session.vxs)
share=$(awk -v a="$after" -v b="$before" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.1f", (a - b) / hz / s * 100 }')
echo "$mode $*: ${share}% of a core over ${seconds} s, game ${fps} frames a second (whole flight), load average $load_before to $load_after"
