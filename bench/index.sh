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
# and prints medians of wall time and of CPU time (user + sys, which other
# work on the machine disturbs less) and the ratios; the load average is
# shown before and after. Needs: plocate, GNU time (apt-get).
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

# Median wall time and median CPU time (user + sys of the child) of N runs,
# in seconds: "WALL CPU". The output goes to a file, never to /dev/null: GNU
# grep stops at its first match when it writes to /dev/null, which would
# compare a full search against a peek.
messen() {
  local n=$1; shift
  python3 - "$n" "$dir/ausgabe.txt" "$@" <<'PY2'
import os, statistics, sys, time
n, aus, cmd = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
wand, cpu = [], []
for _ in range(n):
    with open(aus, "wb") as o, open(os.devnull, "wb") as e:
        t0 = time.perf_counter()
        pid = os.posix_spawnp(cmd[0], cmd, os.environ, file_actions=[
            (os.POSIX_SPAWN_DUP2, o.fileno(), 1), (os.POSIX_SPAWN_DUP2, e.fileno(), 2)])
        _, status, ru = os.wait4(pid, 0)
        wand.append(time.perf_counter() - t0)
        cpu.append(ru.ru_utime + ru.ru_stime)
    if os.waitstatus_to_exitcode(status) not in (0, 1):
        sys.exit("Fehler: " + " ".join(cmd))
print(f"{statistics.median(wand):.4f} {statistics.median(cpu):.4f}")
PY2
}
wall() { echo "${1% *}"; }
cpu() { echo "${1#* }"; }
maxrss_mb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1 | awk '{printf "%.1f", $1/1024}'; }
ratio() { python3 -c "print(f'{$1 / $2:.2f}')"; }

idx=$dir/Suchmachine.txt
db=$dir/plocate.db
find "$tree" >/dev/null # warm the cache
echo "Last (load average) vorher: $(cut -d' ' -f1-3 /proc/loadavg)"

m_find=$(messen 3 find "$tree")
m_updb=$(messen 3 updatedb.plocate -U "$tree" -o "$db" --require-visibility no --prunepaths '' --prunefs '' \
  --prunenames '' --prune-bind-mounts no)
m_bld=$(messen 3 "$km3" index build --out "$idx" "$tree")
t_find=$(wall "$m_find"); t_updb=$(wall "$m_updb"); t_build=$(wall "$m_bld")
m_build=$(maxrss_mb "$km3" index build --out "$idx" "$tree")
m_updb_mb=$(maxrss_mb updatedb.plocate -U "$tree" -o "$db" --require-visibility no --prunepaths '' --prunefs '' \
  --prunenames '' --prune-bind-mounts no)
lines=$(wc -l <"$idx")
hits_km=$("$km3" index search "$idx" "$word" 2>/dev/null | wc -l)
hits_pl=$(plocate -i -d "$db" "$word" | wc -l)
hits_gr=$(grep -ci "$word" "$idx")

m_start=$(messen $runs "$km3" index age "$dir/fehlt.txt")
m_km=$(messen $runs "$km3" index search "$idx" "$word")
m_pl=$(messen $runs plocate -i -d "$db" "$word")
m_pl_cs=$(messen $runs plocate -d "$db" "$word")
m_grep=$(messen $runs grep -i "$word" "$idx")

# 1 million lines: the index body five times over, each copy below its own folder.
big=$dir/Suchmachine-5x.txt
{
  head -n 1 "$idx"
  for k in 1 2 3 4 5; do sed -e '1d' -e '$d' -e "s|^/|/kopie$k/|" "$idx"; done
  tail -n 1 "$idx"
} >"$big"
big_lines=$(wc -l <"$big")
m_big=$(messen $runs "$km3" index search "$big" "$word")
m_big_grep=$(messen $runs grep -i "$word" "$big")
echo "Last (load average) nachher: $(cut -d' ' -f1-3 /proc/loadavg)"

zeile() { printf '%-44s %9s s  %9s s\n' "$1" "$(wall "$2")" "$(cpu "$2")"; }
echo
echo "Baum: $tree  ($(du -sh "$dir" | cut -f1) mit Indexdateien)"
echo "Indexliste: $lines Zeilen, $(stat -c %s "$idx") Bytes; plocate-Datenbank $(stat -c %s "$db") Bytes"
echo "Mediane aus $runs Läufen (build: 3); Ausgaben in eine Datei."
echo
printf '%-44s %11s  %11s\n' "" "Wandzeit" "CPU-Zeit"
zeile "find BAUM" "$m_find"
zeile "updatedb.plocate ($m_updb_mb MB)" "$m_updb"
zeile "km3 index build ($m_build MB)" "$m_bld"
echo "  Verhältnis build / find:               $(ratio "$t_build" "$t_find") Wand, $(ratio "$(cpu "$m_bld")" "$(cpu "$m_find")") CPU   (Ziel <= 1,5)"
echo "  Verhältnis build / updatedb.plocate:   $(ratio "$t_build" "$t_updb") Wand, $(ratio "$(cpu "$m_bld")" "$(cpu "$m_updb")") CPU   (Ziel < 1)"
echo
zeile "km3 index search $word ($hits_km Treffer)" "$m_km"
zeile "plocate -i $word ($hits_pl Treffer)" "$m_pl"
zeile "plocate $word" "$m_pl_cs"
zeile "grep -i $word, eigene Indexliste ($hits_gr)" "$m_grep"
zeile "km3 index age (nur Programmstart)" "$m_start"
echo "  Verhältnis search / plocate -i:        $(ratio "$(wall "$m_km")" "$(wall "$m_pl")") Wand, $(ratio "$(cpu "$m_km")" "$(cpu "$m_pl")") CPU   (Ziel < 1)"
echo "  Verhältnis search / grep -i:           $(ratio "$(wall "$m_km")" "$(wall "$m_grep")") Wand, $(ratio "$(cpu "$m_km")" "$(cpu "$m_grep")") CPU   (Ziel <= 3)"
echo
zeile "km3 index search, 5x-Liste ($big_lines Z.)" "$m_big"
zeile "grep -i, 5x-Liste" "$m_big_grep"
echo "  Ziel: Suche über 1 Mio. Zeilen < 0,1 s Wandzeit"
