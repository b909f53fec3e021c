#!/usr/bin/env bash
# docs/hacking.md's table names every header under src/ and no header that is gone, and each
# header it says is implemented by a same-named .cpp has one.
set -euo pipefail
top=$1
cd "$top"
in_tree=$(cd src && find . -name '*.h' | sed 's|^\./||' | sort)
in_guide=$(grep -o '^| `[^`]*\.h` |' docs/hacking.md | sed 's/^| `//; s/` |$//' | sort)
if [ "$in_tree" != "$in_guide" ]; then
  echo "docs/hacking.md's header table and src/ differ (< only in src/, > only in the guide):"
  diff <(echo "$in_tree") <(echo "$in_guide") | grep '^[<>]'
  exit 1
fi
status=0
while IFS= read -r row; do
  header=$(echo "$row" | sed 's/^| `\([^`]*\)` .*/\1/')
  implemented=$(echo "$row" | awk -F'|' '{ print $3 }')
  case "$implemented" in
    *"types and constants only"*|*generated*) ;;
    *) [ -f "src/${header%.h}.cpp" ] || { echo "$header: the guide names a .cpp that is not there"; status=1; } ;;
  esac
done < <(grep '^| `[^`]*\.h` |' docs/hacking.md)
exit $status
