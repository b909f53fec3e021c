#!/usr/bin/env bash
# Runs the native and the WebAssembly vyrex-headless on the same scripts in copies of the same
# data, and fails unless both end with the same status, say the same and write the same bytes.
set -euo pipefail
source "$(dirname "$0")/../support/checks.sh"
need_programs node
native=$1 wasm=$2 data=$3 fixtures=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The timedemo flown to its end and dumped there; a depth-sorted flight with shots; a script
# that breaks off at a bad line; a start-up without its data files.
{ cat "$data/timedemo.vxs"; echo "dump timedemo.json"; echo "shot timedemo.bmp"; } >"$work/timedemo.vxs"
printf 'frames 2\ntype dx! = 1 / 3\nkey enter\nframes 4\nbogus 1\nframes 9\n' >"$work/malformed.vxs"
printf 'frames 1\ndump never.json\n' >"$work/no-data.vxs"
# A play folder unpacked from a shared archive: the console's names through links out and in, a
# FIFO, /dev/zero behind a link, a folder and a dangling link; then the data files themselves.
# A line that faults stays on the console's line, so the line is rubbed out before each is typed.
console() {
    printf 'frames 1\ndown 29\nframes 1\nup 29\nframes 10\n'
    for line in "$@"; do printf 'key bksp\n%.0s' {1..30}; printf 'frames 35\ntype %s\nkey enter\nframes 40\n' "$line"; done
}
# A script loaded lands below the line typed, so the one load that reads lines comes last.
console "save l/notes" "load l/made" "open l/items.dat input" "save in/notes" "open in/items.dat input" \
    "input var1$" "open fifo.dat input" "load fifo" "save fifo" "open zero.dat input" "load zero" \
    "open folder input" "load folder" "open dangling.dat input" "load dangling" "load dangling-out" "load in/made" \
    >"$work/shared.vxs"
echo "dump shared.json" >>"$work/shared.vxs"
printf 'frames 2\ndump never.json\n' >"$work/shared-data.vxs"  # a level file that leads out, a FIFO for a palette

# plant FOLDER KIND: what a shared archive leaves in the play folder FOLDER, with outside/ beside it.
plant() {
    local folder=$1 outside="$1/../$2-outside"
    mkdir -p "$outside" "$folder/sub"
    echo "the player's own" >"$outside/secret.txt"
    if [ "$2" = shared ]; then
        printf 'an outside line\r\n' >"$outside/made.txt"; echo "from outside" >"$outside/items.dat"
        printf 'an inside line\r\n' >"$folder/sub/made.txt"; echo "from inside" >"$folder/sub/items.dat"
        ln -s ../shared-outside "$folder/l"; ln -s sub "$folder/in"; mkfifo "$folder/fifo.dat" "$folder/fifo.txt"
        ln -s /dev/zero "$folder/zero.dat"; ln -s /dev/zero "$folder/zero.txt"; mkdir "$folder/folder" "$folder/folder.txt"
        ln -s sub/missing "$folder/dangling.dat"; ln -s sub/missing "$folder/dangling.txt"
        ln -s ../shared-outside/missing "$folder/dangling-out.txt"
    elif [ "$2" = shared-level ]; then
        mv "$folder/level.3dl" "$outside/level.3dl"; ln -s ../shared-level-outside/level.3dl "$folder/level.3dl"
    else
        rm "$folder/pal256.pal"; mkfifo "$folder/pal256.pal"
    fi
}

run() {  # run SIDE NAME SCRIPT [DATA]: one run in a folder of its own
    local side=$1 name=$2 script=$3 folder="$work/$1/$2"
    mkdir -p "$folder"
    if [ "${4:-}" != "no-data" ]; then cp "$data"/*.3dl "$data"/*.pal "$data"/*.txt "$data"/*.dat "$folder/"; fi
    local options=()
    case "$name" in shared*) plant "$folder" "$name"; options=(--faults) ;; esac
    local status=0
    if [ "$side" = native ]; then
        (cd "$folder" && timeout 120 "$native" "${options[@]}" "$script" >"../$name.out" 2>"../$name.err") || status=$?
    else
        (cd "$folder" && timeout 120 node --no-experimental-fetch "$wasm" "${options[@]}" "$script" >"../$name.out" 2>"../$name.err") ||
            status=$?
    fi
    echo "$status" >"$work/$side/$name.status"
    # What was planted goes before the sides are compared: diff would follow the links and wait on the FIFOs.
    find "$folder" \( -type l -o -type p \) -delete
}

for side in native wasm; do
    run "$side" timedemo "$work/timedemo.vxs"
    run "$side" sorted "$fixtures/sorted_flight.vxs"
    run "$side" malformed "$work/malformed.vxs"
    run "$side" no-data "$work/no-data.vxs" no-data
    run "$side" shared "$work/shared.vxs"
    run "$side" shared-level "$work/shared-data.vxs"
    run "$side" shared-palette "$work/shared-data.vxs"
done

# The runs must have done what they are for, or equal folders would prove nothing.
expect() { [ "$(cat "$work/native/$1.status")" = "$2" ] || { echo "native $1 ended with status $(cat "$work/native/$1.status"), not $2"; exit 1; }; }
expect timedemo 0
expect sorted 0
expect malformed 2
expect no-data 1
grep -q '"frame":1960,' "$work/native/timedemo/timedemo.json" || { echo "the timedemo dump is not at frame 1960"; exit 1; }
[ -s "$work/native/sorted/sorted-dive.bmp" ] || { echo "the sorted flight wrote no shots"; exit 1; }
expect shared 0
expect shared-level 1
expect shared-palette 1
grep -qx "it is a FIFO, not a regular file" "$work/native/shared-palette.err" || { echo "the FIFO palette was not refused"; exit 1; }
grep -q "^fault: frame [0-9]*: Cannot write l/notes.txt: a link in the name leads outside the game's folder$" \
    "$work/native/shared.err" || { echo "the shared folder's link out was not refused: $(cat "$work/native/shared.err")"; exit 1; }
grep -q '"var1str":"from inside' "$work/native/shared/shared.json" || { echo "the link inside was not read"; exit 1; }
grep -q '"an inside line"' "$work/native/shared/shared.json" || { echo "the script behind the link inside was not loaded"; exit 1; }
for side in native wasm; do
    [ "$(ls "$work/$side/shared-outside")" = "$(printf 'items.dat\nmade.txt\nsecret.txt')" ] ||
        { echo "the $side run made files outside the play folder: $(ls "$work/$side/shared-outside")"; exit 1; }
done

# The WebAssembly build has no libpng or giflib: a PNG shot or a GIF stops its run with status 1
# and a message that says why, after the BMP shot before it, and leaves no file of its own.
printf 'frames 3\nshot before.bmp\nshot page.png\n' >"$work/png.vxs"
printf 'frames 3\ngif flight.gif\nframes 3\ngif end\n' >"$work/gif.vxs"
mkdir -p "$work/wasm-only"
for kind in png gif; do
    folder="$work/wasm-only/$kind"
    mkdir -p "$folder" && cp "$data"/*.3dl "$data"/*.pal "$folder/"
    status=0
    (cd "$folder" && node --no-experimental-fetch "$wasm" "$work/$kind.vxs" >/dev/null 2>"../$kind.err") || status=$?
    [ "$status" = 1 ] || { echo "the WebAssembly run with a $kind ended with status $status, not 1"; exit 1; }
    grep -q "WebAssembly build has no" "$work/wasm-only/$kind.err" || { echo "no reason given for the $kind: $(cat "$work/wasm-only/$kind.err")"; exit 1; }
    leftover=$(cd "$folder" && ls | grep -v -E '\.(3dl|pal)$|^console\.bmp$|^before\.bmp$' || true)
    [ -z "$leftover" ] || { echo "the refused $kind left: $leftover"; exit 1; }
done

# Without its data each names the folder it ran in, and the native one where its installed data
# lies (the WebAssembly one, run by node, has no folder of its own): the game's message before
# that line must be the same.
for side in native wasm; do
    advice="vyrex-headless: pal256.pal is not in $work/$side/no-data, the folder it runs the game in;"
    grep -qF "$advice" "$work/$side/no-data.err" || { echo "$side: no advice naming its folder"; exit 1; }
    sed -i '/^vyrex-headless: /d' "$work/$side/no-data.err"
done

if ! diff -r "$work/native" "$work/wasm"; then
    echo "the WebAssembly vyrex-headless differs from the native one"
    exit 1
fi
echo "same statuses, messages and $(find "$work/native" -type f | wc -l) files, byte for byte"
