#!/usr/bin/env bash
# Text on the X clipboard reaches a running `cat > file` through the middle button and through the
# paste accelerator (left Shift+Insert): LF goes out as CR, which the line discipline turns back
# into a newline, so the file holds exactly the pasted lines. A paste of megabytes arrives whole
# and in order while the window keeps drawing the echo.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -g 80x24 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt paste-prompt
e2e_measure_grid paste-prompt

# For e2e_wait_for, which runs its command again each time: FILE holds at least N lines or bytes.
lines_at_least() { [ "$(wc -l <"$1")" -ge "$2" ]; }
bytes_at_least() { [ "$(stat -c %s "$1")" -ge "$2" ]; }

# The clipboard's owner is xclip; Wine reads it at the paste. CR LF and LF both end a line.
printf 'first line\r\nsecond line\n' | xclip -selection clipboard -i
e2e_type_line "cat >$E2E_DIR/pasted"
e2e_wait_screen paste-cat 30 --cursor 0 1 || e2e_fail "cat did not start"
e2e_pointer_to_cell 10 10
xdotool click 2
e2e_wait_for 30 grep -q second "$E2E_DIR/pasted" || e2e_fail "the middle click pasted nothing"
xdotool key shift+Insert
e2e_wait_for 30 lines_at_least "$E2E_DIR/pasted" 4 || e2e_fail "Shift+Insert pasted nothing"
xdotool key ctrl+d
e2e_wait_screen paste-done 30 --cursor 2 5 || e2e_fail "cat did not end"
[ "$(od -An -c "$E2E_DIR/pasted")" = "$(printf 'first line\nsecond line\nfirst line\nsecond line\n' | od -An -c)" ] ||
  e2e_fail "the file holds $(od -An -c "$E2E_DIR/pasted")"

# Megabytes: numbered lines, each of 100 bytes with its newline.
python3 -c '
import sys
for i in range(int(sys.argv[1])):
    sys.stdout.write("%08d %s\n" % (i, "abcdefghij" * 9))' 30000 >"$E2E_DIR/big"
xclip -selection clipboard -i "$E2E_DIR/big"
e2e_type_line "printf '\\033[H\\033[2J'; cat >$E2E_DIR/bigpasted"
e2e_wait_screen paste-bigcat 30 --cursor 0 0 || e2e_fail "cat did not start for the large paste"
size=$(stat -c %s "$E2E_DIR/big")
start=$SECONDS
e2e_pointer_to_cell 10 10
xdotool click 2
e2e_wait_for 30 test -s "$E2E_DIR/bigpasted" || e2e_fail "the large paste did not start"
# While the text goes out the window keeps drawing its echo: of two pictures taken one after the
# other while the paste was still under way, some pair differs.
pairs=0 drawn=0 have_previous=0
while ! bytes_at_least "$E2E_DIR/bigpasted" "$size" && [ $SECONDS -lt $((start + 300)) ]; do
  cp "$(e2e_shot paste-big)" "$E2E_DIR/now.png"
  bytes_at_least "$E2E_DIR/bigpasted" "$size" && break
  if [ "$have_previous" = 1 ]; then
    pairs=$((pairs + 1))
    compare -metric AE "$E2E_DIR/previous.png" "$E2E_DIR/now.png" null: 2>/dev/null || drawn=1
  fi
  mv "$E2E_DIR/now.png" "$E2E_DIR/previous.png"
  have_previous=1
done
bytes_at_least "$E2E_DIR/bigpasted" "$size" ||
  e2e_fail "the large paste stopped at $(stat -c %s "$E2E_DIR/bigpasted") of $size bytes"
[ "$pairs" = 0 ] || [ "$drawn" = 1 ] || e2e_fail "the window drew nothing during the paste"
echo "a paste of $size bytes took about $((SECONDS - start)) s; $pairs pairs of pictures during it"
xdotool key ctrl+d
cmp "$E2E_DIR/big" "$E2E_DIR/bigpasted" || e2e_fail "the large paste arrived changed"
echo "pastes reach the shell whole and in order, LF as CR"
