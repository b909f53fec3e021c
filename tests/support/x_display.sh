# A private X server for the window tests, sourced: it makes the scratch folder and ends what the
# test started when it exits, the last started first so a game goes before its display.
# "start_x_display WxH" starts Xvfb and exports its DISPLAY (or skips the test without Xvfb);
# add each started process to pids. "start_game_window ARGS..." starts $program as a player would
# in that display and waits for its window.
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
scratch=$(mktemp -d)
pids=()
end_started() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; wait "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap end_started EXIT

start_x_display() {
  need_programs Xvfb xprop
  # -noreset: with no window manager the game is often the last client, and a server resetting
  # as one game ends must not turn the next one away.
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  [ -s "$scratch/display" ] || { echo "FAILED: Xvfb gave no display: $(cat "$scratch/xvfb.log")"; exit 1; }
  export DISPLAY=":$(cat "$scratch/display")"
  # The tests start only once the server lets a client in.
  for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "FAILED: Xvfb on $DISPLAY lets no client in: $(cat "$scratch/xvfb.log")"
  exit 1
}

# $program with ARGS in the private display, its home, play and settings folders in the scratch
# folder; $game is its process, $window its window once shown (a failure and the end otherwise).
start_game_window() {
  mkdir -p "$scratch/home"
  (cd "$scratch" && exec env HOME="$scratch/home" VYREX_HOME="$scratch/play" XDG_CONFIG_HOME="$scratch/config" \
     SDL_VIDEODRIVER=x11 "$program" "$@" >>"$scratch/out" 2>>"$scratch/errors") &
  game=$!
  pids+=($game)
  window=
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name "^Vyrex Flight 3d" 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.05
  done
  [ -n "$window" ] || { fail "no window of the game appeared: $(cat "$scratch/errors")"; exit 1; }
  xdotool mousemove --window "$window" 20 20
}
