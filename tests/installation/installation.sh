#!/bin/sh
# The installed layout as a user gets it: `cmake --install` into a DESTDIR, the desktop
# files checked by the desktop's own validators, and the installed copy started with a
# fake config home. A copy outside exactly "/opt/Varnok Software/Ohmex" (a DESTDIR is
# outside) keeps its files beside the program; the installed case itself is checked
# in-process by the program tests, with that exact folder.
# Usage: installation.sh <build folder>
set -eu
BUILD=$1
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

DESTDIR="$T/wurzel" cmake --install "$BUILD" >/dev/null
P="$T/wurzel/opt/Varnok Software/Ohmex"
S="$T/wurzel/usr/local/share"
for f in "$P/OhmexV121" "$P/Nachlader1"; do
  [ -x "$f" ] || fehler "$f fehlt oder ist nicht ausführbar"
done
[ -s "$P/OhmexV121.html" ] || fehler "Hilfedatei fehlt"
[ -f "$S/icons/hicolor/scalable/apps/de.varnok.Ohmex.svg" ] || fehler "SVG-Symbol fehlt"
for n in 16 22 24 32 48 64 128 256; do
  [ -s "$S/icons/hicolor/${n}x${n}/apps/de.varnok.Ohmex.png" ] || fehler "Symbol ${n}x${n} fehlt"
done
desktop-file-validate "$S/applications/de.varnok.Ohmex.desktop" || fehler "Desktop-Eintrag ungültig"
appstreamcli validate --no-net "$S/metainfo/de.varnok.Ohmex.metainfo.xml" >/dev/null || fehler "AppStream-Daten ungültig"

# Start the installed copy; SIGTERM closes it like its "OK" button, which saves.
mkdir -p "$T/konfig"
XDG_CONFIG_HOME="$T/konfig" QT_QPA_PLATFORM=offscreen "$P/OhmexV121" >"$T/ausgabe" 2>&1 &
PID=$!
i=0
while [ $i -lt 50 ] && kill -0 $PID 2>/dev/null; do
  sleep 0.1; i=$((i + 1))
  [ $i -eq 10 ] && kill -TERM $PID
done
kill -0 $PID 2>/dev/null && { kill -KILL $PID; fehler "das Programm endete nicht auf SIGTERM"; }
wait $PID || fehler "das Programm endete mit Fehler: $(cat "$T/ausgabe")"
[ -f "$P/OhmexV121.ini" ] || fehler "OhmexV121.ini liegt nicht neben dem Programm"
[ -f "$P/OhmexV121.dat" ] || fehler "OhmexV121.dat liegt nicht neben dem Programm"
[ -z "$(ls -A "$T/konfig")" ] || fehler "im Konfigurationsordner erschien: $(ls -R "$T/konfig")"
echo "Installation in Ordnung"
