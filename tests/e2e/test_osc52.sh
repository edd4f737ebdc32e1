#!/usr/bin/env bash
# A program in the shell sets the system clipboard with OSC 52 (UTF-8 text, base64); an
# oversized one is ignored whole, leaves the clipboard as it was and the shell alive.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
cat >"$E2E_DIR/set.sh" <<'SCRIPT'
printf '\033]52;c;%s\007' "$(printf 'vorn \346\227\245 ok' | base64 -w0)"
SCRIPT
cat >"$E2E_DIR/big.sh" <<'SCRIPT'
printf '\033]52;c;'
head -c 1100000 /dev/zero | tr '\000' 'x' | base64 -w0
printf '\007'
touch big-done
SCRIPT
e2e_start_vorn -g 60x12 -km utf8 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt osc52-prompt

e2e_type_line "sh set.sh"
e2e_wait_clipboard "vorn 日 ok" 30 || e2e_fail "OSC 52 put [$E2E_CLIPBOARD] on the clipboard"

e2e_type_line "sh big.sh"
e2e_wait_for 60 test -e "$E2E_DIR/big-done" || e2e_fail "the oversized OSC 52 did not finish"
e2e_type_line "touch after-big"
e2e_wait_for 60 test -e "$E2E_DIR/after-big" || e2e_fail "the shell did not answer after the oversized OSC 52"
e2e_wait_clipboard "vorn 日 ok" 5 || e2e_fail "the oversized OSC 52 changed the clipboard to [${E2E_CLIPBOARD:0:40}]"
kill -0 "$E2E_VORN" || e2e_fail "vorn ended"
echo "OSC 52 sets the clipboard; an oversized one is ignored and the session stays alive"
