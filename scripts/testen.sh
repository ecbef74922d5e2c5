#!/bin/sh
# Installs everything, builds everything (scripts/einrichten.sh alles), then runs every test.
set -eu
cd "$(dirname "$0")/.."
sh scripts/einrichten.sh alles build
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
