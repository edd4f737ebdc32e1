#!/usr/bin/env bash
# vorn.exe is a working Winelib program: it starts under wine64 in a fresh prefix and ends with status 0.
. "$(dirname "$0")/lib.sh"
exe=$1
e2e_setup
timeout 120 "$exe" -help >"$E2E_DIR/out" 2>&1 || { echo "vorn.exe failed: $?"; cat "$E2E_DIR/out"; exit 1; }
echo "vorn.exe started and ended with status 0"
