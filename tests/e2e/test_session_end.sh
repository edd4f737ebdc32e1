#!/usr/bin/env bash
# A window whose shell ends shows the hidden session that remains, whose caption loses the
# position prefix; when that shell ends too the program ends with status 0.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt end-first

caption_is() { [ "$(xdotool getwindowname "$E2E_WID")" = "$1" ]; }
xdotool key ctrl+shift+n
e2e_wait_for 60 caption_is "[2/2] vorn" || e2e_fail "caption is '$(xdotool getwindowname "$E2E_WID")'"
e2e_wait_prompt end-second
e2e_type_line "exit"
e2e_wait_for 60 caption_is "vorn" || e2e_fail "caption is '$(xdotool getwindowname "$E2E_WID")' after the exit"
kill -0 "$E2E_VORN" 2>/dev/null || e2e_fail "the program ended with a session left"

# The window now shows the first session again: its shell takes the keys.
e2e_type_line "touch $E2E_DIR/first-again"
e2e_wait_for 60 test -e "$E2E_DIR/first-again" || e2e_fail "the first session does not take the keys"
e2e_type_line "exit"
e2e_wait_exit 60 || e2e_fail "vorn.exe still runs after the last shell exited"
[ "$E2E_STATUS" = 0 ] || e2e_fail "vorn.exe ended with status $E2E_STATUS"
echo "the window went back to the remaining session, then the program ended"
