#!/usr/bin/env bash
# fuzz/run.sh TARGET [SECONDS]: fuzzes one target; crashers land in fuzz/crashers/TARGET/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
t=$1; secs=${2:-600}
mkdir -p "$root/fuzz/corpus-$t" "$root/fuzz/crashers/$t"
seeds=()
[ -d "$root/fuzz/seeds/$t" ] && seeds+=("$root/fuzz/seeds/$t")
export QT_QPA_PLATFORM=offscreen
"$root/fuzz/build/fuzz/$t" -max_total_time="$secs" -timeout=10 -rss_limit_mb=4096 \
  -artifact_prefix="$root/fuzz/crashers/$t/" "$root/fuzz/corpus-$t" "${seeds[@]}"
