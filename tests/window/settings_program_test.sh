#!/usr/bin/env bash
# The settings file as a player meets it, through the window program started and closed at its
# welcome: written on the first start with the options given, left alone when nothing changed, a
# line with a mistake named and left out while the rest holds, the player's copy kept beside a
# file written over, sizes held to what the display holds, and an unwritable one reported.
# Arguments: the vyrex program, the source folder.
set -euo pipefail
program=$1 source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/../support/checks.sh"

config=$scratch/config
ini=$config/vyrex/vyrex.ini
# Starts the game with the given options until its welcome; its standard error in $scratch/errors.
play() {
  (cd "$scratch" && env -u XDG_DATA_HOME HOME="$scratch/home" VYREX_HOME="$scratch/play" XDG_CONFIG_HOME="$config" \
     SDL_VIDEODRIVER=offscreen timeout 60 "$source/tools/run-to-welcome" "$program" "$@" 2>"$scratch/errors")
}
setting() { awk -F ' = ' -v name="$1" '$1 == name { print $2 }' "$ini"; }
said() { grep -qxF -- "$1" "$scratch/errors"; }
lines_said() { wc -l <"$scratch/errors"; }

play --window 1000x750 --scaling integer --fps 75 --no-vsync || fail "the first start ends with status $?: $(cat "$scratch/errors")"
check "the first start writes the settings" test -f "$ini"
check "the window's size is remembered" test "$(setting width)x$(setting height)" = 1000x750
check "the scaling is remembered" test "$(setting scaling)" = integer
check "the frame rate is remembered" test "$(setting fps)" = 75
check "vsync off is remembered" test "$(setting vsync)" = false
check "the first start says nothing" test ! -s "$scratch/errors"

echo "# the player's note" >>"$ini"
cp "$ini" "$scratch/kept"
play || fail "the second start ends with status $?"
check "a start that changes nothing leaves the file as it was" cmp -s "$ini" "$scratch/kept"

printf '[window]\nfps = fast\nscaling = nearest\n; my note\n[keys]\nthrust = q\nthurst = W\n' >"$ini"
cp "$ini" "$scratch/kept"
play || fail "the start with a mistake in the file ends with status $?"
check "each line left out is named in a line of its own" test "$(lines_said)" = 2
check "the line says where and what" \
  said "vyrex: $ini: line 2: fps must be a whole number from 1 to 1000; the line is left out"
check "an unknown name is named too" said "vyrex: $ini: line 7: no setting 'thurst' in [keys]; the line is left out"
check "a file refused in part is kept while nothing changes" cmp -s "$ini" "$scratch/kept"
check "no copy is made while nothing is written" test ! -e "$ini.refused"

play --fps 30 || fail "the start that changes a setting ends with status $?"
check "the player's copy is kept beside the file written over" cmp -s "$ini.refused" "$scratch/kept"
check "the copy is named" said "vyrex: the settings are saved in $ini; the file as it was is kept as $ini.refused"
check "the changed setting is written" test "$(setting fps)" = 30
check "the lines that held are kept as the player wrote them" \
  sh -c "grep -qx 'scaling = nearest' '$ini' && grep -qx 'thrust = q' '$ini'"
check "comments and unknown names are kept" sh -c "grep -qx '; my note' '$ini' && grep -qx 'thurst = W' '$ini'"
play || true
check "written back, only the unknown name is still named" test "$(lines_said)" = 1

mkdir -p "$scratch/folder.ini"
play --config "$scratch/folder.ini" --fps 40 || fail "the start with a folder for a settings file ends with status $?"
check "a file that cannot be read is named" \
  grep -qxF "vyrex: $scratch/folder.ini: a folder, not a file; the defaults are used" "$scratch/errors"
check "what cannot be read is moved aside whole before a new file is written" \
  sh -c "test -d '$scratch/folder.ini.refused' && grep -qx 'fps = 40' '$scratch/folder.ini'"

play --window 16384x16384 || fail "the start with a window larger than the display ends with status $?"
check "a window larger than the display says what the display holds" \
  said "vyrex: --window 16384x16384 does not fit display 0, which holds at most 1024x768: the window opens at 1024x768"
check "the size remembered is the one the display holds" test "$(setting width)x$(setting height)" = 1024x768

status=0
play --fps 30.5 || status=$?
check "a frame rate that is no whole number is a usage error (status $status)" test "$status" = 2
check "it says it wants a whole number" said "vyrex: --fps: '30.5' is not a whole number from 1 to 1000"

rm -rf "$config" && echo "a file where the folder should be" >"$config"
status=0
play --fps 50 || status=$?
check "an unwritable settings folder does not fail the game (status $status)" test "$status" = 0
check "an unwritable settings folder is named in one line" \
  sh -c "test \$(wc -l <'$scratch/errors') = 1 && grep -q '^vyrex: settings not saved: Cannot write ' '$scratch/errors'"

all_passed "settings file"
