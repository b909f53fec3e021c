#!/usr/bin/env bash
# Measures the window program's frame pacing under Xvfb with a display refresh of HZ: the game's
# frames a second and the spread of its frame intervals, and the same of the presents.
# Usage: bench/window_pacing/measure.sh BUILD_FOLDER HZ [SECONDS] [more options for vyrex]
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "$1" && pwd)"; hz="$2"; seconds="${3:-10}"; shift $(( $# < 3 ? $# : 3 ))
work="$(mktemp -d)"
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$top"/data/* "$work"/
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>/dev/null & xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(cat "$work/display")"
cd "$work"
# The old window program knows no --config; it then keeps no settings at all.
config=(); "$build/vyrex" --help | grep -q -- --config && config=(--config "$work/vyrex.ini")
DISPLAY="$display" HOME="$work" VYREX_SHIM_REFRESH_HZ="$hz" VYREX_SHIM_LOG="$work/presents.txt" \
  LD_PRELOAD="$build/bench/librefresh_shim.so" "$build/vyrex" "${config[@]}" --record "$work/session.vxs" "$@" &
game=$!
sleep 1.5
DISPLAY="$display" xdotool mousemove 800 600 key space
sleep "$seconds"
# Held a while: a key let go within one frame is never seen, as on the old PC.
DISPLAY="$display" xdotool keydown Escape sleep 0.3 keyup Escape
wait "$game"
# Frame intervals from the clock the game read at each flip (milliseconds); present intervals
# from the shim's log (microseconds).
awk '/^clock /{ if (seen) printf "%.3f\n", ($2 - last) * 1000; last = $2; seen = 1 }' session.vxs > frames.txt
# The first presents are the welcome screen and the key wait, however many the renderer makes of
# them: the flight's start is after the longest wait among the first ten.
awk '{ t[NR] = $1 } NR > 1 && NR <= 10 && t[NR] - t[NR - 1] > gap { gap = t[NR] - t[NR - 1]; start = NR }
     END { for (i = start + 1; i <= NR; i++) printf "%.1f\n", (t[i] - t[i - 1]) * 1e6 }' presents.txt > presents_us.txt
report() {
  sort -n "$1" | awk -v what="$2" -v unit="$3" -v scale="$4" '
    { v[NR] = $1; sum += $1; sq += $1 * $1 }
    END {
      n = NR; mean = sum / n; sd = sqrt(sq / n - mean * mean)
      printf "%s: %d intervals, %.1f a second; mean %.3f %s, sd %.3f, min %.3f, p1 %.3f, p99 %.3f, max %.3f\n",
        what, n, n / (sum * scale), mean, unit, sd, v[1], v[int(n * 0.01) + 1], v[int(n * 0.99)], v[n]
    }'
}
echo "refresh $hz Hz, $seconds s, options: $*"
report frames.txt "game frames" ms 0.001
report presents_us.txt "presents" us 0.000001
