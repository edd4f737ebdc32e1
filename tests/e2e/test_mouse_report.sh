#!/usr/bin/env bash
# A program in raw mode that asks for mouse reports (mode 1000) reads exactly a press and a
# release report for the cell under a left click, and for a middle click (which then pastes
# nothing); turning the wheel sends it nothing.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -g 80x24 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt report-prompt
e2e_measure_grid report-prompt

# Reads its input raw until a "q" and writes what it read to a file.
cat >"$E2E_DIR/reader.py" <<'PY'
import os, sys, termios, tty
out = sys.argv[1]
fd = sys.stdin.fileno()
saved = termios.tcgetattr(fd)
tty.setraw(fd)
os.write(1, b"\033[?1000h")
open(out + ".ready", "w").close()
data = b""
while not data.endswith(b"q"):
    data += os.read(fd, 1024)
os.write(1, b"\033[?1000l")
termios.tcsetattr(fd, termios.TCSADRAIN, saved)
with open(out, "wb") as f:
    f.write(data)
PY
printf 'not for the program' | xclip -selection clipboard -i
e2e_type_line "python3 $E2E_DIR/reader.py $E2E_DIR/read"
e2e_wait_for 60 test -e "$E2E_DIR/read.ready" || e2e_fail "the reader did not start"
sleep 0.5

# Cell (10, 5): column byte 33 + 10 = "+", row byte 33 + 5 = "&"; left press " ", middle press
# "!", release "#".
e2e_pointer_to_cell 10 5
xdotool click 1
sleep 0.3
xdotool click 2
sleep 0.3
xdotool click --repeat 3 --delay 100 4
xdotool click --repeat 2 --delay 100 5
sleep 0.5
xdotool key q
e2e_wait_for 30 test -e "$E2E_DIR/read" || e2e_fail "the reader did not end"
want=$(printf '\033[M +&\033[M#+&\033[M!+&\033[M#+&q' | od -An -c)
got=$(od -An -c <"$E2E_DIR/read")
[ "$got" = "$want" ] || e2e_fail "the program read [$got], not [$want]"
echo "a left and a middle click were reported as press and release at their cell; the wheel sent nothing"
