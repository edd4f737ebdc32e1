#!/usr/bin/env bash
# The window's commands: "Font1 (&2)" from the popup menu changes the cell size while the shell's
# idea of the size (stty size) stays; "&About" opens the dialog and OK closes it; the window menu,
# opened by the popupSysMenu command on a key bound from the command line, holds the program's
# items after Close, rebuilt with the current sessions at each opening, and choosing one of them
# runs its command.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -g 80x24 -accelKey_popupSysMenu F9 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt window-prompt

menu() { xdotool key shift+F10; sleep 0.5; xdotool key "$@"; }
cell_size() { sed -n 's/.* cell \([0-9]*x[0-9]*\) .*/\1/p' "$E2E_DIR/shot.out"; }
stty_size() {
  rm -f "$E2E_DIR/size"
  e2e_type_line "stty size > '$E2E_DIR/size'"
  e2e_wait_for 30 test -s "$E2E_DIR/size" || e2e_fail "stty did not answer"
  cat "$E2E_DIR/size"
}

[ "$(stty_size)" = "24 80" ] || e2e_fail "the shell starts with the size '$(cat "$E2E_DIR/size")'"
e2e_type_line "clear"
e2e_wait_screen window-font0 30 --cursor 2 0 || e2e_fail "no prompt after clear"
before=$(cell_size)
menu w 2
changed() { e2e_wait_screen window-font1 1 --cursor 2 0 && [ "$(cell_size)" != "$before" ]; }
e2e_wait_for 30 changed || e2e_fail "Font1 kept the cell size $before"
[ "$(stty_size)" = "24 80" ] || e2e_fail "after Font1 the shell has the size '$(cat "$E2E_DIR/size")'"
echo "cells $before, then $(cell_size)"

about() { xdotool search --onlyvisible --name '^About$' 2>/dev/null | head -n 1; }
has_about() { [ -n "$(about)" ]; }
menu a
e2e_wait_for 30 has_about || e2e_fail "About opened no dialog"
e2e_shot_screen window-about
xdotool windowfocus --sync "$(about)" >/dev/null 2>&1 || true
xdotool key Return
e2e_wait_for 30 eval '! has_about' || e2e_fail "OK did not close the About dialog"
kill -0 "$E2E_VORN" 2>/dev/null || e2e_fail "the program ended with the dialog"

# The window menu: a visible window without a name, as the popup menu. Its key has no modifier:
# Wine's keyboard menu does not open while Ctrl is held.
sysmenu() { e2e_open_menu; }
has_sysmenu() { [ -n "$(sysmenu)" ]; }
open_sysmenu() {
  xdotool windowfocus --sync "$E2E_WID" >/dev/null 2>&1 || true
  xdotool key F9
  e2e_wait_for 30 has_sysmenu || e2e_fail "the popupSysMenu key opened no window menu"
}
# The open window menu's items as "BLACK GREY", from a screenshot named $1.
sysmenu_items() {
  local WIDTH=0 HEIGHT=0 X=0 Y=0 WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$(sysmenu)")"
  e2e_shot_screen "$1"
  python3 "$E2E_LIB_DIR/menushot.py" "$E2E_ARTIFACTS/$1.png" "$X" "$Y" "$WIDTH" "$HEIGHT" |
    sed -n 's/^[0-9]* items: \([0-9]*\) black, \([0-9]*\) grey$/\1 \2/p'
}
caption() { xdotool getwindowname "$E2E_WID" 2>/dev/null; }
caption_is() { [ "$(caption)" = "$1" ]; }

e2e_type_line "clear"
e2e_wait_screen window-clear 30 --cursor 2 0 || e2e_fail "no prompt after clear"
open_sysmenu
read -r black grey <<<"$(sysmenu_items window-sysmenu)"
# The system's own items and the program's fourteen of one session.
[ "${black:-0}" -ge 14 ] || e2e_fail "the window menu shows only '${black:-}' enabled items"
# "&Tty Option", "Reverse &Video": chosen from the window menu, the command runs.
xdotool key t v
e2e_wait_for 30 eval '! has_sysmenu' || e2e_fail "the window menu stayed open"
e2e_wait_screen window-reverse 30 --background 000001 --cursor 2 0 ||
  e2e_fail "Reverse Video from the window menu did not invert the screen"
open_sysmenu
xdotool key t v
e2e_wait_screen window-normal 30 --cursor 2 0 || e2e_fail "Reverse Video from the window menu did not go back"

# A second session, the first one hidden: the next opening offers "&Open Window" and lists both
# sessions, the shown one grey.
xdotool key shift+ctrl+n
e2e_wait_for 60 caption_is "[2/2] vorn" || e2e_fail "after New Shell the caption is '$(caption)'"
open_sysmenu
read -r black2 grey2 <<<"$(sysmenu_items window-sysmenu-two)"
[ "$black2" = $((black + 2)) ] && [ "$grey2" = $((grey + 1)) ] ||
  e2e_fail "with two sessions the window menu has $black2 enabled and $grey2 grey items, before $black and $grey"
xdotool key Escape
echo "window menu: $black enabled and $grey grey items, then $black2 and $grey2 with two sessions"
