#!/bin/sh
# Set-up and build (scripts/einrichten.sh), then run every test.
set -eu
cd "$(dirname "$0")/.."
sh scripts/einrichten.sh build
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
