#!/usr/bin/env bash
# Prepares the Wine prefix named by WINEPREFIX for vorn: creates it when new, and links the
# fixed-pitch faces that vorn's default font resolves to with fonts for what they lack: Japanese
# (IPAGothic), so that Japanese text shows real glyphs, two cells wide, out of the box; emoji and
# symbols (Symbola); and the CJK ideographs beyond the Basic Multilingual Plane, Extension B and
# on (HanaMinB, with HanaMinA for the rarer ideographs within it).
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
for face in "Liberation Mono" "Courier New" "DejaVu Sans Mono"; do
  "$WINELOADER" reg add "$key" /v "$face" /t REG_MULTI_SZ \
    /d 'ipag.ttf,IPAGothic\0Symbola_hint.ttf,Symbola\0HanaMinB.ttf,HanaMinB\0HanaMinA.ttf,HanaMinA' /f >/dev/null 2>&1 || true
done
/usr/lib/wine/wineserver -w || true
