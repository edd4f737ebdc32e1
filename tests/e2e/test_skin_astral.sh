#!/usr/bin/env bash
# The skinned frame draws characters beyond U+FFFF and joined accents as the standard frame does:
# the row of astral_row.sh, printed on a white background before the shell starts, shows each
# character the fonts have as a picture of its own and the accent over its e.
. "$(dirname "$0")/lib.sh"
. "$E2E_LIB_DIR/astral_row.sh"
E2E_EXE=$1
e2e_setup
# Blanks on a white background fill the whole terminal area, where the grid can then be measured
# as in the standard frame.
e2e_start_vorn -skin -g 80x24 -km utf8 +cjk -e /bin/bash -c \
  "printf '\\033[48;2;255;255;255m%1920s\\033[H$ASTRAL_ROW' ''; exec sleep 600"
e2e_wait_window
# The first UpdateLayeredWindow gives the window a new X window of depth 32: look it up again.
sleep 1
e2e_find_window || e2e_fail "the skinned window went away"
eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
# A click into the terminal area gives the window the focus, and the cursor its block.
xdotool mousemove $((X + 400)) $((Y + 300)) click 1
# shellcheck disable=SC2046
e2e_wait_screen skin-astral 60 --cursor "$ASTRAL_CURSOR" 0 $(astral_wide_checks 0) ||
  e2e_fail "the characters beyond U+FFFF are not two cells wide each"
e2e_measure_grid skin-astral
astral_check "$(e2e_shot skin-astral)" 0 ||
  e2e_fail "the characters are not drawn as pictures of their own, or the accent is not over its e"
echo "the skinned frame draws characters beyond U+FFFF as pictures of their own, the accent over its e"
