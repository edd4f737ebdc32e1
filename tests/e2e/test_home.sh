#!/usr/bin/env bash
# Started without HOME, vorn takes the password entry's home directory, and the shell sees HOME
# set to it.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
expected=$(getent passwd "$(id -u)" | cut -d: -f6)
[ -n "$expected" ] || { echo "no password entry for $(id -u): nothing to check"; exit 0; }
(cd "$E2E_DIR" && exec env -u HOME PS1='$ ' SHELL=/bin/sh "$E2E_EXE" -e "${E2E_SHELL[@]}") >"$E2E_DIR/vorn.log" 2>&1 &
E2E_VORN=$!
e2e_wait_window
e2e_wait_prompt home-prompt
e2e_type_line "printf '%s\\n' \"\${HOME-unset}\" >$E2E_DIR/home.tmp; mv $E2E_DIR/home.tmp $E2E_DIR/home"
e2e_wait_for 60 test -e "$E2E_DIR/home" || e2e_fail "the shell did not answer"
[ "$(cat "$E2E_DIR/home")" = "$expected" ] || e2e_fail "the shell's HOME is '$(cat "$E2E_DIR/home")', not '$expected'"
echo "without HOME the shell got the password entry's home directory, $expected"
