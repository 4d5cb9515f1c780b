#!/usr/bin/env bash
# Speed of the folder and file search against the tools users know.
#
#   bench/index.sh [KM3]     (KM3 defaults to build/tools/km3/km3)
#
# Builds (once) a tree of 200,000 files in 20,000 folders under
# ${KM_BENCH_DIR:-/tmp/km-bench-index}, then measures in one run:
#   build:  km3 index build   vs  find   vs  updatedb.plocate
#   search: km3 index search  vs  plocate -i  vs  grep -i on our own index file
#   search over 1 million index lines (the tree's index repeated 5 times)
# and prints the figures and the ratios. Needs: plocate, GNU time (apt-get).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
km3=${1:-$root/build/tools/km3/km3}
dir=${KM_BENCH_DIR:-/tmp/km-bench-index}
tree=$dir/baum
word=zebra
runs=5

for tool in plocate updatedb.plocate /usr/bin/time python3; do
  command -v "$tool" >/dev/null || { echo "fehlt: $tool (apt-get install plocate time python3)"; exit 1; }
done
[ -x "$km3" ] || { echo "km3 nicht gefunden: $km3"; exit 1; }

if [ ! -f "$dir/.fertig" ]; then
  echo "Erzeuge den Baum in $tree ..."
  rm -rf "$tree"; mkdir -p "$tree"
  python3 - "$tree" "$word" <<'PY'
import os, random, sys
root, word = sys.argv[1], sys.argv[2]
rnd = random.Random(42)
parts = ["Dokumente", "Bilder", "Übersicht", "Größe", "Rechnung & Co", "Projekt #", "Anna's Sachen",
         ".versteckt", "Musik", "Straße", "Ärger", "daten", "alt", "neu", "Sommer 2024", "Büro"]
exts = [".txt", ".rtf", ".jpg", ".pdf", ".odt", ".png", ".mp3", ""]
folders = [root]
for i in range(20000 - 1):
    parent = folders[rnd.randrange(len(folders))] if len(folders) > 1 else root
    if parent.count("/") - root.count("/") > 7:
        parent = root
    name = "%s %d" % (rnd.choice(parts), i)
    path = os.path.join(parent, name)
    os.mkdir(path)
    folders.append(path)
n = 0
for i in range(200000):
    folder = folders[i % len(folders)]
    stem = "%s_%d" % (rnd.choice(parts), i)
    if rnd.random() < 0.01:
        stem = stem[:3] + word + stem[3:]
    if rnd.random() < 0.05:
        stem = "." + stem
    open(os.path.join(folder, stem + rnd.choice(exts)), "w").close()
PY
  touch "$dir/.fertig"
fi

# best wall time of N runs in seconds; output of the command is discarded
best() {
  local n=$1; shift
  local b=""
  for ((i = 0; i < n; i++)); do
    local t0=$EPOCHREALTIME
    "$@" >/dev/null 2>&1
    local t1=$EPOCHREALTIME
    local t
    t=$(python3 -c "print(f'{$t1 - $t0:.4f}')")
    if [ -z "$b" ] || python3 -c "import sys; sys.exit(0 if $t < $b else 1)"; then b=$t; fi
  done
  echo "$b"
}
maxrss_mb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1 | awk '{printf "%.1f", $1/1024}'; }
ratio() { python3 -c "print(f'{$1 / $2:.2f}')"; }

idx=$dir/Suchmachine.txt
db=$dir/plocate.db
find "$tree" >/dev/null # warm the cache

t_find=$(best 3 find "$tree")
t_updb=$(best 3 updatedb.plocate -U "$tree" -o "$db" --require-visibility no --prunepaths '' --prunefs '' \
  --prunenames '' --prune-bind-mounts no)
t_build=$(best 3 "$km3" index build --out "$idx" "$tree")
m_build=$(maxrss_mb "$km3" index build --out "$idx" "$tree")
m_updb=$(maxrss_mb updatedb.plocate -U "$tree" -o "$db" --require-visibility no --prunepaths '' --prunefs '' \
  --prunenames '' --prune-bind-mounts no)
lines=$(wc -l <"$idx")
hits_km=$("$km3" index search "$idx" "$word" 2>/dev/null | wc -l)
hits_pl=$(plocate -i -d "$db" "$word" | wc -l)

t_start=$(best $runs "$km3" --version)
t_km=$(best $runs "$km3" index search "$idx" "$word")
t_pl=$(best $runs plocate -i -d "$db" "$word")
t_pl_cs=$(best $runs plocate -d "$db" "$word")
t_grep=$(best $runs grep -i "$word" "$idx")

# 1 million lines: the index body five times over, each copy below its own folder.
big=$dir/Suchmachine-5x.txt
{
  head -n 1 "$idx"
  for k in 1 2 3 4 5; do sed -e '1d' -e '$d' -e "s|^/|/kopie$k/|" "$idx"; done
  tail -n 1 "$idx"
} >"$big"
big_lines=$(wc -l <"$big")
t_big=$(best $runs "$km3" index search "$big" "$word")
t_big_grep=$(best $runs grep -i "$word" "$big")

echo
echo "Baum: $tree  ($(du -sh "$dir" | cut -f1) mit Indexdateien)"
echo "Indexliste: $lines Zeilen, $(stat -c %s "$idx") Bytes; plocate-Datenbank $(stat -c %s "$db") Bytes"
echo
printf '%-44s %9s s\n' "find BAUM" "$t_find"
printf '%-44s %9s s   %s MB\n' "updatedb.plocate" "$t_updb" "$m_updb"
printf '%-44s %9s s   %s MB\n' "km3 index build" "$t_build" "$m_build"
echo "  Verhältnis build / find:               $(ratio "$t_build" "$t_find")   (Ziel <= 1,5)"
echo "  Verhältnis build / updatedb.plocate:   $(ratio "$t_build" "$t_updb")   (Ziel < 1)"
echo
printf '%-44s %9s s   %s Treffer\n' "km3 index search $word" "$t_km" "$hits_km"
printf '%-44s %9s s   %s Treffer\n' "plocate -i $word" "$t_pl" "$hits_pl"
printf '%-44s %9s s\n' "plocate $word" "$t_pl_cs"
printf '%-44s %9s s\n' "grep -i $word (eigene Indexliste)" "$t_grep"
echo "  Verhältnis search / plocate -i:        $(ratio "$t_km" "$t_pl")   (Ziel < 1)"
echo "  Verhältnis search / grep -i:           $(ratio "$t_km" "$t_grep")   (Ziel <= 3)"
printf '%-44s %9s s\n' "km3 --version (nur Programmstart)" "$t_start"
t_netto=$(python3 -c "print(f'{max($t_km - $t_start, 0):.4f}')")
echo "  Suche ohne Programmstart:              $t_netto s, Verhältnis zu grep -i: $(ratio "$t_netto" "$t_grep")"
echo
printf '%-44s %9s s   (%s Zeilen, Ziel < 0,1 s)\n' "km3 index search über 5x-Liste" "$t_big" "$big_lines"
printf '%-44s %9s s\n' "grep -i über 5x-Liste" "$t_big_grep"
echo "  Suche über 5x-Liste ohne Programmstart: $(python3 -c "print(f'{max($t_big - $t_start, 0):.4f}')") s"
