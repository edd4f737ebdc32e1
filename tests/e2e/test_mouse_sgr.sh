#!/usr/bin/env bash
# A program in raw mode with mouse reports in the SGR form (modes 1000 and 1006), in a window of
# 250 columns, reads ESC [ < 0 ; 240 ; 5 M and ESC [ < 0 ; 240 ; 5 m for a left click on column 240,
# row 5 (1-based), past the 223 columns that the one-byte form can name.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
E2E_SCREEN=2560x800x24
e2e_setup
e2e_start_vorn -g 250x12+0+0 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt mouse-sgr-prompt
OUT=$E2E_DIR/mouse.bin

e2e_type_line "stty size >$E2E_DIR/size"
e2e_wait_for 60 test -s "$E2E_DIR/size" || e2e_fail "the shell did not answer"
[ "$(cat "$E2E_DIR/size")" = "12 250" ] || e2e_fail "the shell sees $(cat "$E2E_DIR/size") (rows columns), not 12 250"

e2e_type_line "python3 $E2E_LIB_DIR/mousereport.py $OUT 240 5"
e2e_wait_screen mouse-sgr-reading 60 --cursor 239 4 || e2e_fail "the program did not park the cursor on column 240, row 5"
e2e_measure_grid mouse-sgr-grid
e2e_pointer_to_cell 239 4
xdotool click 1
e2e_wait_for 30 test -e "$OUT" || e2e_fail "the program read no release report"
expected=$(printf '\033[<0;240;5M\033[<0;240;5m' | od -An -c)
got=$(od -An -c "$OUT")
[ "$got" = "$expected" ] || e2e_fail "the program read '$got' instead of '$expected'"
echo "a click on column 240 reaches the program as ESC [ < 0 ; 240 ; 5 M and m"
