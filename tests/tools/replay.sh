#!/usr/bin/env bash
# One vorn-screen replay test: replay.sh VORN_SCREEN RECORDING EXPECTED [REPLIES|-] [ARGS...]
# Replays RECORDING with ARGS and compares the printed screen with EXPECTED and, unless "-", the
# replies queued for the shell with REPLIES.
set -euo pipefail
tool=$1 recording=$2 expected=$3 replies=$4
shift 4
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
"$tool" "$@" --replay "$recording" >"$out" 2>"$err"
diff -u "$expected" "$out"
if [ "$replies" != - ]; then
  cmp "$replies" "$err" || { echo "replies differ:"; od -c "$err" | head -20; exit 1; }
fi
