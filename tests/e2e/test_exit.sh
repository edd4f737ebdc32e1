#!/usr/bin/env bash
# The shell's exit ends the program, with status 0.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt exit-prompt
e2e_type_line "exit 3"
e2e_wait_exit 60 || e2e_fail "vorn.exe still runs after the shell exited"
[ "$E2E_STATUS" = 0 ] || e2e_fail "vorn.exe ended with status $E2E_STATUS"
echo "the shell's exit ended vorn.exe with status 0"
