#!/usr/bin/env bash
# Synchronized output (mode 2026): a program that sets the mode and never resets it is painted
# anyway after the limit, keys still reach the shell while it is set, and a reset paints at once.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -g 60x10 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt sync-prompt
# Rows: 0 the command, 1 its output, 2 the prompt, all written while the mode is set.
e2e_type_line "printf '\\033[?2026hset and left set\\n'"
e2e_wait_screen sync-limit 30 --cursor 2 2 --ink 1 || e2e_fail "output under a mode never reset was not painted"
e2e_type_line "touch typed-while-set"
e2e_wait_for 30 test -e "$E2E_DIR/typed-while-set" || e2e_fail "keys did not reach the shell while the mode was set"
e2e_type_line "printf '\\033[?2026l\\033[H\\033[2J'"
e2e_wait_screen sync-reset 30 --cursor 2 0 --blank 1 || e2e_fail "the reset did not paint"
echo "output under mode 2026 is painted after the limit, keys work while it is set, a reset paints"
