#!/usr/bin/env bash
# The window's table in bench/README.md in one sitting: core_share.sh for every scaling mode at
# 800 x 600, 1200 x 900 and full screen, minimised and covered, each row for the build before and the
# build after in turn, so both meet the same load; then measure.sh on two cores, full screen sharp.
# Usage: bench/window_pacing/window_table.sh BEFORE_BUILD AFTER_BUILD [SECONDS] [LOAD]
# It first waits, five minutes at most, for the 1-minute load average to fall below LOAD (4).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
before="$1"; after="$2"; seconds="${3:-10}"; limit="${4:-4}"
for _ in $(seq 30); do
  awk -v limit="$limit" '{ exit !($1 < limit) }' /proc/loadavg && break
  sleep 10
done
echo "start $(date -u +%H:%M) UTC, $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
for scaling in sharp integer nearest; do
  for mode in 800x600 1200x900 full; do
    for build in "$before" "$after"; do
      echo "$build $scaling: $(bash "$here/core_share.sh" "$build" "$mode" "$seconds" --scaling "$scaling" | tail -n 1)"
    done
  done
done
for mode in minimised covered; do
  for build in "$before" "$after"; do
    echo "$build sharp: $(bash "$here/core_share.sh" "$build" "$mode" "$seconds" --scaling sharp | tail -n 1)"
  done
done
for build in "$before" "$after"; do
  echo "$build two cores, full screen sharp (load average $(cut -d' ' -f1 /proc/loadavg)):"
  taskset -c 0,1 bash "$here/measure.sh" "$build" 60 "$seconds" --fullscreen --fps 60 --scaling sharp | tail -n 2
done
echo "end $(date -u +%H:%M) UTC"
