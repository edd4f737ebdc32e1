#!/usr/bin/env bash
# Two sessions in one window: the captions carry the position prefix, closing the last window
# asks first, Cancel keeps everything running and OK ends the program.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt sessions-first

caption_is() { [ "$(xdotool getwindowname "$E2E_WID")" = "$1" ]; }
# New shell in this window (left Ctrl + left Shift + N): the new session is the second of two.
xdotool key ctrl+shift+n
e2e_wait_for 60 caption_is "[2/2] vorn" || e2e_fail "caption is '$(xdotool getwindowname "$E2E_WID")'"
e2e_shot sessions-second >/dev/null

dialog() { xdotool search --onlyvisible --name '^Close$' | head -n 1; }
has_dialog() { [ -n "$(dialog)" ]; }
# Close window (left Ctrl + left Shift + W) asks, because two sessions remain.
xdotool key ctrl+shift+w
e2e_wait_for 60 has_dialog || e2e_fail "closing the last window with two sessions did not ask"
e2e_shot_screen sessions-confirm
xdotool windowfocus --sync "$(dialog)" >/dev/null 2>&1 || true
xdotool key Escape
e2e_wait_for 30 eval '! has_dialog' || e2e_fail "the question did not go away on Cancel"
sleep 1
kill -0 "$E2E_VORN" 2>/dev/null || e2e_fail "Cancel ended the program"
caption_is "[2/2] vorn" || e2e_fail "Cancel changed the window"

xdotool windowfocus --sync "$E2E_WID" >/dev/null 2>&1 || true
xdotool key ctrl+shift+w
e2e_wait_for 60 has_dialog || e2e_fail "the second close did not ask"
xdotool windowfocus --sync "$(dialog)" >/dev/null 2>&1 || true
xdotool key Return
e2e_wait_exit 60 || e2e_fail "OK did not end the program"
[ "$E2E_STATUS" = 0 ] || e2e_fail "vorn.exe ended with status $E2E_STATUS"
echo "two sessions: prefixed captions, the close asks, Cancel keeps running, OK ends"
