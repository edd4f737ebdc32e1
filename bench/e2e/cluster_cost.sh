#!/usr/bin/env bash
# Whole repaints of an 80 x 24 window under Wine on a private Xvfb for a page of plain text, of
# emoji and of decomposed accented letters, side by side (tests/e2e/probe/cluster_cost.cpp).
# Run by hand: bench/e2e/cluster_cost.sh [path/to/cluster_cost.exe]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
exe=${1:-$top/build/wine/tests/e2e/cluster_cost.exe}
# The end-to-end tests' private Xvfb and fresh Wine prefix (without a window manager).
VORN_SOURCE_DIR=$top
# shellcheck source=../../tests/e2e/lib.sh
. "$top/tests/e2e/lib.sh"
e2e_setup
"$exe"
