#!/usr/bin/env bash
# "-g 100x30+0-0" makes a 100 x 30 cell terminal in the bottom-left corner of the work area, and
# the shell is told that size.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -g 100x30+0-0 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt geometry-prompt
e2e_type_line "stty size >$E2E_DIR/size"
e2e_wait_for 60 test -s "$E2E_DIR/size" || e2e_fail "the shell did not answer"
[ "$(cat "$E2E_DIR/size")" = "30 100" ] || e2e_fail "the shell sees $(cat "$E2E_DIR/size") (rows columns)"

eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
screen_height=$(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[2]}')
[ "$X" = 0 ] || e2e_fail "left edge at $X"
[ $((Y + HEIGHT)) = "$screen_height" ] || e2e_fail "bottom edge at $((Y + HEIGHT)), not $screen_height"
echo "100x30+0-0 gave a 30 x 100 terminal in the bottom-left corner"
