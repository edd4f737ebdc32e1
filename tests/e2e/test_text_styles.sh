#!/usr/bin/env bash
# Italic, dim, strike-through and a red curly underline are drawn distinct from plain text: the
# italic glyphs' pixels differ from the upright ones', dim text is halfway between black and
# white, strike-through marks even blanks, and the curly underline is in its own red. The
# screenshot stays among the artefacts.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt text-styles-prompt
# Rows 9 to 14 (0-based), columns 2 to 5: plain, italic, dim, strike-through over blanks, a red
# curly underline, plain blanks.
e2e_type_line "printf '\\033[10;3HHHHH\\033[11;3H\\033[3mHHHH\\033[0m\\033[12;3H\\033[2mHHHH\\033[0m\\033[13;3H\\033[9m    \\033[0m\\033[14;3H\\033[4:3;58;2;255;0;0mxxxx\\033[0m\\033[15;3H    \\033[17;1H'; read x"
# Dim: black (0x010000) halfway to white is (127,127,128); the default text is 000001.
e2e_wait_screen text-styles 60 --cursor 0 16 \
  --colour 9 2 4 000001 --colour 11 2 4 7f7f80 --absent 11 000001 \
  --ink 12 --blank 14 --colour 13 2 4 ff0000 --absent 9 ff0000 ||
  e2e_fail "dim, strike-through or the red curly underline are not drawn"
shot=$(e2e_shot text-styles-italic)
eval "$(python3 "$E2E_LIB_DIR/shot.py" "$shot" --where)"
python3 - "$E2E_LIB_DIR" "$shot" "$E2E_OX" "$E2E_OY" "$E2E_CW" "$E2E_CH" <<'PY' || e2e_fail "italic text looks upright"
import sys
sys.path.insert(0, sys.argv[1])
from shot import Image
img = Image(sys.argv[2])
ox, oy, cw, ch = map(int, sys.argv[3:7])
def ink(row):
    return {(x, y) for y in range(ch) for x in range(4 * cw)
            if img.pixel(ox + 2 * cw + x, oy + row * ch + y) != (255, 255, 255)}
upright, italic = ink(9), ink(10)
print(f"upright {len(upright)} ink pixels, italic {len(italic)}, {len(upright ^ italic)} differ")
sys.exit(0 if italic and len(upright ^ italic) * 4 > len(upright) else 1)
PY
echo "italic, dim, strike-through and a red curly underline are drawn distinct from plain text"
