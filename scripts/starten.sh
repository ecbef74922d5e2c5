#!/bin/sh
# Set-up and build (scripts/einrichten.sh), then start the program.
set -eu
cd "$(dirname "$0")/.."
sh scripts/einrichten.sh build
exec ./build/bin/OhmexV121
