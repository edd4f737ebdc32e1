#!/usr/bin/env bash
# Painting only what changed leaves nothing stale: after a burst of scattered writes, erases,
# line insertions, scrolls, double-width text and cursor moves, each painted as it came, the
# window is pixel for pixel what a repaint of the whole window shows (forced by switching reverse
# video on and off, which repaints everything).
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
cat >"$E2E_DIR/burst.sh" <<'SCRIPT'
printf '\033[H\033[2J'
i=1
while [ $i -le 80 ]; do
  r=$(( (i * 7) % 22 + 1 )); c=$(( (i * 13) % 66 + 1 ))
  printf '\033[%d;%dH\033[3%dmrow%d-%d\033[0m' $r $c $((i % 8)) $r $i
  [ $((i % 9)) = 0 ] && printf '\033[%d;%dH\033[K' $(( (i * 5) % 22 + 1 )) $(( i % 40 + 1 ))
  [ $((i % 11)) = 0 ] && printf '\033[5;15r\033[8H\033[2L\033[12H\033[M\033[r'
  [ $((i % 13)) = 0 ] && printf '\033[24;1H\n\033[1;44mscrolled %d\033[0m' $i
  [ $((i % 7)) = 0 ] && printf '\033[%d;%dH\346\274\242\345\255\227\033[D' $(( (i * 3) % 22 + 1 )) $(( i % 60 + 1 ))
  [ $((i % 17)) = 0 ] && printf '\033[%d;1H\033[1J' $(( i % 4 + 1 ))
  i=$((i + 1))
  sleep 0.02
done
printf '\033[12;40H'
touch "$1/burst-done"
while [ ! -e "$1/go" ]; do sleep 0.1; done
printf '\033[?5h'
touch "$1/reversed"
while [ ! -e "$1/go2" ]; do sleep 0.1; done
printf '\033[?5l'
touch "$1/repainted"
sleep 120
SCRIPT
e2e_start_vorn -g 80x24 -e /bin/sh "$E2E_DIR/burst.sh" "$E2E_DIR"
e2e_wait_window
e2e_wait_for 120 test -e "$E2E_DIR/burst-done" || e2e_fail "the burst did not run"

# The picture once it no longer changes.
settled() {
  local name=$1 previous="" shot i
  for i in $(seq 40); do
    sleep 0.5
    shot=$(e2e_shot "$name")
    if [ -n "$previous" ] && cmp -s <(convert "$shot" rgb:-) "$E2E_DIR/last.rgb"; then
      echo "$shot"
      return 0
    fi
    convert "$shot" rgb:- >"$E2E_DIR/last.rgb"
    previous=$shot
  done
  e2e_fail "the picture did not settle ($name)"
}
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

partial=$(settled repaint-partial)
cp "$partial" "$E2E_DIR/partial.png"
touch "$E2E_DIR/go"
e2e_wait_for 30 test -e "$E2E_DIR/reversed" || e2e_fail "reverse video was not set"
reversed=$(settled repaint-reversed)
[ "$(differing "$E2E_DIR/partial.png" "$reversed")" != 0 ] || e2e_fail "reverse video did not repaint"
touch "$E2E_DIR/go2"
e2e_wait_for 30 test -e "$E2E_DIR/repainted" || e2e_fail "reverse video was not reset"
whole=$(settled repaint-whole)
n=$(differing "$E2E_DIR/partial.png" "$whole")
[ "$n" = 0 ] || e2e_fail "$n pixels differ between the painted changes and a whole repaint (see $E2E_ARTIFACTS)"
echo "after a burst of partial updates the window equals a whole repaint"
