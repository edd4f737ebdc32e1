#!/usr/bin/env bash
# The skinned frame composes and presents only what changed: after a burst of partial updates the
# frame buffer and the screen equal a whole composition and present (skin_damage_probe.exe).
. "$(dirname "$0")/lib.sh"
probe="${VORN_BUILD_DIR:?}/tests/e2e/skin_damage_probe.exe"
[ -x "$probe" ] || { echo "no $probe"; exit 1; }
e2e_setup
status=0
timeout 120 "$probe" >"$E2E_DIR/probe.log" 2>&1 || status=$?
cat "$E2E_DIR/probe.log"
[ "$status" = 0 ] || { echo "skin_damage_probe.exe failed: $status"; exit 1; }
