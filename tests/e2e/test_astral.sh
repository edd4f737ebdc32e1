#!/usr/bin/env bash
# Characters beyond U+FFFF and joined accents in the standard frame: emoji and CJK Extension B
# kanji take two cells each and are drawn from the fallback faces as pictures of their own, not
# as missing glyphs; a decomposed é (e and U+0301) has its accent over the e, within the e's cell.
# Pasting 😀 into `cat > file` stores its four UTF-8 bytes.
. "$(dirname "$0")/lib.sh"
. "$E2E_LIB_DIR/astral_row.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -g 80x24 -km utf8 +cjk -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt astral-prompt
e2e_measure_grid astral-prompt

# Row 2 (the command takes rows 0 and 1).
e2e_type_line "printf '$ASTRAL_ROW'; read x"
# shellcheck disable=SC2046
e2e_wait_screen astral-drawn 60 --cursor "$ASTRAL_CURSOR" 2 $(astral_wide_checks 2) ||
  e2e_fail "the characters beyond U+FFFF are not two cells wide each"
astral_check "$(e2e_shot astral-drawn)" 2 ||
  e2e_fail "the characters are not drawn as pictures of their own, or the accent is not over its e"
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
echo "characters beyond U+FFFF drawn two cells wide as pictures of their own, the accent over its e; 😀 pasted as F0 9F 98 80"
