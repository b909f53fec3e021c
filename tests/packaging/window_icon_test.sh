#!/usr/bin/env bash
# The real window under Xvfb carries the game's icon, pixel for pixel the window icon header
# (which the icon tests hold to the 64-pixel theme icon), and the class the desktop entry names.
# Arguments: the vyrex program, the window icon header.
set -euo pipefail
source "$(dirname "$0")/../support/x_display.sh"
program=$1 header=$2
need_programs Xvfb xprop xwininfo

start_x_display 1024x768

mkdir "$scratch/home"
(cd "$scratch" && HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" SDL_VIDEODRIVER=x11 exec "$program" 2>"$scratch/errors") &
pids+=($!)
window=
for _ in $(seq 200); do
  # awk reads the whole tree: leaving early would end xwininfo by SIGPIPE, and with pipefail
  # that failure would end the test without a word.
  window=$(xwininfo -root -tree 2>/dev/null | awk '/"Vyrex Flight 3d"/ && !found { print $1; found = 1 }') || true
  [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || { echo "FAILED: no window of the game appeared"; exit 1; }

# The window is mapped under its title before the game hands it the icon, so a slow build can
# be looked at in between: wait for the property rather than read it once.
for _ in $(seq 200); do
  [[ $(xprop -id "$window" -notype 32c _NET_WM_ICON 2>/dev/null) == *=* ]] && break
  sleep 0.05
done

class=$(xprop -id "$window" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "vyrex", "vyrex"' ] || { echo "FAILED: window class $class"; exit 1; }

# The property as numbers: width, height, then one ARGB cardinal a pixel.
xprop -id "$window" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr -d ' ' | tr ',' '\n' >"$scratch/shown"
sed -n '/= {/,/};/{/= {/d;p}' "$header" | grep -o '[0-9]\+' |
  awk -v side="$(grep -o 'kWindowIconSide = [0-9]*' "$header" | grep -o '[0-9]*$')" '
    BEGIN { print side; print side }
    { byte[n++] = $1 }
    END { for (i = 0; i < n; i += 4) printf "%.0f\n", byte[i + 3] * 16777216 + byte[i] * 65536 + byte[i + 1] * 256 + byte[i + 2] }
  ' >"$scratch/expected"
if ! cmp -s "$scratch/shown" "$scratch/expected"; then
  echo "FAILED: the window's icon differs from the window icon header ($(wc -l <"$scratch/shown") numbers shown)"
  exit 1
fi
echo "window icon: the window shows the game's icon"
