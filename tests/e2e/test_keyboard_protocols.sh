#!/usr/bin/env bash
# Keys as real X events under the keyboard protocols programs ask for: with the progressive
# flag 1 pushed, Escape arrives as ESC [ 27 u, and after the pop as ESC again; vim, which turns on
# xterm's modifyOtherKeys, tells Ctrl+I from Tab.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
cat >"$E2E_DIR/keys.sh" <<'SCRIPT'
stty raw -echo
printf '\033[>1u'
touch pushed
head -c 5 > escape-pushed
printf '\033[<u'
touch popped
head -c 1 > escape-popped
stty sane
SCRIPT
e2e_start_vorn -g 60x10 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt keys-prompt

e2e_type_line "sh keys.sh"
e2e_wait_for 30 test -e "$E2E_DIR/pushed" || e2e_fail "the key script did not start"
sleep 1
xdotool key Escape
e2e_wait_for 30 test -s "$E2E_DIR/escape-pushed" || e2e_fail "Escape under flag 1 sent nothing"
e2e_wait_for 30 test -e "$E2E_DIR/popped" || e2e_fail "Escape under flag 1 sent [$(od -c "$E2E_DIR/escape-pushed")]"
[ "$(od -An -c "$E2E_DIR/escape-pushed" | tr -d ' ')" = '033[27u' ] ||
  e2e_fail "Escape under flag 1 sent [$(od -An -c "$E2E_DIR/escape-pushed")]"
sleep 1
xdotool key Escape
e2e_wait_for 30 test -s "$E2E_DIR/escape-popped" || e2e_fail "Escape after the pop sent nothing"
[ "$(od -An -c "$E2E_DIR/escape-popped" | tr -d ' ')" = '033' ] ||
  e2e_fail "Escape after the pop sent [$(od -An -c "$E2E_DIR/escape-popped")]"

# vim maps Ctrl+I apart from Tab only when the keys arrive apart.
e2e_type_line "vim -u NONE -N -c 'inoremap <C-I> [ctrl-i]' vim-keys.txt"
sleep 3
xdotool key i
sleep 0.3
xdotool key ctrl+i
sleep 0.3
xdotool key Tab
sleep 0.3
xdotool type --delay 40 -- "end"
xdotool key Escape
sleep 0.5
xdotool type --delay 40 -- ":wq"
xdotool key Return
e2e_wait_for 30 test -s "$E2E_DIR/vim-keys.txt" || e2e_fail "vim wrote nothing"
[ "$(cat "$E2E_DIR/vim-keys.txt")" = "[ctrl-i]	end" ] || e2e_fail "vim got [$(od -c "$E2E_DIR/vim-keys.txt")]"
echo "Escape is ESC [ 27 u under flag 1 and ESC after the pop; vim tells Ctrl+I from Tab"
