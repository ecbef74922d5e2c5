#!/bin/sh
# Installs what a fresh Debian 12 lacks, configures CMake and builds.
#   scripts/einrichten.sh programm [build folder]   the program, the updater and the help only
#   scripts/einrichten.sh alles [build folder]      everything, with the tests and the benchmarks
# Both use the same build folder (default build/): switching reconfigures, but what is built
# stays built.
set -eu
cd "$(dirname "$0")/.."
UMFANG=${1:-}
BUILD=${2:-build}

# Building and running the program.
PAKETE="g++ make cmake pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n \
libgl-dev libvulkan-dev libxkbcommon-dev \
libcurl4-openssl-dev libssl-dev libzip-dev zlib1g-dev \
ca-certificates fonts-dejavu-core fonts-liberation2"
# The tests, the benchmarks and the Debian package.
TESTPAKETE="libgtest-dev libgmock-dev libbenchmark-dev python3 openssl \
dpkg-dev desktop-file-utils appstream lintian xvfb x11-utils"

case $UMFANG in
  programm) SCHALTER=OFF ;;
  alles) SCHALTER=ON; PAKETE="$PAKETE $TESTPAKETE" ;;
  *) echo "Aufruf: $0 programm|alles [Build-Ordner]" >&2; exit 2 ;;
esac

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

cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOHMEX_TESTS=$SCHALTER -DOHMEX_BENCH=$SCHALTER
if [ "$UMFANG" = programm ]; then
  # The help file comes with the program.
  cmake --build "$BUILD" -j "$(nproc)" --target OhmexV121 Nachlader1
else
  cmake --build "$BUILD" -j "$(nproc)"
fi
