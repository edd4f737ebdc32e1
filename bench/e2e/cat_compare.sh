#!/usr/bin/env bash
# Side-by-side throughput: cat of a large text file inside vorn (standard and skinned frame), xterm
# and st, all on one private Xvfb. For each terminal it prints the wall time from starting the
# terminal to the end of the command (the terminal exits with it), and the time cat itself took
# inside the terminal.
# Run by hand: bench/e2e/cat_compare.sh [path/to/vorn.exe] [megabytes]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
exe=${1:-$top/build/wine/vorn.exe}
mb=${2:-20}
runs=${RUNS:-3}
# The end-to-end tests' private Xvfb and fresh Wine prefix (without a window manager).
VORN_SOURCE_DIR=$top
# shellcheck source=../../tests/e2e/lib.sh
. "$top/tests/e2e/lib.sh"
e2e_setup
work=$E2E_DIR

# Printable lines of 78 characters, like a log or source listing.
head -c "$((mb * 1024 * 1024 * 3 / 4))" /dev/urandom | base64 -w 78 >"$work/data.txt"
/usr/lib/wine/wineserver -p || true # keep the server between runs: a user's Wine is already up

# The command each terminal runs: cat, with its own start and end stamps.
cat >"$work/inner.sh" <<INNER
#!/bin/sh
s=\$(date +%s.%N); cat "$work/data.txt"; e=\$(date +%s.%N)
echo "\$s \$e" >"\$1"
INNER
chmod +x "$work/inner.sh"

measure() { # name, then the command line that starts the terminal running inner.sh STAMP
  local name=$1 best_wall="" best_cat="" i
  shift
  for i in $(seq "$runs"); do
    local stamp="$work/$name.$i"
    local s e
    s=$(date +%s.%N)
    timeout 600 "$@" "$work/inner.sh" "$stamp" >/dev/null 2>&1 || true
    e=$(date +%s.%N)
    [ -s "$stamp" ] || { echo "$name: run $i did not finish"; continue; }
    local wall cat_time
    wall=$(awk -v s="$s" -v e="$e" 'BEGIN { printf "%.3f", e - s }')
    cat_time=$(awk '{printf "%.3f", $2 - $1}' "$stamp")
    if [ -z "$best_wall" ] || awk -v a="$wall" -v b="$best_wall" 'BEGIN { exit !(a < b) }'; then best_wall=$wall; best_cat=$cat_time; fi
  done
  printf '%-6s wall %6.3f s   cat %6.3f s   (best of %d, %d MB)\n' "$name" "$best_wall" "$best_cat" "$runs" "$mb"
  echo "$name $best_wall $best_cat" >>"$work/results"
}

measure vorn "$exe" -g 80x24 -e
measure skin "$exe" -skin -g 80x24 -e
measure st st -g 80x24 -e
measure xterm xterm -geometry 80x24 -e

awk '{w[$1]=$2; c[$1]=$3} END {
  if (w["st"] > 0) printf "vorn/st   wall %.2f  cat %.2f\n", w["vorn"] / w["st"], c["vorn"] / c["st"];
  if (w["xterm"] > 0) printf "vorn/xterm wall %.2f  cat %.2f\n", w["vorn"] / w["xterm"], c["vorn"] / c["xterm"];
  if (w["st"] > 0) printf "skin/st   wall %.2f  cat %.2f\n", w["skin"] / w["st"], c["skin"] / c["st"];
  if (w["vorn"] > 0) printf "skin/vorn wall %.2f  cat %.2f\n", w["skin"] / w["vorn"], c["skin"] / c["vorn"];
}' "$work/results"
