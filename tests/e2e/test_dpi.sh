#!/usr/bin/env bash
# A display of 150 % (the prefix's LogPixels 144): vorn declares itself DPI-aware and draws its
# sizes at that resolution: the cell is 1.5 times its size at 96 DPI (within a
# pixel), the window grows with it, and the shell still has 24 rows of 80 columns. The standard
# frame; the skinned frame draws its skin at one factor.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup

set_dpi() {
  "$WINELOADER" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  "$WINELOADER" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
    /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  /usr/lib/wine/wineserver -w || true
}

# One start at the prefix's resolution: sets CW, CH (the cell), W, H (the window).
measure() { # name, then vorn's options
  local name=$1
  shift
  e2e_start_vorn -g 80x24+0+0 "$@" -e "${E2E_SHELL[@]}"
  e2e_wait_window
  e2e_wait_prompt "dpi-$name"
  e2e_type_line "stty size >$E2E_DIR/size.$name"
  e2e_wait_for 60 test -s "$E2E_DIR/size.$name" || e2e_fail "$name: the shell did not answer"
  [ "$(cat "$E2E_DIR/size.$name")" = "24 80" ] || e2e_fail "$name: the shell sees $(cat "$E2E_DIR/size.$name")"
  e2e_measure_grid "dpi-$name-grid"
  CW=$E2E_CW CH=$E2E_CH
  local WIDTH HEIGHT X Y WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
  W=$WIDTH H=$HEIGHT
  kill "$E2E_VORN" 2>/dev/null || true
  wait "$E2E_VORN" 2>/dev/null || true
  E2E_VORN=""
  /usr/lib/wine/wineserver -w || true
  echo "$name: cell ${CW}x$CH, window ${W}x$H"
}

# Within a pixel of 1.5 times.
near_one_and_a_half() { awk -v a="$1" -v b="$2" 'BEGIN { d = b - 1.5 * a; exit !(d <= 1 && d >= -1) }'; }

for frame in standard; do
  args=()
  [ "$frame" = skin ] && args=(-skin)
  set_dpi 96
  measure "$frame-96" "${args[@]}"
  cw=$CW ch=$CH w=$W h=$H
  set_dpi 144
  measure "$frame-144" "${args[@]}"
  near_one_and_a_half "$cw" "$CW" || e2e_fail "$frame: cell width $CW at 144 DPI, $cw at 96"
  near_one_and_a_half "$ch" "$CH" || e2e_fail "$frame: cell height $CH at 144 DPI, $ch at 96"
  [ "$W" -gt "$w" ] && [ "$H" -gt "$h" ] || e2e_fail "$frame: the window did not grow (${W}x$H, ${w}x$h at 96)"
done
echo "the cell and the window grow with the display's resolution, the grid stays 80 x 24"
