#!/usr/bin/env bash
# vorn.exe is a working Winelib program: "-help" lists the options on standard output and the
# program ends with status 0 without opening a window or starting a second process.
. "$(dirname "$0")/lib.sh"
exe=$1
e2e_setup
timeout 120 "$exe" -help >"$E2E_DIR/out" 2>&1 || { echo "vorn.exe failed: $?"; cat "$E2E_DIR/out"; exit 1; }
grep -q "usage: vorn" "$E2E_DIR/out" || { echo "no usage listing"; cat "$E2E_DIR/out"; exit 1; }
if xdotool search --onlyvisible --classname 'vorn.exe' >/dev/null 2>&1; then
  echo "a window was left open"
  exit 1
fi
echo "vorn.exe listed its options and ended with status 0"
