#!/usr/bin/env bash
# Keys typed as real X key events reach the shell (its side effect shows), and the echo appears
# on screen with the cursor after the new prompt.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -g 80x24 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt typing-prompt

e2e_type_line "touch $E2E_DIR/typed; echo hello"
e2e_wait_for 60 test -e "$E2E_DIR/typed" || e2e_fail "the shell did not run the typed command"
# Row 0: the command line, row 1: its output, row 2: the next prompt with the cursor.
e2e_wait_screen typing-echo 60 --cursor 2 2 --ink 0 --ink 1 --ink 2 --blank 3 ||
  e2e_fail "the echo is not on screen where expected"
echo "typed keys reached the shell and its echo is on screen"
