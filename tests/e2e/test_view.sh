#!/usr/bin/env bash
# A window's view, size, input method, capture and clipboard under Wine itself, checked by
# view_probe.exe (tests/e2e/probe).
. "$(dirname "$0")/lib.sh"
probe="${VORN_BUILD_DIR:?}/tests/e2e/view_probe.exe"
[ -x "$probe" ] || { echo "no $probe"; exit 1; }
e2e_setup
status=0
timeout 120 "$probe" >"$E2E_DIR/probe.log" 2>&1 || status=$?
cat "$E2E_DIR/probe.log"
[ "$status" = 0 ] || { echo "view_probe.exe failed: $status"; exit 1; }
