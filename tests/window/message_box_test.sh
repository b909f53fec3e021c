#!/usr/bin/env bash
# What stops the game is shown in a message box when no terminal would show it: a start that
# fails, started as from a desktop's menu (standard error to a log), waits on its box under Xvfb
# and ends with its status once the box is answered; on a terminal, or under the offscreen
# driver, there is no box. A settings file refused in part is told in a box at the end too.
# Arguments: the vyrex program.
set -euo pipefail
source "$(dirname "$0")/../support/x_display.sh"
program=$1
source "$(dirname "$0")/../support/checks.sh"
source "$(dirname "$0")/../support/message_box.sh"
need_programs Xvfb xprop xdotool xwininfo

start_x_display 1024x768
touch "$scratch/a-file"
mkdir -p "$scratch/home"
# No play folder can be made beneath a file.
unmakeable=(env HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" VYREX_HOME="$scratch/a-file/play")

# Sets status to the process's exit status once it ends within five seconds, or to "running".
await_end() {
  status=running
  for _ in $(seq 100); do
    if ! kill -0 "$1" 2>/dev/null; then
      if wait "$1"; then status=0; else status=$?; fi
      return
    fi
    sleep 0.05
  done
}

# From the menu: the box holds the program until the player has read it.
(cd "$scratch" && exec "${unmakeable[@]}" SDL_VIDEODRIVER=x11 "$program" 2>"$scratch/menu-errors") &
game=$!
pids+=($game)
if window=$(box); then
  sleep 1
  kill -0 "$game" 2>/dev/null || fail "the program ended before its box was answered"
  answer "$window"
  await_end "$game"
  [ "$status" = 1 ] || fail "answered, the program ends with $status, not 1"
else
  fail "no message box for a start that fails: $(cat "$scratch/menu-errors")"
fi
grep -q "cannot make the folder" "$scratch/menu-errors" || fail "standard error no longer says why: $(cat "$scratch/menu-errors")"

# On a terminal, and with the offscreen driver, the message is standard error's alone.
script -qec "cd '$scratch' && ${unmakeable[*]} SDL_VIDEODRIVER=x11 '$program'" /dev/null >"$scratch/terminal" &
terminal=$!
pids+=($terminal)
await_end "$terminal"
[ "$status" = 1 ] || fail "on a terminal the program ends with $status, not 1 at once"
grep -q "cannot make the folder" "$scratch/terminal" || fail "the terminal was not told: $(cat "$scratch/terminal")"
(cd "$scratch" && exec "${unmakeable[@]}" SDL_VIDEODRIVER=offscreen "$program" 2>/dev/null) &
offscreen=$!
pids+=($offscreen)
await_end "$offscreen"
[ "$status" = 1 ] || fail "under the offscreen driver the program ends with $status, not 1 at once"

# A flight with a settings file refused in part: the game plays, and its end tells.
printf '[window]\nscaling = blurry\n' >"$scratch/refused.ini"
(cd "$scratch" && exec env HOME="$scratch/home" VYREX_HOME="$scratch/play" SDL_VIDEODRIVER=x11 "$program" \
   --config "$scratch/refused.ini" 2>"$scratch/settings-errors") &
game=$!
pids+=($game)
flight=
for _ in $(seq 200); do
  flight=$(xdotool search --onlyvisible --name "^Vyrex Flight 3d" 2>/dev/null | head -1) || true
  [ -n "$flight" ] && break
  sleep 0.05
done
if [ -n "$flight" ]; then
  xdotool mousemove --window "$flight" 20 20
  # Tapped, as a test driver sends keys: the game still sees each.
  xdotool key space
  sleep 0.5
  xdotool key Escape
  if window=$(box "$flight"); then
    answer "$window"
    await_end "$game"
    [ "$status" = 0 ] || fail "after a flight the program ends with $status, not 0"
  else
    fail "no box told of the refused settings: $(cat "$scratch/settings-errors")"
  fi
else
  fail "the game with refused settings showed no window: $(cat "$scratch/settings-errors")"
fi

all_passed "message boxes under Xvfb"
