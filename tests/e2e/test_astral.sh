#!/usr/bin/env bash
# Characters beyond U+FFFF and joined accents: emoji and CJK Extension B kanji take two cells each,
# with ink in both; a decomposed é (e and U+0301) stays within its base's cell. Pasting 😀 into
# `cat > file` stores its four UTF-8 bytes.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -g 80x24 -km utf8 +cjk -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt astral-prompt
e2e_measure_grid astral-prompt

# Row 2 (the command takes rows 0 and 1): 😀 🎉 𠮷 𠀋 é e, as UTF-8 octal escapes so that the
# typed keys are plain ASCII: columns 0, 3, 6 and 9 (two cells each), 12 (the decomposed é), 14.
e2e_type_line "a='\\360\\237' b='\\360\\240'; printf \"\$a\\230\\200 \$a\\216\\211 \$b\\256\\267 \$b\\200\\213 e\\314\\201 e\"; read x"
e2e_wait_screen astral-drawn 60 --cursor 15 2 --wide 2 0 1 --wide 2 3 1 --wide 2 6 1 --wide 2 9 1 ||
  e2e_fail "the four characters beyond U+FFFF are not two cells wide each"
shot=$(e2e_shot astral-drawn)
python3 "$E2E_LIB_DIR/cells.py" "$shot" "$E2E_OX" "$E2E_OY" "$E2E_CW" "$E2E_CH" \
  --blank 2 11 --blank 2 13 >"$E2E_DIR/cells.out" ||
  { cat "$E2E_DIR/cells.out" >&2; e2e_fail "the decomposed é spills out of its cell"; }
cat "$E2E_DIR/cells.out"
xdotool key Return

# 😀 from the clipboard, as UTF-16 there, reaches the shell as F0 9F 98 80.
printf '\360\237\230\200\n' | xclip -selection clipboard -i
e2e_type_line "printf '\\033[H\\033[2J'; cat >$E2E_DIR/pasted"
e2e_wait_screen astral-cat 30 --cursor 0 0 || e2e_fail "cat did not start"
xdotool key shift+Insert
e2e_wait_for 30 test -s "$E2E_DIR/pasted" || e2e_fail "the paste did not arrive"
xdotool key ctrl+d
e2e_wait_for 30 grep -q . "$E2E_DIR/pasted" || true
sleep 1
got=$(od -An -tx1 "$E2E_DIR/pasted" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
[ "$got" = "f0 9f 98 80 0a" ] || e2e_fail "the file holds '$got'"
echo "characters beyond U+FFFF drawn two cells wide, the accented e within its cell; 😀 pasted as F0 9F 98 80"
