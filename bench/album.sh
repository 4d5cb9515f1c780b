#!/usr/bin/env bash
# Speed of the album and slide-show page writers.
#
#   bench/album.sh [KM3]     (KM3 defaults to build/tools/km3/km3)
#
# In ${KM_BENCH_DIR:-/tmp/km-bench-album} (removed afterwards):
#   album:     10,000 tiny pictures, 30 per page (334 pages)   km3 album
#   slideshow: 1,000 pictures (1,000 pages, each with the number list of
#              all pages: the pages together grow with the square of the
#              count, the memory of the run must not)          km3 slideshow
#   memory:    the slide show of 250, 500 and 1,000 pictures: peak memory
# Both runs include reading the folder. Prints the median wall time of 5
# runs and the peak memory (max RSS). Goal: each under 1 s.
# Needs: python3, GNU time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
km3=${1:-$root/build/tools/km3/km3}
dir=${KM_BENCH_DIR:-/tmp/km-bench-album}
runs=5

for tool in python3 /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "fehlt: $tool (apt-get install python3 time)"; exit 1; }
done
[ -x "$km3" ] || { echo "km3 nicht gefunden: $km3"; exit 1; }

rm -rf "$dir"; mkdir -p "$dir"
trap 'rm -rf "$dir"' EXIT
echo "Erzeuge die Bilder in $dir ..."
python3 - "$dir" <<'PY'
import os, sys
root = sys.argv[1]
for ordner, anzahl in (("album", 10000), ("dia250", 250), ("dia500", 500), ("dia1000", 1000)):
    os.mkdir(os.path.join(root, ordner))
    for i in range(anzahl):
        name = "Urlaub %05d%s" % (i, (".jpg", ".PNG", " Grüße & Co.jpeg", ".gif")[i % 4])
        with open(os.path.join(root, ordner, name), "wb") as f:
            f.write(b"\xff\xd8\xff\xe0 tiny picture %d" % i)
PY

# "SECONDS MAXRSS_KB" of one run.
einmal() {
  /usr/bin/time -f "%e %M" -o "$dir/zeit" "$@" >"$dir/aus" 2>"$dir/fehler" || { cat "$dir/fehler"; exit 1; }
  cat "$dir/zeit"
}

# Median wall time and the largest peak memory of N runs; with
# LEEREN=ORDNER the pages of the previous run are removed first (a first
# write), else they are overwritten.
messen() {
  local i werte=() speicher=0 t m
  for ((i = 0; i < runs; i++)); do
    [ -n "${LEEREN:-}" ] && find "$LEEREN" -maxdepth 1 \( -name 'albumseite_*' -o -name 'diaschau*' \) -delete
    read -r t m < <(einmal "$@")
    werte+=("$t")
    [ "$m" -gt "$speicher" ] && speicher=$m
  done
  printf '%s\n' "${werte[@]}" | sort -n | awk -v s="$speicher" '{a[NR]=$1} END {printf "%.3f s (Median von %d), max. %d MB\n", a[int((NR+1)/2)], NR, s/1024}'
}

echo "Last vorher: $(cut -d' ' -f1-3 /proc/loadavg)"
printf 'album     10.000 Bilder, 334 Seiten:  '
LEEREN=$dir/album messen "$km3" album "$dir/album" --per-page 30 --overwrite
printf '          dieselben überschreiben:    '
messen "$km3" album "$dir/album" --per-page 30 --overwrite
printf '            Seiten geschrieben:       %s\n' "$(ls "$dir/album" | grep -c '^albumseite_')"
for n in 250 500 1000; do
  printf 'slideshow %5d Seiten:              ' "$n"
  LEEREN=$dir/dia$n messen "$km3" slideshow "$dir/dia$n" --overwrite
done
printf '          dieselben überschreiben:    '
messen "$km3" slideshow "$dir/dia1000" --overwrite
printf '            Größe der 1.000 Seiten:   %s\n' "$(du -sh --exclude='Urlaub*' "$dir/dia1000" | cut -f1)"
echo "Last nachher: $(cut -d' ' -f1-3 /proc/loadavg)"
