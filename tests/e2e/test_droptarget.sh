#!/usr/bin/env bash
# The drop target under Wine itself: COM behaviour, drag feedback, which format each drop uses,
# media released once, registration for the window's lifetime, and the words dropFiles types in
# both path forms, checked by drop_probe.exe (tests/e2e/probe).
. "$(dirname "$0")/lib.sh"
probe="${VORN_BUILD_DIR:?}/tests/e2e/drop_probe.exe"
[ -x "$probe" ] || { echo "no $probe"; exit 1; }
e2e_setup
mkdir "$E2E_DIR/drop dir"
: >"$E2E_DIR/drop dir/a b.txt"
: >"$E2E_DIR/x\$(touch pwned)'\`id\`;q.txt"
: >"$E2E_DIR/日本語.txt"
status=0
timeout 120 "$probe" "$E2E_DIR" >"$E2E_DIR/probe.log" 2>&1 || status=$?
cat "$E2E_DIR/probe.log"
[ "$status" = 0 ] || { echo "drop_probe.exe failed: $status"; exit 1; }
[ ! -e "$E2E_DIR/pwned" ] || { echo "a dropped name ran a command"; exit 1; }
