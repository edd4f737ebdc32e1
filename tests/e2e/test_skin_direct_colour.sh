#!/usr/bin/env bash
# The skinned frame draws direct colours exactly too: rows printed before the shell starts hold
# X in (12,34,56) and the background of Y in (200,100,0), and a red curly underline.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
SKIN_PNG="$E2E_LIB_DIR/../../resources/skin.png"
e2e_setup
skinshot() { python3 "$E2E_LIB_DIR/skinshot.py" "$1" "$SKIN_PNG" "${@:2}"; }
e2e_start_vorn -skin -g 80x24 -e /bin/bash -c \
  "printf '\\033[38;2;12;34;56mXXXX\\033[48;2;200;100;0mYYYY\\033[0m\\n\\033[4:3;58;2;255;0;0mxxxx\\033[0m\\n'; exec sleep 600"
e2e_wait_window
# The first UpdateLayeredWindow gives the window a new X window of depth 32: look it up again.
sleep 1
e2e_find_window || e2e_fail "the skinned window went away"
found() {
  local shot
  shot=$(e2e_shot skin-direct-colour)
  skinshot "$shot" colour 0 0c2238 && skinshot "$shot" colour 0 c86400 && skinshot "$shot" colour 1 ff0000
}
e2e_wait_for 60 found || e2e_fail "the skinned frame does not draw the direct colours exactly"
echo "the skinned frame draws direct colours exactly"
