#!/bin/sh
# Memo list speed: a memo list of 100,000 files (200,000 lines) is read into
# the list page's model, sorted by name and filtered with a typed pattern.
# Goal: each step well under a second. Not run by CI.
#
#   bench/lists.sh [BUILD_DIR] [PATTERN]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
muster=${2:-"notizen 4 nr1"}
km3=$(find "$build" -name km3 -type f -perm -u+x | head -n 1)
if [ -z "$km3" ]; then
  echo "km3 nicht gefunden in $build (erst bauen: cmake --build $build --target km3)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$km3" memo-list generate "$work/Merkliste.txt" 100000
ls -l "$work/Merkliste.txt"
for lauf in 1 2 3; do
  echo "--- Lauf $lauf"
  "$km3" memo-list bench "$work/Merkliste.txt" "$muster"
done
