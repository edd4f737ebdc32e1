#!/usr/bin/env bash
# Start-up that fails says so: an invalid argument prints its line and ends with status 2, a help
# request prints the usage and ends with 0; with standard error closed (as for a program started
# from Explorer) the start-up messages, of the resource file and of the command line, are shown
# together in one message box titled "vorn", and OK ends the process with status 2.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
text="${VORN_BUILD_DIR:?}/tests/e2e/dialog_text.exe"
[ -x "$text" ] || { echo "no $text"; exit 1; }
e2e_setup

status=0
(cd "$E2E_DIR" && HOME="$E2E_DIR" "$E2E_EXE" -nosuch) >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
[ "$status" = 2 ] || e2e_fail "an invalid argument ended with status $status"
[ "$(cat "$E2E_DIR/err")" = "invalid argument... -nosuch" ] || e2e_fail "standard error holds '$(cat "$E2E_DIR/err")'"
[ ! -s "$E2E_DIR/out" ] || e2e_fail "an invalid argument printed '$(cat "$E2E_DIR/out")'"
status=0
(cd "$E2E_DIR" && HOME="$E2E_DIR" "$E2E_EXE" -fs) >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
[ "$status" = 2 ] && [ "$(cat "$E2E_DIR/err")" = "too few argument... fs" ] ||
  e2e_fail "a missing value ended with status $status and '$(cat "$E2E_DIR/err")'"
for help in -help --help; do
  status=0
  (cd "$E2E_DIR" && HOME="$E2E_DIR" "$E2E_EXE" "$help") >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
  [ "$status" = 0 ] || e2e_fail "$help ended with status $status"
  grep -q '^usage: vorn \[options\] \[-e command args\]$' "$E2E_DIR/out" || e2e_fail "$help printed no usage"
done
echo "invalid argument: status 2, help: status 0"

# Standard error closed: one box for both messages.
printf '*fontSize: abc\n' >"$E2E_DIR/.Xdefaults"
(cd "$E2E_DIR" && HOME="$E2E_DIR" exec "$E2E_EXE" -nosuch 2>&-) >"$E2E_DIR/out" &
E2E_VORN=$!
shown() { timeout 20 "$text" vorn >"$E2E_DIR/box" 2>/dev/null; }
e2e_wait_for 60 shown || e2e_fail "no message box titled vorn appeared"
e2e_shot_screen startup-box
grep -qx "invalid argument... fontSize 'abc'" "$E2E_DIR/box" && grep -qx "invalid argument... -nosuch" "$E2E_DIR/box" ||
  e2e_fail "the box shows: $(cat "$E2E_DIR/box")"
boxes=$(xdotool search --onlyvisible --name '^vorn$' | wc -l)
[ "$boxes" = 1 ] || e2e_fail "$boxes windows titled vorn, not one box"
kill -0 "$E2E_VORN" || e2e_fail "vorn did not wait for the box"
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^vorn$' | head -n 1)" >/dev/null 2>&1 || true
xdotool key Return
e2e_wait_exit 30 || e2e_fail "OK did not end the process"
[ "$E2E_STATUS" = 2 ] || e2e_fail "after the box the status is $E2E_STATUS"
echo "standard error closed: one box with both messages, then status 2"
