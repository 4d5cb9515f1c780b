# Sourced by the bench scripts: km_programm_finden PFAD AUFRUF sets PROG to
# the given kritzmappe3 or the one in the build tree (absolute), or ends the
# script with the usage line AUFRUF.
km_programm_finden() {
    local hier b
    PROG=${1:-}
    hier=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    if [ -z "$PROG" ]; then
        for b in build-fenster build; do
            if [ -x "$hier/$b/src/kritzmappe3" ]; then
                PROG="$hier/$b/src/kritzmappe3"
                break
            fi
        done
    fi
    if [ -z "$PROG" ] || [ ! -x "$PROG" ]; then
        echo "Programm nicht gefunden. Aufruf: $2" >&2
        exit 2
    fi
    PROG=$(readlink -f "$PROG")
}
