#!/usr/bin/env bash
# Runs libFuzzer targets for a given time, built in build/fuzz with clang-14:
#   tools/fuzz.sh TARGET SECONDS [libFuzzer args...]   one target in the foreground
#   tools/fuzz.sh all SECONDS [libFuzzer args...]      every target, SECONDS each, several at a time
#   tools/fuzz.sh A,B,... SECONDS [libFuzzer args...]  those targets, as "all" does
# TARGET is a file name in fuzz/ without .cpp (fuzz/TARGET.cpp). The corpus is kept in
# fuzz/corpus/TARGET, crashes, hangs and undefined-behaviour reports in fuzz/artifacts/TARGET/.
# Each input has FUZZ_TIMEOUT seconds (default 5) before it counts as a hang; later arguments
# override the defaults. FUZZ_JOBS sets the build jobs (default at most 8), FUZZ_PARALLEL how
# many targets "all" runs at once (default half the cores, at most the number of targets).
# FUZZ_BUILD names another build tree (default build/fuzz), so that a long campaign keeps its
# programs while the sources change.
# "all" writes each target's output to build/fuzz/logs/TARGET.log, prints each one's last
# status line and fails when any target stopped on a finding.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: tools/fuzz.sh TARGET|all SECONDS [libFuzzer args...]}
seconds=${2:-60}
shift 2 || shift $#

cores=$(nproc)
jobs=${FUZZ_JOBS:-$((cores < 8 ? cores : 8))}
build=${FUZZ_BUILD:-$top/build/fuzz}

all_targets() {
  local f
  for f in "$top"/fuzz/*.cpp; do
    basename "$f" .cpp
  done
}

if [ "$target" = all ]; then
  mapfile -t targets < <(all_targets)
else
  IFS=, read -r -a targets <<<"$target"
fi
for name in "${targets[@]}"; do
  [ -f "$top/fuzz/$name.cpp" ] || { echo "tools/fuzz.sh: no target fuzz/$name.cpp" >&2; exit 2; }
done

cmake -S "$top" -B "$build" -DVORN_FUZZ=ON -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}"

# One target for the given time, in the foreground. Temporary files a target makes go into a
# folder of this run, removed however the run ends.
run_one() {
  local name=$1
  shift
  local seeds=() scratch status=0
  mkdir -p "$top/fuzz/corpus/$name" "$top/fuzz/artifacts/$name"
  [ -d "$top/fuzz/seeds/$name" ] && seeds=("$top/fuzz/seeds/$name")
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/vorn-fuzz-$name-XXXXXX")
  TMPDIR="$scratch" "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-5}" \
    -artifact_prefix="$top/fuzz/artifacts/$name/" "$@" "$top/fuzz/corpus/$name" "${seeds[@]}" || status=$?
  rm -rf "$scratch"
  return $status
}

if [ "${#targets[@]}" -eq 1 ] && [ "$target" != all ]; then
  run_one "$target" "$@"
  exit
fi

parallel=${FUZZ_PARALLEL:-$((cores / 2))}
[ "$parallel" -ge 1 ] || parallel=1
[ "$parallel" -le "${#targets[@]}" ] || parallel=${#targets[@]}
logs="$build/logs"
mkdir -p "$logs"
declare -A pids=()
running=0
for name in "${targets[@]}"; do
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  ( TIMEFORMAT="cpu: %U user %S system %R real seconds"
    time run_one "$name" "$@" ) >"$logs/$name.log" 2>&1 &
  pids[$name]=$!
  running=$((running + 1))
done

failed=0
for name in "${targets[@]}"; do
  status=0
  wait "${pids[$name]}" || status=$?
  last=$(grep -E '^#[0-9]+' "$logs/$name.log" | tail -n 1 || true)
  last="$last $(grep -E '^cpu: ' "$logs/$name.log" | tail -n 1 || true)"
  if [ "$status" -eq 0 ]; then
    printf '%-10s ok      %s\n' "$name" "$last"
  else
    printf '%-10s FAILED  %s (see %s)\n' "$name" "$last" "$logs/$name.log"
    failed=1
  fi
done
exit $failed
