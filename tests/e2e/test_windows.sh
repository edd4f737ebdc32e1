#!/usr/bin/env bash
# Two windows: closing one of them asks nothing and leaves its session running hidden, still
# counted in the captions; Open Window shows that session again, and its shell takes the keys.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt windows-first
W1=$E2E_WID

caption_of() { xdotool getwindowname "$1" 2>/dev/null; }
caption_is() { [ "$(caption_of "$1")" = "$2" ]; }
second_window() { xdotool search --onlyvisible --name '^\[2/2\] vorn$' 2>/dev/null | head -n 1; }
has_second() { [ -n "$(second_window)" ]; }
dialog() { xdotool search --onlyvisible --name '^Close$' 2>/dev/null | head -n 1; }

# New shell in a new window (left Ctrl + left Shift + M).
xdotool key ctrl+shift+m
e2e_wait_for 60 has_second || e2e_fail "no second window"
e2e_wait_for 60 caption_is "$W1" "[1/2] vorn" || e2e_fail "the first caption is '$(caption_of "$W1")'"
W2=$(second_window)

# Close window (left Ctrl + left Shift + W) in the second one: no question, the window goes.
xdotool windowfocus --sync "$W2" >/dev/null 2>&1 || true
xdotool key ctrl+shift+w
gone() { ! xdotool getwindowname "$W2" >/dev/null 2>&1 || ! has_second; }
e2e_wait_for 60 gone || e2e_fail "the second window did not close"
[ -z "$(dialog)" ] || e2e_fail "closing one of two windows asked"
kill -0 "$E2E_VORN" 2>/dev/null || e2e_fail "closing one of two windows ended the program"
caption_is "$W1" "[1/2] vorn" || e2e_fail "the hidden session left the count: '$(caption_of "$W1")'"

# Open window (left Ctrl + left Shift + O) in the first: the hidden session comes back.
xdotool windowfocus --sync "$W1" >/dev/null 2>&1 || true
xdotool key ctrl+shift+o
e2e_wait_for 60 has_second || e2e_fail "Open Window showed no window for the hidden session"
E2E_WID=$(second_window)
e2e_wait_prompt windows-reopened
e2e_type_line "touch $E2E_DIR/hidden-alive"
e2e_wait_for 60 test -e "$E2E_DIR/hidden-alive" || e2e_fail "the hidden session's shell does not take the keys"
echo "one of two windows closed without a question; its session ran on hidden and came back"
