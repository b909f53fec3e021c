#!/usr/bin/env bash
# The README's own install into a $HOME/.local, as a player lives with it: installed, played (a
# script and the level edited, a shipped file deleted, a script saved), installed again and
# removed by its manifest, with the README's own command lines. Not one file of the player's may
# change, and a deleted file stays deleted until the game, installed and started again, copies
# the shipped one back. Arguments: the build folder, the source folder.
set -euo pipefail
build=$(realpath "$1") source=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/../support/checks.sh"

# The README's lines, run as it gives them from a folder whose build is this build.
readme_line() {
  grep -m1 -E "^    $1" "$source/README.md" | sed 's/^    //' ||
    { echo "FAILED: README.md has no line matching '$1'" >&2; exit 1; }
}
install_line=$(readme_line 'cmake --install build --prefix ~/.local$')
uninstall_line=$(readme_line 'xargs .*build/install_manifest.txt$')
home=$scratch/home
mkdir -p "$home" "$scratch/work"
ln -s "$build" "$scratch/work/build"
as_player() {
  (cd "$scratch/work" && env -u VYREX_HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" "$@")
}
readme() { as_player bash -c "$1" >"$scratch/log" 2>&1 || { cat "$scratch/log"; fail "'$1' failed"; }; }

shipped=$home/.local/share/games/vyrex
played=$home/.local/share/vyrex
play_to_welcome() {
  as_player env SDL_VIDEODRIVER=offscreen "$source/tools/run-to-welcome" "$home/.local/bin/vyrex" \
    2>"$scratch/errors" || fail "the game ends with status $?: $(cat "$scratch/errors")"
}
# Every file and folder of the play folder, with the checksum of each file.
snapshot() {
  (cd "$played" && find . -type f -exec sha256sum {} + | sort -k2 && find . ! -type f | sort)
}

readme "$install_line"
for f in "$source"/data/*; do
  check "the data's $(basename "$f") is installed in share/games/vyrex" cmp -s "$f" "$shipped/$(basename "$f")"
done
play_to_welcome
check "the first start fills ~/.local/share/vyrex" cmp -s "$shipped/level.3dl" "$played/level.3dl"

# What a player does there: the fly-past and the level changed, a shipped script deleted, and a
# script of their own saved from the console.
echo 'print "my own fly-past"' >>"$played/flypast.txt"
sed -i '1s/15, 0$/14, 0/' "$played/level.3dl"
check "the level was edited" test "$(cmp -s "$shipped/level.3dl" "$played/level.3dl"; echo $?)" = 1
rm "$played/tour.txt"
cat >"$scratch/save.vxs" <<'EOF'
frames 1
down 29
frames 1
up 29
frames 10
type printstart
key enter
frames 15
type print "mine"
key enter
frames 20
type printend
key enter
frames 15
type save mine
key enter
frames 15
EOF
(cd "$played" && env -u VYREX_HOME HOME="$home" "$home/.local/bin/vyrex-headless" "$scratch/save.vxs") ||
  fail "the console's save ended with status $?"
check "the console saved mine.txt" grep -q 'print "mine"' "$played/mine.txt"
check "the installed vyrex-check passes the saved script" "$home/.local/bin/vyrex-check" "$played/mine.txt"
snapshot >"$scratch/played"

readme "$install_line"
snapshot >"$scratch/reinstalled"
check "installing again leaves every file of the player's as it was" diff "$scratch/played" "$scratch/reinstalled"

cp "$build/install_manifest.txt" "$scratch/manifest"
readme "$uninstall_line"
snapshot >"$scratch/removed"
check "removing the install leaves every file of the player's as it was" diff "$scratch/played" "$scratch/removed"
check "the deleted tour stays deleted" test ! -e "$played/tour.txt"
while IFS= read -r f; do
  check "removing the install removes $f" test ! -e "$f"
done <"$scratch/manifest"

# Installed and started again, the game gives the deleted file back and keeps the rest.
readme "$install_line"
play_to_welcome
check "the deleted tour is the shipped one again" cmp -s "$shipped/tour.txt" "$played/tour.txt"
snapshot | grep -v ' ./tour.txt$' | grep -v '^./tour.txt$' >"$scratch/again"
check "the player's files are still theirs after the next start" diff "$scratch/played" "$scratch/again"
readme "$uninstall_line"

all_passed "the README's install"
