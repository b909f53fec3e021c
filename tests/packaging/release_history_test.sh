#!/usr/bin/env bash
# The package's change log and the AppStream releases, both made from the one history of
# releases: the build's agree with packaging/releases.txt, a longer history comes out whole in
# both (two releases, notes with the characters CMake lists and XML treat apart, a note to wrap),
# and a history out of order or of another form stops the configure at its line.
# Arguments: the build folder's packaging output, the source folder, the AppStream metainfo built.
set -euo pipefail
out=$1 source=$2 metainfo=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/../support/checks.sh"
need_programs appstreamcli dpkg-parsechangelog
releases=$source/packaging/releases.cmake

# "VERSION DATE" of each release, newest first, as each file holds them.
history_releases() { grep -E '^[0-9]+(\.[0-9]+)+ ' "$1"; }
# dpkg's own reading of the change log, which must find nothing to warn of (a wrong weekday is one).
changelog_releases() {
  dpkg-parsechangelog -l "$1" --all --format rfc822 2>"$scratch/dpkg-said" |
    awk '/^Version: /{ v = $2 } /^Timestamp: /{ print v, $2 }' |
    while read -r version stamp; do echo "$version $(date -ud "@$stamp" +%F)"; done
  [ ! -s "$scratch/dpkg-said" ] || echo "dpkg-parsechangelog: $(cat "$scratch/dpkg-said")"
}
metainfo_releases() { grep -oE '<release version="[^"]*" date="[^"]*"' "$1" | sed -E 's/.*="(.*)" date="(.*)"/\1 \2/'; }
# The words of every note, one note a line, as each file holds them.
history_notes() { awk '/^\* /{ if (n) print n; n = substr($0, 3); next } /^  /{ sub(/^ +/, ""); n = n " " $0 }
                       /^$/{ if (n) print n; n = "" } END { if (n) print n }' "$1"; }
changelog_notes() { awk '/^  \* /{ if (n) print n; n = substr($0, 5); next } /^    /{ sub(/^ +/, ""); n = n " " $0 }
                         /^$/{ if (n) print n; n = "" } END { if (n) print n }' "$1"; }
metainfo_notes() { grep -oE '<li>.*</li>' "$1" | sed -E 's|</?li>||g; s/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g'; }

gzip -dc "$out/changelog.gz" >"$scratch/built-changelog"
history_releases "$source/packaging/releases.txt" >"$scratch/history"
changelog_releases "$scratch/built-changelog" >"$scratch/changelog"
metainfo_releases "$metainfo" >"$scratch/metainfo"
check "the built change log has the history's releases" diff "$scratch/history" "$scratch/changelog"
check "the built metadata has the history's releases" diff "$scratch/history" "$scratch/metainfo"

# Writes the change log and metadata of a history given on standard input into $scratch/made.
make_from() {
  cat >"$scratch/history.txt"
  rm -rf "$scratch/made" && mkdir "$scratch/made"
  cmake -DHISTORY="$scratch/history.txt" -DMAINTAINER="A Maintainer <a@example.org>" \
    -DCHANGELOG="$scratch/made/changelog" -DMETAINFO_IN="$source/packaging/vyrex.metainfo.xml.in" \
    -DMETAINFO_OUT="$scratch/made/metainfo.xml" -DVYREX_APPSTREAM_ID=org.example.vyrex \
    -DVYREX_HOMEPAGE=https://example.org -P "$releases" >"$scratch/made/said" 2>&1
}

make_from <<'EOF' || fail "a well-formed history was refused: $(cat "$scratch/made/said")"
# A comment.
1.10.0 2027-03-01
* Notes keep their semicolons; [square brackets, unclosed and closed], & ampersands and <b>tags</b>.
* A long note to wrap: the change log's lines stay within eighty columns however long the words
  of a note run on, and the words come back in their order.

1.9.2 2026-12-24
* The one before.
EOF
check "a longer history's change log reads as two releases" \
  test "$(changelog_releases "$scratch/made/changelog" | tr '\n' ' ')" = "1.10.0 2027-03-01 1.9.2 2026-12-24 "
check "a longer history's metadata has both releases" \
  test "$(metainfo_releases "$scratch/made/metainfo.xml" | tr '\n' ' ')" = "1.10.0 2027-03-01 1.9.2 2026-12-24 "
history_notes "$scratch/history.txt" >"$scratch/notes"
check "the change log's notes are the history's, word for word" \
  diff "$scratch/notes" <(changelog_notes "$scratch/made/changelog")
check "the metadata's notes are the history's, word for word" \
  diff "$scratch/notes" <(metainfo_notes "$scratch/made/metainfo.xml")
check "no line of the change log is past 80 columns" test -z "$(awk 'length > 80' "$scratch/made/changelog")"
check "a longer history's metadata passes its validator" \
  sh -c "appstreamcli validate --no-net '$scratch/made/metainfo.xml' >'$scratch/validate' 2>&1"

# Each refused history: the line it is refused at, and what is said.
while IFS='|' read -r line said history; do
  if printf '%b' "$history" | make_from; then
    fail "a history was taken that should be refused: $history"
  else
    check "a history is refused at line $line with '$said' (said: $(cat "$scratch/made/said"))" \
      grep -qF "history.txt:$line: $said" <(tr -s ' \n' ' ' <"$scratch/made/said")
  fi
done <<'EOF'
4|release 1.0.0 is not below 1.0.0, the release above it|1.0.0 2026-12-24\n* a\n\n1.0.0 2026-12-01\n* b\n
4|release 1.1 is not below 1.0.2, the release above it|1.0.2 2026-12-24\n* a\n\n1.1 2026-12-01\n* b\n
4|release 0.9 is dated after 1.0, the release above it|1.0 2026-12-24\n* a\n\n0.9 2026-12-25\n* b\n
2|release 1.0 needs its notes|1.0 2026-12-24\n\n* a\n
3|a release begins after a blank line|1.0 2026-12-24\n* a\n0.9 2026-12-01\n* b\n
1|neither a release|1.0 2026-13-24\n* a\n
1|neither a release|v1.0 2026-12-24\n* a\n
3|neither a release|1.0 2026-12-24\n* a\n continued by one blank\n
EOF
if printf '# nothing yet\n' | make_from; then
  fail "a history without a release was taken"
else
  check "a history without a release is refused" grep -qF "holds no release" "$scratch/made/said"
fi

all_passed "the history of releases"
