#!/usr/bin/env bash
# Selecting with real pointer events puts the text on the X clipboard at the release: a drag over
# two rows (the second wrapped onto a third, the pointer dragged far past the right edge) gives
# the first row without its trailing blanks, a line break, and the wrapped text joined without
# one; a double click selects a path as one word, a triple click a whole row; a click without
# movement leaves the clipboard as it was.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -g 40x12 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt selection-prompt
wrapped=$(printf 'w%.0s' $(seq 38))
# Rows: 0 the command, 1 a row with trailing blanks, 2 and 3 one line wrapped after 40 columns,
# 4 a path among words, 5 the prompt.
printf 'printf "one two three   \\n%sKL+MNOP\\nalpha /usr/local/bin omega\\n"\n' "$wrapped" >"$E2E_DIR/s"
e2e_type_line "sh $E2E_DIR/s"
e2e_wait_screen selection-text 60 --cursor 2 5 --ink 3 --ink 4 || e2e_fail "the text was not shown"
e2e_measure_grid selection-text

# Drag from the first cell of row 1 to beyond the right edge of row 3 (the pointer is captured).
e2e_pointer_to_cell 0 1
xdotool mousedown 1
e2e_pointer_to_cell 20 2
e2e_pointer_to_cell 70 3
xdotool mouseup 1
want=$(printf 'one two three\n%sKL+MNOP' "$wrapped")
e2e_wait_clipboard "$want" 20 || e2e_fail "the drag copied [$E2E_CLIPBOARD], not [$want]"
e2e_shot selection-drag >/dev/null

# A click without movement selects nothing; the clipboard keeps the drag's text.
e2e_pointer_to_cell 5 4
xdotool click 1
sleep 1
e2e_wait_clipboard "$want" 5 || e2e_fail "a plain click changed the clipboard to [$E2E_CLIPBOARD]"

# A double click on "local" takes the whole path.
sleep 1
e2e_pointer_to_cell 12 4
xdotool click --repeat 2 --delay 80 1
e2e_wait_clipboard "/usr/local/bin" 20 || e2e_fail "the double click copied [$E2E_CLIPBOARD]"
e2e_shot selection-word >/dev/null

# A triple click takes the row, without its trailing blanks.
sleep 1
e2e_pointer_to_cell 5 1
xdotool click --repeat 3 --delay 80 1
e2e_wait_clipboard "one two three" 20 || e2e_fail "the triple click copied [$E2E_CLIPBOARD]"
e2e_shot selection-line >/dev/null
echo "drag, double click and triple click put the selected text on the clipboard"
