#!/usr/bin/env bash
# The shell's environment: TERM from termName, COLORTERM=truecolor, no LINES, COLUMNS or TERMCAP, and a
# variable whose name mixes cases arrives under that same name.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
myVar=mixed LINES=5 COLUMNS=7 TERMCAP=x e2e_start_vorn -tn vt100 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt environment-prompt
e2e_type_line "env | grep -E '^(TERM|COLORTERM|LINES|COLUMNS|TERMCAP|myVar|MYVAR)=' | sort >$E2E_DIR/env.tmp; mv $E2E_DIR/env.tmp $E2E_DIR/env"
e2e_wait_for 60 test -e "$E2E_DIR/env" || e2e_fail "the shell did not answer"
expected=$'COLORTERM=truecolor\nTERM=vt100\nmyVar=mixed'
[ "$(cat "$E2E_DIR/env")" = "$expected" ] || e2e_fail "the shell's environment: $(cat "$E2E_DIR/env")"
echo "the shell got TERM and COLORTERM=truecolor, lost LINES, COLUMNS and TERMCAP, and kept myVar"
