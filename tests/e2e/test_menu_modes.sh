#!/usr/bin/env bash
# The session's switches from the popup menu (left Shift+F10, then mnemonics): "Input &EUC-JP"
# makes an input-method character reach the shell in EUC-JP instead of Shift_JIS; "Reverse
# &Video" inverts the screen and back; "&Reset" brings a screen left on the alternate buffer with
# a scroll region and a hidden cursor back to the primary screen, cleared, with a visible cursor.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
post="${VORN_BUILD_DIR:?}/tests/e2e/post_message.exe"
[ -x "$post" ] || { echo "no $post"; exit 1; }
e2e_setup
# Shift_JIS to start with, whatever the locale the tests run under.
e2e_start_vorn -g 80x24 -km sjis -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt modes-prompt

# あ (U+3042) as the input method gives it (WM_IME_CHAR) to a running od; its bytes land in FILE.
ime_bytes() {
  local file=$1
  e2e_type_line "od -An -tx1 > '$file'"
  sleep 1
  timeout 30 "$post" vorn 0x286 0x3042 || e2e_fail "the input-method character could not be posted"
  sleep 0.5
  xdotool key Return ctrl+d
  e2e_wait_for 30 test -s "$file" || e2e_fail "od wrote nothing"
  tr -s ' \n' ' ' <"$file" | sed 's/^ //; s/ $//'
}
menu() { xdotool key shift+F10; sleep 0.5; xdotool key "$@"; }

[ "$(ime_bytes "$E2E_DIR/before")" = "82 a0 0a" ] || e2e_fail "before the menu the shell got '$(cat "$E2E_DIR/before")'"
menu e
[ "$(ime_bytes "$E2E_DIR/after")" = "a4 a2 0a" ] || e2e_fail "after Input EUC-JP the shell got '$(cat "$E2E_DIR/after")'"

e2e_type_line "clear"
e2e_wait_screen modes-clear 30 --cursor 2 0 || e2e_fail "no prompt after clear"
menu t v
e2e_wait_screen modes-reverse 30 --background 000001 --cursor 2 0 || e2e_fail "Reverse Video did not invert the screen"
menu t v
e2e_wait_screen modes-normal 30 --cursor 2 0 || e2e_fail "Reverse Video did not go back"

e2e_type_line "printf '\\033[?1049h\\033[5;10r\\033[?25l\\033[3;1HALT'; read x"
e2e_wait_screen modes-alternate 30 --no-cursor || e2e_fail "the cursor did not hide on the alternate screen"
menu t r
e2e_wait_screen modes-reset 30 --cursor 0 0 --blank 0 --blank 2 || e2e_fail "Reset did not clear the screen"
xdotool key Return
e2e_type_line "seq 40"
# Without the scroll region the output scrolls the whole page; the primary screen keeps it.
e2e_wait_screen modes-after-reset 30 --cursor 2 23 || e2e_fail "after Reset the output does not scroll the whole page"
xdotool key shift+Prior
e2e_wait_screen modes-scrollback 30 --no-cursor || e2e_fail "after Reset the screen has no scrollback"
echo "Input EUC-JP, Reverse Video and Reset from the popup menu"
