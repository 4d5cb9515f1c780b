#!/usr/bin/env bash
# bench/rtf.sh - RTF to plain text: km3 rtf-to-text against unrtf --text and
# LibreOffice's headless conversion, on WordPad-style documents of 1 MB and
# 20 MB (text, formats, umlauts, a few hundred small PNG pictures).
#
#   bench/rtf.sh [KM3]          KM3: path of km3 (default: the first build found)
#   RUNS=5 LO_TIMEOUT=120 SIZES="1 20" bench/rtf.sh
#
# Prints median wall time and peak memory (max RSS) per tool and size and our
# ratio to each peer. Goal: on 20 MB at most half of unrtf's time and less
# peak memory than unrtf. Needs: apt-get install unrtf libreoffice-writer-nogui
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
km3=${1:-${KM3:-}}
if [ -z "$km3" ]; then
  for c in "$root"/build/tools/km3/km3 "$root"/build-*/tools/km3/km3; do
    [ -x "$c" ] && { km3=$c; break; }
  done
fi
[ -x "$km3" ] || { echo "km3 nicht gefunden; Pfad als erstes Argument angeben" >&2; exit 2; }
runs=${RUNS:-3}
lo_timeout=${LO_TIMEOUT:-120}
sizes=${SIZES:-"1 20"}
work=$(mktemp -d "${TMPDIR:-/tmp}/km3-bench-rtf.XXXXXX")
trap 'rm -rf "$work"' EXIT

gen() { # gen MB FILE
  python3 - "$1" "$2" <<'PY'
import random, struct, sys, zlib
mb, out = int(sys.argv[1]), sys.argv[2]
rnd = random.Random(1234 + mb)
def png(w, h):
    raw = b''.join(b'\0' + bytes(rnd.randrange(256) if (x + y) % 3 else 255
                                 for x in range(w * 3)) for y in range(h))
    def chunk(t, d):
        c = struct.pack('>I', len(d)) + t + d
        return c + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))
words = ("Grüße aus München über die Straße Öfen Äpfel Übermut Maß groß schön "
         "der die das und oder aber nicht Notiz Termin Besprechung Rechnung Wohnung "
         "Kritzmappe Absatz Zeile Text Format fett kursiv unterstrichen").split()
def esc(s):
    o = []
    for ch in s:
        c = ord(ch)
        o.append(ch if c < 128 else "\\'%02x" % ch.encode('cp1252')[0])
    return ''.join(o)
target = mb * 1000 * 1000
pics_per_mb = 15
head = ("{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}"
        "{\\f1\\fnil\\fcharset0 Arial;}{\\f2\\fnil\\fcharset0 Courier New;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green255\\blue0;}\r\n"
        "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n")
parts = [head]
size = len(head)
pics = 0
pic_every = max(1, target // (pics_per_mb * mb) )
next_pic = pic_every // 2
while size < target:
    line = ["\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang7 "]
    for _ in range(rnd.randrange(8, 30)):
        w = esc(rnd.choice(words))
        r = rnd.random()
        if r < 0.08: w = "\\b " + w + "\\b0"
        elif r < 0.12: w = "\\i " + w + "\\i0"
        elif r < 0.15: w = "\\ul " + w + "\\ulnone"
        elif r < 0.17: w = "\\cf1 " + w + "\\cf0"
        elif r < 0.18: w = "\\highlight3 " + w + "\\highlight0"
        elif r < 0.19: w = "\\f2\\fs20 " + w + "\\f0\\fs22"
        line.append(w + " ")
    if size >= next_pic:
        p = png(rnd.randrange(16, 40), rnd.randrange(16, 40))
        w, h = struct.unpack('>II', p[16:24])
        line.append("{\\pict\\pngblip\\picw%d\\pich%d\\picwgoal%d\\pichgoal%d \r\n" % (w, h, w * 15, h * 15))
        hx = p.hex()
        line.append('\r\n'.join(hx[i:i + 128] for i in range(0, len(hx), 128)) + "}")
        pics += 1
        next_pic += pic_every
    line.append("\\par\r\n")
    s = ''.join(line)
    parts.append(s)
    size += len(s)
parts.append("}\r\n")
open(out, 'w', encoding='ascii').write(''.join(parts))
print(pics, file=sys.stderr)
PY
}

# measure NAME FILE CMD... -> appends "name time rss" lines to $work/results
measure() {
  local name=$1 file=$2; shift 2
  local times=() mems=() i status
  local n=$runs
  [ "$name" = libreoffice ] && n=1
  for ((i = 0; i < n; i++)); do
    status=0
    (cd "$work/scratch" && /usr/bin/time -f "%e %M" -o "$work/t" "$@" >"$work/out.txt" 2>/dev/null) || status=$?
    if [ $status -ne 0 ]; then
      echo "$name $(basename "$file") FEHLER($status)" >>"$work/results"
      return
    fi
    read -r t m <"$work/t"
    times+=("$t"); mems+=("$m")
    rm -rf "$work/scratch"/*
  done
  local mt mm
  mt=$(printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  mm=$(printf '%s\n' "${mems[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  echo "$name $(basename "$file") $mt $mm" >>"$work/results"
}

mkdir -p "$work/scratch" "$work/lo-profile"
: >"$work/results"
have_unrtf=$(command -v unrtf || true)
have_lo=$(command -v soffice || true)
for mb in $sizes; do
  f="$work/wordpad-${mb}mb.rtf"
  pics=$(gen "$mb" "$f" 2>&1 >/dev/null)
  echo "Dokument ${mb} MB: $(stat -c %s "$f") Bytes, $pics Bilder" >&2
  measure km3 "$f" "$km3" rtf-to-text "$f"
  [ -n "$have_unrtf" ] && measure unrtf "$f" unrtf --text "$f"
  if [ -n "$have_lo" ]; then
    measure libreoffice "$f" timeout "$lo_timeout" soffice "-env:UserInstallation=file://$work/lo-profile" \
      --headless --convert-to txt:Text --outdir "$work/scratch" "$f"
  fi
done

echo
printf '%-12s %-18s %10s %12s %12s %12s\n' Werkzeug Dokument "Zeit (s)" "Speicher MB" "Zeit-Quote" "Sp.-Quote"
while read -r name doc t m; do
  if [ -z "${m:-}" ]; then
    printf '%-12s %-18s %s\n' "$name" "$doc" "$t (Zeitlimit ${lo_timeout} s oder Fehler)"
    continue
  fi
  ours=$(awk -v d="$doc" '$1=="km3" && $2==d {print $3, $4}' "$work/results")
  read -r ot om <<<"$ours"
  if [ "$name" = km3 ]; then rt="-"; rm_="-"; else
    rt=$(awk -v a="$ot" -v b="$t" 'BEGIN {printf "%.3f", (b > 0 ? a / b : 0)}')
    rm_=$(awk -v a="$om" -v b="$m" 'BEGIN {printf "%.3f", (b > 0 ? a / b : 0)}')
  fi
  printf '%-12s %-18s %10s %12.1f %12s %12s\n' "$name" "$doc" "$t" "$(awk -v k="$m" 'BEGIN {print k / 1024}')" "$rt" "$rm_"
done <"$work/results"
echo
echo "Quote = km3 / Vergleichsprogramm (Zeit-Quote <= 0.5 und Speicher-Quote < 1 gegen unrtf bei 20 MB ist das Ziel)"
