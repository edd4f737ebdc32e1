#!/usr/bin/env bash
# vorn-screen rejects bad usage with one line on standard error and status 2.
set -u
tool=$1
fail=0
check() {
  local err status
  err=$("$tool" "$@" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 2 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || [ -z "$err" ]; then
    echo "vorn-screen $*: status $status, message '$err'"
    fail=1
  fi
}
check
check --size 80 -- true
check --size 0x24 -- true
check --size 80x24x3 -- true
check --input-encodings latin1 -- true
check --output-encoding "" -- true
check --cjk-width maybe -- true
check --save-lines -5 -- true
check --type '\q' -- true
check --type '\x4' -- true
check --frobnicate -- true
check --replay
check --replay file -- true
check --replay file --type x
exit $fail
