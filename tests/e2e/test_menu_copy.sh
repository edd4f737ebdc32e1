#!/usr/bin/env bash
# The popup of the right button: a click opens it at the mouse, and its "&Copy" copies the
# selection stretched to the clicked cell; "&Copy" from the popup of the keyboard leaves the
# clipboard as it was, and its "&Paste" sends the clipboard to the shell.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -g 40x12 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt copy-prompt
# Rows: 0 the command, 1 the words, 2 the prompt.
e2e_type_line "echo alpha beta gamma"
e2e_wait_screen copy-text 60 --cursor 2 2 --ink 1 || e2e_fail "the text was not shown"
e2e_measure_grid copy-text

popup() { e2e_open_menu; }
has_popup() { [ -n "$(popup)" ]; }

# A drag over "alpha" selects and copies it; the selection is anchored at column 0.
e2e_pointer_to_cell 0 1
xdotool mousedown 1
e2e_pointer_to_cell 3 1
e2e_pointer_to_cell 5 1
xdotool mouseup 1
e2e_wait_clipboard "alpha" 20 || e2e_fail "the drag copied [$E2E_CLIPBOARD]"
sleep 1

# The right button on the blank after "gamma": the popup opens where the pointer is.
e2e_pointer_to_cell 16 1
xdotool click 3
e2e_wait_for 30 has_popup || e2e_fail "the right button opened no popup menu"
e2e_shot_screen copy-popup
read -r mx my _ <<<"$(xdotool getmouselocation | sed 's/^x:\([0-9]*\) y:\([0-9]*\).*/\1 \2 ./')"
WIDTH=0 HEIGHT=0 X=0 Y=0
eval "$(xdotool getwindowgeometry --shell "$(popup)")"
[ $((X - mx)) -ge 0 ] && [ $((X - mx)) -le 4 ] && [ $((Y - my)) -ge 0 ] && [ $((Y - my)) -le 4 ] ||
  e2e_fail "the popup opened at $X,$Y, the pointer is at $mx,$my"
xdotool key c
e2e_wait_clipboard "alpha beta gamma" 20 || e2e_fail "Copy of the right button's popup copied [$E2E_CLIPBOARD]"
e2e_wait_for 30 eval '! has_popup' || e2e_fail "the popup stayed open"

# The keyboard's popup: "&Copy" does nothing, the clipboard keeps what another program put there.
printf 'marker' | xclip -selection clipboard -i
e2e_wait_clipboard "marker" 20 || e2e_fail "the clipboard did not take the marker"
xdotool windowfocus --sync "$E2E_WID" >/dev/null 2>&1 || true
xdotool key shift+F10
e2e_wait_for 30 has_popup || e2e_fail "left Shift+F10 opened no popup menu"
xdotool key c
e2e_wait_for 30 eval '! has_popup' || e2e_fail "the keyboard's popup stayed open"
sleep 1
e2e_wait_clipboard "marker" 5 || e2e_fail "Copy of the keyboard's popup changed the clipboard to [$E2E_CLIPBOARD]"

# "&Paste" sends the clipboard to the shell.
e2e_type_line "cat > '$E2E_DIR/pasted'"
sleep 1
xdotool key shift+F10
e2e_wait_for 30 has_popup || e2e_fail "the popup for Paste did not open"
xdotool key p
e2e_wait_for 30 eval '! has_popup' || e2e_fail "the popup for Paste stayed open"
sleep 0.5
xdotool key Return ctrl+d
e2e_wait_for 30 test -s "$E2E_DIR/pasted" || e2e_fail "Paste sent nothing to the shell"
[ "$(cat "$E2E_DIR/pasted")" = "marker" ] || e2e_fail "Paste sent [$(cat "$E2E_DIR/pasted")]"
echo "the right button's popup copies the stretched selection; the keyboard's leaves the clipboard; Paste sends it"
