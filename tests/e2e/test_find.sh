#!/usr/bin/env bash
# The Find dialog with real X events: after 600 numbered lines, left Ctrl+Shift+F opens it beside
# the window; a word that stands only on lines 50 and 20, typed and sent with Return, becomes the
# selection (the selection colour over exactly its cells) three rows below the view's top; Return
# again goes on up to line 20, and once more finds nothing and leaves the view; the accelerator
# brings the open dialog forward; Escape closes it and the shell takes keys again.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -g 80x24 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt find-prompt
e2e_measure_grid find-prompt
grid=(--grid "$E2E_OX" "$E2E_OY" "$E2E_CW" "$E2E_CH" "$E2E_LEFT" "$E2E_TOP" "$E2E_RIGHT" "$E2E_BOTTOM")
SELECTION=C0C0C0

# The word is in the script's file, not on the screen's command line.
cat >"$E2E_DIR/lines" <<'SCRIPT'
i=1
while [ $i -le 600 ]; do
  case $i in
  20) echo "line $i has zebra" ;;
  50) echo "line $i zebra" ;;
  *) echo "line $i" ;;
  esac
  i=$((i + 1))
done
SCRIPT
e2e_type_line "sh $E2E_DIR/lines"
e2e_wait_screen find-lines 60 "${grid[@]}" --cursor 2 23 || e2e_fail "the lines were not shown"

find_dialog() { xdotool search --onlyvisible --name '^Find$' 2>/dev/null | head -n 1; }
has_dialog() { [ -n "$(find_dialog)" ]; }
xdotool key ctrl+shift+f
e2e_wait_for 30 has_dialog || e2e_fail "left Ctrl+Shift+F opened no Find dialog"
dialog=$(find_dialog)
dialog_has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$dialog" ]; }
e2e_wait_for 30 dialog_has_focus || e2e_fail "the new Find dialog did not take the keyboard focus"
xdotool type --delay 40 zebra
e2e_shot_screen find-dialog
xdotool key Return
# Line 50's "zebra", columns 8 to 12, on view row 3.
e2e_wait_screen find-first 30 "${grid[@]}" --no-cursor --fill 3 8 5 "$SELECTION" --unfilled 3 0 8 "$SELECTION" \
  --unfilled 3 13 10 "$SELECTION" --absent 2 "$SELECTION" --absent 4 "$SELECTION" ||
  e2e_fail "Return did not select line 50's word in view"

xdotool key Return
# Line 20's, columns 12 to 16.
e2e_wait_screen find-second 30 "${grid[@]}" --no-cursor --fill 3 12 5 "$SELECTION" --unfilled 3 0 12 "$SELECTION" \
  --unfilled 3 17 10 "$SELECTION" --absent 2 "$SELECTION" --absent 4 "$SELECTION" ||
  e2e_fail "Return again did not go on to line 20"

# Nothing more above: the view and the selection stay.
xdotool key Return
sleep 1
e2e_wait_screen find-none 10 "${grid[@]}" --no-cursor --fill 3 12 5 "$SELECTION" --absent 2 "$SELECTION" ||
  e2e_fail "a search that found nothing moved the view or the selection"

# The accelerator with the dialog open brings that dialog forward; no second one opens.
e2e_focus "$E2E_WID" || e2e_fail "the terminal window did not take the focus back"
xdotool key ctrl+shift+f
e2e_wait_for 30 dialog_has_focus || e2e_fail "the accelerator did not bring the open dialog forward"
[ "$(xdotool search --onlyvisible --name '^Find$' 2>/dev/null | wc -l)" = 1 ] || e2e_fail "a second Find dialog opened"
xdotool key Escape
e2e_wait_for 30 eval '! has_dialog' || e2e_fail "Escape did not close the Find dialog"

e2e_focus "$E2E_WID" || true
xdotool key shift+End
e2e_type_line "echo \$((6*7)) >$E2E_DIR/answer"
e2e_wait_for 60 test -s "$E2E_DIR/answer" || e2e_fail "the shell stopped taking keys"
[ "$(cat "$E2E_DIR/answer")" = 42 ] || e2e_fail "the shell's line held more than was typed: $(cat "$E2E_DIR/answer")"
echo "the Find dialog selected line 50's word, then line 20's, kept the view when nothing more was found, and closed"
