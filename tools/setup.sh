#!/usr/bin/env bash
# Installs the Debian packages vorn needs to build, run and test (apt-get, with sudo when not root).
# Does nothing when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config python3
  wine64 wine64-tools libwine-dev
  libpng-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool xclip x11-utils x11-apps x11-common imagemagick libx11-dev
  fonts-ipafont-gothic fonts-liberation fonts-symbola fonts-hanazono
  unicode-data
  clang-14 libclang-rt-14-dev clang-format-14 libvterm-dev
  g++-mingw-w64-x86-64
  xterm stterm vim
  man-db groff-base
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q "${missing[@]}"
