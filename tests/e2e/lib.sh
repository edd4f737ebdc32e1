# Shared set-up of the end-to-end tests: a fresh Wine prefix and a private Xvfb display.
# Source it, then call e2e_setup; e2e_cleanup runs on exit.
set -euo pipefail

e2e_setup() {
  E2E_DIR=$(mktemp -d /tmp/vorn-e2e.XXXXXX)
  export WINEPREFIX="$E2E_DIR/prefix"
  export WINELOADER=/usr/lib/wine/wine64
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  trap e2e_cleanup EXIT
  if [ "${E2E_NO_DISPLAY:-}" != 1 ]; then
    local n
    for n in $(seq 90 150); do
      if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then break; fi
    done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$E2E_DIR/xvfb.log" 2>&1 &
    E2E_XVFB=$!
    export DISPLAY=":$n"
    local i
    for i in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
  fi
  /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1 || true
  /usr/lib/wine/wineserver -w || true
}

e2e_cleanup() {
  /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
  [ -n "${E2E_XVFB:-}" ] && kill "$E2E_XVFB" 2>/dev/null || true
  rm -rf "$E2E_DIR"
}
