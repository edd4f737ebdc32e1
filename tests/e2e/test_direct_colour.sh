#!/usr/bin/env bash
# Direct colours from a real shell's printf are drawn exactly: X's glyph in (12,34,56) and Y's
# background in (200,100,0), red text in ff0000 rather than the cube's nearest fe0001, a blue
# background in the colon form, a grey one; a form cut short leaves the text after it in the
# attributes set before.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt direct-colour-prompt
# Rows 9 to 13 (0-based), columns 2 to 5; the cursor parked on row 15 shows that all was drawn.
e2e_type_line "printf '\\033[10;3H\\033[38;2;12;34;56mX\\033[48;2;200;100;0mY\\033[0m\\033[11;3H\\033[38;2;255;0;0mXXXX\\033[0m\\033[12;3H\\033[48:2::0:0:255m    \\033[0m\\033[13;3H\\033[48;2;128;128;128m    \\033[0m\\033[14;3H\\033[31m\\033[38;2;255;0mHHHH\\033[0m\\033[16;1H'; read x"
# 1 = cd0000; the cube's nearest entries would be 0c2238 -> 17 (00005f), ff0000 -> 196 (fe0001).
e2e_wait_screen direct-colour 60 --cursor 0 15 \
  --colour 9 2 1 0c2238 --fill 9 3 1 c86400 --absent 9 00005f \
  --colour 10 2 4 ff0000 --absent 10 fe0001 --absent 10 cd0000 \
  --fill 11 2 4 0000ff \
  --fill 12 2 4 808080 \
  --colour 13 2 4 cd0000 --absent 13 ff0000 ||
  e2e_fail "direct colours are not drawn exactly"
echo "direct colours are drawn exactly"
