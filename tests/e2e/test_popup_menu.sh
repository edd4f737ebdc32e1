#!/usr/bin/env bash
# The popup menu, opened by its accelerator (left Shift+F10) at the top-left cell and driven by
# its mnemonics: "&New Shell" starts a second session in the directory the first shell had moved
# to, the caption gains its position, and the program's own directory is home again; the session
# list greys the shown session (choosing it does nothing) and offers the hidden one; "New S&hell
# in New Window" opens a window whose shell starts in that directory too.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt popup-first

caption() { xdotool getwindowname "$E2E_WID" 2>/dev/null; }
caption_is() { [ "$(caption)" = "$1" ]; }
# The popup: a visible window without a name, other than the display's root.
popup() { e2e_open_menu; }
has_popup() { [ -n "$(popup)" ]; }
# Checks the open popup's items by the colour of their text (see menushot.py).
popup_items() {
  local shot=$1 WIDTH=0 HEIGHT=0 X=0 Y=0 WINDOW SCREEN
  shift
  eval "$(xdotool getwindowgeometry --shell "$(popup)")"
  e2e_shot_screen "$shot"
  python3 "$E2E_LIB_DIR/menushot.py" "$E2E_ARTIFACTS/$shot.png" "$X" "$Y" "$WIDTH" "$HEIGHT" "$@"
}
# The program's working directory, read from the Wine process of this test's prefix.
vorn_directory() {
  local p
  for p in $(pgrep -f "vorn\\.exe\\.so"); do
    if tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then
      readlink "/proc/$p/cwd"
      return 0
    fi
  done
  return 1
}

mkdir -p "$E2E_DIR/moved here"
e2e_type_line "cd '$E2E_DIR/moved here' && touch ../moved"
e2e_wait_for 30 test -e "$E2E_DIR/moved" || e2e_fail "the first shell did not change directory"

xdotool key shift+F10
e2e_wait_for 30 has_popup || e2e_fail "left Shift+F10 opened no popup menu"
popup_items popup-menu --black 15 --grey 3 ||
  e2e_fail "the popup of one session is not its 15 enabled items and the 3 grey prompt items"
xdotool key n
e2e_wait_for 30 eval '! has_popup' || e2e_fail "the popup stayed open after its mnemonic"
e2e_wait_for 60 caption_is "[2/2] vorn" || e2e_fail "after New Shell the caption is '$(caption)'"
e2e_wait_screen popup-second 60 --cursor-column 2 || e2e_fail "no prompt of the second shell"
e2e_type_line "pwd > '$E2E_DIR/second-pwd'"
e2e_wait_for 30 test -s "$E2E_DIR/second-pwd" || e2e_fail "the second shell did not answer"
[ "$(cat "$E2E_DIR/second-pwd")" = "$E2E_DIR/moved here" ] ||
  e2e_fail "the second shell started in '$(cat "$E2E_DIR/second-pwd")'"
[ "$(vorn_directory)" = "$E2E_DIR" ] || e2e_fail "the program's directory is '$(vorn_directory)', not home"

# The session list: "&2" (shown here) is grey and does nothing, "&1" (hidden) is shown.
xdotool key shift+F10
e2e_wait_for 30 has_popup || e2e_fail "the second popup did not open"
popup_items popup-session-list --black 17 --grey 4 ||
  e2e_fail "the popup of two sessions is not 17 enabled items, the grey shown session and the 3 grey prompt items"
xdotool key 2
sleep 1
if has_popup; then xdotool key Escape; fi
e2e_wait_for 30 eval '! has_popup' || e2e_fail "the popup did not close"
caption_is "[2/2] vorn" || e2e_fail "the grey session item changed the window to '$(caption)'"
xdotool key shift+F10
e2e_wait_for 30 has_popup || e2e_fail "the third popup did not open"
xdotool key 1
e2e_wait_for 60 caption_is "[1/2] vorn" || e2e_fail "choosing the hidden session gave the caption '$(caption)'"
e2e_type_line "pwd > '$E2E_DIR/first-pwd'"
e2e_wait_for 30 test -s "$E2E_DIR/first-pwd" || e2e_fail "the first shell does not take the keys again"
[ "$(cat "$E2E_DIR/first-pwd")" = "$E2E_DIR/moved here" ] || e2e_fail "the window shows another shell"

# "New S&hell in New Window": a third session in a window of its own, started in the directory of
# the shell the menu was opened over; the program's directory is home again.
third_window() { xdotool search --onlyvisible --name '^\[3/3\] vorn$' 2>/dev/null | head -n 1; }
has_third() { [ -n "$(third_window)" ]; }
xdotool key shift+F10
e2e_wait_for 30 has_popup || e2e_fail "the fourth popup did not open"
xdotool key h
e2e_wait_for 60 has_third || e2e_fail "New Shell in New Window made no window of the third session"
e2e_wait_for 30 caption_is "[1/3] vorn" || e2e_fail "the first window's caption is '$(caption)'"
E2E_WID=$(third_window)
e2e_wait_screen popup-new-window 60 --cursor-column 2 || e2e_fail "no prompt in the new window"
e2e_type_line "pwd > '$E2E_DIR/third-pwd'"
e2e_wait_for 30 test -s "$E2E_DIR/third-pwd" || e2e_fail "the new window's shell did not answer"
[ "$(cat "$E2E_DIR/third-pwd")" = "$E2E_DIR/moved here" ] ||
  e2e_fail "the new window's shell started in '$(cat "$E2E_DIR/third-pwd")'"
[ "$(vorn_directory)" = "$E2E_DIR" ] || e2e_fail "after the new window the program's directory is '$(vorn_directory)'"
echo "popup: New Shell and New Shell in New Window in the shell's directory, the caption counts them, the list greys the shown session"
