#!/usr/bin/env bash
# The copy and paste keys and the zoom with real keys and the X clipboard: Shift+Ctrl+C and
# Ctrl+Insert put the selection back on the clipboard and send nothing to the shell (a line typed
# before them still runs); Shift+Ctrl+V pastes; Ctrl+wheel and the zoom keys (bound on the command
# line) change the window's size while the shell's size (stty size) stays, and the reset key
# brings the first size back.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -g 80x24 -accelKey_zoomIn F6 -accelKey_zoomOut F7 -accelKey_zoomReset F8 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt cpz-prompt
e2e_type_line "echo alpha beta"
e2e_wait_screen cpz-text 60 --cursor 2 2 --ink 1 || e2e_fail "the text was not shown"
e2e_measure_grid cpz-text

# A drag over "alpha" copies it.
e2e_pointer_to_cell 0 1
xdotool mousedown 1
e2e_pointer_to_cell 3 1
e2e_pointer_to_cell 5 1
xdotool mouseup 1
e2e_wait_clipboard "alpha" 20 || e2e_fail "the drag copied [$E2E_CLIPBOARD]"

for key in shift+ctrl+c ctrl+Insert; do
  printf 'marker' | xclip -selection clipboard -i
  e2e_wait_clipboard "marker" 20 || e2e_fail "the clipboard did not take the marker"
  rm -f "$E2E_DIR/line"
  xdotool windowfocus --sync "$E2E_WID" >/dev/null 2>&1 || true
  xdotool type --delay 40 -- "echo ok > '$E2E_DIR/line'"
  xdotool key "$key"
  e2e_wait_clipboard "alpha" 20 || e2e_fail "$key left [$E2E_CLIPBOARD] on the clipboard"
  xdotool key Return
  e2e_wait_for 30 test -s "$E2E_DIR/line" || e2e_fail "$key reached the shell: the line typed before it did not run"
done
echo "Shift+Ctrl+C and Ctrl+Insert copy the selection and send nothing"

printf 'pasted text' | xclip -selection clipboard -i
e2e_wait_clipboard "pasted text" 20 || e2e_fail "the clipboard did not take the text"
e2e_type_line "cat > '$E2E_DIR/pasted'"
sleep 1
xdotool key shift+ctrl+v
sleep 0.5
xdotool key Return ctrl+d
e2e_wait_for 30 test -s "$E2E_DIR/pasted" || e2e_fail "Shift+Ctrl+V sent nothing"
[ "$(cat "$E2E_DIR/pasted")" = "pasted text" ] || e2e_fail "Shift+Ctrl+V sent [$(cat "$E2E_DIR/pasted")]"
echo "Shift+Ctrl+V pastes"

geometry() {
  local X Y WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
}
stty_size() {
  rm -f "$E2E_DIR/size"
  e2e_type_line "stty size > '$E2E_DIR/size'"
  e2e_wait_for 30 test -s "$E2E_DIR/size" || e2e_fail "stty did not answer"
  cat "$E2E_DIR/size"
}
[ "$(stty_size)" = "24 80" ] || e2e_fail "the shell starts with the size $(cat "$E2E_DIR/size")"
geometry
w0=$WIDTH h0=$HEIGHT
grown() { geometry; [ "$WIDTH" -gt "$w0" ] && [ "$HEIGHT" -gt "$h0" ]; }
xdotool mousemove --window "$E2E_WID" 200 150 keydown ctrl click 4 click 4 keyup ctrl
e2e_wait_for 30 grown || e2e_fail "Ctrl+wheel up left the window ${WIDTH}x${HEIGHT} (was ${w0}x${h0})"
sleep 0.5
geometry
w1=$WIDTH h1=$HEIGHT
[ "$(stty_size)" = "24 80" ] || e2e_fail "after the zoom the shell has the size $(cat "$E2E_DIR/size")"
xdotool key F6
# One pixel more may widen the cells or only heighten them.
wider() { geometry; [ "$WIDTH" -gt "$w1" ] || [ "$HEIGHT" -gt "$h1" ]; }
e2e_wait_for 30 wider || e2e_fail "the zoomIn key left the window ${WIDTH}x${HEIGHT}"
xdotool key F7 F7 F7 F7 F7
shrunk() { geometry; [ "$HEIGHT" -lt "$h0" ]; }
e2e_wait_for 30 shrunk || e2e_fail "five zoomOut keys left the window ${WIDTH}x${HEIGHT} (was ${w0}x${h0})"
[ "$(stty_size)" = "24 80" ] || e2e_fail "after zooming out the shell has the size $(cat "$E2E_DIR/size")"
xdotool key F8
back() { geometry; [ "$WIDTH" = "$w0" ] && [ "$HEIGHT" = "$h0" ]; }
e2e_wait_for 30 back || e2e_fail "the zoomReset key left the window ${WIDTH}x${HEIGHT}, not ${w0}x${h0}"
echo "zoom: ${w0}x${h0}, grown to ${w1}x${h1} and back; the shell keeps 24 80"
