#!/usr/bin/env bash
# A command key pressed and released while the window cannot handle it (the process stopped, as a
# window busy drawing a burst is) runs its command once the window catches up, and nothing of it
# reaches the shell: Shift+Ctrl+N opens a second session, and the first shell, waiting for one
# byte, reads only the key typed after it is shown again.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -g 80x24 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt stalled-prompt

caption() { xdotool getwindowname "$E2E_WID" 2>/dev/null; }
caption_is() { [ "$(caption)" = "$1" ]; }

# The shell reads raw bytes: whatever a key sends arrives as it is, a control character included.
got="$E2E_DIR/got"
e2e_type_line "stty raw -echo; head -c 1 > '$got'; touch '$got.done'; stty sane"
sleep 1
[ ! -e "$got.done" ] || e2e_fail "the reader did not wait for a byte"

for round in 1 2 3; do
  kill -STOP "$E2E_VORN"
  xdotool keydown shift keydown ctrl key n keyup ctrl keyup shift
  sleep 0.3
  kill -CONT "$E2E_VORN"
  e2e_wait_for 60 caption_is "[$((round + 1))/$((round + 1))] vorn" ||
    e2e_fail "round $round: Shift+Ctrl+N pressed while stopped left the caption '$(caption)'"
  [ ! -e "$got.done" ] || e2e_fail "round $round: the key reached the first shell as '$(od -An -c "$got")'"
done
e2e_shot stalled-sessions >/dev/null

# Back to the first session (left Ctrl+Tab from the last one wraps round), and one key for its
# reader.
xdotool key ctrl+Tab
e2e_wait_for 30 caption_is "[1/4] vorn" || e2e_fail "Ctrl+Tab did not come back to the first session: '$(caption)'"
xdotool key x
e2e_wait_for 30 test -e "$got.done" || e2e_fail "the first shell's reader got nothing"
[ "$(cat "$got")" = x ] || e2e_fail "the first shell read '$(od -An -c "$got")' instead of x"
echo "three stalled Shift+Ctrl+N opened three sessions; the first shell read only the x typed later"
