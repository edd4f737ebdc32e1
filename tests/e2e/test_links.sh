#!/usr/bin/env bash
# Ctrl + left click on a hyperlink (OSC 8) and on a plain URL starts the desktop's URL handler
# (through Wine's winebrowser, xdg-open) with exactly that URL; a plain click starts nothing.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
mkdir -p "$E2E_DIR/bin"
cat >"$E2E_DIR/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$*" >>"$E2E_DIR/opened"
SCRIPT
chmod +x "$E2E_DIR/bin/xdg-open"
export PATH="$E2E_DIR/bin:$PATH"
cat >"$E2E_DIR/show.sh" <<'SCRIPT'
printf '\033]8;id=a;https://example.com/osc8-link?x=1\033\\LINKED-TEXT\033]8;;\033\\ after\n'
printf 'see https://example.org/plain-url.\n'
SCRIPT
e2e_start_vorn -g 60x10 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt links-prompt
# Rows: 0 the command, 1 the hyperlink, 2 the plain URL, 3 the prompt.
e2e_type_line "sh show.sh"
e2e_wait_screen links-text 60 --cursor 2 3 --ink 1 --ink 2 || e2e_fail "the links were not shown"
e2e_measure_grid links-text

opened() { [ -s "$E2E_DIR/opened" ] && [ "$(sed -n "${1}p" "$E2E_DIR/opened")" != "" ]; }

# A plain click on either starts nothing.
e2e_pointer_to_cell 3 1
xdotool click 1
e2e_pointer_to_cell 10 2
xdotool click 1
sleep 3
[ ! -e "$E2E_DIR/opened" ] || e2e_fail "a plain click opened [$(cat "$E2E_DIR/opened")]"

e2e_pointer_to_cell 3 1
xdotool keydown ctrl
sleep 0.5
e2e_shot links-hover >/dev/null
xdotool click 1
xdotool keyup ctrl
e2e_wait_for 60 opened 1 || e2e_fail "Ctrl + click on the hyperlink started no URL handler"
[ "$(sed -n 1p "$E2E_DIR/opened")" = "https://example.com/osc8-link?x=1" ] ||
  e2e_fail "the hyperlink opened [$(sed -n 1p "$E2E_DIR/opened")]"

e2e_pointer_to_cell 10 2
xdotool keydown ctrl click 1 keyup ctrl
e2e_wait_for 60 opened 2 || e2e_fail "Ctrl + click on the plain URL started no URL handler"
[ "$(sed -n 2p "$E2E_DIR/opened")" = "https://example.org/plain-url" ] ||
  e2e_fail "the plain URL opened [$(sed -n 2p "$E2E_DIR/opened")]"
echo "Ctrl + click opens the hyperlink and the plain URL with the system's handler; a plain click opens nothing"
