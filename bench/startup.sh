#!/usr/bin/env bash
# Start-up time of the main window against a plain Qt text editor.
#
# Under one Xvfb server (xvfb-run), each run in a fresh temporary HOME (the
# real user's settings are never touched), alternately:
#  - kritzmappe3 and FeatherPad, each measured the same way from outside:
#    from the start of the process until its window is mapped (polled with
#    xdotool every few milliseconds), then the process is killed;
#  - kritzmappe3 once more with KM_BENCH_STARTUP=1: it reports on stderr when
#    its window is shown and when its shutdown sequence begins and ends, and
#    quits by itself (the shutdown time).
# Prints the medians and the ratio kritzmappe3 / FeatherPad (goal: <= 1.0).
#
#   bench/startup.sh [path/to/kritzmappe3] [runs] [peer program]
#
# Needs xvfb-run and xdotool (Debian: xvfb xdotool) and the peer program
# (default featherpad).

set -euo pipefail
PROG=${1:-}
RUNS=${2:-7}
PEER=${3:-featherpad}
HIER=$(cd "$(dirname "$0")/.." && pwd)
source "$(dirname "$0")/programm.sh"
km_programm_finden "$PROG" "$0 [Pfad/zu/kritzmappe3] [Läufe] [Vergleichsprogramm]"
for werkzeug in xvfb-run xdotool "$PEER"; do
    command -v "$werkzeug" >/dev/null || { echo "$werkzeug fehlt (apt-get install xvfb xdotool $PEER)" >&2; exit 2; }
done

if [ -z "${KM_STARTUP_INNEN:-}" ]; then
    export KM_STARTUP_INNEN=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$PROG" "$RUNS" "$PEER"
fi

now_ms() { date +%s%3N; }

# Runs a program in a fresh HOME; prints the milliseconds until one of its
# windows is visible, then kills it.
bis_fenster() {
    local H t0 pid t
    H=$(mktemp -d "${TMPDIR:-/tmp}/km3-bench-XXXXXX")
    mkdir -p "$H/.run" && chmod 700 "$H/.run"
    t0=$(now_ms)
    HOME="$H" XDG_CONFIG_HOME="$H/.config" XDG_DATA_HOME="$H/.local/share" \
        XDG_CACHE_HOME="$H/.cache" XDG_RUNTIME_DIR="$H/.run" QT_QPA_PLATFORM=xcb \
        QT_LOGGING_RULES='*.debug=false;qt.qpa.*=false' "$@" >/dev/null 2>&1 &
    pid=$!
    t=""
    while kill -0 "$pid" 2>/dev/null; do
        if xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then
            t=$(( $(now_ms) - t0 ))
            break
        fi
        sleep 0.005
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -rf "$H"
    [ -n "$t" ] || { echo "kein Fenster: $*" >&2; return 1; }
    echo "$t"
}

# kritzmappe3 with its own time marks; prints the shutdown time.
beenden_ms() {
    local H out close closed
    H=$(mktemp -d "${TMPDIR:-/tmp}/km3-bench-XXXXXX")
    mkdir -p "$H/.run" && chmod 700 "$H/.run"
    out=$(HOME="$H" XDG_CONFIG_HOME="$H/.config" XDG_DATA_HOME="$H/.local/share" \
          XDG_CACHE_HOME="$H/.cache" XDG_RUNTIME_DIR="$H/.run" QT_QPA_PLATFORM=xcb \
          QT_LOGGING_RULES='*.debug=false;qt.qpa.*=false' \
          KM_BENCH_STARTUP=1 "$PROG" 2>&1 >/dev/null) || true
    rm -rf "$H"
    close=$(printf '%s\n' "$out" | awk '$1=="KM_BENCH" && $2=="close" {print $3}')
    closed=$(printf '%s\n' "$out" | awk '$1=="KM_BENCH" && $2=="closed" {print $3}')
    if [ -z "$close" ] || [ -z "$closed" ]; then
        echo "keine Zeitmarken erhalten:" >&2
        printf '%s\n' "$out" >&2
        return 1
    fi
    echo $((closed - close))
}

# One unmeasured start each: the files are in the page cache for everyone.
bis_fenster "$PROG" >/dev/null
bis_fenster "$PEER" >/dev/null

KM=""
FP=""
ENDE=""
i=0
while [ "$i" -lt "$RUNS" ]; do
    i=$((i + 1))
    k=$(bis_fenster "$PROG")
    f=$(bis_fenster "$PEER")
    e=$(beenden_ms)
    echo "Lauf $i: kritzmappe3 ${k} ms, $PEER ${f} ms bis zum Fenster; Beenden ${e} ms"
    KM="$KM $k"
    FP="$FP $f"
    ENDE="$ENDE $e"
done

median() { printf '%s\n' $1 | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
mk=$(median "$KM")
mf=$(median "$FP")
echo "Median Start bis sichtbares Hauptfenster: kritzmappe3 $mk ms, $PEER $mf ms ($RUNS Läufe)"
echo "Verhältnis kritzmappe3 / $PEER: $(awk -v a="$mk" -v b="$mf" 'BEGIN {printf "%.2f", a / b}') (Ziel: höchstens 1.00)"
echo "Median Beenden (Ablauf beim Schliessen): $(median "$ENDE") ms"
