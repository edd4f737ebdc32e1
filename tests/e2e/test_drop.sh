#!/usr/bin/env bash
# Real drops through Wine: an X client drags with the XDND protocol, as a Linux file manager
# does, and Wine hands the drop to the window's OLE drop target. Three files arrive on the
# command line as three shell words in Windows form (Wine's Z: drive), names that a shell would
# expand or run arriving unchanged and running nothing; an image is refused; dropped text
# reaches a running cat as exactly its lines, and at a prompt that asked for bracketed paste
# dropped command lines wait for Return. With swapDropPath the same files arrive as their
# POSIX paths (X drags always come with the left button).
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
drag="$E2E_DIR/xdnd_drop"
cc -O -o "$drag" "$E2E_LIB_DIR/xdnd_drop.c" -lX11 || e2e_fail "cannot build the XDND drag source"

mkdir "$E2E_DIR/drop dir"
files=("$E2E_DIR/drop dir/a b.txt" "$E2E_DIR/x\$(touch pwned)'\`id\`;q.txt" "$E2E_DIR/日本語.txt")
for f in "${files[@]}"; do : >"$f"; done

e2e_start_vorn -g 80x24 -km utf8 -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt drop-prompt
eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
cx=$((X + WIDTH / 2)) cy=$((Y + HEIGHT / 2))

# The names follow the command as its arguments; nothing is run before Return.
xdotool type --delay 40 -- "cd $E2E_DIR && printf '[%s]\n' >words.txt "
"$drag" "$E2E_WID" "$cx" "$cy" files "${files[@]}" >"$E2E_DIR/drag.out" 2>"$E2E_DIR/drag.err" ||
  { cat "$E2E_DIR/drag.err" >&2; e2e_fail "the file drop was not taken: $(cat "$E2E_DIR/drag.out")"; }
sleep 1
[ ! -e "$E2E_DIR/words.txt" ] || e2e_fail "the dropped names ran a command before Return"
xdotool key Return
e2e_wait_for 30 grep -q 日本語 "$E2E_DIR/words.txt" || e2e_fail "the dropped names did not reach the shell"
expected=""
for f in "${files[@]}"; do expected+="[Z:${f//\//\\}]"$'\n'; done
[ "$(cat "$E2E_DIR/words.txt")"$'\n' = "$expected" ] ||
  e2e_fail "the shell got other words: $(cat "$E2E_DIR/words.txt") instead of $expected"
[ ! -e "$E2E_DIR/pwned" ] || e2e_fail "a dropped name ran a command"
echo "three dropped files arrived as three words in Windows form"

# Neither files nor text: the window refuses the drag, and nothing is typed.
printf '\x89PNG\r\n' >"$E2E_DIR/picture.png"
status=0
"$drag" "$E2E_WID" "$cx" "$cy" image "$E2E_DIR/picture.png" >"$E2E_DIR/drag.out" 2>"$E2E_DIR/drag.err" || status=$?
[ "$status" = 2 ] && grep -qx refused "$E2E_DIR/drag.out" ||
  { cat "$E2E_DIR/drag.err" >&2; e2e_fail "an image drag was not refused: $status $(cat "$E2E_DIR/drag.out")"; }
echo "an image drag was refused"

# Text: LF goes out as CR, which the terminal's line discipline hands to cat as LF again.
printf 'first line\n  second: $HOME `x` "q"\n日本語の行\n' >"$E2E_DIR/dragged.txt"
e2e_type_line "cat >$E2E_DIR/cat.txt"
sleep 1
"$drag" "$E2E_WID" "$cx" "$cy" text "$E2E_DIR/dragged.txt" >"$E2E_DIR/drag.out" 2>"$E2E_DIR/drag.err" ||
  { cat "$E2E_DIR/drag.err" >&2; e2e_fail "the text drop was not taken: $(cat "$E2E_DIR/drag.out")"; }
e2e_wait_for 30 grep -q 日本語の行 "$E2E_DIR/cat.txt" || e2e_fail "the dropped text did not reach cat"
xdotool key ctrl+d
sleep 0.5
cmp "$E2E_DIR/dragged.txt" "$E2E_DIR/cat.txt" ||
  e2e_fail "cat got other text: $(od -c "$E2E_DIR/cat.txt" | head -n 8)"
echo "dropped text reached cat as exactly its lines"

# The shell's line editor asks for bracketed paste: dropped command lines wait on the command
# line and run only after Return.
printf 'echo one >p1.txt\necho two >p2.txt\n' >"$E2E_DIR/commands.txt"
"$drag" "$E2E_WID" "$cx" "$cy" text "$E2E_DIR/commands.txt" >"$E2E_DIR/drag.out" 2>"$E2E_DIR/drag.err" ||
  { cat "$E2E_DIR/drag.err" >&2; e2e_fail "the command drop was not taken: $(cat "$E2E_DIR/drag.out")"; }
sleep 1.5
[ ! -e "$E2E_DIR/p1.txt" ] && [ ! -e "$E2E_DIR/p2.txt" ] || e2e_fail "dropped lines ran before Return"
xdotool key Return
e2e_wait_for 30 test -s "$E2E_DIR/p2.txt" || e2e_fail "the dropped lines did not run after Return"
[ "$(cat "$E2E_DIR/p1.txt" "$E2E_DIR/p2.txt")" = $'one\ntwo' ] || e2e_fail "the dropped lines ran otherwise"
echo "dropped command lines waited for Return"

# The POSIX form: Wine's mapping of Z: back to the Unix paths, quoted only where needed.
e2e_type_line exit
e2e_wait_exit 60 || e2e_fail "the first vorn did not end"
rm -f "$E2E_DIR/words.txt"
e2e_start_vorn -g 80x24 -km utf8 -swapDropPath true -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt drop-posix-prompt
eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
cx=$((X + WIDTH / 2)) cy=$((Y + HEIGHT / 2))
xdotool type --delay 40 -- "cd $E2E_DIR && printf '[%s]\n' >words.txt "
"$drag" "$E2E_WID" "$cx" "$cy" files "${files[@]}" >"$E2E_DIR/drag.out" 2>"$E2E_DIR/drag.err" ||
  { cat "$E2E_DIR/drag.err" >&2; e2e_fail "the file drop was not taken: $(cat "$E2E_DIR/drag.out")"; }
sleep 1
xdotool key Return
e2e_wait_for 30 grep -q 日本語 "$E2E_DIR/words.txt" || e2e_fail "the POSIX names did not reach the shell"
expected=""
for f in "${files[@]}"; do expected+="[$f]"$'\n'; done
[ "$(cat "$E2E_DIR/words.txt")"$'\n' = "$expected" ] ||
  e2e_fail "the shell got other words: $(cat "$E2E_DIR/words.txt") instead of $expected"
[ ! -e "$E2E_DIR/pwned" ] || e2e_fail "a dropped name ran a command"
echo "with swapDropPath the three files arrived as their POSIX paths"
