#!/usr/bin/env bash
# Windows opened from a skinned window are skinned too: New Shell in New Window and Open Window
# (their accelerators) give layered 32-bit windows with the skin's caption, and the shell of the
# reopened session takes the keys.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
SKIN_PNG="$E2E_LIB_DIR/../../resources/skin.png"
e2e_setup
e2e_start_vorn -skin -e "${E2E_SHELL[@]}"
e2e_wait_window
sleep 1
e2e_find_window || e2e_fail "the skinned window went away"
W1=$E2E_WID

second_window() { xdotool search --onlyvisible --name '^\[2/2\] vorn$' 2>/dev/null | head -n 1; }
has_second() { [ -n "$(second_window)" ]; }
depth() { xwininfo -id "$1" | awk '/Depth:/ {print $2}'; }
# The window of the second session, once presented (the first present gives it a new X window).
skinned_second() { local w; w=$(second_window) && [ -n "$w" ] && [ "$(depth "$w")" = 32 ]; }
caption_is_skin() { # window, screenshot name
  E2E_WID=$1
  python3 "$E2E_LIB_DIR/skinshot.py" "$(e2e_shot "$2")" "$SKIN_PNG" match 5,5=5,5 15,7=15,7 -8,7=47,7 -2,200=53,15
}

eval "$(xdotool getwindowgeometry --shell "$W1")"
xdotool mousemove $((X + 300)) $((Y + 200)) click 1
sleep 0.5
xdotool key ctrl+shift+m
e2e_wait_for 60 skinned_second || e2e_fail "New Shell in New Window gave no skinned window"
W2=$(second_window)
caption_is_skin "$W2" skin-windows-new || e2e_fail "the new window's frame is not the skin's"

eval "$(xdotool getwindowgeometry --shell "$W2")"
xdotool mousemove $((X + 300)) $((Y + 200)) click 1
sleep 0.5
xdotool key ctrl+shift+w
gone() { ! has_second; }
e2e_wait_for 60 gone || e2e_fail "the second window did not close"

eval "$(xdotool getwindowgeometry --shell "$W1")"
xdotool mousemove $((X + 300)) $((Y + 200)) click 1
sleep 0.5
xdotool key ctrl+shift+o
e2e_wait_for 60 skinned_second || e2e_fail "Open Window gave no skinned window"
W2=$(second_window)
caption_is_skin "$W2" skin-windows-reopened || e2e_fail "the reopened window's frame is not the skin's"
E2E_WID=$W2
eval "$(xdotool getwindowgeometry --shell "$W2")"
xdotool mousemove $((X + 300)) $((Y + 200)) click 1
sleep 0.5
e2e_type_line "touch $E2E_DIR/hidden-alive"
e2e_wait_for 60 test -e "$E2E_DIR/hidden-alive" || e2e_fail "the reopened session's shell does not take the keys"
echo "windows opened from a skinned window are skinned"
