#!/usr/bin/env bash
# Regression flights: each flight here replayed by vyrex-headless in a fresh copy of the data,
# and every file it writes (dumps, shots, GIFs) and its fault report held to the hashes in
# expected.sha256. Any change that alters the game's behaviour changes a hash and fails.
# Usage: replay_flights.sh HEADLESS DATA [--update]   (--update writes the hashes anew: only for
# a change of behaviour meant and noted in docs/quirks.md)
set -euo pipefail
headless=$1 data=$2 update=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fly() {  # NAME SCRIPT...: the scripts run one after another in one game
    local name=$1; shift
    mkdir "$work/$name"
    cp "$data"/* "$work/$name/"
    (cd "$work/$name" && cat "$@" | timeout 120 "$headless" --faults - > run.out 2> faults.txt) \
        || { echo "FAILED: the $name flight ended with status $?"; cat "$work/$name/faults.txt"; exit 1; }
    # What the flight wrote, beside the data it was given.
    for f in "$data"/*; do rm "$work/$name/$(basename "$f")"; done
}
fly timedemo "$data/timedemo.vxs" "$here/timedemo_end.vxs"
fly console_session "$here/console_session.vxs"
fly pad_flight "$here/pad_flight.vxs"
cd "$work"
if [ "$update" = --update ]; then
    find . -type f | sort | xargs sha256sum > "$here/expected.sha256"
    echo "wrote $here/expected.sha256"
    exit 0
fi
find . -type f | sort | sed 's|^\./||' > found.txt
sed 's/^[0-9a-f]*  //; s|^\./||' "$here/expected.sha256" | grep -v '^found.txt$' > expected.txt || true
if ! diff -u expected.txt <(grep -v '^found.txt$' found.txt); then
    echo "FAILED: the flights wrote other files than before (- expected, + written)"
    exit 1
fi
if ! sha256sum --quiet -c "$here/expected.sha256"; then
    echo "FAILED: a flight's output changed: the game's behaviour moved (see above for which file)"
    exit 1
fi
echo "every flight wrote what it wrote before"
