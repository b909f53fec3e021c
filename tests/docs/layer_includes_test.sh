#!/usr/bin/env bash
# Every file under src/ includes only what docs/hacking.md's layer table lets its folder include:
# a project header of its own folder or of a folder its row names ("each other" names the row's
# own folders, "everything" all of them), SDL only where the row names SDL, Xlib where it names
# Xlib, emscripten only in the folder its row says. Each folder under src/ has its row.
set -euo pipefail
top=$1
cd "$top"

# The folders a table cell names in backticks, without their trailing slash.
ticked() { { grep -o '`[^`]*/`' <<<"$1" || true; } | tr -d '`' | sed 's|/$||' | xargs; }

declare -A allowed system
folders=()
while IFS='|' read -r _ cell_folders cell_allowed _; do
  row=$(ticked "$cell_folders")
  names=$(ticked "$cell_allowed")
  [[ $cell_allowed == *"each other"* ]] && names="$names $row"
  [[ $(xargs <<<"$cell_allowed") == everything ]] && names="*"
  libraries=""
  [[ $cell_allowed == *SDL* || $names == "*" ]] && libraries+=" SDL"
  [[ $cell_allowed == *Xlib* || $names == "*" ]] && libraries+=" X11"
  for folder in $row; do
    folders+=("$folder")
    allowed[$folder]="$folder $names"
    system[$folder]="$libraries"
    [ "$names" = "*" ] && system[$folder]+=" emscripten"
  done
  # "emscripten only in `FOLDER/`": that folder alone, inside the row's own.
  only=$(grep -o 'emscripten only in `[^`]*/`' <<<"$cell_allowed" | sed 's/.*`\(.*\)\/`/\1/' || true)
  [ -n "$only" ] && system[emscripten:$only]=1
done < <(awk '/^\| folder \| may include \|$/ { table = 1; next } table && /^\|---/ { next }
              table && /^\|/ { print; next } table { exit }' docs/hacking.md)
[ ${#folders[@]} -gt 0 ] || { echo "docs/hacking.md has no table headed | folder | may include |"; exit 1; }

# The row a path under src/ belongs to: the longest folder of the table it lies in.
row_of() {
  local path=$1 best="" folder
  for folder in "${folders[@]}"; do
    if [[ $path == "$folder"/* && ${#folder} -gt ${#best} ]]; then best=$folder; fi
  done
  echo "$best"
}

status=0
complain() { echo "$1"; status=1; }
while IFS= read -r folder; do
  [ -n "$(row_of "$folder/x")" ] || complain "src/$folder/ has no row in docs/hacking.md's layer table"
done < <(cd src && find . \( -name '*.h' -o -name '*.cpp' \) -printf '%h\n' | sed 's|^\./||' | sort -u)

while IFS= read -r file; do
  own=$(row_of "$file")
  [ -n "$own" ] || continue
  while IFS= read -r header; do
    target=$(row_of "$header")
    if [ -z "$target" ]; then
      complain "src/$file includes $header, which is in no folder of the layer table"
    elif [[ " ${allowed[$own]} " != *" $target "* && ${allowed[$own]} != *"*"* ]]; then
      complain "src/$file includes $header: $own/ may not include $target/"
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\/[^"]*\)".*/\1/p' "src/$file")
  while IFS= read -r library; do
    case "$library" in
      SDL*) [[ ${system[$own]} == *SDL* ]] || complain "src/$file includes <$library>: only rows naming SDL may" ;;
      X11/*) [[ ${system[$own]} == *X11* ]] || complain "src/$file includes <$library>: only rows naming Xlib may" ;;
      emscripten*)
        folder=$(dirname "$file")
        [[ -n ${system[emscripten:$folder]:-} || ${system[$own]} == *emscripten* ]] ||
          complain "src/$file includes <$library>: emscripten is for its one folder alone" ;;
    esac
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<\(SDL[^>]*\|X11\/[^>]*\|emscripten[^>]*\)>.*/\1/p' \
             "src/$file")
done < <(cd src && find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)

[ "$status" -eq 0 ] && echo "every folder under src/ includes only what docs/hacking.md's layer table allows"
exit $status
