#include "core/datenfile.h"

#include "core/dateien.h"
#include "core/zahlen.h"

#include <algorithm>

namespace ohmex {

namespace {

[[noreturn]] void Schreibfehler(const std::filesystem::path& datei, const std::string& grund) {
    throw Datenfilefehler("Die Datei \"" + datei.string() + "\" konnte nicht geschrieben werden: " + grund);
}

[[noreturn]] void Lesefehler(const std::filesystem::path& datei, const std::string& grund) {
    throw Datenfilefehler("Die Datei \"" + datei.string() + "\" konnte nicht gelesen werden: " + grund);
}

// Next line of `inhalt` from `pos` without its LF and a trailing CR; false at the end.
bool NaechsteZeile(const std::string& inhalt, std::size_t& pos, std::string& zeile) {
    if (pos >= inhalt.size()) return false;
    std::size_t ende = inhalt.find('\n', pos);
    if (ende == std::string::npos) ende = inhalt.size();
    zeile.assign(inhalt, pos, ende - pos);
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    pos = ende + 1;
    return true;
}

} // namespace

std::string Datenfile_text(const Datenparameter& werte, char dezimal) {
    std::string text(1, dezimal);
    text += "\r\n";
    for (const double* wert : werte) {
        text += KurzText(*wert, dezimal);
        text += "\r\n";
    }
    return text;
}

void Datenfile_schreiben(const std::filesystem::path& datei, const Datenparameter& werte, char dezimal) {
    try {
        Datei_ersetzen(datei, Datenfile_text(werte, dezimal), DatenfileHoechstgroesse);
    } catch (const Dateizugriffsfehler& f) {
        Schreibfehler(datei, f.what());
    }
}

void Datenfile_lesen(const std::filesystem::path& datei, const Datenparameter& werte, char dezimal) {
    std::string inhalt;
    try {
        inhalt = Datei_lesen(datei, DatenfileHoechstgroesse);
    } catch (const Dateizugriffsfehler& f) {
        Lesefehler(datei, f.what());
    }
    std::size_t pos = 0;
    std::string zeile;

    auto fehlt = [&](int zeilennummer) {
        return Datenfilefehler("Die Datei \"" + datei.string() + "\" ist unvollst\u00E4ndig: Zeile " +
                               std::to_string(zeilennummer) + " fehlt");
    };

    if (!NaechsteZeile(inhalt, pos, zeile)) throw fehlt(1);
    const bool mitTrenner = !zeile.empty();
    const char gespeichert = mitTrenner ? zeile.front() : '\0';

    for (int i = 0; i < DatenfileAnzahl; ++i) {
        const int zeilennummer = i + 2;
        if (!NaechsteZeile(inhalt, pos, zeile)) throw fehlt(zeilennummer);
        if (mitTrenner) std::replace(zeile.begin(), zeile.end(), gespeichert, dezimal);
        try {
            *werte[static_cast<std::size_t>(i)] = TextZuZahl(zeile, dezimal);
        } catch (const Umwandlungsfehler&) {
            throw Datenfilefehler("Die Datei \"" + datei.string() + "\" enth\u00E4lt in Zeile " +
                                  std::to_string(zeilennummer) + " keine g\u00FCltige Zahl");
        }
    }
}

} // namespace ohmex
