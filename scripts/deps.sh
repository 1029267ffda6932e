#!/usr/bin/env bash
# Installs what building, running and testing Zarvane needs on Debian.
set -euo pipefail
packages=(
  build-essential cmake ccache pkg-config clang-format clang-tidy python3
  qt6-base-dev qt6-svg-dev libqscintilla2-qt6-dev libgl-dev
  fonts-liberation2
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool xclip imagemagick x11-utils x11-xkb-utils xkb-data
  desktop-file-utils appstream shared-mime-info groff-base man-db dpkg-dev
  python3 python3-html5lib util-linux
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
