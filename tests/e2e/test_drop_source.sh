#!/usr/bin/env bash
# Drops from a Win32 drag source in another Wine process, started with a real button press: with
# the right button held during the drag the files arrive as POSIX paths, with the left one in
# Windows form; text offered only as CF_TEXT is taken while dragging and pastes nothing.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
source_exe="${VORN_BUILD_DIR:?}/tests/e2e/drag_source.exe"
[ -x "$source_exe" ] || { echo "no $source_exe"; exit 1; }
e2e_setup

mkdir "$E2E_DIR/drop dir"
files=("$E2E_DIR/drop dir/a b.txt" "$E2E_DIR/x\$(touch pwned)'\`id\`;q.txt" "$E2E_DIR/plain-name.txt")
windows=()
for f in "${files[@]}"; do
  : >"$f"
  w="Z:${f//\//\\}"
  windows+=("$w")
done

e2e_start_vorn -g 80x24+300+300 -km utf8 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt drop-source-prompt
eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
cx=$((X + WIDTH / 2)) cy=$((Y + HEIGHT / 2))

# Drags from the source window to the terminal window with mouse button $1; the source's
# arguments follow. Sets dragged to what the source printed.
drag_with() {
  local button=$1
  shift
  "$source_exe" "$@" >"$E2E_DIR/source.out" 2>"$E2E_DIR/source.err" &
  local pid=$!
  e2e_wait_for 60 xdotool search --onlyvisible --name "vorn drag source" || e2e_fail "no drag source window"
  sleep 0.5
  xdotool mousemove 100 100
  sleep 0.3
  xdotool mousedown "$button"
  local i
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((100 + (cx - 100) * i / 8)) $((100 + (cy - 100) * i / 8))
    sleep 0.15
  done
  sleep 0.5
  xdotool mouseup "$button"
  wait "$pid" || e2e_fail "the drag source failed: $(cat "$E2E_DIR/source.out" "$E2E_DIR/source.err")"
  dragged=$(cat "$E2E_DIR/source.out")
}

check_words() {
  local name=$1
  shift
  e2e_wait_for 30 test -s "$E2E_DIR/$name" || e2e_fail "no words reached the shell for $name"
  sleep 0.5
  local expected="" f
  for f in "$@"; do expected+="[$f]"$'\n'; done
  [ "$(cat "$E2E_DIR/$name")"$'\n' = "$expected" ] ||
    e2e_fail "the shell got other words: $(cat "$E2E_DIR/$name") instead of $expected"
  [ ! -e "$E2E_DIR/pwned" ] || e2e_fail "a dropped name ran a command"
}

e2e_type_line "cd $E2E_DIR"
xdotool type --delay 40 -- "printf '[%s]\n' >right.txt "
drag_with 3 files "${windows[@]}"
[ "$dragged" = "dropped 1" ] || e2e_fail "the right-button drop was not taken: $dragged"
sleep 1
xdotool key Return
check_words right.txt "${files[@]}"
echo "a right-button drag typed POSIX paths"

xdotool type --delay 40 -- "printf '[%s]\n' >left.txt "
drag_with 1 files "${windows[@]}"
[ "$dragged" = "dropped 1" ] || e2e_fail "the left-button drop was not taken: $dragged"
sleep 1
xdotool key Return
check_words left.txt "${windows[@]}"
echo "a left-button drag typed Windows names"

# CF_TEXT alone: accepted while dragging (the drop happens), but nothing is pasted.
xdotool type --delay 40 -- "printf '[%s]\n' >ansi.txt "
drag_with 1 ansi "pasted"
[ "$dragged" = "dropped 1" ] || e2e_fail "the CF_TEXT drag was refused: $dragged"
sleep 1
xdotool key Return
e2e_wait_for 30 test -s "$E2E_DIR/ansi.txt" || e2e_fail "the command line did not run"
[ "$(cat "$E2E_DIR/ansi.txt")" = "[]" ] || e2e_fail "CF_TEXT was pasted: $(cat "$E2E_DIR/ansi.txt")"
echo "text offered only as CF_TEXT was taken and pasted nothing"
