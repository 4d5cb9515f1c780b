#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, ASan and UBSan into fuzz/build/.
# Run one:  fuzz/run.sh fuzz_rtf 600
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
san="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$root" -B "$root/fuzz/build" -G Ninja -DKM_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
  -DCMAKE_CXX_FLAGS="$san" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
targets=$(cd "$root/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//')
cmake --build "$root/fuzz/build" --target $targets
