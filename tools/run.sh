#!/usr/bin/env bash
# Installs what is missing, builds vorn and starts it under wine64 on the user's X display.
# Extra arguments go to vorn (for example: -e vim).
# Files dragged from an X file manager arrive as POSIX paths (-swapDropPath true): Wine reports
# such drags as left-button ones, so the right-button swap cannot be had from them.
# Without a usable display it runs vorn on a private Xvfb instead, types a short demonstration
# into it (a coloured listing, Japanese text in each encoding, a full-screen program) and saves
# screenshots, whose paths it prints.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/setup.sh"
bash "$top/tools/build.sh"
export WINEPREFIX="${WINEPREFIX:-$HOME/.local/share/vorn/wine}"
export WINELOADER=/usr/lib/wine/wine64
export WINEDEBUG="${WINEDEBUG:--all}"
exe="$top/build/wine/vorn.exe"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  bash "$top/tools/wineprefix.sh"
  exec "$exe" -swapDropPath true "$@"
fi

echo "no X display: running the demonstration on a private Xvfb" >&2
out="${VORN_DEMO_DIR:-$top/build/demo}"
mkdir -p "$out"
work=$(mktemp -d /tmp/vorn-demo.XXXXXX)
# A prefix of its own: the display has no window manager, for which Wine is set up differently.
export WINEPREFIX="$work/prefix"
xvfb="" vorn=""
cleanup() {
  [ -n "$vorn" ] && kill "$vorn" 2>/dev/null || true
  /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$work/display")"
bash "$top/tools/wineprefix.sh"
# Without a window manager Wine draws the frames itself and waits for none.
"$WINELOADER" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 || true
/usr/lib/wine/wineserver -w || true

# The Japanese lines in the three encodings the terminal reads.
text='日本語のテキスト、ｶﾀｶﾅ、こんにちは世界'
printf 'UTF-8:     %s\n' "$text" >"$work/utf8.txt"
printf 'Shift_JIS: %s\n' "$text" | iconv -f UTF-8 -t SHIFT_JIS >"$work/sjis.txt"
printf 'EUC-JP:    %s\n' "$text" | iconv -f UTF-8 -t EUC-JP >"$work/eucjp.txt"

(cd "$work" && exec env PS1='$ ' HOME="$work" "$exe" -g 90x30 -e /bin/bash --norc --noprofile -i) \
  >"$work/vorn.log" 2>&1 &
vorn=$!
wid=""
for _ in $(seq 300); do
  wid=$(xdotool search --onlyvisible --name '^vorn$' 2>/dev/null | head -n 1) && [ -n "$wid" ] && break
  sleep 0.2
done
[ -n "$wid" ] || { echo "vorn did not open a window" >&2; cat "$work/vorn.log" >&2; exit 1; }
sleep 1
say() {
  xdotool windowfocus --sync "$wid" >/dev/null 2>&1 || true
  xdotool type --delay 25 -- "$1"
  xdotool key Return
  sleep "${2:-0.7}"
}
shot() {
  import -window root -crop "$(xdotool getwindowgeometry "$wid" | awk '/Geometry/ {print $2}')+0+0" "$out/$1.png"
  echo "$out/$1.png"
}

say "ls -l --color=always /usr /etc/ssl | head -n 14"
say "cat $work/utf8.txt"
say "cat $work/sjis.txt"
say "cat $work/eucjp.txt" 1.5
first=$(shot demo-listing)

if command -v vim >/dev/null; then
  say "vim -u NONE -c 'set number' $work/utf8.txt /etc/os-release" 2
  second=$(shot demo-fullscreen)
  say ":qa!"
else
  say "top -d 1" 2.5
  second=$(shot demo-fullscreen)
  xdotool key q
fi
say "exit" 1
echo "screenshots of the demonstration:"
echo "  $first"
echo "  $second"
