#!/usr/bin/env bash
# The real window under Xvfb, with openbox and with no window manager at all: Alt+Enter fills
# the screen and comes back to the very place and size, and the place is remembered from one
# start to the next without creeping.
# Arguments: the vyrex program, the source folder, "openbox" or "bare".
set -euo pipefail
source "$(dirname "$0")/../support/x_display.sh"
program=$1 source=$2 manager=$3
source "$(dirname "$0")/../support/checks.sh"
check_label=$manager
need_programs Xvfb xprop xdotool $([ "$manager" = bare ] || echo "$manager")

start_x_display 1600x1200
if [ "$manager" = openbox ]; then
  openbox --sm-disable >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done
fi

# The client area's place and size on the screen: "X Y W H".
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                           /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print x, y, w, h }'
}
# Waits until the window's geometry is the one given; fails after three seconds.
await() {
  local window=$1 want=$2 what=$3 now
  for _ in $(seq 60); do
    now=$(geometry "$window")
    [ "$now" = "$want" ] && return 0
    sleep 0.05
  done
  fail "$what: the window is at $now, not $want"
}
# Waits until it stops moving, and says where it is.
settled() {
  local last="" now
  for _ in $(seq 40); do
    now=$(geometry "$1")
    [ "$now" = "$last" ] && break
    last=$now
    sleep 0.1
  done
  echo "$now"
}
start() {
  (cd "$scratch" && exec env -u XDG_DATA_HOME HOME="$scratch/home" VYREX_HOME="$scratch/play" \
     XDG_CONFIG_HOME="$scratch/config" SDL_VIDEODRIVER=x11 "$program" "$@" 2>>"$scratch/errors") &
  game=$!
  window=
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name "^Vyrex Flight 3d" 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.05
  done
  [ -n "$window" ] || { fail "no window of the game appeared: $(cat "$scratch/errors") (X server: $(xprop -root >/dev/null 2>&1 && echo answers || echo "does not answer"); $(cat "$scratch/xvfb.log"))"; exit 1; }
  # Keys go to the window under the pointer when no window manager gives the focus.
  xdotool mousemove --window "$window" 20 20
  xdotool key space
}
# A key held long enough for a frame to see it, as a player presses it.
hold() { xdotool keydown "$1" sleep 0.2 keyup "$1"; }
finish() {
  hold Escape
  wait "$game" || fail "the game ends with status $?: $(cat "$scratch/errors")"
}

start --window 1200x900
windowed=$(settled "$window")
[ "${windowed#* * }" = "1200 900" ] || fail "the window opens at $windowed, not 1200 x 900"
xdotool key alt+Return
await "$window" "0 0 1600 1200" "Alt+Enter"
xdotool key alt+Return
await "$window" "$windowed" "the second Alt+Enter"
xdotool key alt+Return
await "$window" "0 0 1600 1200" "the third Alt+Enter"
xdotool key alt+Return
await "$window" "$windowed" "the fourth Alt+Enter"
# A window manager still busy with the last toggle may pass over a move: ask again until it moves.
for _ in $(seq 30); do
  xdotool windowmove "$window" 150 120
  sleep 0.1
  [ "$(geometry "$window")" != "$windowed" ] && break
done
moved=$(settled "$window")
[ "$moved" != "$windowed" ] || fail "the window did not move from $windowed"
finish
remembered="$(awk -F ' = ' '$1 == "x" { x = $2 } $1 == "y" { y = $2 } $1 == "width" { w = $2 } $1 == "height" { h = $2 }
                            END { print x, y, w, h }' "$scratch/config/vyrex/vyrex.ini")"
[ "$remembered" = "$moved" ] || fail "the settings hold $remembered, the window was at $moved"

# Started again, the window opens where it was; on the full screen from the start, it comes
# back there as well.
start
again=$(settled "$window")
[ "$again" = "$moved" ] || fail "started again the window is at $again, not $moved"
finish
start --fullscreen
await "$window" "0 0 1600 1200" "--fullscreen"
xdotool key alt+Return
await "$window" "$moved" "Alt+Enter from --fullscreen"
finish

# A remembered place and size that the screen no longer holds (a display unplugged, a window
# dragged away) open the window wholly on the screen, and the file keeps what the player chose.
sed -i -E 's/^x = .*/x = 3000/; s/^y = .*/y = -2000/; s/^width = .*/width = 1000/; s/^height = .*/height = 750/' \
  "$scratch/config/vyrex/vyrex.ini"
start
read -r x y w h <<<"$(settled "$window")"
(( x >= 0 && y >= 0 && x + w <= 1600 && y + h <= 1200 && w == 1000 && h == 750 )) ||
  fail "a window remembered off the screen opens at $x $y $w $h"
finish
grep -qx 'x = 3000' "$scratch/config/vyrex/vyrex.ini" || fail "the place the player chose is not kept in the file"

all_passed "window under Xvfb ($manager)"
