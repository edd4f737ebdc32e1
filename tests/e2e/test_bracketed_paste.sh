#!/usr/bin/env bash
# A real bash turns bracketed paste on itself: two lines pasted with the middle button stay one
# edit that runs only when Return is pressed, and a paste holding ESC [ 201 ~ (through the paste
# accelerator, left Shift+Insert) cannot end the bracket early to run the command after it. With
# bracketed paste turned off in bash, the same paste runs each line at once, as before.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt paste-prompt
cd "$E2E_DIR"

# Puts the text on the X clipboard and pastes it with the middle button, or with Shift+Insert when
# a second argument says "key".
paste() {
  local text
  text=$(printf "$1" && echo .)
  printf '%s' "${text%.}" | xclip -selection clipboard
  e2e_wait_clipboard "${text%.}" 30 || e2e_fail "the clipboard did not take the text"
  if [ "${2:-}" = key ]; then
    xdotool key shift+Insert
  else
    xdotool mousemove --window "$E2E_WID" 200 100
    xdotool click 2
  fi
}

paste 'touch pasted-one\ntouch pasted-two\n'
e2e_wait_screen paste-inserted 60 --ink 1 || e2e_fail "the pasted text did not appear"
sleep 2
[ ! -e pasted-one ] && [ ! -e pasted-two ] || e2e_fail "the pasted lines ran before Return"
xdotool key Return
e2e_wait_for 30 test -e pasted-two || e2e_fail "Return did not run the pasted lines"
[ -e pasted-one ] || e2e_fail "only the second pasted line ran"

# ESC [ 201 ~ inside the text would end the bracket and type the rest; without its ESC it is text.
e2e_type_line "printf '\\033[H\\033[2J'"
e2e_wait_screen paste-cleared 60 --cursor 2 0 || e2e_fail "the screen did not clear"
paste 'true\033[201~\ntouch escaped-run\n' key
e2e_wait_screen paste-escaped 60 --ink 1 || e2e_fail "the pasted text did not appear"
sleep 2
[ ! -e escaped-run ] || e2e_fail "a pasted ESC [ 201 ~ ended the bracket and ran the command after it"
xdotool key ctrl+c

# A shell that does not ask for bracketed paste gets the lines as typed: each runs at once.
e2e_type_line "bind 'set enable-bracketed-paste off'"
e2e_type_line "printf '\\033[H\\033[2J'"
e2e_wait_screen paste-plain-cleared 60 --cursor 2 0 || e2e_fail "the screen did not clear"
paste 'touch plain-one\ntouch plain-two\n'
e2e_wait_for 30 test -e plain-two || e2e_fail "without bracketed paste the pasted lines did not run"
[ -e plain-one ] || e2e_fail "without bracketed paste only the second line ran"
echo "bracketed pastes wait for Return, cannot be ended early, and plain pastes run as typed"
