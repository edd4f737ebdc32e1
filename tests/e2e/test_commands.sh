#!/usr/bin/env bash
# The window's commands and menus under Wine itself, on sessions without shells: the ids
# onCommand takes, the switches, z-order and fonts, the popup's items and the window menu's part,
# checked by command_probe.exe (tests/e2e/probe).
. "$(dirname "$0")/lib.sh"
probe="${VORN_BUILD_DIR:?}/tests/e2e/command_probe.exe"
[ -x "$probe" ] || { echo "no $probe"; exit 1; }
e2e_setup
status=0
timeout 120 "$probe" >"$E2E_DIR/probe.log" 2>&1 || status=$?
cat "$E2E_DIR/probe.log"
[ "$status" = 0 ] || { echo "command_probe.exe failed: $status"; exit 1; }
