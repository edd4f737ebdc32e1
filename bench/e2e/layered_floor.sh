#!/usr/bin/env bash
# The key-to-echo floor of a layered window under Wine: a key-latency meter that takes a terminal
# executable (it starts it with "-title NAME" among other options, as it starts vorn) run with
# layered_echo.exe (tests/e2e/probe/layered_echo.cpp: a bare layered window of the skinned frame's
# size that presents one row band per key with UpdateLayeredWindowIndirect) in vorn's place. Its
# vorn row is then that floor, beside the meter's own floors; run the meter on vorn -skin in the
# same session to set the figures side by side.
#   bench/e2e/layered_floor.sh METER [path/to/layered_echo.exe.so]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
meter=${1:?usage: layered_floor.sh METER [layered_echo.exe.so]}
exe=${2:-$top/build/wine/tests/e2e/layered_echo.exe.so}
[ -f "$exe" ] || { echo "layered_floor.sh: no $exe (build first)" >&2; exit 2; }
VORN_MAIN=$top bash "$meter" "$exe"
