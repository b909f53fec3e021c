#!/usr/bin/env bash
# A level of one's own under Xvfb: vyrex --level plays it with its name in the title, --watch starts
# it afresh after an edit and keeps the last good flight when an edit breaks it, and a packed level
# dropped onto the window as a file manager drops it is made a level and flown. The window's F12
# pictures of each are kept in /tmp/levels-pictures to be looked at.
# Arguments: the vyrex program, vyrex-check.
set -euo pipefail
source "$(dirname "$0")/../support/x_display.sh"
program=$1
checker=$2
source "$(dirname "$0")/../support/checks.sh"
source "$(dirname "$0")/../support/message_box.sh"
need_programs Xvfb xprop xdotool
# The drag tool runs on the system's python, where Debian's python3-xlib is; a module is no program,
# so naming its package skips the test without it.
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || need_programs python3-xlib

start_x_display 1024x768

pictures=/tmp/levels-pictures
mkdir -p "$pictures"
level=$scratch/play/levels/gate
mkdir -p "$level"
# A gate far enough ahead to be still ahead when its pictures are taken.
gate='-300, 85, -6000, -300, -300, -6000, 14, 0
300, 85, -6000, 300, -300, -6000, 14, 0
-300, -300, -6000, 300, -300, -6000, 12, 0
0, 85, -100, 0, 85, -7000, 10, 0'
printf '%s\n0.2, 0, 0, 0, 0, 0, 0, 0\n' "$gate" >"$level/level.3dl"

# Waits up to five seconds for the title to hold the words given.
titled() {
  local name=
  for _ in $(seq 100); do
    name=$(xdotool getwindowname "$window" 2>/dev/null) || true
    case "$name" in *"$1"*) return 0 ;; esac
    sleep 0.05
  done
  fail "the title is \"$name\", which should hold \"$1\""
}
# F12's picture of the window, waited for up to five seconds in the folder flown (the level, unless
# given) and kept as NAME.png.
picture() {
  local before count flown=${2:-$level}
  before=$(find "$flown" -maxdepth 2 -path '*/screenshots/*.png' | wc -l)
  xdotool key F12
  for _ in $(seq 100); do
    count=$(find "$flown" -maxdepth 2 -path '*/screenshots/*.png' | wc -l)
    [ "$count" -gt "$before" ] && break
    sleep 0.05
  done
  [ "$count" -gt "$before" ] || fail "F12 wrote no picture for $1: $(cat "$scratch/errors")"
  cp "$(ls -t "$flown"/screenshots/*.png | head -1)" "$pictures/$1.png"
}

start_game_window --level gate --watch
titled "Vyrex Flight 3d - gate"
xdotool key space
sleep 1
picture level
# The files the game lacked came from the shipped data; the level's own stays its own.
[ -s "$level/nship.3dl" ] || fail "the level was not filled from the shipped data"

# A box drawn round the gate: the new start flies it.
printf '%s\n-600, 85, -5800, 600, 85, -5800, 9, 0\n600, 85, -5800, 600, 85, -6200, 9, 0\n' "$gate" >"$level/level.3dl"
printf -- '-600, 85, -6200, -600, 85, -5800, 9, 0\n-600, -600, -6000, 600, -600, -6000, 11, 0\n' >>"$level/level.3dl"
printf -- '0.2, 0, 0, 0, 0, 0, 0, 0\n' >>"$level/level.3dl"
sleep 2
picture after-watch
cmp -s "$pictures/level.png" "$pictures/after-watch.png" && fail "the watched edit changed nothing on show"

# A broken edit leaves the last good flight on show and says why.
printf -- '-30,, 85\n' >"$level/level.3dl"
titled "level gate changed but is not started again"
grep -q "gate/level.3dl:1:5: error: Not a number" "$scratch/errors" || fail "no error was told: $(cat "$scratch/errors")"
picture still-flying
xdotool key Escape
# What was told on standard error, which nobody reads here, is shown in a box as the game ends.
if box_window=$(box "$window"); then answer "$box_window"; else fail "no box told of the broken edit"; fi
wait "$game" || fail "the watched level ends with status $?: $(cat "$scratch/errors")"

# A cross in a square, packed where a maker made it, dropped onto section alpha's window by a real
# drag (a drop is refused while recording, so this start records nothing and watches nothing).
made=$scratch/made/cross
mkdir -p "$made"
printf '%s\n' '-400, 400, -6000, 400, 400, -6000, 13, 0' '400, 400, -6000, 400, -400, -6000, 13, 0' \
  '400, -400, -6000, -400, -400, -6000, 13, 0' '-400, -400, -6000, -400, 400, -6000, 13, 0' \
  '-400, 400, -6000, 400, -400, -6000, 11, 0' '400, 400, -6000, -400, -400, -6000, 11, 0' \
  '0.2, 0, 0, 0, 0, 0, 0, 0' >"$made/level.3dl"
(cd "$scratch/made" && "$checker" --pack cross >/dev/null) || fail "vyrex-check could not pack the level"
start_game_window
xdotool key space
sleep 1
picture before-xdnd-drop "$scratch/play"
"$(dirname "$0")/xdnd_drop.py" "$window" "$scratch/made/cross.zip" || fail "the drag onto the window failed"
titled "Vyrex Flight 3d - cross"
cmp -s "$made/level.3dl" "$scratch/play/levels/cross/level.3dl" || fail "the dropped level is not in levels/cross"
xdotool key space
sleep 1
picture after-xdnd-drop "$scratch/play/levels/cross"
cmp -s "$pictures/before-xdnd-drop.png" "$pictures/after-xdnd-drop.png" && fail "the dropped level changed nothing on show"
xdotool key Escape
# The level the drop made was told on standard error, and so is shown in a box as the game ends.
if box_window=$(box "$window"); then answer "$box_window"; else fail "no box told of the dropped level"; fi
wait "$game" || fail "the game a level was dropped on ends with status $?: $(cat "$scratch/errors")"
grep -q "the dropped cross.zip is the level .*/levels/cross" "$scratch/errors" || fail "the drop was not told: $(cat "$scratch/errors")"

all_passed "levels of one's own under Xvfb"
