#!/usr/bin/env bash
# A recording under Xvfb says what it is from its first moment, and a logout's SIGTERM or SIGHUP
# ends the flight as a closed window does: the file keeps the flight and replays headless.
# Arguments: the vyrex program, the vyrex-headless program.
set -euo pipefail
source "$(dirname "$0")/../support/x_display.sh"
program=$1 headless=$2
source "$(dirname "$0")/../support/checks.sh"

need_programs Xvfb xprop xdotool
start_x_display 1024x768
start() { start_game_window "$@"; }
# Waits up to five seconds for the game to end, and gives its status.
ended() {
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$game" 2>/dev/null && { fail "the game did not end on SIG$1"; kill -KILL "$game"; }
  wait "$game"
}

for signal in TERM HUP; do
  recording="$scratch/$signal.vxs"
  check_label=$signal
  start --record "$recording" --fps 35
  grep -q "^# level file level.3dl sha256 [0-9a-f]\{64\}$" "$recording" ||
    fail "the header is not in the file at the start: $(cat "$recording")"
  check "the options are in the header" grep -qx "# options --fps 35" "$recording"
  xdotool key space
  xdotool keydown Up
  sleep 1.5
  xdotool keyup Up
  kill -"$signal" "$game"
  status=0
  ended "$signal" || status=$?
  [ "$status" -eq 0 ] || fail "the game ends with status $status on SIG$signal: $(cat "$scratch/errors")"
  flown=$(awk '$1 == "frames" { n += $2 } END { print n + 0 }' "$recording")
  [ "$flown" -gt 20 ] || fail "the recording keeps $flown frames of a flight of a second and a half"
  (cd "$scratch/play" && "$headless" "$recording" >/dev/null 2>"$scratch/replay.err") ||
    fail "the recording does not replay headless: $(cat "$scratch/replay.err")"
done
all_passed "Window.ARecordingEndsWithTheFlightOnASignal"
