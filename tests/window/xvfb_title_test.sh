#!/usr/bin/env bash
# The window's title under Xvfb tells what runs besides the game: a recording while --record
# writes, an animation between two presses of Shift+F12, in the game's window and while watching.
# Arguments: the vyrex program.
set -euo pipefail
source "$(dirname "$0")/../support/x_display.sh"
program=$1
source "$(dirname "$0")/../support/checks.sh"
source "$(dirname "$0")/../support/message_box.sh"
need_programs Xvfb xprop xdotool xwininfo

start_x_display 1024x768
start() { start_game_window "$@"; }
# Waits up to three seconds for the title to hold the words given (or, with "no", not to).
titled() {
  local want=$1 words=$2 name=
  for _ in $(seq 60); do
    name=$(xdotool getwindowname "$window" 2>/dev/null) || true
    case "$name" in *"$words"*) [ "$want" = yes ] && return 0 ;; *) [ "$want" = no ] && return 0 ;; esac
    sleep 0.05
  done
  fail "the title is \"$name\", which should ${want/yes/}${want/no/not }hold \"$words\""
}

start --record "$scratch/flight.vxs"
xdotool key space
titled yes "recording"
titled no "capturing a GIF"
xdotool key shift+F12
titled yes "recording, capturing a GIF (Shift+F12 ends it)"
xdotool key shift+F12
titled no "capturing a GIF"
titled yes "recording"
# A flight long enough to watch for a while.
sleep 2
xdotool key Escape
wait "$game" || fail "the recorded flight ends with status $?: $(cat "$scratch/errors")"

start --play "$scratch/flight.vxs"
titled yes "watching a recording"
titled no "recording,"
xdotool key shift+F12
titled yes "capturing a GIF (Shift+F12 ends it)"
xdotool key Escape
# The animation, taken in the watching's copy of the play folder, is gathered, and a box says where.
if box_window=$(box "$window"); then answer "$box_window"; else fail "no box said where the animation went"; fi
wait "$game" || fail "the watching ends with status $?: $(cat "$scratch/errors")"
ls "$scratch"/play/played/flight/screenshots/*.gif >/dev/null 2>&1 || fail "the animation is not in played/flight: $(cat "$scratch/errors")"

all_passed "the window's title under Xvfb"
