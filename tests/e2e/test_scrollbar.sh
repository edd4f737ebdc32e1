#!/usr/bin/env bash
# The wheel and the scroll bar's arrows move the view through a known scrollback, seen by where a
# green row shows; a selected row moves with the view; typing brings the view back to the live
# screen while scroll-on-keypress (mode 1011) is on, and leaves it where it is when it is off.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -g 80x24 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt scrollbar-prompt
e2e_measure_grid scrollbar-prompt
grid=(--grid "$E2E_OX" "$E2E_OY" "$E2E_CW" "$E2E_CH" "$E2E_LEFT" "$E2E_TOP" "$E2E_RIGHT" "$E2E_BOTTOM")

# Rows since the clear: 0 the command, i the line i for i in 1..100 (50 on green), 101 the prompt;
# the live view shows rows 78 to 101.
cat >"$E2E_DIR/s" <<'SH'
for i in $(seq 100); do
  if [ "$i" = 50 ]; then printf '\033[42m%-20s\033[0m\n' "green $i"; else echo "line $i"; fi
done
SH
e2e_type_line "sh $E2E_DIR/s"
e2e_wait_screen scrollbar-live 60 "${grid[@]}" --cursor 2 23 || e2e_fail "the output did not fill the screen"
# Shows the green row on view row $1 (and nowhere else in rows 0 to 5) and no cursor.
green_on() {
  local args=(--no-cursor --fill "$1" 0 20 00cd00) r
  for r in 0 1 2 3 4 5; do [ "$r" = "$1" ] || args+=(--absent "$r" 00cd00); done
  e2e_wait_screen "scrollbar-$2" 20 "${grid[@]}" "${args[@]}"
}

# Six notches of five lines away from the user: the view top goes from 78 to 48.
e2e_pointer_to_cell 40 12
xdotool click --repeat 6 --delay 100 4
green_on 2 wheel-up || e2e_fail "six notches of the wheel did not show row 50 on view row 2"
xdotool click 5
e2e_wait_screen scrollbar-wheel-down 20 "${grid[@]}" --no-cursor --absent 0 00cd00 --absent 1 00cd00 \
  --absent 2 00cd00 || e2e_fail "a notch back did not move the view five lines on"

# The scroll bar (on the right of the client area): its arrows move one line each.
bar_x=$((E2E_RIGHT + 8))
xdotool click 4
green_on 2 wheel-again || e2e_fail "the wheel did not come back to row 50 on view row 2"
xdotool mousemove --window "$E2E_WID" "$bar_x" $((E2E_BOTTOM - 8)) click 1
sleep 0.3
xdotool click 1
green_on 0 arrow-down || e2e_fail "two clicks on the down arrow did not move the view two lines"
xdotool mousemove --window "$E2E_WID" "$bar_x" $((E2E_TOP + 8))
for i in 1 2 3; do
  xdotool click 1
  sleep 0.3
done
green_on 3 arrow-up || e2e_fail "three clicks on the up arrow did not move the view three lines back"

# View top 47: a triple click selects row 52 (view row 5), drawn in the selection colour; a
# notch toward the user (view top 52) shows it on view row 0.
e2e_pointer_to_cell 2 5
xdotool click --repeat 3 --delay 80 1
e2e_wait_clipboard "line 52" 20 || e2e_fail "the triple click copied [$E2E_CLIPBOARD]"
e2e_wait_screen scrollbar-selected 20 "${grid[@]}" --no-cursor --fill 5 20 10 c0c0c0 --fill 3 0 20 00cd00 ||
  e2e_fail "the selected row is not drawn on view row 5"
xdotool click 5
e2e_wait_screen scrollbar-selected-moved 20 "${grid[@]}" --no-cursor --fill 0 20 10 c0c0c0 --absent 5 c0c0c0 ||
  e2e_fail "the selection did not move with the view"

# Typing brings the view back (mode 1011 is on by default) and the key reaches the shell.
xdotool key e
e2e_wait_screen scrollbar-typed 20 "${grid[@]}" --cursor 3 23 || e2e_fail "typing did not bring the view back"
xdotool key BackSpace

# With mode 1011 off, typing leaves the view where it is. Rows: 101 the printf, 102 the prompt;
# the live view top is 79, six notches make it 49.
e2e_type_line "printf '\\033[?1011l'"
e2e_wait_screen scrollbar-mode-off 20 "${grid[@]}" --cursor 2 23 || e2e_fail "the mode change did not finish"
e2e_pointer_to_cell 40 12
xdotool click --repeat 6 --delay 100 4
green_on 1 mode-off-up || e2e_fail "six notches did not show row 50 on view row 1"
xdotool key x
sleep 1
green_on 1 mode-off-typed || e2e_fail "with mode 1011 off, typing moved the view"
xdotool key shift+End
e2e_wait_screen scrollbar-back 20 "${grid[@]}" --cursor 3 23 || e2e_fail "Shift+End did not come back to the live screen"
echo "the wheel and the scroll bar's arrows moved the view, the selection followed it, typing came back"
