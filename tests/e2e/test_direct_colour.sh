#!/usr/bin/env bash
# Direct colours from a real shell's printf are drawn in the nearest palette entry: red text in the
# cube's red (entry 196), a blue background in the colon form (entry 21), a grey background in the
# grey ramp (entry 244); a form cut short leaves the text after it in the attributes set before.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt direct-colour-prompt
# Rows 10 to 13 (0-based), columns 2 to 5; the cursor parked on row 15 shows that all was drawn.
e2e_type_line "printf '\\033[11;3H\\033[38;2;255;0;0mXXXX\\033[0m\\033[12;3H\\033[48:2::0:0:255m    \\033[0m\\033[13;3H\\033[48;2;128;128;128m    \\033[0m\\033[14;3H\\033[31m\\033[38;2;255;0mHHHH\\033[0m\\033[16;1H'; read x"
# Palette: 196 = cube (5,0,0) = fe0001, 21 = cube (0,0,5) = 0000ff, 244 = grey 808080, 1 = cd0000.
e2e_wait_screen direct-colour 60 --cursor 0 15 \
  --colour 10 2 4 fe0001 --absent 10 ff0000 --absent 10 cd0000 \
  --fill 11 2 4 0000ff \
  --fill 12 2 4 808080 \
  --colour 13 2 4 cd0000 --absent 13 fe0001 ||
  e2e_fail "direct colours are not drawn in their nearest palette entries"
echo "direct colours are drawn in the nearest palette entries"
