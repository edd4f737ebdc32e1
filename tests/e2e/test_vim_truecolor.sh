#!/usr/bin/env bash
# vim with termguicolors draws a colour scheme in its exact colours: desert's Normal background
# #333333 behind a file's lines, where the nearest palette entry (236, #303030) would be off.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
command -v vim >/dev/null || { echo "vim is not installed (tools/setup.sh installs it)" >&2; exit 1; }
e2e_setup
# t_ut empty: vim draws its background with spaces rather than relying on erase taking the colour.
cat >"$E2E_DIR/vimrc" <<'VIMRC'
set nocompatible
let &t_8f = "\e[38;2;%lu;%lu;%lum"
let &t_8b = "\e[48;2;%lu;%lu;%lum"
set t_ut=
set termguicolors
colorscheme desert
VIMRC
seq 1 60 | sed 's/^/line /' >"$E2E_DIR/notes.txt"
e2e_start_vorn -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt vim-truecolor-prompt
# The grid from the prompt's picture: vim's cursor sits on a glyph, which no block shows whole.
eval "$(python3 "$E2E_LIB_DIR/shot.py" "$E2E_ARTIFACTS/vim-truecolor-prompt.png" --where)"
grid=("$E2E_OX" "$E2E_OY" "$E2E_CW" "$E2E_CH" "$E2E_LEFT" "$E2E_TOP" "$E2E_RIGHT" "$E2E_BOTTOM")
e2e_type_line "vim -u $E2E_DIR/vimrc -i NONE $E2E_DIR/notes.txt"
e2e_wait_screen vim-truecolor 60 --grid "${grid[@]}" \
  --fill 0 10 20 333333 --fill 5 10 20 333333 --fill 15 10 20 333333 --absent 5 303030 --absent 15 303030 ||
  e2e_fail "vim's termguicolors background is not drawn exactly"
echo "vim's colour scheme is drawn in its exact colours"
