# A private X server for the window tests, sourced: it makes the scratch folder and ends what the
# test started when it exits, the last started first so a game goes before its display.
# "start_x_display WxH" starts Xvfb and exports its DISPLAY; add each started process to pids.
scratch=$(mktemp -d)
pids=()
end_started() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; wait "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap end_started EXIT

start_x_display() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$scratch/display" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  [ -s "$scratch/display" ] || { echo "FAILED: Xvfb gave no display"; exit 1; }
  export DISPLAY=":$(cat "$scratch/display")"
}
