#!/usr/bin/env bash
# Output with SGR attributes is drawn in the colours of the built-in palette: red text, a green
# background, reverse video, the 256-colour cube, and bold brightening red to its bright entry.
# Each attribute gets its own row, placed with cursor addressing so that the wrapped command line
# above cannot move it; the cursor parked below the rows shows that all of it was drawn.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt colours-prompt
# Rows 10 to 15 (0-based), columns 2 to 5: letters where the text colour matters, spaces where the
# background must fill the cells.
e2e_type_line "printf '\\033[11;3H\\033[31mHHHH\\033[0m\\033[12;3H\\033[42m    \\033[0m\\033[13;3H\\033[7m    \\033[0m\\033[14;3H\\033[38;5;196mHHHH\\033[0m\\033[15;3H\\033[48;5;21m    \\033[0m\\033[16;3H\\033[1;31mHHHH\\033[0m\\033[18;1H'; read x"
# Palette: 1 = red3, 2 = green3, 9 = red, 196 = cube (5,0,0), 21 = cube (0,0,5); black is 0x010000.
e2e_wait_screen colours 60 --cursor 0 17 \
  --colour 10 2 4 cd0000 --absent 10 ff0000 \
  --fill 11 2 4 00cd00 \
  --fill 12 2 4 000001 \
  --colour 13 2 4 fe0001 \
  --fill 14 2 4 0000ff \
  --colour 15 2 4 ff0000 --absent 15 cd0000 ||
  e2e_fail "the coloured cells are not drawn in their palette colours"
echo "SGR colours and attributes are drawn in the palette's colours"
