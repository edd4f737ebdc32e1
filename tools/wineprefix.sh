#!/usr/bin/env bash
# Prepares the Wine prefix named by WINEPREFIX for vorn: creates it when new, and links the default
# fixed-pitch face to a font with Japanese glyphs so that Japanese text shows out of the box.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the prefix}"
export WINELOADER=${WINELOADER:-/usr/lib/wine/wine64}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  "$WINELOADER" wineboot -i >/dev/null 2>&1 || true
fi
key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
"$WINELOADER" reg add "$key" /v "Liberation Mono" /t REG_MULTI_SZ /d "ipag.ttf,IPAGothic" /f >/dev/null 2>&1 || true
/usr/lib/wine/wineserver -w || true
