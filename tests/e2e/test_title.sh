#!/usr/bin/env bash
# The title option names the first window; a title set with OSC 2 becomes the window's title.
. "$(dirname "$0")/lib.sh"
E2E_EXE=$1
e2e_setup
e2e_start_vorn -title "first caption" -e "${E2E_SHELL[@]}"
e2e_wait_window
e2e_wait_prompt title-prompt
[ "$(xdotool getwindowname "$E2E_WID")" = "first caption" ] || e2e_fail "the first caption is not the title option's"
e2e_type_line "printf '\\033]2;e2e title set\\007'"
title_is() { [ "$(xdotool getwindowname "$E2E_WID")" = "e2e title set" ]; }
e2e_wait_for 60 title_is || e2e_fail "window title is '$(xdotool getwindowname "$E2E_WID")'"
echo "OSC 2 set the window title"
