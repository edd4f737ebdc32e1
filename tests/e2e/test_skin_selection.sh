#!/usr/bin/env bash
# The terminal area of a skinned window takes the terminal window's mouse behaviour at the cells
# under the pointer: the pointer's place in the frame is turned into the cell grid's, so that a
# double click on a word of a path copies the path, and a drag over the second half of one row and
# the first half of the next copies exactly those cells. The scroll bar is on the left, so that the
# grid starts past it.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -skin +sr -g 80x24 -e /bin/sh -c \
  "printf 'alpha /usr/local/bin omega\\n0123456789ABCDEFGHIJ\\nabcdefghijklmnopqrst\\n'; exec cat"
e2e_wait_window
sleep 1
e2e_find_window || e2e_fail "the skinned window went away"

# The default skin's frame: the cell grid starts past the left border (3), the scroll bar (10) and
# the caption (15), inside the internal border of 1 pixel; cells are 8 x 16 here.
E2E_OX=$((3 + 10 + 1)) E2E_OY=$((15 + 1)) E2E_CW=8 E2E_CH=16
sleep 1
e2e_shot skin-selection-text >/dev/null

e2e_pointer_to_cell 12 0
xdotool click --repeat 2 --delay 80 1
e2e_wait_clipboard "/usr/local/bin" 20 || e2e_fail "the double click copied [$E2E_CLIPBOARD], not the path"

sleep 1
e2e_pointer_to_cell 15 1
xdotool mousedown 1
e2e_pointer_to_cell 10 2
e2e_pointer_to_cell 4 2
xdotool mouseup 1
want=$(printf 'FGHIJ\nabcd')
e2e_wait_clipboard "$want" 20 || e2e_fail "the drag copied [$E2E_CLIPBOARD], not [$want]"
echo "skinned window: the double click and the drag copy the cells under the pointer"
