#!/usr/bin/env bash
# An install under a prefix chosen only at install time and a strict umask, played as a new player
# would: the play folder made and filled, the game started, the copy moved, a changed file kept,
# the shipped data refused as a play folder, data missing.
# Arguments: the build folder, the source folder, the version, the AppStream component id.
set -euo pipefail
build=$1 source=$2 version=$3 component=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/../support/checks.sh"
need_programs appstreamcli man

prefix=$scratch/prefix
# Installed under the strictest umask, every folder made and file put is open to all the same.
(umask 077 && cmake --install "$build" --prefix "$prefix" >/dev/null)
check "under umask 077 the install makes every folder 0755 and every file 0644 or 0755" \
  test -z "$(find "$prefix" \( -type d ! -perm 755 \) -o \( -type f ! -perm 644 ! -perm 755 \))"

# Everything in its place under the prefix.
for f in bin/vyrex bin/vyrex-headless bin/vyrex-check share/applications/vyrex.desktop \
         share/metainfo/$component.metainfo.xml share/man/man6/vyrex.6.gz share/man/man6/vyrex-headless.6.gz \
         share/man/man6/vyrex-check.6.gz share/doc/vyrex/copyright share/doc/vyrex/changelog.gz \
         share/doc/vyrex/README.md.gz share/doc/vyrex/console.md.gz share/doc/vyrex/levels.md.gz \
         share/doc/vyrex/quirks.md.gz share/icons/hicolor/scalable/apps/vyrex.svg; do
  check "installed $f" test -f "$prefix/$f"
done
for size in 16 32 48 64 128 256 512; do
  check "installed the ${size}px icon" test -f "$prefix/share/icons/hicolor/${size}x${size}/apps/vyrex.png"
done
for f in "$source"/data/*; do
  check "installed data $(basename "$f")" cmp -s "$f" "$prefix/share/games/vyrex/$(basename "$f")"
done
for doc in README.md docs/console.md docs/levels.md docs/quirks.md; do
  check "installed $doc as written" cmp -s "$source/$doc" <(gzip -dc "$prefix/share/doc/vyrex/$(basename "$doc").gz")
done
# The desktop entry, metadata and icons as a software centre sees them together.
check "appstreamcli validate-tree passes" appstreamcli validate-tree --no-net "$prefix"
check "vyrex --version prints $version" test "$("$prefix/bin/vyrex" --version)" = "vyrex $version"
check "the installed manual page reads" \
  sh -c "MANWIDTH=80 man -l '$prefix/share/man/man6/vyrex.6.gz' | grep -q 'vyrex  *- fly'"
# The installed checker passes the installed data: no error, whatever folder it is run from.
check "the installed vyrex-check finds no error in the shipped data" \
  sh -c "cd / && '$prefix/bin/vyrex-check' '$prefix'/share/games/vyrex/*.3dl '$prefix'/share/games/vyrex/*.pal \
         '$prefix'/share/games/vyrex/*.txt > /dev/null"
# A lone level file is drawn with the installed palette and ship, as in a build folder.
mkdir -p "$scratch/lone"
printf '0, 85, -100, 0, 85, -700, 10, 0\n0.2\n' > "$scratch/lone/gate.3dl"
check "the installed vyrex-check draws a lone level with the shipped palette and ship" \
  sh -c "cd '$scratch/lone' && '$prefix/bin/vyrex-check' --picture gate.png gate.3dl && test -s gate.png"

# Runs the installed game from an empty folder with the given environment until its welcome.
play() {
  local start=$scratch/start
  rm -rf "$start" && mkdir -p "$start"
  (cd "$start" && env -u VYREX_HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME SDL_VIDEODRIVER=offscreen "$@" \
     "$source/tools/run-to-welcome" "$program" 2>"$scratch/errors")
  local status=$?
  check "the start folder stays empty" test -z "$(ls -A "$start")"
  return $status
}
# Every shipped file is in the folder, byte for byte, and start-up made its picture there.
holds_the_data() {
  local folder=$1 f
  for f in "$prefix"/share/games/vyrex/*; do cmp -s "$f" "$folder/$(basename "$f")" || return 1; done
  test -f "$folder/console.bmp"
}

program=$prefix/bin/vyrex
mkdir -p "$scratch/home" "$scratch/xdg"
play HOME="$scratch/home" XDG_DATA_HOME="$scratch/xdg" XDG_CONFIG_HOME="$scratch/config" ||
  fail "the first start ends with status $?: $(cat "$scratch/errors")"
check "the first start fills \$XDG_DATA_HOME/vyrex" holds_the_data "$scratch/xdg/vyrex"
check "the first start keeps its settings in \$XDG_CONFIG_HOME/vyrex" test -f "$scratch/config/vyrex/vyrex.ini"
check "the first start leaves HOME alone" test -z "$(ls -A "$scratch/home")"

# Moved after install, and without XDG_DATA_HOME: the default folder under HOME.
mv "$prefix" "$scratch/moved"
prefix=$scratch/moved program=$prefix/bin/vyrex
play HOME="$scratch/home" || fail "the moved copy ends with status $?: $(cat "$scratch/errors")"
played=$scratch/home/.local/share/vyrex
check "the moved copy fills ~/.local/share/vyrex" holds_the_data "$played"

# A file the player changed is kept; a file the player deleted comes back.
echo "the player's tour" >"$played/tour.txt"
rm "$played/pal256.pal"
play HOME="$scratch/home" || fail "the third start ends with status $?: $(cat "$scratch/errors")"
check "the player's tour is kept" test "$(cat "$played/tour.txt")" = "the player's tour"
check "the deleted palette is copied again" cmp -s "$prefix/share/games/vyrex/pal256.pal" "$played/pal256.pal"

# The shipped data is never played in: chosen as the play folder it is refused, and left alone.
status=0
play HOME="$scratch/home" VYREX_HOME="$prefix/share/games/vyrex" || status=$?
check "a play folder in the shipped data ends the start with status 1 (got $status)" test "$status" = 1
refusal="will not play in $prefix/share/games/vyrex: it is the folder the game's data is installed in"
check "a play folder in the shipped data is refused with the reason" grep -qF "$refusal" "$scratch/errors"
for f in "$source"/data/*; do
  check "the shipped $(basename "$f") is left as installed" cmp -s "$f" "$prefix/share/games/vyrex/$(basename "$f")"
done
check "nothing is added to the shipped data" \
  test "$(ls -A "$prefix/share/games/vyrex" | wc -l)" = "$(ls -A "$source/data" | wc -l)"

# Without its data the game says where it looked and ends before the welcome.
mv "$prefix/share/games/vyrex" "$prefix/share/games/vyrex-away"
mkdir "$scratch/fresh-home"
status=0
play HOME="$scratch/fresh-home" || status=$?
check "without data the game ends with status 1 (got $status)" test "$status" = 1
check "without data the game names the folder it looked in" grep -qxF "  $prefix/share/games/vyrex" "$scratch/errors"
check "without data nothing is made in HOME" test -z "$(ls -A "$scratch/fresh-home")"

all_passed "installed game"
