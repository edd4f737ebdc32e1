#!/usr/bin/env bash
# With focus events asked for (ESC [ ? 1004 h), a real bash reads ESC [ O when its window loses the
# keyboard focus to a second window, and ESC [ I when it gets the focus back.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt focus-prompt
W1=$E2E_WID
OUT=$E2E_DIR/focus.bin

second_window() { xdotool search --onlyvisible --name '^\[2/2\] vorn$' 2>/dev/null | head -n 1; }
has_second() { [ -n "$(second_window)" ]; }

# The shell asks for focus events and keeps the first six characters it reads (two reports).
e2e_type_line "printf '\\033[?1004h'; IFS= read -rs -t 90 -n 6 f; printf '\\033[?1004l'; printf '%s' \"\$f\" >$OUT"
e2e_wait_screen focus-reading 60 --cursor-column 0 || e2e_fail "the shell did not start reading"

# New shell in a new window (left Ctrl + left Shift + M): the new window takes the focus.
xdotool key ctrl+shift+m
e2e_wait_for 60 has_second || e2e_fail "no second window"
sleep 1
[ ! -e "$OUT" ] || e2e_fail "the shell had two reports before its window got the focus back: $(od -An -c "$OUT")"

e2e_focus "$W1" || e2e_fail "the first window did not get the focus back"
e2e_wait_for 60 test -e "$OUT" || e2e_fail "no second report reached the shell"
expected=$(printf '\033[O\033[I' | od -An -c)
got=$(od -An -c "$OUT")
[ "$got" = "$expected" ] || e2e_fail "the shell read '$got' instead of '$expected'"
echo "focus changes reach the shell as ESC [ O and ESC [ I"
