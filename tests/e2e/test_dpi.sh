#!/usr/bin/env bash
# Displays of other resolutions. The manifest makes the process per-monitor aware before it runs
# (dpi_probe.exe, linked with vorn.exe's resources, reads what the loader took from it). At the
# prefix's LogPixels 144 and 192 vorn draws its sizes at that resolution in both frames: the cell
# is 1.5 (2) times its size at 96 DPI, within a pixel, the window grows with it, and the shell still
# has 24 rows of 80 columns; at 192 the skinned frame draws its skin at twice its size, each pixel
# a block of 2 x 2. WM_GETDPISCALEDSIZE and WM_DPICHANGED sent to a window at 96 DPI (as the
# system sends them when the window moves to a display of 200 %): the window answers the size that
# keeps its grid and takes that size, with the cell of 192 DPI at the same 80 x 24 cells (the size
# of a window started at 192 DPI), and the shell sees no resize at all.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
SKIN_PNG="$E2E_LIB_DIR/../../resources/skin.png"
probe="${VORN_BUILD_DIR:?}/tests/e2e/dpi_probe.exe"
[ -x "$probe" ] || { echo "no $probe"; exit 1; }
# Room for a window of twice the size.
export E2E_SCREEN=1920x1200x24
e2e_setup

skinshot() { python3 "$E2E_LIB_DIR/skinshot.py" "$1" "$SKIN_PNG" "${@:2}"; }

"$probe" awareness >"$E2E_DIR/awareness" 2>&1 || { cat "$E2E_DIR/awareness"; e2e_fail "the manifest was not read"; }
cat "$E2E_DIR/awareness"

# Writes LogPixels under one key; a write that fails is tried again once the server is down, and
# the test fails with reg's own words after three tries.
reg_set() { # key, dots per inch
  local try
  for try in 1 2 3; do
    "$WINELOADER" reg add "$1" /v LogPixels /t REG_DWORD /d "$2" /f >"$E2E_DIR/reg.out" 2>&1 && return 0
    /usr/lib/wine/wineserver -w || true
  done
  cat "$E2E_DIR/reg.out" >&2
  e2e_fail "LogPixels $2 could not be written to $1"
}

set_dpi() {
  reg_set 'HKCU\Control Panel\Desktop' "$1"
  reg_set 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' "$1"
  /usr/lib/wine/wineserver -w || true
}

# The skinned window gets a new X window of depth 32 with its first UpdateLayeredWindow, and
# again when its size changes: the window is looked up again before each look at it.
refind() {
  sleep 1
  e2e_find_window || e2e_fail "the window went away"
  local WIDTH HEIGHT X Y WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
  W=$WIDTH H=$HEIGHT WX=$X WY=$Y
}

# The cell size of the window's picture into CW, CH: the standard frame's grid as shot.py
# measures it; the cursor block on the skinned frame, whose terminal area shows the skin.
cell_size() { # name, frame
  if [ "$2" = skin ]; then
    read -r CW CH < <(skinshot "$(e2e_shot "$1")" cursor)
    [ "$CW" != none ] || e2e_fail "$1: no cursor block"
  else
    e2e_measure_grid "$1"
    CW=$E2E_CW CH=$E2E_CH
  fi
}

# Asks the shell for its size; fails unless it is 24 80.
check_size() { # name
  rm -f "$E2E_DIR/size.$1"
  e2e_type_line "stty size >$E2E_DIR/size.$1"
  e2e_wait_for 60 test -s "$E2E_DIR/size.$1" || e2e_fail "$1: the shell did not answer"
  [ "$(cat "$E2E_DIR/size.$1")" = "24 80" ] || e2e_fail "$1: the shell sees $(cat "$E2E_DIR/size.$1")"
}

# Starts vorn at the prefix's resolution, with the shell ready and the window active; sets W, H.
start() { # name, frame
  local args=()
  [ "$2" = skin ] && args=(-skin)
  e2e_start_vorn -g 80x24+0+0 "${args[@]}" -e "${E2E_SHELL[@]}"
  e2e_wait_window
  refind
  xdotool mousemove $((WX + W / 2)) $((WY + H / 2)) click 1
  e2e_type_line "echo ready >$E2E_DIR/ready.$1"
  e2e_wait_for 60 test -s "$E2E_DIR/ready.$1" || e2e_fail "$1: the shell does not answer"
  e2e_type_line "printf '\\033[H\\033[2J'"
  sleep 1
}

stop() {
  kill "$E2E_VORN" 2>/dev/null || true
  wait "$E2E_VORN" 2>/dev/null || true
  E2E_VORN=""
  /usr/lib/wine/wineserver -w || true
}

# Within a pixel of ratio times.
near() { awk -v a="$1" -v b="$2" -v r="$3" 'BEGIN { d = b - r * a; exit !(d <= 1 && d >= -1) }'; }

# The pixels of the skinned frame at twice the skin's size: each point of the skin's own check
# (test_skin.sh) at 2x and 2x + 1, from the left or top, or from the right or bottom when negative.
doubled_skin() { # shot
  local points=() p x y source
  for p in 0,0=0,0 5,5=5,5 14,14=14,14 15,7=15,7 -8,7=47,7 -20,7=35,7 -32,7=23,7 1,200=1,15 -2,200=53,15 \
    -2,-1=53,18 300,-2=4,17 -8,20=61,25 -8,-8=85,24; do
    x=${p%%,*} y=${p#*,} y=${y%%=*} source=${p#*=}
    points+=("$((2 * x)),$((2 * y))=$source" "$((2 * x + 1)),$((2 * y + 1))=$source")
  done
  skinshot "$1" match "${points[@]}"
}

# The resolution of the display at start-up.
declare -A started_w started_h
for frame in standard skin; do
  set_dpi 96
  start "$frame-96" "$frame"
  cell_size "$frame-96" "$frame"
  check_size "$frame-96"
  cw=$CW ch=$CH w=$W h=$H
  echo "$frame at 96 DPI: cell ${cw}x$ch, window ${w}x$h"
  stop
  for dpi in 144 192; do
    ratio=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
    set_dpi "$dpi"
    start "$frame-$dpi" "$frame"
    cell_size "$frame-$dpi" "$frame"
    check_size "$frame-$dpi"
    echo "$frame at $dpi DPI: cell ${CW}x$CH, window ${W}x$H"
    near "$cw" "$CW" "$ratio" || e2e_fail "$frame: cell width $CW at $dpi DPI, $cw at 96"
    near "$ch" "$CH" "$ratio" || e2e_fail "$frame: cell height $CH at $dpi DPI, $ch at 96"
    [ "$W" -gt "$w" ] && [ "$H" -gt "$h" ] || e2e_fail "$frame: the window did not grow (${W}x$H, ${w}x$h at 96)"
    [ "$dpi" = 192 ] && started_w[$frame]=$W started_h[$frame]=$H
    if [ "$frame-$dpi" = skin-192 ]; then
      doubled_skin "$(e2e_shot skin-192-frame)" || e2e_fail "the skin is not drawn at twice its size at 192 DPI"
    fi
    stop
  done
done

# A window that moves to a display of 200 %.
set_dpi 96
for frame in standard skin; do
  start "$frame-change" "$frame"
  cell_size "$frame-before" "$frame"
  cw=$CW ch=$CH w=$W h=$H
  e2e_type_line "trap 'echo resized >>$E2E_DIR/winch.$frame' WINCH"
  caption=$(xdotool getwindowname "$E2E_WID")
  "$probe" change "$caption" 192 96 || e2e_fail "$frame: the window did not take the size it asked for at 192 DPI"
  refind
  e2e_type_line "printf '\\033[H\\033[2J'"
  sleep 1
  cell_size "$frame-after" "$frame"
  check_size "$frame-after"
  echo "$frame after the change to 192 DPI: cell ${CW}x$CH (${cw}x$ch before), window ${W}x$H (${w}x$h before)"
  near "$cw" "$CW" 2 || e2e_fail "$frame: cell width $CW after the change, $cw before"
  near "$ch" "$CH" 2 || e2e_fail "$frame: cell height $CH after the change, $ch before"
  [ "$W" -gt "$w" ] && [ "$H" -gt "$h" ] || e2e_fail "$frame: the window did not grow (${W}x$H, ${w}x$h before)"
  [ ! -e "$E2E_DIR/winch.$frame" ] || e2e_fail "$frame: the shell was resized"
  # The same size as a window that started at 192 DPI.
  [ "$W" = "${started_w[$frame]}" ] && [ "$H" = "${started_h[$frame]}" ] ||
    e2e_fail "$frame: ${W}x$H after the change, ${started_w[$frame]}x${started_h[$frame]} when started at 192 DPI"
  if [ "$frame" = skin ]; then
    doubled_skin "$(e2e_shot skin-change-frame)" || e2e_fail "the skin is not drawn at twice its size after the change"
  fi
  stop
done
echo "the cell and the window follow the display's resolution, the grid stays 80 x 24"
