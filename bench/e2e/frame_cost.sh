#!/usr/bin/env bash
# The cost of one screen update of an 80 x 24 window under Wine on a private Xvfb: for the skinned
# frame rendering the terminal area into the frame buffer and presenting the whole window, for the
# standard frame an invalidate and its paint (tests/e2e/probe/frame_cost.cpp).
# Run by hand: bench/e2e/frame_cost.sh [path/to/frame_cost.exe]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
exe=${1:-$top/build/wine/tests/e2e/frame_cost.exe}
work=$(mktemp -d /tmp/vorn-frame.XXXXXX)
export WINEPREFIX="$work/prefix" WINELOADER=/usr/lib/wine/wine64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

cleanup() {
  /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$work/display")"
bash "$top/tools/wineprefix.sh" >/dev/null 2>&1
"$WINELOADER" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
"$exe"
