#!/usr/bin/env bash
# Japanese UTF-8 output is drawn as real glyphs two cells wide: ink in both cells of each
# character, and the cursor two columns further per character.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt japanese-prompt
# 日本語 as UTF-8 octal escapes, so that the typed keys are plain ASCII.
e2e_type_line "printf '\\346\\227\\245\\346\\234\\254\\350\\252\\236'; read x"
e2e_wait_screen japanese-utf8 60 --cursor 6 1 --wide 1 0 3 ||
  e2e_fail "the three characters are not two cells wide each"
echo "Japanese UTF-8 text is drawn in double-width cells"
