#!/usr/bin/env bash
# Installs what is missing, builds both trees and runs every test: the native unit and tool tests,
# then the end-to-end tests of vorn.exe under Xvfb and wine64. Exits non-zero when any test fails.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/setup.sh"
bash "$top/tools/build.sh"
status=0
ctest --test-dir "$top/build/native" -j "$(nproc)" --output-on-failure || status=1
ctest --test-dir "$top/build/wine" --output-on-failure || status=1
exit $status
