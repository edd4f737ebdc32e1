#!/usr/bin/env bash
# Installs what is missing, builds vorn and starts it under wine64 on the user's X display.
# Extra arguments go to vorn (for example: -e vim).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/setup.sh"
bash "$top/tools/build.sh"
export WINEPREFIX="${WINEPREFIX:-$HOME/.local/share/vorn/wine}"
export WINELOADER=/usr/lib/wine/wine64
export WINEDEBUG="${WINEDEBUG:--all}"
bash "$top/tools/wineprefix.sh"
exec "$top/build/wine/vorn.exe" "$@"
