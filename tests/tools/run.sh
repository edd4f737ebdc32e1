#!/usr/bin/env bash
# One vorn-screen run test: run.sh VORN_SCREEN EXPECTED ARGS...
# Runs vorn-screen with ARGS (a command on a pseudo-terminal) and compares what it prints.
set -euo pipefail
tool=$1 expected=$2
shift 2
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$tool" "$@" >"$out"
diff -u "$expected" "$out"
