#!/bin/sh
# Installs what building and running the program needs, builds the program, the updater and
# the help (scripts/einrichten.sh programm), then starts the program.
set -eu
cd "$(dirname "$0")/.."
sh scripts/einrichten.sh programm build
exec ./build/bin/OhmexV121
