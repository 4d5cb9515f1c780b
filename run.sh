#!/usr/bin/env bash
# Installs what is missing, builds and starts Kritzmappe3.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
exec "$KM_BUILD/src/kritzmappe3" "$@"
