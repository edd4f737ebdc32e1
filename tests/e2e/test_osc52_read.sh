#!/usr/bin/env bash
# With allowClipboardRead on (-acr), OSC 52 ; c ; ? is answered with the clipboard's text in
# base64; without it, nothing is answered.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
cat >"$E2E_DIR/ask.sh" <<'SCRIPT'
stty raw -echo min 0 time 30
printf '\033]52;c;?\007'
cat > "$1"
stty sane
SCRIPT
printf 'from X' | xclip -selection clipboard -i
e2e_wait_clipboard "from X" 20 || e2e_fail "the clipboard did not take the text"
want=$(printf '\033]52;c;%s\033\\' "$(printf 'from X' | base64 -w0)")

e2e_start_vorn -g 60x10 -km utf8 -acr -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt osc52-read-prompt
e2e_type_line "sh ask.sh allowed; touch asked"
e2e_wait_for 60 test -e "$E2E_DIR/asked" || e2e_fail "the request did not finish"
[ "$(cat "$E2E_DIR/allowed")" = "$want" ] || e2e_fail "the answer was [$(od -c "$E2E_DIR/allowed" | head -3)]"
kill "$E2E_VORN" 2>/dev/null
wait "$E2E_VORN" 2>/dev/null || true

e2e_start_vorn -g 60x10 -km utf8 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt osc52-refused-prompt
e2e_type_line "sh ask.sh refused; touch asked-again"
e2e_wait_for 60 test -e "$E2E_DIR/asked-again" || e2e_fail "the second request did not finish"
[ ! -s "$E2E_DIR/refused" ] || e2e_fail "a refused read was answered [$(od -c "$E2E_DIR/refused" | head -3)]"
echo "OSC 52 reads are answered with the clipboard's text only with allowClipboardRead"
