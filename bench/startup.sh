#!/bin/sh
# Start-up and shutdown time of the main window.
#
# Runs the built program several times (offscreen, each run in a fresh
# temporary HOME, so the real user's settings are never touched) with
# KM_BENCH_STARTUP=1: the program reports on stderr when its window is shown
# and when the shutdown sequence begins and ends, then quits by itself.
# Prints the median of both times in milliseconds. Target: well under 1000.
#
#   bench/startup.sh [path/to/kritzmappe3] [runs]

set -eu
PROG=${1:-}
RUNS=${2:-7}
if [ -z "$PROG" ]; then
    for b in build-fenster build; do
        if [ -x "$(dirname "$0")/../$b/src/kritzmappe3" ]; then
            PROG="$(dirname "$0")/../$b/src/kritzmappe3"
            break
        fi
    done
fi
if [ -z "$PROG" ] || [ ! -x "$PROG" ]; then
    echo "Programm nicht gefunden. Aufruf: $0 [Pfad/zu/kritzmappe3] [Läufe]" >&2
    exit 2
fi

now_ms() { date +%s%3N; }

START_TIMES=""
STOP_TIMES=""
i=0
while [ "$i" -lt "$RUNS" ]; do
    i=$((i + 1))
    H=$(mktemp -d "${TMPDIR:-/tmp}/km3-bench-XXXXXX")
    mkdir -p "$H/.run" && chmod 700 "$H/.run"
    t0=$(now_ms)
    out=$(HOME="$H" XDG_CONFIG_HOME="$H/.config" XDG_DATA_HOME="$H/.local/share" \
          XDG_CACHE_HOME="$H/.cache" XDG_RUNTIME_DIR="$H/.run" \
          QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='*.debug=false;qt.qpa.*=false' \
          KM_BENCH_STARTUP=1 "$PROG" 2>&1 >/dev/null) || true
    t_end=$(now_ms)
    rm -rf "$H"
    shown=$(printf '%s\n' "$out" | awk '$1=="KM_BENCH" && $2=="shown" {print $3}')
    close=$(printf '%s\n' "$out" | awk '$1=="KM_BENCH" && $2=="close" {print $3}')
    closed=$(printf '%s\n' "$out" | awk '$1=="KM_BENCH" && $2=="closed" {print $3}')
    if [ -z "$shown" ] || [ -z "$closed" ]; then
        echo "Lauf $i: keine Zeitmarken erhalten:" >&2
        printf '%s\n' "$out" >&2
        exit 1
    fi
    s=$((shown - t0))
    e=$((closed - close))
    echo "Lauf $i: Start bis Fenster ${s} ms, Beenden ${e} ms, Prozess insgesamt $((t_end - t0)) ms"
    START_TIMES="$START_TIMES $s"
    STOP_TIMES="$STOP_TIMES $e"
done

median() { printf '%s\n' $1 | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "Median Start bis sichtbares Hauptfenster: $(median "$START_TIMES") ms ($RUNS Läufe)"
echo "Median Beenden (Ablauf beim Schliessen): $(median "$STOP_TIMES") ms"
