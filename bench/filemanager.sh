#!/usr/bin/env bash
# Speed of the two-folder file manager's core against the tools users know.
#
#   bench/filemanager.sh [KM3]     (KM3 defaults to build/tools/km3/km3)
#
# In ${KM_BENCH_DIR:-/tmp/km-bench-dateien} (removed afterwards):
#   list:    100,000 files in one folder   km3 list      vs  ls, ls -l
#   compare: 10,000 against 10,000 files   km3 compare   vs  rsync -ain --dry-run, diff -rq
#   copy:    ${KM_BENCH_MB:-1000} MB in 200 files   km3 copy   vs  cp -a
# Prints the median wall time of 5 runs (copy: 3 runs, alternating with
# cp -a, target removed between runs). Goals: list < 2 s, compare < 0.1 s,
# copy within 10 % of cp -a. Needs: python3, rsync, GNU time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
km3=${1:-$root/build/tools/km3/km3}
dir=${KM_BENCH_DIR:-/tmp/km-bench-dateien}
mb=${KM_BENCH_MB:-1000}

for tool in rsync python3 /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "fehlt: $tool (apt-get install rsync python3 time)"; exit 1; }
done
[ -x "$km3" ] || { echo "km3 nicht gefunden: $km3"; exit 1; }
frei=$(df -Pm "$(dirname "$dir")" | awk 'NR==2 {print $4}')
if [ "$frei" -lt $((mb * 3 + 500)) ]; then
  mb=$(( (frei - 500) / 3 ))
  echo "Wenig Platz: kopiere nur $mb MB"
fi

rm -rf "$dir"; mkdir -p "$dir"
trap 'rm -rf "$dir"' EXIT

echo "Erzeuge die Daten in $dir ..."
python3 - "$dir" "$mb" <<'PY'
import os, random, sys
root, mb = sys.argv[1], int(sys.argv[2])
rnd = random.Random(7)
exts = [".txt", ".rtf", ".jpg", ".pdf", ".odt", ".png", ""]
liste = os.path.join(root, "liste"); os.mkdir(liste)
for i in range(100000):
    open(os.path.join(liste, "Datei %06d%s" % (i, rnd.choice(exts))), "w").close()
a, b = os.path.join(root, "a"), os.path.join(root, "b")
os.mkdir(a); os.mkdir(b)
for i in range(10000):
    for d, t in ((a, 1600000000 + rnd.randrange(3) * 60), (b, 1600000000 + rnd.randrange(3) * 60)):
        p = os.path.join(d, "Bild_%05d.jpg" % i)
        open(p, "w").close()
        os.utime(p, (t, t))
src = os.path.join(root, "quelle"); os.mkdir(src)
block = os.urandom(1 << 20)
per_file = max(1, mb // 200)
for i in range(200):
    with open(os.path.join(src, "Film_%03d.bin" % i), "wb") as f:
        for k in range(per_file):
            f.write(block[k % 7:] + block[:k % 7])
PY
sync

# Median wall time and median CPU time (user + sys, which other work on
# the machine disturbs less) of N runs of a command: "WALL s (CPU s CPU)".
median() {
  local n=$1; shift
  local w=() c=()
  for _ in $(seq "$n"); do
    /usr/bin/time -f "%e %U %S" -o "$dir/zeit" "$@" >"$dir/aus" 2>/dev/null || true
    read -r wall user sys <"$dir/zeit"
    w+=("$wall"); c+=("$(awk -v u="$user" -v s="$sys" 'BEGIN {print u + s}')")
  done
  local mw mc
  mw=$(printf '%s\n' "${w[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  mc=$(printf '%s\n' "${c[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  echo "$mw s ($mc s CPU)"
}

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "== Listing 100.000 Dateien"
printf '%-28s %s\n' "km3 list" "$(median 5 "$km3" list "$dir/liste")"
tail -1 "$dir/aus"
printf '%-28s %s\n' "ls" "$(median 5 ls "$dir/liste")"
printf '%-28s %s\n' "ls -l" "$(median 5 ls -l "$dir/liste")"

echo
echo "== Vergleich 10.000 gegen 10.000"
printf '%-28s %s\n' "km3 compare" "$(median 5 "$km3" compare "$dir/a" "$dir/b")"
echo "   $(wc -l <"$dir/aus") Zeilen, $(grep -c '^NEU' "$dir/aus" || true) NEU links"
printf '%-28s %s\n' "rsync -ain --dry-run" "$(median 5 rsync -ain --dry-run "$dir/a/" "$dir/b/")"
printf '%-28s %s\n' "diff -rq" "$(median 5 diff -rq "$dir/a" "$dir/b")"

echo
echo "== Kopieren $mb MB (200 Dateien)"
km=(); cpa=()
for _ in 1 2 3; do
  rm -rf "$dir/ziel1" "$dir/ziel2"; mkdir "$dir/ziel1" "$dir/ziel2"; sync
  /usr/bin/time -f "%e" -o "$dir/zeit" "$km3" copy "$dir"/quelle/* "$dir/ziel1/"; km+=("$(cat "$dir/zeit")")
  sync
  /usr/bin/time -f "%e" -o "$dir/zeit" cp -a "$dir/quelle/." "$dir/ziel2/"; cpa+=("$(cat "$dir/zeit")")
  sync
done
kmm=$(printf '%s\n' "${km[@]}" | sort -n | sed -n 2p)
cpm=$(printf '%s\n' "${cpa[@]}" | sort -n | sed -n 2p)
printf '%-28s %8s s   (%s)\n' "km3 copy" "$kmm" "${km[*]}"
printf '%-28s %8s s   (%s)\n' "cp -a" "$cpm" "${cpa[*]}"
awk -v a="$kmm" -v b="$cpm" 'BEGIN { if (b > 0) printf "km3 copy / cp -a = %.2f\n", a / b }'
cmp -s "$dir/quelle/Film_000.bin" "$dir/ziel1/Film_000.bin" && echo "Kopie geprüft: gleich"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
