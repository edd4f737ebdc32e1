#!/usr/bin/env bash
# A command that cannot be executed: its window shows why and stays until a key is pressed; then
# the program ends.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -e /nonexistent
e2e_wait_window
# The message on row 0, the cursor at the start of row 1.
e2e_wait_screen exec-message 60 --cursor 0 1 --ink 0 || e2e_fail "the message was not shown"
sleep 3
kill -0 "$E2E_VORN" 2>/dev/null || e2e_fail "vorn.exe ended without a key"
e2e_find_window || e2e_fail "the window closed without a key"
e2e_measure_grid exec-held
# The mouse still selects (and so copies) the ended session's text.
e2e_pointer_to_cell 0 0
xdotool mousedown 1
e2e_pointer_to_cell 40 0
e2e_pointer_to_cell 62 0
xdotool mouseup 1
want="vorn: cannot execute '/nonexistent': No such file or directory"
e2e_wait_clipboard "$want" 20 || e2e_fail "the screen holds [$E2E_CLIPBOARD]"
kill -0 "$E2E_VORN" 2>/dev/null || e2e_fail "vorn.exe ended on the mouse"
e2e_focus "$E2E_WID" || e2e_fail "the window did not take the focus"
xdotool key x
e2e_wait_exit 60 || e2e_fail "vorn.exe still runs after a key"
echo "the message stayed until a key; vorn.exe then ended with status $E2E_STATUS"
