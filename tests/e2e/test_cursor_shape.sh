#!/usr/bin/env bash
# A real vim sets the cursor's shape with ESC [ n SP q (given as its t_SI and t_EI): insert mode
# draws a bar in the cursor colour, normal mode the block again; printf from the shell draws an
# underline, and a terminal reset (ESC c) returns to the block.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
command -v vim >/dev/null || { echo "vim is not installed (tools/setup.sh installs it)" >&2; exit 1; }
e2e_setup
e2e_start_vorn -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt cursor-shape-prompt

e2e_type_line "printf '\\033[4 q'"
e2e_wait_screen cursor-shape-underline 60 --cursor-shape underline || e2e_fail "ESC [ 4 SP q drew no underline cursor"
e2e_type_line "printf '\\033c'"
e2e_wait_screen cursor-shape-reset 60 --cursor-shape block || e2e_fail "ESC c did not return to the block cursor"

e2e_type_line "vim -u NONE -N -i NONE -c 'let &t_SI = \"\\e[6 q\" | let &t_EI = \"\\e[2 q\"' $E2E_DIR/notes.txt"
e2e_wait_screen cursor-shape-vim 60 --ink 1 --cursor-shape block || e2e_fail "vim did not start with a block cursor"
xdotool key i
e2e_wait_screen cursor-shape-insert 60 --cursor-shape bar || e2e_fail "vim's insert mode drew no bar cursor"
xdotool key Escape
e2e_wait_screen cursor-shape-normal 60 --cursor-shape block || e2e_fail "vim's normal mode drew no block cursor"
xdotool type --delay 40 ':q!'
xdotool key Return
e2e_wait_screen cursor-shape-done 60 --cursor-column 2 --cursor-shape block || e2e_fail "vim did not end"
echo "the cursor is drawn as an underline, a bar and a block as asked"
