#!/usr/bin/env bash
# Prompt marks with real X events: bash with the README's snippet marks its prompts (OSC 133);
# after two commands whose output is longer than the page, left Ctrl+Shift+Z puts the last prompt
# on the top row (its command's first output row, a blue block, under it), pressed again the one
# before (a red block), and left Ctrl+Shift+X comes back to the last one and then to the live
# screen. The shell gets none of these keys.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
cat >"$E2E_DIR/rc" <<'RC'
PS0='\e]133;C\a'
PROMPT_COMMAND='printf "\e]133;D;%s\a" "$?"'
PS1='\[\e]133;A\a\]'"$PS1"'\[\e]133;B\a\]'
RC
e2e_start_vorn -g 80x24 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_screen marks-start 60 --cursor-column 2 || e2e_fail "no prompt"
e2e_type_line ". $E2E_DIR/rc"
e2e_wait_prompt marks-prompt
e2e_measure_grid marks-prompt
grid=(--grid "$E2E_OX" "$E2E_OY" "$E2E_CW" "$E2E_CH" "$E2E_LEFT" "$E2E_TOP" "$E2E_RIGHT" "$E2E_BOTTOM")
RED=CD0000
BLUE=0000CD

e2e_type_line "printf '\\033[41m    \\033[0m\\n'; seq 30"
e2e_wait_screen marks-first 60 "${grid[@]}" --cursor 2 23 || e2e_fail "the first command's output was not shown"
e2e_type_line "printf '\\033[44m    \\033[0m\\n'; seq 40"
e2e_wait_screen marks-second 60 "${grid[@]}" --cursor 2 23 || e2e_fail "the second command's output was not shown"

xdotool key ctrl+shift+z
e2e_wait_screen marks-last 30 "${grid[@]}" --no-cursor --ink 0 --fill 1 0 4 "$BLUE" ||
  e2e_fail "the previous-prompt key did not put the last prompt on the top row"
xdotool key ctrl+shift+z
e2e_wait_screen marks-before 30 "${grid[@]}" --no-cursor --ink 0 --fill 1 0 4 "$RED" ||
  e2e_fail "the previous-prompt key pressed again did not go to the prompt before"
xdotool key ctrl+shift+x
e2e_wait_screen marks-next 30 "${grid[@]}" --no-cursor --ink 0 --fill 1 0 4 "$BLUE" ||
  e2e_fail "the next-prompt key did not come back to the last prompt"
xdotool key ctrl+shift+x
e2e_wait_screen marks-live 30 "${grid[@]}" --cursor 2 23 || e2e_fail "the next-prompt key did not return to the live screen"

e2e_type_line "echo \$((6*7)) >$E2E_DIR/answer"
e2e_wait_for 60 test -s "$E2E_DIR/answer" || e2e_fail "the shell stopped taking keys"
[ "$(cat "$E2E_DIR/answer")" = 42 ] || e2e_fail "the shell's line held more than was typed: $(cat "$E2E_DIR/answer")"
echo "the prompt keys moved the view from prompt to prompt and back to the live screen"
