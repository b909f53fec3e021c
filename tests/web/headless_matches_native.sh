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

run() {  # run SIDE NAME SCRIPT [DATA]: one run in a folder of its own
    local side=$1 name=$2 script=$3 folder="$work/$1/$2"
    mkdir -p "$folder"
    if [ "${4:-}" != "no-data" ]; then cp "$data"/*.3dl "$data"/*.pal "$data"/*.txt "$data"/*.dat "$folder/"; fi
    local status=0
    if [ "$side" = native ]; then
        (cd "$folder" && "$native" "$script" >"../$name.out" 2>"../$name.err") || status=$?
    else
        (cd "$folder" && node --no-experimental-fetch "$wasm" "$script" >"../$name.out" 2>"../$name.err") || status=$?
    fi
    echo "$status" >"$work/$side/$name.status"
}

for side in native wasm; do
    run "$side" timedemo "$work/timedemo.vxs"
    run "$side" sorted "$fixtures/sorted_flight.vxs"
    run "$side" malformed "$work/malformed.vxs"
    run "$side" no-data "$work/no-data.vxs" no-data
done

# The runs must have done what they are for, or equal folders would prove nothing.
expect() { [ "$(cat "$work/native/$1.status")" = "$2" ] || { echo "native $1 ended with status $(cat "$work/native/$1.status"), not $2"; exit 1; }; }
expect timedemo 0
expect sorted 0
expect malformed 2
expect no-data 1
grep -q '"frame":1960,' "$work/native/timedemo/timedemo.json" || { echo "the timedemo dump is not at frame 1960"; exit 1; }
[ -s "$work/native/sorted/sorted-dive.bmp" ] || { echo "the sorted flight wrote no shots"; exit 1; }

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

if ! diff -r "$work/native" "$work/wasm"; then
    echo "the WebAssembly vyrex-headless differs from the native one"
    exit 1
fi
echo "same statuses, messages and $(find "$work/native" -type f | wc -l) files, byte for byte"
