#!/usr/bin/env bash
# Whole-process replay of the parser's stream set: vorn-screen --replay against libvterm replaying
# the same file in the same 4096-byte reads (vterm_replay), taken in turn so that both see the same
# machine. For each stream it prints the fastest wall time of each over the runs, vorn's
# throughput, the ratio libvterm / vorn and vorn's peak memory.
# Run by hand after a build: bench/replay_compare.sh [megabytes per stream] (30 by default).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bin=$top/build/native
mb=${1:-30}
runs=${RUNS:-7}
work=$(mktemp -d /tmp/vorn-replay.XXXXXX)
trap 'rm -rf "$work"' EXIT

"$bin/bench/write_streams" "$work" "$mb"

wall() { # the wall time of one run, in seconds
  local s e
  s=$(date +%s%N)
  "$@" >/dev/null 2>&1
  e=$(date +%s%N)
  echo $(((e - s) / 1000))
}

min() { if [ -z "$1" ] || [ "$2" -lt "$1" ]; then echo "$2"; else echo "$1"; fi; }

printf '%-18s %10s %10s %9s %7s %9s\n' stream "vorn ms" "vterm ms" "vorn MB/s" ratio "peak KB"
for name in ascii_lines coloured_ls fullscreen_redraw japanese_utf8 japanese_sjis direct_colour \
  emoji_utf8 combining_marks japanese_ext_b; do
  file=$work/$name
  best_vorn="" best_vterm=""
  for _ in $(seq "$runs"); do
    best_vorn=$(min "$best_vorn" "$(wall "$bin/tools/vorn-screen/vorn-screen" --replay "$file")")
    best_vterm=$(min "$best_vterm" "$(wall "$bin/bench/vterm_replay" "$file")")
  done
  peak=$(/usr/bin/time -f %M "$bin/tools/vorn-screen/vorn-screen" --replay "$file" 2>&1 >/dev/null | tail -n 1)
  awk -v n="$name" -v v="$best_vorn" -v l="$best_vterm" -v s="$(stat -c %s "$file")" -v p="$peak" \
    'BEGIN { printf "%-18s %10.1f %10.1f %9.0f %7.1f %9d\n", n, v / 1000, l / 1000, s / 1048576 / (v / 1e6), l / v, p }'
done
