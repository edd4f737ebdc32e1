# Shared set-up of the end-to-end tests: a fresh Wine prefix and a private Xvfb display (of
# E2E_SCREEN, WIDTHxHEIGHTxDEPTH, when set).
# Source it, then call e2e_setup; e2e_cleanup runs on exit.
set -euo pipefail

E2E_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

e2e_setup() {
  E2E_DIR=$(mktemp -d /tmp/vorn-e2e.XXXXXX)
  export WINEPREFIX="$E2E_DIR/prefix"
  export WINELOADER=/usr/lib/wine/wine64
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  trap e2e_cleanup EXIT
  if [ "${E2E_NO_DISPLAY:-}" != 1 ]; then
    # Xvfb picks a free display itself and writes its number, so that tests may run side by side.
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$E2E_DIR/display" >"$E2E_DIR/xvfb.log" 2>&1 &
    E2E_XVFB=$!
    local i
    for i in $(seq 200); do [ -s "$E2E_DIR/display" ] && break; sleep 0.05; done
    [ -s "$E2E_DIR/display" ] || { echo "Xvfb did not start" >&2; cat "$E2E_DIR/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$(head -n 1 "$E2E_DIR/display")"
  fi
  if [ -n "${VORN_SOURCE_DIR:-}" ] && [ -f "$VORN_SOURCE_DIR/tools/wineprefix.sh" ]; then
    bash "$VORN_SOURCE_DIR/tools/wineprefix.sh" >/dev/null 2>&1 || true
  else
    /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1 || true
  fi
  e2e_unmanaged_windows
  /usr/lib/wine/wineserver -w || true
  # Screenshots kept for a person to look at after the run.
  E2E_ARTIFACTS="${VORN_BUILD_DIR:-$E2E_DIR}/e2e-artifacts"
  mkdir -p "$E2E_ARTIFACTS"
}

# The private display has no window manager: Wine then draws the frames itself, and does not wait
# (two seconds each time) for a manager to acknowledge that a window was hidden.
e2e_unmanaged_windows() {
  "$WINELOADER" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 || true
}

e2e_cleanup() {
  local status=$?
  # A command that failed under set -e ends the script without a word: say so, with vorn's output.
  if [ "$status" -ne 0 ] && [ -z "${E2E_FAILED:-}" ]; then
    e2e_report "the test ended with status $status on a command that failed"
  fi
  if [ -n "${E2E_VORN:-}" ]; then kill "$E2E_VORN" 2>/dev/null || true; fi
  /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
  [ -n "${E2E_XVFB:-}" ] && kill "$E2E_XVFB" 2>/dev/null || true
  rm -rf "$E2E_DIR"
}

# Says why the test fails, followed by the end of vorn's output.
e2e_report() {
  echo "FAIL: $*" >&2
  if [ -n "${E2E_DIR:-}" ] && [ -f "$E2E_DIR/vorn.log" ]; then
    echo "--- vorn output" >&2
    tail -n 40 "$E2E_DIR/vorn.log" >&2
  fi
}

e2e_fail() {
  E2E_FAILED=1
  e2e_report "$@"
  exit 1
}

# Polls a command until it succeeds or the seconds run out.
e2e_wait_for() {
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.2
  done
}

# A shell with a short, fixed prompt and no start-up files, so that rows and columns are known.
E2E_SHELL=(/bin/bash --norc --noprofile -i)

# Starts vorn.exe in the background with the given arguments. The shells get PS1="$ ", and
# sessions opened later run /bin/sh.
e2e_start_vorn() {
  (cd "$E2E_DIR" && exec env PS1='$ ' HOME="$E2E_DIR" SHELL=/bin/sh "$E2E_EXE" "$@") >"$E2E_DIR/vorn.log" 2>&1 &
  E2E_VORN=$!
}

# Waits for the terminal window (and sets E2E_WID to it): the visible top-level window of Wine's
# vorn.exe process whose title is not a dialog's.
e2e_find_window() {
  local ids id
  ids=$(xdotool search --onlyvisible --classname 'vorn.exe' 2>/dev/null) || return 1
  for id in $ids; do
    local WIDTH=0 HEIGHT=0 X Y WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if [ "$WIDTH" -gt 200 ] && [ "$HEIGHT" -gt 100 ]; then
      E2E_WID=$id
      return 0
    fi
  done
  return 1
}

e2e_wait_window() {
  local i
  for i in $(seq 600); do # two minutes: a fresh prefix's first start can be slow
    if e2e_find_window; then
      xdotool windowfocus --sync "$E2E_WID" >/dev/null 2>&1 || true
      sleep 0.5
      return 0
    fi
    sleep 0.2
  done
  # What there is instead: whether vorn still runs, and the windows of its class, shown or not.
  if [ -n "${E2E_VORN:-}" ] && kill -0 "$E2E_VORN" 2>/dev/null; then
    echo "vorn.exe still runs" >&2
  elif [ -n "${E2E_VORN:-}" ]; then
    local status=0
    wait "$E2E_VORN" 2>/dev/null || status=$?
    echo "vorn.exe has ended with status $status" >&2
  fi
  local id
  for id in $(xdotool search --classname 'vorn.exe' 2>/dev/null); do
    echo "window $id \"$(xdotool getwindowname "$id" 2>&1)\":" \
      "$(xwininfo -id "$id" 2>&1 | grep -E 'Map State|-geometry' | tr -s ' \n' ' ')" >&2
  done
  e2e_fail "no vorn window appeared"
}

# Gives window WID the keyboard focus as a window manager would (Wine's windows need the
# WM_TAKE_FOCUS message, which xdotool does not send); fails when the focus does not get there.
e2e_focus() {
  python3 "$E2E_LIB_DIR/focus.py" "$1"
}

# Types text and then Return as real key events into the focused window.
e2e_type_line() {
  xdotool windowfocus --sync "$E2E_WID" >/dev/null 2>&1 || true
  xdotool type --delay 40 -- "$1"
  xdotool key Return
}

# Saves a screenshot of the terminal window as NAME.png among the artefacts; prints its path.
e2e_shot() {
  local out="$E2E_ARTIFACTS/$1.png"
  import -window "$E2E_WID" "$out" 2>/dev/null || import -window root "$out"
  echo "$out"
}

# Saves a screenshot of the whole display (dialogs included) as NAME.png among the artefacts.
e2e_shot_screen() {
  import -window root "$E2E_ARTIFACTS/$1.png"
}

# Waits until the window's picture satisfies the analyser's check (see shot.py), so that tests
# do not depend on how fast the shell answers.
e2e_wait_screen() {
  local name=$1 seconds=$2
  shift 2
  local end=$((SECONDS + seconds)) shot
  while :; do
    shot=$(e2e_shot "$name")
    if python3 "$E2E_LIB_DIR/shot.py" "$shot" "$@" >"$E2E_DIR/shot.out" 2>&1; then
      return 0
    fi
    [ $SECONDS -lt $end ] || { cat "$E2E_DIR/shot.out" >&2; return 1; }
    sleep 0.5
  done
}

# Prints the id of the open menu (the popup or the window menu): a visible window without a name
# other than the display's root.
e2e_open_menu() {
  local id
  for id in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
    local WIDTH=0 HEIGHT=0 X Y WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$WIDTH" -lt 1280 ] && { echo "$id"; return 0; }
  done
  return 1
}

# Measures the cell grid on a screenshot that shows the cursor: sets E2E_OX, E2E_OY (top-left
# pixel of cell 0,0), E2E_CW, E2E_CH (cell size) and E2E_LEFT, E2E_TOP, E2E_RIGHT, E2E_BOTTOM (the
# client area), all in pixels of the window.
e2e_measure_grid() {
  local shot
  shot=$(e2e_shot "$1")
  eval "$(python3 "$E2E_LIB_DIR/shot.py" "$shot" --where)"
  [ -n "${E2E_CW:-}" ] || e2e_fail "the cell grid could not be measured"
}

# Moves the pointer to the middle of cell COL ROW (after e2e_measure_grid); a column may lie
# beyond the grid.
e2e_pointer_to_cell() {
  xdotool mousemove --window "$E2E_WID" $((E2E_OX + $1 * E2E_CW + E2E_CW / 2)) $((E2E_OY + $2 * E2E_CH + E2E_CH / 2))
}

# Waits until the X clipboard holds exactly the given text.
e2e_wait_clipboard() {
  local want=$1 seconds=$2 end=$((SECONDS + $2))
  while :; do
    E2E_CLIPBOARD=$(xclip -selection clipboard -o 2>/dev/null; echo .)
    E2E_CLIPBOARD=${E2E_CLIPBOARD%.}
    [ "$E2E_CLIPBOARD" = "$want" ] && return 0
    [ $SECONDS -lt $end ] || return 1
    sleep 0.2
  done
}

# Waits for the first prompt, then clears the screen, so that the test's rows count from the top
# however often the shell printed its prompt while the terminal got its size.
e2e_wait_prompt() {
  e2e_wait_screen "$1" 60 --cursor-column 2 || e2e_fail "no prompt"
  e2e_type_line "printf '\\033[H\\033[2J'"
  e2e_wait_screen "$1" 60 --cursor 2 0 || e2e_fail "the screen did not clear"
}

# Waits for vorn.exe to end and sets E2E_STATUS to its exit status; false after the seconds.
e2e_wait_exit() {
  local end=$((SECONDS + $1))
  while kill -0 "$E2E_VORN" 2>/dev/null; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.2
  done
  E2E_STATUS=0
  wait "$E2E_VORN" || E2E_STATUS=$?
  E2E_VORN=""
}
