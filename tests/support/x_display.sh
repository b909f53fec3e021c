# A private X server for the window tests, sourced: "start_x_display WxH" starts Xvfb, exports its
# DISPLAY and notes its process in pids, which the caller's cleanup ends last to first.
# The caller sets scratch (a folder of its own) and pids=() before it calls.
start_x_display() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$scratch/display" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  [ -s "$scratch/display" ] || { echo "FAILED: Xvfb gave no display"; exit 1; }
  export DISPLAY=":$(cat "$scratch/display")"
}

# Ends what pids holds, the last started first, so a game goes before its display.
end_started() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; wait "${pids[i]}" 2>/dev/null || true; done
}
