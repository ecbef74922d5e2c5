#!/bin/sh
# The installed layout as a user gets it: `cmake --install` into a DESTDIR, the desktop
# files checked by the desktop's own validators, the installed copy started through the
# menu entry's command, and the uninstall, which must leave exactly what was there before.
# A copy outside exactly "/opt/Varnok Software/Ohmex" (a DESTDIR is outside) keeps its files
# beside the program; the installed case itself is checked in-process by the program tests,
# with that exact folder.
# Usage: installation.sh <build folder>
set -eu
BUILD=$(cd "$1" && pwd)
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

W="$T/wurzel"
# What was there before: folders of the system and a file of another program.
mkdir -p "$W/opt" "$W/usr/local/share/applications" "$W/usr/local/share/icons/hicolor/48x48/apps"
touch "$W/usr/local/share/icons/hicolor/48x48/apps/fremd.png"
(cd "$W" && find . | sort) >"$T/vorher"

DESTDIR="$W" cmake --install "$BUILD" >/dev/null
P="$W/opt/Varnok Software/Ohmex"
S="$W/usr/local/share"
for f in "$P/OhmexV121" "$P/Nachlader1" "$P/ohmex"; do
  [ -x "$f" ] || fehler "$f fehlt oder ist nicht ausführbar"
done
[ -s "$P/OhmexV121.html" ] || fehler "Hilfedatei fehlt"
[ "$(readlink "$W/usr/local/bin/ohmex")" = "/opt/Varnok Software/Ohmex/ohmex" ] || fehler "Befehl ohmex zeigt nicht auf den Starter"
[ -s "$S/man/man1/ohmex.1.gz" ] || fehler "Handbuchseite fehlt"
[ -f "$S/icons/hicolor/scalable/apps/de.varnok.Ohmex.svg" ] || fehler "SVG-Symbol fehlt"
for n in 16 22 24 32 48 64 128 256; do
  [ -s "$S/icons/hicolor/${n}x${n}/apps/de.varnok.Ohmex.png" ] || fehler "Symbol ${n}x${n} fehlt"
done
desktop-file-validate "$S/applications/de.varnok.Ohmex.desktop" || fehler "Desktop-Eintrag ungültig"
grep -qx 'Exec="/opt/Varnok Software/Ohmex/ohmex"' "$S/applications/de.varnok.Ohmex.desktop" \
  || fehler "der Desktop-Eintrag startet nicht den Starter"
appstreamcli validate --no-net "$S/metainfo/de.varnok.Ohmex.metainfo.xml" >/dev/null || fehler "AppStream-Daten ungültig"

# The installed copy started as the menu entry does.
. "$(dirname "$0")/programmlauf.sh"
KONFIG="$T/konfig"
mkdir -p "$KONFIG"
starten_und_beenden "$P/ohmex" "$P/OhmexV121"
[ -f "$P/OhmexV121.ini" ] || fehler "OhmexV121.ini liegt nicht neben dem Programm"
[ -f "$P/OhmexV121.dat" ] || fehler "OhmexV121.dat liegt nicht neben dem Programm"
[ -z "$(ls -A "$KONFIG")" ] || fehler "im Konfigurationsordner erschien: $(ls -R "$KONFIG")"

# What an update leaves in the program folder: the new version beside the old one, and its archive.
cp -p "$P/OhmexV121" "$P/OhmexV122"
touch "$P/OhmexV122.zip"
starten_und_beenden "$P/ohmex" "$P/OhmexV122"

DESTDIR="$W" cmake -P "$BUILD/deinstallieren.cmake" >/dev/null || fehler "die Deinstallation schlug fehl"
(cd "$W" && find . | sort) >"$T/nachher"
diff "$T/vorher" "$T/nachher" >&2 || fehler "nach der Deinstallation ist nicht alles wie vorher"
echo "Installation in Ordnung"
