#!/bin/sh
# The Debian package: built by cpack, holding the install layout, its dependencies
# computed from the binaries, and no lintian errors or warnings (the accepted infos
# are listed in docs/installation.md).
# Usage: debianpaket.sh <build folder>
set -eu
BUILD=$(cd "$1" && pwd)
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

(cd "$T" && cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$T" >/dev/null) || fehler "cpack schlug fehl"
DEB=$(ls "$T"/ohmex_*.deb)
dpkg-deb -c "$DEB" >"$T/inhalt"
for f in "./opt/Varnok Software/Ohmex/OhmexV121" "./opt/Varnok Software/Ohmex/Nachlader1" \
         "./opt/Varnok Software/Ohmex/OhmexV121.html" ./usr/share/applications/de.varnok.Ohmex.desktop \
         ./usr/share/metainfo/de.varnok.Ohmex.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/de.varnok.Ohmex.png; do
  grep -qF "$f" "$T/inhalt" || fehler "$f fehlt im Paket"
done
dpkg-deb -f "$DEB" Depends | grep -q "libqt6widgets6" || fehler "Abhängigkeiten nicht aus den Programmen berechnet"
if command -v lintian >/dev/null; then
  TMPDIR="$T" lintian --no-tag-display-limit "$DEB" >"$T/lintian" 2>&1 || true
  if grep -E '^(E|W):' "$T/lintian"; then fehler "lintian meldet Fehler oder Warnungen"; fi
fi
echo "Debian-Paket in Ordnung: $(basename "$DEB")"
