#!/usr/bin/env bash
# The skinned frame's window menu: a click on the menu button and the popupSysMenu command (on a
# key bound from the command line) both open it just below the button, with the system's items
# (Size left out: the system sizes only windows with a sizing frame) and the program's after
# Close; choosing from it works: Font1 changes the cell size (the window's size with it), Maximize
# and Restore change the window's size and back, Move with the arrow keys moves it.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
SKIN_PNG="$E2E_LIB_DIR/../../resources/skin.png"
e2e_setup
e2e_start_vorn -skin -g 80x24 -accelKey_popupSysMenu F9 -e "${E2E_SHELL[@]}"
e2e_wait_window
# The first UpdateLayeredWindow gives the window a new X window of depth 32: look it up again.
sleep 1
e2e_find_window || e2e_fail "the skinned window went away"

geometry() {
  local WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
}
has_menu() { e2e_open_menu >/dev/null; }
menu_geometry() { # sets MX, MY, MW, MH
  local WIDTH HEIGHT X Y WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$(e2e_open_menu)")"
  MX=$X MY=$Y MW=$WIDTH MH=$HEIGHT
}
# The open menu's items as "BLACK GREY", from a screenshot named $1.
menu_items() {
  menu_geometry
  e2e_shot_screen "$1"
  python3 "$E2E_LIB_DIR/menushot.py" "$E2E_ARTIFACTS/$1.png" "$MX" "$MY" "$MW" "$MH" |
    sed -n 's/^[0-9]* items: \([0-9]*\) black, \([0-9]*\) grey$/\1 \2/p'
}
# Opens the window menu by $1 (button or key) and checks where it opened.
open_menu() {
  geometry
  if [ "$1" = button ]; then
    xdotool mousemove $((X + 7)) $((Y + 7)) click 1
  else
    xdotool key F9
  fi
  e2e_wait_for 30 has_menu || e2e_fail "the $1 opened no window menu"
  menu_geometry
  [ "$MX" = "$X" ] && [ "$MY" = $((Y + 15)) ] ||
    e2e_fail "the $1's window menu opened at $MX,$MY, not below the button at $X,$((Y + 15))"
}
geometry
xdotool mousemove $((X + 300)) $((Y + 200)) click 1
sleep 0.5
e2e_type_line "echo ready >$E2E_DIR/ready"
e2e_wait_for 60 test -s "$E2E_DIR/ready" || e2e_fail "the shell does not answer"

open_menu button
read -r black grey <<<"$(menu_items skin-window-menu)"
echo "window menu from the button: $black enabled and $grey grey items at $MX,$MY"
# Move, Minimize, Maximize, Close and the program's fourteen of one session.
[ "${black:-0}" -ge 17 ] || e2e_fail "the window menu shows only '${black:-}' enabled items"
# "&Window Option", "Font1 (&2)": other cells, the same grid, so another window size.
xdotool key w 2
e2e_wait_for 30 eval '! has_menu' || e2e_fail "the window menu stayed open"
resized() { geometry; [ "$WIDTH" != 658 ] || [ "$HEIGHT" != 404 ]; }
e2e_wait_for 30 resized || e2e_fail "Font1 from the window menu left the window ${WIDTH}x${HEIGHT}"
sleep 0.5
geometry
w1=$WIDTH h1=$HEIGHT
echo "Font1 from the window menu: 658x404 became ${w1}x${h1}"

open_menu key
read -r black2 grey2 <<<"$(menu_items skin-window-menu-key)"
[ "$black2" = "$black" ] && [ "$grey2" = "$grey" ] ||
  e2e_fail "the key's window menu has $black2 enabled and $grey2 grey items, the button's $black and $grey"
# "Ma&ximize"
xdotool key x
maximised() { geometry; [ "$WIDTH" -gt 1000 ]; }
e2e_wait_for 30 maximised || e2e_fail "Maximize from the window menu left the window ${WIDTH}x${HEIGHT}"
sleep 0.5
open_menu key
# "&Restore"
xdotool key r
restored() { geometry; [ "$WIDTH" = "$w1" ] && [ "$HEIGHT" = "$h1" ]; }
e2e_wait_for 30 restored || e2e_fail "Restore from the window menu left the window ${WIDTH}x${HEIGHT}"

geometry
x0=$X y0=$Y
open_menu button
# "&Move", then the keyboard's move: five steps right, two down.
xdotool key m
sleep 0.5
xdotool key Right Right Right Right Right Down Down Return
moved() { geometry; [ "$X" -gt "$x0" ] && [ "$Y" -gt "$y0" ]; }
e2e_wait_for 30 moved || e2e_fail "Move from the window menu left the window at $X,$Y"
echo "maximised and restored; moved from $x0,$y0 to $X,$Y"
kill -0 "$E2E_VORN" 2>/dev/null || e2e_fail "vorn ended"
