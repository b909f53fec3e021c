#!/usr/bin/env bash
# The settings file as a player meets it, through the window program started and closed at its
# welcome: written on the first start with the options given, left alone when nothing changed,
# a broken one named in one line and kept until a setting changes, an unwritable one reported.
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
     SDL_VIDEODRIVER=offscreen "$source/tools/run-to-welcome" "$program" "$@" 2>"$scratch/errors")
}
setting() { awk -F ' = ' -v name="$1" '$1 == name { print $2 }' "$ini"; }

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

printf '[window]\nfps = fast\n' >"$ini"
cp "$ini" "$scratch/kept"
play || fail "the start with a broken file ends with status $?"
check "a broken file is named in one line" test "$(wc -l <"$scratch/errors")" = 1
check "the line says where and what" grep -qF "vyrex: $ini: line 2: fps must be a whole number from 1 to 1000; the defaults are used" "$scratch/errors"
check "a broken file is kept while nothing changes" cmp -s "$ini" "$scratch/kept"
play --fps 30 || fail "the start that mends the file ends with status $?"
check "a changed setting replaces the broken file" test "$(setting fps)" = 30
play || true
check "the mended file reads without a word" test ! -s "$scratch/errors"

rm -rf "$config" && echo "a file where the folder should be" >"$config"
status=0
play --fps 50 || status=$?
check "an unwritable settings folder does not fail the game (status $status)" test "$status" = 0
check "an unwritable settings folder is named in one line" \
  sh -c "test \$(wc -l <'$scratch/errors') = 1 && grep -q '^vyrex: settings not saved: Cannot write ' '$scratch/errors'"

all_passed "settings file"
