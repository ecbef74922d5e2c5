#!/bin/sh
# Installs what a fresh Debian 12 lacks to build and test Ohmex, then configures and builds.
# Usage: scripts/einrichten.sh [build folder]
set -eu
cd "$(dirname "$0")/.."
BUILD=${1:-build}

PAKETE="g++ make cmake pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n \
libgl-dev libvulkan-dev libxkbcommon-dev \
libcurl4-openssl-dev libssl-dev libzip-dev zlib1g-dev \
libgtest-dev libgmock-dev libbenchmark-dev \
python3 openssl ca-certificates fonts-dejavu-core fonts-liberation2 \
dpkg-dev desktop-file-utils appstream lintian xvfb x11-utils"

fehlt=""
for p in $PAKETE; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlt="$fehlt $p"
done
if [ -n "$fehlt" ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $fehlt
fi

cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" -j "$(nproc)"
