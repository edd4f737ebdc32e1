#!/usr/bin/env bash
# A session's terminal erases on the byte the Backspace key sends: ^H with bsAsDel off, DEL with
# it on, as the shell's stty reports it.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup

erase_seen() {
  local flag=$1 out="$E2E_DIR/stty$1.txt"
  e2e_start_vorn "${flag}bs" -e /bin/sh -c "stty -a > $out.part; mv $out.part $out; sleep 60"
  e2e_wait_for 120 test -s "$out" || e2e_fail "stty did not run in the session ($flag)"
  kill "$E2E_VORN" 2>/dev/null || true
  wait "$E2E_VORN" 2>/dev/null || true
  E2E_VORN=""
  /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
  tr ';' '\n' <"$out" | sed -n 's/^ *erase = //p'
}

off=$(erase_seen +)
[ "$off" = "^H" ] || e2e_fail "with bsAsDel off stty shows '$off'"
on=$(erase_seen -)
[ "$on" = "^?" ] || e2e_fail "with bsAsDel on stty shows '$on'"
echo "the erase character follows bsAsDel: $off when off, $on when on"
