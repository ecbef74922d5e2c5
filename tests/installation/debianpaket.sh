#!/bin/sh
# The Debian package: built as the README says, holding the install layout, its dependencies
# computed from the binaries, no lintian errors or warnings and only the infos that
# docs/installation.md explains. As root on a machine without Ohmex, it is also installed
# with apt, started as the menu entry does (after a simulated update too), removed and
# purged: the system must be left as it was.
# Usage: debianpaket.sh <build folder>
set -eu
BUILD=$(cd "$1" && pwd)
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }
P="/opt/Varnok Software/Ohmex"

(cd "$T" && cpack --config "$BUILD/CPackConfig.cmake" -B "$T" >/dev/null) || fehler "cpack schlug fehl"
DEB=$(ls "$T"/ohmex_*.deb)
dpkg-deb -c "$DEB" >"$T/inhalt"
for f in ".$P/OhmexV121" ".$P/Nachlader1" ".$P/ohmex" ".$P/OhmexV121.html" ./usr/bin/ohmex \
         ./usr/share/applications/de.varnok.Ohmex.desktop ./usr/share/metainfo/de.varnok.Ohmex.metainfo.xml \
         ./usr/share/icons/hicolor/256x256/apps/de.varnok.Ohmex.png ./usr/share/man/man1/ohmex.1.gz; do
  grep -qF " $f" "$T/inhalt" || fehler "$f fehlt im Paket"
done
# /opt is the system's; listed, it would go with the package.
! grep -q ' \./opt/$' "$T/inhalt" || fehler "das Paket führt /opt als seinen Ordner"
dpkg-deb -f "$DEB" Depends | grep -q "libqt6widgets6" || fehler "Abhängigkeiten nicht aus den Programmen berechnet"

if command -v lintian >/dev/null; then
  TMPDIR="$T" lintian -I --tag-display-limit 0 "$DEB" >"$T/lintian" 2>&1 || true
  grep -E '^[EWI]:' "$T/lintian" | sort >"$T/meldungen" || true
  cat >"$T/erlaubt" <<'EOF'
I: ohmex: hardening-no-fortify-functions [opt/Varnok Software/Ohmex/OhmexV121]
I: ohmex: package-contains-documentation-outside-usr-share-doc [opt/Varnok Software/Ohmex/OhmexV121.html]
EOF
  if grep -vxF -f "$T/erlaubt" "$T/meldungen"; then fehler "lintian meldet mehr als docs/installation.md erklärt"; fi
fi

if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null; then
  echo "Debian-Paket in Ordnung: $(basename "$DEB") (nicht installiert: dafür braucht es root)"
  exit 0
fi
if dpkg-query -W -f='${Status}' ohmex 2>/dev/null | grep -q installed || [ -e "/opt/Varnok Software" ]; then
  echo "Debian-Paket in Ordnung: $(basename "$DEB") (nicht installiert: Ohmex ist schon auf dieser Maschine)"
  exit 0
fi

# Every folder of the package that exists now must exist afterwards, and nothing else of it.
sed -n 's|^d[^.]* \./\(.*\)/$|/\1|p' "$T/inhalt" >"$T/ordner"
: >"$T/ordner_vorher"; : >"$T/ordner_neu"
while read -r d; do
  if [ -d "$d" ]; then echo "$d" >>"$T/ordner_vorher"; else echo "$d" >>"$T/ordner_neu"; fi
done <"$T/ordner"
sed -n 's|^[^d][^.]* \./\([^>]*[^ >]\)\( -> .*\)\{0,1\}$|/\1|p' "$T/inhalt" >"$T/dateien"
[ -s "$T/dateien" ] || fehler "keine Dateien im Paketinhalt gefunden"
OPT=$(stat -c %i /opt)
apt_get() {
  DEBIAN_FRONTEND=noninteractive apt-get -y -o DPkg::Lock::Timeout=300 "$@" >"$T/apt" 2>&1 || { cat "$T/apt" >&2; fehler "apt-get $* schlug fehl"; }
  if grep -i "warn" "$T/apt" | grep -v "unsandboxed"; then fehler "dpkg warnte bei apt-get $*"; fi
}
wie_vorher() {
  [ -d /opt ] && [ "$(stat -c %i /opt)" = "$OPT" ] || fehler "/opt fehlt oder ist neu angelegt nach $1"
  [ ! -e "/opt/Varnok Software" ] || fehler "/opt/Varnok Software bleibt nach $1: $(ls -R "/opt/Varnok Software")"
  while read -r d; do [ -d "$d" ] || fehler "$d fehlt nach $1"; done <"$T/ordner_vorher"
  while read -r d; do [ ! -e "$d" ] || fehler "$d bleibt nach $1"; done <"$T/ordner_neu"
  while read -r f; do [ ! -e "$f" ] && [ ! -L "$f" ] || fehler "$f bleibt nach $1"; done <"$T/dateien"
  ! dpkg-query -W ohmex >/dev/null 2>&1 || fehler "dpkg kennt ohmex noch nach $1"
}
# An update as the dialog leaves it: the new version beside the old one, and its archive.
update_nachbilden() {
  cp -p "$P/OhmexV121" "$P/OhmexV122"
  cp "$BUILD/OhmexV121.zip" "$P/OhmexV122.zip" 2>/dev/null || touch "$P/OhmexV122.zip"
}

. "$(dirname "$0")/programmlauf.sh"
KONFIG="$T/konfig"
apt_get install --no-install-recommends "$DEB"
trap 'dpkg --purge ohmex >/dev/null 2>&1 || true; rm -rf "$T"' EXIT
EXEC=$(sed -n 's/^Exec="\(.*\)"$/\1/p' /usr/share/applications/de.varnok.Ohmex.desktop)
[ "$EXEC" = "$P/ohmex" ] || fehler "der Menüeintrag startet \"$EXEC\""
starten_und_beenden "$EXEC" "$P/OhmexV121"
[ -f "$KONFIG/Varnok_Software/Ohmex/OhmexV121.ini" ] || fehler "die installierte Kopie speichert nicht im Konfigurationsordner"
update_nachbilden
starten_und_beenden "$EXEC" "$P/OhmexV122"
starten_und_beenden ohmex "$P/OhmexV122"
apt_get remove ohmex
wie_vorher "apt-get remove"

apt_get install --no-install-recommends "$DEB"
update_nachbilden
apt_get purge ohmex
wie_vorher "apt-get purge"
echo "Debian-Paket in Ordnung: $(basename "$DEB"), installiert, entfernt und vollständig gelöscht"
