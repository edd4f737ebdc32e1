#!/usr/bin/env bash
# Builds both trees: build/native (g++: libraries, tests, tools, benchmarks) and
# build/wine (wineg++: vorn.exe). Extra arguments go to both configure steps.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
cmake -S "$top" -B "$top/build/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$top/build/native" -j "$jobs"
cmake -S "$top" -B "$top/build/wine" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/winelib.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$top/build/wine" -j "$jobs"
