#!/usr/bin/env bash
# Changing a window's frame under Wine itself: skinned to standard and back for the same session,
# keeping the maximised state, the restored place and the z-order mode, checked by
# style_probe.exe (tests/e2e/probe), which also checks the skinned window's inactive look and the
# press dropped on deactivation.
. "$(dirname "$0")/lib.sh"
probe="${VORN_BUILD_DIR:?}/tests/e2e/style_probe.exe"
[ -x "$probe" ] || { echo "no $probe"; exit 1; }
e2e_setup
status=0
timeout 120 "$probe" >"$E2E_DIR/probe.log" 2>&1 || status=$?
cat "$E2E_DIR/probe.log"
[ "$status" = 0 ] || { echo "style_probe.exe failed: $status"; exit 1; }
echo "changeWindowStyle: both ways, keeping session, maximised state, place and z-order mode"
