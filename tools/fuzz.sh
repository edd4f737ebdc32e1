#!/usr/bin/env bash
# Runs one libFuzzer target for a given time: tools/fuzz.sh TARGET SECONDS [libFuzzer args...]
# TARGET is a file name in fuzz/ without .cpp (fuzz/TARGET.cpp). Builds build/fuzz with clang-14.
# The corpus is kept in fuzz/corpus/TARGET, crashes in fuzz/artifacts/. FUZZ_JOBS sets the build jobs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: tools/fuzz.sh TARGET SECONDS}
seconds=${2:-60}
shift 2 || shift $#
cmake -S "$top" -B "$top/build/fuzz" -DVORN_FUZZ=ON -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build/fuzz" -j "${FUZZ_JOBS:-$(nproc)}" --target "fuzz_$target"
mkdir -p "$top/fuzz/corpus/$target" "$top/fuzz/artifacts"
seeds=()
[ -d "$top/fuzz/seeds/$target" ] && seeds=("$top/fuzz/seeds/$target")
"$top/build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -artifact_prefix="$top/fuzz/artifacts/" \
  "$@" "$top/fuzz/corpus/$target" "${seeds[@]}"
