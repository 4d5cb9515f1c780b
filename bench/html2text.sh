#!/usr/bin/env bash
# Speed of "km3 html-to-text" against html2text and w3m (Debian packages:
# apt-get install html2text w3m) on a generated 10 MB web page and on 1 MB of
# "&" and "<" without their closing characters. Prints the median of RUNS
# runs per program and our ratio to each peer. Not run by CI.
#   bench/html2text.sh [KM3] [RUNS]      (LIMIT=seconds per run, default 120)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
km3=${1:-$root/build/tools/km3/km3}
runs=${2:-5}
[ -x "$km3" ] || { echo "km3 nicht gefunden: $km3 (Pfad als erstes Argument angeben)" >&2; exit 2; }
for p in html2text w3m python3; do
  command -v $p >/dev/null || { echo "$p fehlt (apt-get install html2text w3m python3)" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'PY'
import random, sys
random.seed(7)
out = sys.argv[1]
words = ("Garten Gemüse Radieschen Spinat Erbsen Beet Möhren Salat Gießkanne Rechen "
         "Frühjahr Sommer Ernte Saatgut Kompost Wetter Regen Sonne Boden Wurzel").split()
def sentence(n):
    return " ".join(random.choice(words) for _ in range(n))
parts = ['<!DOCTYPE html>\n<html lang="de"><head><meta charset="utf-8"><title>Prüfseite</title>',
         '<style>body{font-family:sans-serif} .k{color:#333}</style>',
         '<script>var x = 1; if (x < 2) { x = 3; }</script></head>\n<body class="seite">\n']
size = 0
i = 0
while size < 10 * 1000 * 1000:
    i += 1
    block = (f'<div class="abschnitt" id="a{i}"><h2>Abschnitt {i}</h2>\n'
             f'<p>{sentence(30)} &amp; {sentence(10)} &auml;&ouml;&uuml; &nbsp;\n  {sentence(20)}.</p>\n'
             f'<ul><li>{sentence(5)}</li><li><a href="http://example.org/s{i}.html">{sentence(3)}</a></li>\n'
             f'<li><b>{sentence(4)}</b> <i>{sentence(4)}</i></li></ul>\n'
             f'<table><tr><td>{sentence(3)}</td><td>{i}</td></tr></table>\n'
             f'<blockquote>{sentence(12)}<br>{sentence(8)}</blockquote><hr>\n'
             f'<script>document.title = "x{i}";</script></div>\n')
    parts.append(block)
    size += len(block.encode())
parts.append('</body></html>\n')
open(out + "/seite.html", "w", encoding="utf-8").write("".join(parts))
open(out + "/offen.html", "w").write("&<" * 500000)
PY

# One run: wall-clock seconds and CPU seconds (user + system) of the child.
# The machine is shared, so the CPU time is the steadier figure.
zeit() { # command... -> "wall cpu"
  python3 - "$@" <<'PY'
import os, resource, subprocess, sys, time
limit = float(os.environ.get("LIMIT", "120"))
r0 = resource.getrusage(resource.RUSAGE_CHILDREN)
t0 = time.monotonic()
try:
    subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=limit)
except subprocess.TimeoutExpired:
    pass  # the child was killed at the limit: its figures show the limit

t1 = time.monotonic()
r1 = resource.getrusage(resource.RUSAGE_CHILDREN)
print(f"{t1 - t0:.4f} {(r1.ru_utime - r0.ru_utime) + (r1.ru_stime - r0.ru_stime):.4f}")
PY
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
messen() { # column file command... -> median of that column over the runs
  local col=$1 file=$2; shift 2
  for _ in $(seq "$runs"); do zeit "$@" "$file"; done > "$work/runs"
  echo "$(cut -d' ' -f1 "$work/runs" | median) $(cut -d' ' -f2 "$work/runs" | median)"
}

printf '%-16s %-5s %10s %10s %10s %14s %10s\n' Eingabe Zeit km3 html2text w3m "km3/html2text" "km3/w3m"
for f in seite offen; do
  file=$work/$f.html
  read -r kw kc < <(messen x "$file" "$km3" html-to-text)
  read -r hw hc < <(messen x "$file" html2text -utf8)
  read -r ww wc < <(messen x "$file" w3m -dump -T text/html -O UTF-8)
  name="$f ($(du -h "$file" | cut -f1))"
  printf '%-16s %-5s %9.3fs %9.3fs %9.3fs %14.3f %10.3f\n' "$name" Uhr "$kw" "$hw" "$ww" \
    "$(echo "$kw / $hw" | bc -l)" "$(echo "$kw / $ww" | bc -l)"
  printf '%-16s %-5s %9.3fs %9.3fs %9.3fs %14.3f %10.3f\n' "" CPU "$kc" "$hc" "$wc" \
    "$(echo "$kc / $hc" | bc -l)" "$(echo "$kc / $wc" | bc -l)"
done
