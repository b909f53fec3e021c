# The window program's message box under a test's X server, sourced: "box [OTHER]" finds it,
# "answer ID" answers it as a player does.
# The first window named just so, other than the one given (decimal, as xdotool names it): its
# id; fails after five seconds. SDL's box has its name only as UTF-8, which xdotool's search
# does not match whole.
box() {
  local other=${1:-0} w
  for _ in $(seq 100); do
    for w in $(xwininfo -root -children 2>/dev/null | awk '/ "Vyrex Flight 3d": / { print $1 }'); do
      [ "$((w))" != "$other" ] && { echo "$((w))"; return 0; }
    done
    sleep 0.05
  done
  return 1
}
# Answers the box as a player does, the pointer over it and Enter, until it goes (a box still
# being drawn takes no key). The focus is given too: the game's window took it, and with no
# window manager it went nowhere when that window went.
answer() {
  for _ in $(seq 10); do
    xdotool mousemove --window "$1" 20 20 windowfocus "$1" key Return 2>/dev/null || return 0
    for _ in $(seq 10); do
      xwininfo -id "$1" >/dev/null 2>&1 || return 0
      sleep 0.05
    done
  done
}
