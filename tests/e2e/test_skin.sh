#!/usr/bin/env bash
# The skinned frame with real pointer events: -skin shows a window without a system frame whose
# caption, buttons and scroll bar are the built-in skin's pixels and whose caption shows the title
# set by OSC 2; the thumb dragged to the top shows the oldest line; a held down arrow scrolls once,
# again after about 300 ms and then repeatedly; the caption moves the window and the bottom-right
# corner resizes it (also below the skin's fixed pieces), the frame drawn anew at the new size; the
# max button maximises and restores; a press on the close button released elsewhere does nothing,
# a click on it ends vorn with status 0.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
SKIN_PNG="$E2E_LIB_DIR/../../resources/skin.png"
e2e_setup

skinshot() { python3 "$E2E_LIB_DIR/skinshot.py" "$1" "$SKIN_PNG" "${@:2}"; }
geometry() {
  local WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
}

# The oldest line of the session is a row of red cells, printed before the shell starts.
e2e_start_vorn -skin -g 80x24 -e /bin/bash -c \
  "printf '\\033[41m%s\\033[0m\\n' '        '; exec /bin/bash --norc --noprofile -i"
e2e_wait_window
# The first UpdateLayeredWindow gives the window a new X window of depth 32: look it up again.
sleep 1
e2e_find_window || e2e_fail "the skinned window went away"
geometry
[ "$(xwininfo -id "$E2E_WID" | awk '/Depth:/ {print $2}')" = 32 ] || e2e_fail "the window is not 32-bit (layered)"
echo "skinned window ${WIDTH}x${HEIGHT} at $X,$Y"
[ "$WIDTH" = 658 ] && [ "$HEIGHT" = 404 ] || e2e_fail "80x24 cells of 8x16 should make 658x404, not ${WIDTH}x${HEIGHT}"

# The pixels of the frame are the skin's, premultiplied: the menu button, the caption's left
# piece, the close, max and min buttons, the borders and the scroll bar's arrows (active look).
xdotool mousemove $((X + 300)) $((Y + 200)) click 1
sleep 0.5
shot=$(e2e_shot skin-window)
skinshot "$shot" match 0,0=0,0 5,5=5,5 14,14=14,14 15,7=15,7 -8,7=47,7 -20,7=35,7 -32,7=23,7 \
  1,200=1,15 -2,200=53,15 -2,-1=53,18 300,-2=4,17 -8,20=61,25 -8,-8=85,24 ||
  e2e_fail "the frame's pixels are not the skin's"

# The caption shows the title the shell sets.
# The terminal area shows the skin, not the background colour: the shell's answers come as files.
e2e_type_line "echo ready >$E2E_DIR/ready"
e2e_wait_for 60 test -s "$E2E_DIR/ready" || e2e_fail "the shell does not answer"
before=$(skinshot "$(e2e_shot skin-title-before)" ink)
e2e_type_line "printf '\\033]2;%s\\007' 'a much longer caption for the skinned window'"
e2e_wait_for 20 test "$(xdotool getwindowname "$E2E_WID")" = 'a much longer caption for the skinned window' ||
  e2e_fail "the title did not arrive"
sleep 0.5
after=$(skinshot "$(e2e_shot skin-title)" ink)
echo "title ink: $before pixels before, $after after"
[ "$after" -gt $((before * 3)) ] || e2e_fail "the caption does not show the longer title"

# Scrollback: 200 lines; the thumb sits at the bottom.
e2e_type_line "seq 200"
sleep 2
read -r live_top live_bottom < <(skinshot "$(e2e_shot skin-live)" thumb)
echo "thumb at the live screen: $live_top..$live_bottom"
[ "$live_bottom" -ge $((HEIGHT - 14)) ] || e2e_fail "the thumb is not at the bottom: $live_top..$live_bottom"
skinshot "$(e2e_shot skin-live)" colour 0 cd0000 && e2e_fail "the oldest line shows before scrolling"

# Drag the thumb far above the track: the view shows the oldest line.
xdotool mousemove $((X + WIDTH - 8)) $((Y + live_top + 3)) mousedown 1
sleep 0.2
xdotool mousemove $((X + WIDTH - 8)) $((Y + 200)) sleep 0.2 mousemove $((X + WIDTH - 8)) $((Y - 100)) sleep 0.3 mouseup 1
sleep 0.5
shot=$(e2e_shot skin-top)
read -r top_top top_bottom < <(skinshot "$shot" thumb)
echo "thumb after the drag: $top_top..$top_bottom"
[ "$top_top" = 25 ] || e2e_fail "the thumb did not reach the top"
skinshot "$shot" colour 0 cd0000 || e2e_fail "the top of the scrollback is not the oldest line"

# Hold the down arrow: one line at the press, nothing more until about 300 ms, then one line every
# timer period (Wine's 50 ms timers run slow) while the pointer stays on the arrow.
line_px=$(awk -v t="$(( (top_bottom - top_top) ))" 'BEGIN { print t / 24 }')
# xwd is quick enough to catch the gap before the first repeat; the pictures are read afterwards.
# On a loaded machine a grab may end after the first repeat: the gap is then not judged.
grab() { xwd -id "$E2E_WID" -silent >"$E2E_DIR/$1.xwd"; }
ms() { echo $(($(date +%s%N) / 1000000)); }
xdotool mousemove $((X + WIDTH - 8)) $((Y + HEIGHT - 8)) mousedown 1
pressed_at=$(ms)
sleep 0.1
grab hold-1
sleep 0.05
grab hold-2
gap_seen=$(($(ms) - pressed_at))
sleep 1.2
grab hold-3
xdotool mousemove $((X + 300)) $((Y + 200))
sleep 0.3
grab hold-4
sleep 0.5
grab hold-5
xdotool mouseup 1
for n in 1 2 3 4 5; do convert "$E2E_DIR/hold-$n.xwd" "$E2E_ARTIFACTS/skin-hold-$n.png"; done
read -r t1 _ < <(skinshot "$E2E_ARTIFACTS/skin-hold-1.png" thumb)
read -r t2 _ < <(skinshot "$E2E_ARTIFACTS/skin-hold-2.png" thumb)
read -r t3 _ < <(skinshot "$E2E_ARTIFACTS/skin-hold-3.png" thumb)
read -r t4 _ < <(skinshot "$E2E_ARTIFACTS/skin-hold-4.png" thumb)
read -r t5 _ < <(skinshot "$E2E_ARTIFACTS/skin-hold-5.png" thumb)
echo "held down arrow: thumb top 25 -> $t1 (0.1 s) -> $t2 (0.2 s, grabbed by $gap_seen ms) -> $t3 (1.4 s)," \
  "off the arrow $t4 -> $t5; $line_px px per line"
if [ "$gap_seen" -lt 280 ]; then
  awk -v a="$t1" -v b="$t2" -v p="$line_px" 'BEGIN { exit !(a > 25 && a - 25 < 2 * p && b == a) }' ||
    e2e_fail "the press did not scroll exactly once before the first repeat"
else
  echo "the grabs took too long to see the gap before the first repeat"
fi
awk -v a="$t2" -v c="$t3" -v p="$line_px" 'BEGIN { exit !(c - a > 5 * p) }' || e2e_fail "holding the arrow does not repeat"
[ "$t4" = "$t5" ] || e2e_fail "the scrolling went on with the pointer off the arrow"

# Drag the caption: the window follows.
xdotool mousemove $((X + 200)) $((Y + 8)) mousedown 1 sleep 0.2 mousemove $((X + 250)) $((Y + 40)) sleep 0.2 \
  mousemove $((X + 300)) $((Y + 68)) sleep 0.3 mouseup 1
sleep 0.5
e2e_find_window
oldX=$X oldY=$Y
geometry
echo "caption drag: $oldX,$oldY -> $X,$Y"
[ "$X" = $((oldX + 100)) ] && [ "$Y" = $((oldY + 60)) ] || e2e_fail "the caption drag did not move the window by (100, 60)"

# Drag the bottom-right corner by 10 columns and 3 rows: the window grows, the frame buffer made
# anew for the new size puts the borders, the buttons and the scroll bar at the new edges, and the
# shell learns the new size. Then drag it back.
corner_drag() { # dx dy
  xdotool mousemove $((X + WIDTH - 2)) $((Y + HEIGHT - 2)) mousedown 1 sleep 0.2 \
    mousemove $((X + WIDTH - 2 + $1 / 2)) $((Y + HEIGHT - 2 + $2 / 2)) sleep 0.2 \
    mousemove $((X + WIDTH - 2 + $1)) $((Y + HEIGHT - 2 + $2)) sleep 0.3 mouseup 1
  sleep 1
  geometry # the same X window: only the first present replaces it
}
corner_drag 80 48
echo "corner drag: ${WIDTH}x${HEIGHT} at $X,$Y"
[ "$WIDTH" = 738 ] && [ "$HEIGHT" = 452 ] || e2e_fail "the corner drag did not resize the window to 738x452"
skinshot "$(e2e_shot skin-resized)" match -2,200=53,15 -2,-1=53,18 300,-2=4,17 -8,7=47,7 -32,7=23,7 -8,20=61,25 ||
  e2e_fail "the frame was not drawn anew at the new size"
e2e_type_line "stty size >$E2E_DIR/size"
e2e_wait_for 30 test -s "$E2E_DIR/size" || e2e_fail "the shell does not answer after the resize"
[ "$(cat "$E2E_DIR/size")" = "27 90" ] || e2e_fail "the shell sees $(cat "$E2E_DIR/size"), not 27 rows of 90"
corner_drag -80 -48
[ "$WIDTH" = 658 ] && [ "$HEIGHT" = 404 ] || e2e_fail "the corner drag back gave ${WIDTH}x${HEIGHT}"

# Far smaller than the skin's fixed pieces (as small as the system lets it be): the program goes
# on, the caption keeps the close button at its right edge, and the window grows back to 80 x 24
# cells.
corner_drag -640 -390
echo "corner drag to the smallest: ${WIDTH}x${HEIGHT}"
[ "$WIDTH" -lt 100 ] && [ "$HEIGHT" -lt 40 ] || e2e_fail "the window did not shrink below the fixed pieces"
kill -0 "$E2E_VORN" 2>/dev/null || e2e_fail "vorn ended in a tiny window"
skinshot "$(e2e_shot skin-tiny)" match -8,7=47,7 || e2e_fail "the tiny window lost its close button"
corner_drag $((658 - WIDTH)) $((404 - HEIGHT))
[ "$WIDTH" = 658 ] && [ "$HEIGHT" = 404 ] || e2e_fail "growing back gave ${WIDTH}x${HEIGHT}"

# The max button maximises, and restores.
xdotool mousemove $((X + WIDTH - 21)) $((Y + 7)) click 1
sleep 1.5
e2e_find_window
geometry
e2e_shot_screen skin-maximised
echo "maximised: ${WIDTH}x${HEIGHT} at $X,$Y"
[ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 1024 ] || e2e_fail "the max button did not maximise"
xdotool mousemove $((X + WIDTH - 21)) $((Y + 7)) click 1
sleep 1.5
e2e_find_window
geometry
echo "restored: ${WIDTH}x${HEIGHT} at $X,$Y"
[ "$WIDTH" = 658 ] && [ "$HEIGHT" = 404 ] || e2e_fail "the max button did not restore"

# Press on the close button, release elsewhere: nothing. Then a click on it ends vorn.
xdotool mousemove $((X + WIDTH - 8)) $((Y + 7)) mousedown 1 sleep 0.2 mousemove $((X + 300)) $((Y + 200)) \
  sleep 0.2 mouseup 1
sleep 1
kill -0 "$E2E_VORN" 2>/dev/null || e2e_fail "a press on close released elsewhere closed the window"
e2e_find_window || e2e_fail "the window went away"
xdotool mousemove $((X + WIDTH - 8)) $((Y + 7)) click 1
e2e_wait_exit 30 || e2e_fail "a click on the close button did not end vorn"
[ "$E2E_STATUS" = 0 ] || e2e_fail "vorn ended with status $E2E_STATUS"
echo "skinned frame: pixels, title, thumb, arrow repeat, caption drag, max and close work"
