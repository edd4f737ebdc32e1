#!/usr/bin/env bash
# Shift+Page Up, an accelerator, shows older lines instead of reaching the shell; Shift+End (the
# right Shift key does too) goes back to the live screen, and the shell got none of these keys.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -g 80x24 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt scrollback-prompt
e2e_type_line "seq 60"
e2e_wait_screen scrollback-live 60 --cursor 2 23 || e2e_fail "the output did not fill the screen"
xdotool key shift+Prior
e2e_wait_screen scrollback-older 30 --no-cursor || e2e_fail "Shift+Page Up did not scroll back"
xdotool key Shift_R+End
e2e_wait_screen scrollback-back 30 --cursor 2 23 || e2e_fail "Shift+End did not come back, or the shell got a key"
e2e_type_line "echo \$((6*7)) >$E2E_DIR/answer"
e2e_wait_for 60 test -s "$E2E_DIR/answer" || e2e_fail "the shell stopped taking keys"
[ "$(cat "$E2E_DIR/answer")" = 42 ] || e2e_fail "the shell's line held more than was typed: $(cat "$E2E_DIR/answer")"
echo "Shift+Page Up and Shift+End moved the view and sent nothing to the shell"
