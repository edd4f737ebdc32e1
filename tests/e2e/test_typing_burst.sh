#!/usr/bin/env bash
# A burst of keys typed quickly (a few milliseconds apart) into a program reading without line
# editing all reach it in order, and every echo is on screen: the cursor ends after the last one.
# BURST_KEYS sets the burst's length (not a multiple of 80); the seconds from the last key to the
# finished screen are printed, not judged.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
keys=${BURST_KEYS:-1000}
e2e_setup
e2e_start_vorn -g 80x24 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt burst-prompt

# The shell runs in $E2E_DIR.
e2e_type_line "stty -icanon; head -c $((keys + 1)) > typed; touch done"
e2e_wait_screen burst-ready 60 --cursor 0 1 || e2e_fail "the command did not start"

pattern=abcdefghijklmnopqrstuvwxyz0123456789
text=""
while [ ${#text} -lt "$keys" ]; do text+=$pattern; done
text=${text:0:keys}

# The echo starts on row 1 and wraps every 80 columns; past the last row the page scrolls.
row=$((1 + keys / 80))
[ $row -le 23 ] || row=23
xdotool windowfocus --sync "$E2E_WID" >/dev/null 2>&1 || true
started=$(date +%s.%N)
xdotool type --delay 3 -- "$text"
typed=$(date +%s.%N)
echo "typed $keys keys in $(awk "BEGIN { print $typed - $started }") s"
e2e_wait_screen burst-echo 120 --cursor $((keys % 80)) $row --ink $((row - 1)) ||
  e2e_fail "the echo of $keys keys did not all reach the screen"
echo "the screen showed the last echo $(awk "BEGIN { print $(date +%s.%N) - $typed }") s after the last key"

xdotool key Return
e2e_wait_for 60 test -e "$E2E_DIR/done" || e2e_fail "the program did not get all $keys keys"
[ "$(cat "$E2E_DIR/typed")" = "$text" ] || e2e_fail "the program read the keys out of order or changed"
echo "$keys keys typed in a burst reached the program in order and their echo is on screen"
