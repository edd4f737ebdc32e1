#!/usr/bin/env bash
# The cost of one screen update of an 80 x 24 window under Wine on a private Xvfb: for the skinned
# frame rendering the terminal area into the frame buffer and presenting the whole window, for the
# standard frame an invalidate and its paint (tests/e2e/probe/frame_cost.cpp).
# Run by hand: bench/e2e/frame_cost.sh [path/to/frame_cost.exe]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
exe=${1:-$top/build/wine/tests/e2e/frame_cost.exe}
# The end-to-end tests' private Xvfb and fresh Wine prefix (without a window manager).
VORN_SOURCE_DIR=$top
# shellcheck source=../../tests/e2e/lib.sh
. "$top/tests/e2e/lib.sh"
e2e_setup
"$exe"
