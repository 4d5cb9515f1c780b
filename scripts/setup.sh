#!/usr/bin/env bash
# Installs the missing Debian packages, configures and builds.
# Sourced by run.sh and test.sh; quiet when nothing is missing.
set -euo pipefail

KM_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KM_BUILD=${KM_BUILD:-$KM_ROOT/build}
# Clones in other folders share the compiler cache.
export CCACHE_BASEDIR="$KM_ROOT" CCACHE_NOHASHDIR=1

KM_PACKAGES=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev-tools qt6-webengine-dev qt6-webengine-dev-tools
  qt6-multimedia-dev qt6-svg-dev qt6-qpa-plugins qt6-image-formats-plugins qt6-translations-l10n
  libgl-dev libvulkan-dev libsqlite3-dev
  fonts-dejavu-core poppler-utils shared-mime-info
)

km_missing_packages() {
  local missing=() p
  for p in "${KM_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

km_install_packages() {
  local missing
  missing=$(km_missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installiere fehlende Pakete: $missing"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

km_build() {
  if [ ! -f "$KM_BUILD/build.ninja" ]; then
    cmake -S "$KM_ROOT" -B "$KM_BUILD" -G Ninja \
      -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
  fi
  cmake --build "$KM_BUILD" -- ${KM_NINJA_FLAGS:-} | grep -vE '^\[[0-9]+/[0-9]+\] ' || true
  # ninja's own exit code decides
  cmake --build "$KM_BUILD" >/dev/null
}

km_install_packages
km_build
