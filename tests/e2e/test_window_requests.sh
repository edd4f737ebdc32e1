#!/usr/bin/env bash
# The shell's window requests reach the window: CSI 8;rows;cols t resizes it to that many cells
# (and the shell is told the new size), CSI 3;x;y t moves it on the work area.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -g 80x24+0+0 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt requests-prompt
eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
width80=$WIDTH

# The new size reaches the shell a few reader cycles later: it asks until it sees it (a minute at
# most), so that a slow machine is not mistaken for a lost request.
e2e_type_line "printf '\\033[8;30;100t'; for i in \$(seq 300); do [ \"\$(stty size)\" = '30 100' ] && break; sleep 0.2; done; stty size >$E2E_DIR/size"
e2e_wait_for 90 test -s "$E2E_DIR/size" || e2e_fail "the shell did not answer"
[ "$(cat "$E2E_DIR/size")" = "30 100" ] || e2e_fail "after the resize request the shell sees $(cat "$E2E_DIR/size")"
grown() {
  eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
  [ "$WIDTH" -gt "$width80" ]
}
e2e_wait_for 30 grown || e2e_fail "the window did not grow: $WIDTH pixels wide"

e2e_type_line "printf '\\033[3;120;80t'"
moved() {
  eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
  [ "$X" = 120 ] && [ "$Y" = 80 ]
}
e2e_wait_for 60 moved || e2e_fail "the window is at $X,$Y after the move request"
e2e_shot requests-moved >/dev/null
echo "resize and move requests of the shell changed the window"
