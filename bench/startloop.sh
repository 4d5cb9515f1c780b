#!/usr/bin/env bash
# Many starts in a row, to catch a fault that shows only now and then.
#
# Starts the built program RUNS times under one Xvfb server (xvfb-run), each
# start in its own temporary HOME and its own folder with its own log. The
# program closes itself once its window is shown (KM_BENCH_STARTUP=1, as in
# bench/startup.sh). The starts take turns: no argument, then each document
# of the given folder (default: the real-world RTF files of the shared test
# data). Core dumps are on; a start that ends abnormally keeps its folder
# (log, core, backtrace from gdb when gdb is installed), every other folder
# is removed. At the end a summary with the exit codes.
#
#   bench/startloop.sh [runs] [document folder] [path/to/kritzmappe3]
#
# Environment: KM_STARTLOOP_OUT (result folder, default a new folder in
# /tmp), KM_STARTLOOP_TIMEOUT (seconds per start, default 60).
# Needs xvfb-run (Debian: xvfb); gdb for the backtraces.

set -uo pipefail
RUNS=${1:-300}
DOKS=${2:-$(cd "$(dirname "$0")/../.." && pwd)/shared/testdata/rtf}
PROG=${3:-}
HIER=$(cd "$(dirname "$0")/.." && pwd)
source "$(dirname "$0")/programm.sh"
km_programm_finden "$PROG" "$0 [Läufe] [Dokumentordner] [Pfad/zu/kritzmappe3]"

# Under an X server of our own; the loop runs once inside it.
if [ -z "${KM_STARTLOOP_INNEN:-}" ]; then
    if ! command -v xvfb-run >/dev/null; then
        echo "xvfb-run fehlt (apt-get install xvfb)" >&2
        exit 2
    fi
    export KM_STARTLOOP_INNEN=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$RUNS" "$DOKS" "$PROG"
fi

OUT=${KM_STARTLOOP_OUT:-$(mktemp -d "${TMPDIR:-/tmp}/km3-startloop-XXXXXX")}
TIMEOUT=${KM_STARTLOOP_TIMEOUT:-60}
mkdir -p "$OUT"

# Core dumps: unlimited size. A relative core_pattern ("core", the kernel's
# default) writes the core into the crashed process's folder, which is the
# start's own folder. A pattern that hands the core to a program (apport,
# systemd-coredump) is pointed at the result folder for the loop's duration
# when we may write it, and put back at the end.
ulimit -c unlimited
MUSTER_DATEI=/proc/sys/kernel/core_pattern
ALTES_MUSTER=$(cat "$MUSTER_DATEI" 2>/dev/null || echo core)
case "$ALTES_MUSTER" in
    /*|\|*)
        if printf '%s\n' "$OUT/cores/core.%e.%p" > "$MUSTER_DATEI" 2>/dev/null; then
            mkdir -p "$OUT/cores"
            trap 'printf "%s\n" "$ALTES_MUSTER" > "$MUSTER_DATEI"' EXIT
            echo "core_pattern vorübergehend: $OUT/cores/core.%e.%p"
        else
            echo "Hinweis: core_pattern ist '$ALTES_MUSTER' und nicht änderbar; Cores landen dort." >&2
        fi
        ;;
esac

DATEIEN=()
if [ -d "$DOKS" ]; then
    while IFS= read -r -d '' f; do DATEIEN+=("$f"); done < <(find "$DOKS" -maxdepth 1 -type f \( -iname '*.rtf' -o -iname '*.txt' \) -print0 | sort -z)
fi

echo "Programm: $PROG"
echo "Läufe: $RUNS, Dokumente: ${#DATEIEN[@]} aus $DOKS, Ergebnisse: $OUT"
ok=0
schlecht=0
declare -A codes=()
i=0
while [ "$i" -lt "$RUNS" ]; do
    i=$((i + 1))
    n=$(( (i - 1) % (${#DATEIEN[@]} + 1) ))
    arg=()
    [ "$n" -gt 0 ] && arg=("${DATEIEN[$((n - 1))]}")
    LAUF="$OUT/lauf-$(printf '%04d' "$i")"
    H="$LAUF/home"
    mkdir -p "$H/.run" && chmod 700 "$H/.run"
    (
        cd "$LAUF" || exit 99
        HOME="$H" XDG_CONFIG_HOME="$H/.config" XDG_DATA_HOME="$H/.local/share" \
        XDG_CACHE_HOME="$H/.cache" XDG_RUNTIME_DIR="$H/.run" \
        QT_QPA_PLATFORM=xcb KM_BENCH_STARTUP=1 \
        exec timeout -s KILL "$TIMEOUT" "$PROG" "${arg[@]}"
    ) > "$LAUF/log.txt" 2>&1
    rc=$?
    codes[$rc]=$(( ${codes[$rc]:-0} + 1 ))
    if [ "$rc" -eq 0 ] && grep -q '^KM_BENCH closed' "$LAUF/log.txt"; then
        ok=$((ok + 1))
        rm -rf "$LAUF"
        continue
    fi
    schlecht=$((schlecht + 1))
    printf '%s\n' "${arg[@]:-(ohne Argument)}" > "$LAUF/argument.txt"
    # Cores of earlier starts were moved away: the newest is this one's.
    core=$(ls -t "$LAUF"/core* "$OUT"/cores/core* 2>/dev/null | head -n1)
    echo "Lauf $i: Exit $rc, Argument: ${arg[*]:-(keins)}, Core: ${core:-(keiner)}"
    if [ -n "$core" ] && command -v gdb >/dev/null; then
        gdb -q -batch -ex 'thread apply all bt' "$PROG" "$core" > "$LAUF/backtrace.txt" 2>&1
        mv -n "$core" "$LAUF/" 2>/dev/null
        grep -m1 -A12 '^Thread 1 ' "$LAUF/backtrace.txt" | sed 's/^/    /'
    fi
    rm -rf "$H"
done

echo "Fertig: $ok von $RUNS Starts sauber, $schlecht auffällig (Ordner in $OUT)"
for c in "${!codes[@]}"; do echo "  Exit $c: ${codes[$c]} mal"; done
[ "$schlecht" -eq 0 ]
