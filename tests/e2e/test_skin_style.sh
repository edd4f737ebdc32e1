#!/usr/bin/env bash
# "&Change Window Style" from the popup menu swaps a maximised skinned window for a maximised
# standard-frame one showing the same session (its shell still answers, its screen still holds
# what it wrote), and back to a skinned window, which the max button then restores to 80 x 24
# cells.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
SKIN_PNG="$E2E_LIB_DIR/../../resources/skin.png"
e2e_setup
e2e_start_vorn -skin -g 80x24 -e "${E2E_SHELL[@]}"
e2e_wait_window
sleep 1
e2e_find_window || e2e_fail "the skinned window went away"

depth() { xwininfo -id "$E2E_WID" | awk '/Depth:/ {print $2}'; }
geometry() {
  local WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
}
# Clicks into the terminal area, so that the window takes the keys.
focus() {
  geometry
  xdotool mousemove $((X + 300)) $((Y + 200)) click 1
  sleep 0.5
}
answers() { # marker
  rm -f "$E2E_DIR/$1"
  e2e_type_line "echo $1 >$E2E_DIR/$1"
  e2e_wait_for 30 test -s "$E2E_DIR/$1"
}
# The popup's Window Option submenu, then its Change Window Style item; the old window goes.
change_style() {
  local old=$E2E_WID
  xdotool key shift+F10
  sleep 0.5
  xdotool key w c
  gone() { ! xwininfo -id "$old" >/dev/null 2>&1; }
  e2e_wait_for 30 gone || e2e_fail "the window did not go away"
  sleep 1
  e2e_find_window || e2e_fail "no window after Change Window Style"
}

[ "$(depth)" = 32 ] || e2e_fail "the first window is not skinned"
focus
answers first || e2e_fail "the shell does not answer"
geometry
xdotool mousemove $((X + WIDTH - 21)) $((Y + 7)) click 1
sleep 1.5
e2e_find_window
geometry
[ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 1024 ] || e2e_fail "the max button did not maximise (${WIDTH}x${HEIGHT})"

change_style
geometry
e2e_shot skin-style-standard >/dev/null
echo "standard frame: ${WIDTH}x${HEIGHT}, depth $(depth)"
[ "$(depth)" != 32 ] || e2e_fail "Change Window Style kept the skinned frame"
[ "$WIDTH" -ge 1200 ] && [ "$HEIGHT" -ge 900 ] || e2e_fail "the standard window is not maximised (${WIDTH}x${HEIGHT})"
[ "$(xdotool getwindowname "$E2E_WID")" = vorn ] || e2e_fail "the caption is '$(xdotool getwindowname "$E2E_WID")'"
focus
answers second || e2e_fail "the session's shell does not answer in the standard window"

change_style
sleep 1
e2e_find_window
geometry
echo "skinned again: ${WIDTH}x${HEIGHT}, depth $(depth)"
[ "$(depth)" = 32 ] || e2e_fail "Change Window Style did not bring the skinned frame back"
[ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 1024 ] || e2e_fail "the skinned window is not maximised (${WIDTH}x${HEIGHT})"
python3 "$E2E_LIB_DIR/skinshot.py" "$(e2e_shot skin-style-back)" "$SKIN_PNG" match 5,5=5,5 -8,7=47,7 -2,200=53,15 ||
  e2e_fail "the frame is not the skin's"
focus
answers third || e2e_fail "the session's shell does not answer in the skinned window"
xdotool mousemove $((X + WIDTH - 21)) $((Y + 7)) click 1
sleep 1.5
e2e_find_window
geometry
[ "$WIDTH" = 658 ] && [ "$HEIGHT" = 404 ] || e2e_fail "the max button restored ${WIDTH}x${HEIGHT}, not 658x404"
echo "Change Window Style: skinned to standard and back, maximised, the same shell"
