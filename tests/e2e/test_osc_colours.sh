#!/usr/bin/env bash
# A program sets the session's colours and asks for them: OSC 11 paints the window's background,
# OSC 4 changes what SGR 31 draws, and OSC 4 ; 1 ; ? is answered with the new entry.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt osc-colours-prompt
e2e_type_line "printf '\\033]11;#204060\\007\\033]4;1;rgb:c0/10/20\\033\\\\\\033[11;3H\\033[31mHHHH\\033[0m\\033[16;1H\\033]4;1;?\\007'; IFS= read -rs -d \$'\\a' r; printf '%s\\n' \"\${r:1}\" >$E2E_DIR/reply.tmp; mv $E2E_DIR/reply.tmp $E2E_DIR/reply; read x"
e2e_wait_for 60 test -e "$E2E_DIR/reply" || e2e_fail "the shell got no reply"
[ "$(cat "$E2E_DIR/reply")" = "]4;1;rgb:c0c0/1010/2020" ] || e2e_fail "the reply: $(od -c "$E2E_DIR/reply")"
e2e_wait_screen osc-colours 60 --background 204060 --cursor 0 15 \
  --colour 10 2 4 c01020 --absent 10 cd0000 \
  --fill 5 0 10 204060 --fill 20 0 10 204060 ||
  e2e_fail "the session's colours are not drawn"
echo "OSC 4 and 11 set the session's colours and OSC 4 reports them"
