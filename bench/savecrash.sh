#!/bin/bash
# Saves a 5 MB document over and over in a child process (km3 save-loop) and
# kills it with SIGKILL at a random moment, RUNS times (default 200). After
# every kill the document and its backup slots must each be one whole
# version that loads (km3 save-check). Prints the number of intact outcomes.
#
#   bench/savecrash.sh [KM3] [RUNS] [MB]
# KM3 defaults to the first km3 found in build*/tools/km3/.
set -u
cd "$(dirname "$0")/.."
KM3=${1:-$(ls -t build*/tools/km3/km3 2>/dev/null | head -1)}
RUNS=${2:-200}
MB=${3:-5}
if [ -z "$KM3" ] || [ ! -x "$KM3" ]; then
  echo "km3 nicht gefunden (Aufruf: $0 PFAD/ZU/km3 [LÄUFE] [MB])" >&2
  exit 2
fi
DIR=$(mktemp -d "${TMPDIR:-/tmp}/savecrash.XXXXXX")
trap 'rm -rf "$DIR"' EXIT
DOC="$DIR/Notiz.rtf"
LOG="$DIR/lauf.log"

# The first version of the document is written before the kills begin.
"$KM3" save-loop "$DOC" "$MB" >"$LOG" 2>&1 &
pid=$!
for ((w = 0; w < 600; w++)); do
  grep -q gespeichert "$LOG" && break
  sleep 0.1
done
kill -KILL "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
if ! "$KM3" save-check "$DOC" >/dev/null; then
  echo "Anfangsversion nicht intakt" >&2
  exit 1
fi

intakt=0
saves=0
kaputt=0
for ((i = 1; i <= RUNS; i++)); do
  "$KM3" save-loop "$DOC" "$MB" >"$LOG" 2>&1 &
  pid=$!
  # A random moment between 0 and ~1.5 s: the first saves take a while
  # (load, ~.bak, document, backup slot), so every step gets hit.
  sleep "0.$(printf '%03d' $((RANDOM % 1000)))"
  if [ $((RANDOM % 2)) -eq 0 ]; then sleep "0.$(printf '%03d' $((RANDOM % 500)))"; fi
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  saves=$((saves + $(grep -c gespeichert "$LOG")))
  if "$KM3" save-check "$DOC" >/dev/null 2>"$DIR/pruef.txt"; then
    intakt=$((intakt + 1))
  else
    kaputt=$((kaputt + 1))
    echo "Lauf $i: $(cat "$DIR/pruef.txt")" >&2
  fi
  # Half-written temporary files may stay after a kill; they are hidden and
  # never loaded. Count them, then clear them so the folder stays small.
  rm -f "$DIR"/.*.km-*~
done
gespeichert=$(ls "$DIR"/Sicherungskopie*_von* 2>/dev/null | wc -l)
echo "Läufe: $RUNS  intakt: $intakt  beschädigt: $kaputt  (fertige Speicherungen: $saves, Sicherungsslots: $gespeichert)"
[ "$kaputt" -eq 0 ]
