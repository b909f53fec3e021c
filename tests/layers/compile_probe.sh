#!/usr/bin/env bash
# Compiles one file with the real compiler against a layer's include folders and holds the result
# to what is expected: "fails" for a file whose first include reaches above the layer (and it must
# fail on that include, not on anything else), "compiles" for a file of includes the layer may make.
# Arguments: fails or compiles, the compiler, the file, the compiler's -I options as one list
# separated by semicolons, as CMake gives them.
set -uo pipefail
expected=$1 compiler=$2 source=$3
IFS=';' read -r -a options <<<"$4"
header=$(sed -n 's/^#include "\(.*\)"$/\1/p' "$source" | head -1)
output=$("$compiler" -std=c++20 -fsyntax-only "${options[@]}" "$source" 2>&1)
status=$?
case "$expected" in
  fails)
    if [ "$status" -eq 0 ]; then
      echo "FAILED: $(basename "$source") compiled: $header is found from ${options[*]}"
      exit 1
    fi
    if ! grep -q "$header.*\(No such file\|not found\)" <<<"$output"; then
      echo "FAILED: $(basename "$source") did not compile, but not for want of $header:"
      echo "$output"
      exit 1
    fi
    echo "$header is out of reach of ${options[*]}, as it should be" ;;
  compiles)
    [ "$status" -eq 0 ] || { echo "FAILED: $(basename "$source") does not compile:"; echo "$output"; exit 1; }
    echo "$(basename "$source") compiles against ${options[*]}" ;;
  *) echo "compile_probe.sh: expected 'fails' or 'compiles', not '$expected'" >&2; exit 2 ;;
esac
