#include "core/inidatei.h"

#include "core/dateien.h"
#include "core/zahlen.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <system_error>

namespace ohmex {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";
constexpr std::string_view Zeilenende = "\r\n";

// --- decoding ---

// Length of the well-formed UTF-8 sequence at `pos`, 0 when none starts there.
std::size_t Utf8Laenge(std::string_view s, std::size_t pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b = byte(pos);
    if (b < 0x80) return 1;
    std::size_t laenge = 0;
    unsigned char min2 = 0x80, max2 = 0xBF; // allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        laenge = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        laenge = 3;
        if (b == 0xE0) min2 = 0xA0; // overlong
        if (b == 0xED) max2 = 0x9F; // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        laenge = 4;
        if (b == 0xF0) min2 = 0x90; // overlong
        if (b == 0xF4) max2 = 0x8F; // above U+10FFFF
    } else {
        return 0;
    }
    if (pos + laenge > s.size()) return 0;
    if (byte(pos + 1) < min2 || byte(pos + 1) > max2) return 0;
    for (std::size_t i = 2; i < laenge; ++i) {
        if (byte(pos + i) < 0x80 || byte(pos + i) > 0xBF) return 0;
    }
    return laenge;
}

bool IstUtf8(std::string_view s) {
    for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t n = Utf8Laenge(s, pos);
        if (n == 0) return false;
        pos += n;
    }
    return true;
}

void Anhaengen(std::string& ziel, char32_t c) {
    if (c < 0x80) {
        ziel += static_cast<char>(c);
    } else if (c < 0x800) {
        ziel += static_cast<char>(0xC0 | (c >> 6));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        ziel += static_cast<char>(0xE0 | (c >> 12));
        ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// With a byte-order mark the file claims UTF-8; a broken sequence becomes U+FFFD, as the
// Windows decoder does, so that the file we write back is valid UTF-8.
std::string Utf8Bereinigt(std::string_view s) {
    std::string text;
    text.reserve(s.size());
    for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t n = Utf8Laenge(s, pos);
        if (n == 0) {
            Anhaengen(text, 0xFFFD);
            ++pos;
        } else {
            text.append(s, pos, n);
            pos += n;
        }
    }
    return text;
}

// Windows-1252 at 0x80 ... 0x9F; the five unassigned bytes map to the C1 controls, as in Windows.
constexpr std::array<char16_t, 32> Cp1252Mitte = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::string AusCp1252(std::string_view s) {
    std::string text;
    text.reserve(s.size() + s.size() / 4);
    for (const char z : s) {
        const auto b = static_cast<unsigned char>(z);
        if (b >= 0x80 && b <= 0x9F) {
            Anhaengen(text, Cp1252Mitte[b - 0x80]);
        } else {
            Anhaengen(text, b);
        }
    }
    return text;
}

std::string Dekodiert(std::string_view bytes) {
    if (bytes.starts_with(Bom)) return Utf8Bereinigt(bytes.substr(Bom.size()));
    if (IstUtf8(bytes)) return std::string(bytes);
    return AusCp1252(bytes);
}

// --- names and lines ---

// Blanks in the sense of the Windows trim: every control character and the space.
std::string_view Getrimmt(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 0x20) s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 0x20) s.remove_suffix(1);
    return s;
}

// ASCII letters and the Latin-1 letters À ... Þ (UTF-8 C3 80 ... C3 9E, not ×) fold to lower case.
unsigned char Gefaltet(unsigned char vorher, unsigned char b) {
    if (b >= 'A' && b <= 'Z') return static_cast<unsigned char>(b + 0x20);
    if (vorher == 0xC3 && b >= 0x80 && b <= 0x9E && b != 0x97) return static_cast<unsigned char>(b + 0x20);
    return b;
}

bool GleicherName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false; // folding keeps the length
    unsigned char vorherA = 0, vorherB = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (Gefaltet(vorherA, ca) != Gefaltet(vorherB, cb)) return false;
        vorherA = ca;
        vorherB = cb;
    }
    return true;
}

// Splits at CR LF, LF or CR; a final line end opens no further line.
std::vector<std::string_view> Zeilen(std::string_view text) {
    std::vector<std::string_view> zeilen;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const std::size_t ende = text.find_first_of("\r\n", anfang);
        if (ende == std::string_view::npos) {
            zeilen.push_back(text.substr(anfang));
            break;
        }
        zeilen.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
        if (text[ende] == '\r' && anfang < text.size() && text[anfang] == '\n') ++anfang;
    }
    return zeilen;
}

bool IstKopf(std::string_view getrimmt) {
    return getrimmt.size() >= 2 && getrimmt.front() == '[' && getrimmt.back() == ']';
}

std::string Ersetzt(std::string text, char von, char nach) {
    std::replace(text.begin(), text.end(), von, nach);
    return text;
}

// --- files ---

[[noreturn]] void Schreibfehler(const std::filesystem::path& datei, const std::string& grund) {
    throw Einstellungsfehler("Die Einstellungsdatei \"" + datei.string() +
                             "\" konnte nicht geschrieben werden: " + grund);
}

[[noreturn]] void Lesefehler(const std::filesystem::path& datei, const std::string& grund) {
    throw Einstellungsfehler("Die Einstellungsdatei \"" + datei.string() + "\" konnte nicht gelesen werden: " + grund);
}

} // namespace

IniDatei IniDatei::ausBytes(std::string_view bytes) {
    const std::string text = Dekodiert(bytes);
    IniDatei ini;

    // The writer puts one empty line after each section; dropping trailing empty lines here
    // keeps them from piling up over repeated saves.
    auto abschliessen = [&ini] {
        if (ini.abschnitte_.empty()) return;
        auto& zeilen = ini.abschnitte_.back().zeilen;
        while (!zeilen.empty() && !zeilen.back().eintrag && Getrimmt(zeilen.back().roh).empty()) zeilen.pop_back();
    };

    for (const std::string_view zeile : Zeilen(text)) {
        const std::string_view t = Getrimmt(zeile);
        if (IstKopf(t)) {
            abschliessen();
            ini.abschnitte_.push_back({std::string(zeile), std::string(Getrimmt(t.substr(1, t.size() - 2))), {}});
            continue;
        }
        if (ini.abschnitte_.empty()) {
            ini.vorspann_.emplace_back(zeile);
            continue;
        }
        Zeile z;
        z.roh = zeile;
        // As the in-memory initialisation file of the original platform: blanks around the key
        // and around the value are dropped, so a value never starts or ends with a blank once
        // loaded (readers that need a leading blank add it themselves).
        const std::size_t gleich = t.find('=');
        if (!t.starts_with(';') && gleich != std::string_view::npos) {
            const std::string_view schluessel = Getrimmt(t.substr(0, gleich));
            if (!schluessel.empty()) {
                z.eintrag = true;
                z.schluessel = schluessel;
                z.wert = Getrimmt(t.substr(gleich + 1));
            }
        }
        ini.abschnitte_.back().zeilen.push_back(std::move(z));
    }
    abschliessen();
    return ini;
}

IniDatei IniDatei::laden(const std::filesystem::path& datei) {
    std::string inhalt;
    try {
        inhalt = Datei_lesen(datei, IniDateiHoechstgroesse);
    } catch (const Dateizugriffsfehler& f) {
        if (f.fehler == ENOENT || f.fehler == ENOTDIR) return {};
        Lesefehler(datei, f.what());
    }
    return ausBytes(inhalt);
}

template <class Selbst>
auto IniDatei::finden(Selbst& ini, std::string_view abschnitt, std::string_view schluessel)
    -> decltype(&ini.abschnitte_.front().zeilen.front()) {
    // A section that occurs twice counts as one, its parts in file order; the first key wins.
    for (auto& a : ini.abschnitte_) {
        if (!GleicherName(a.name, abschnitt)) continue;
        for (auto& z : a.zeilen) {
            if (z.eintrag && GleicherName(z.schluessel, schluessel)) return &z;
        }
    }
    return nullptr;
}

std::optional<std::string> IniDatei::lesen(std::string_view abschnitt, std::string_view schluessel) const {
    if (const Zeile* z = finden(*this, abschnitt, schluessel)) return z->wert;
    return std::nullopt;
}

void IniDatei::schreiben(std::string_view abschnitt, std::string_view schluessel, std::string_view wert) {
    if (Zeile* z = finden(*this, abschnitt, schluessel)) {
        z->wert = wert;
        z->geaendert = true;
        return;
    }
    Abschnitt* ziel = nullptr;
    for (Abschnitt& a : abschnitte_) {
        if (GleicherName(a.name, abschnitt)) ziel = &a;
    }
    if (ziel == nullptr) {
        abschnitte_.push_back({"[" + std::string(abschnitt) + "]", std::string(abschnitt), {}});
        ziel = &abschnitte_.back();
    }
    Zeile z;
    z.eintrag = true;
    z.geaendert = true;
    z.schluessel = schluessel;
    z.wert = wert;
    ziel->zeilen.push_back(std::move(z));
}

std::string IniDatei::text() const {
    std::string text(Bom);
    auto zeile = [&text](std::string_view s) {
        text += s;
        text += Zeilenende;
    };
    for (const std::string& v : vorspann_) zeile(v);
    for (const Abschnitt& a : abschnitte_) {
        zeile(a.kopf);
        for (const Zeile& z : a.zeilen) {
            if (z.geaendert) {
                zeile(z.schluessel + "=" + z.wert);
            } else {
                zeile(z.roh);
            }
        }
        zeile("");
    }
    return text;
}

void IniDatei::speichern(const std::filesystem::path& datei) const {
    const std::filesystem::path ordner = datei.parent_path();
    if (!ordner.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(ordner, ec);
        if (ec) {
            const bool systemfehler = ec.category() == std::system_category() || ec.category() == std::generic_category();
            Schreibfehler(datei, "Der Ordner \"" + ordner.string() + "\" l\u00E4sst sich nicht anlegen (" +
                                     (systemfehler ? Fehlergrund(ec.value()) : ec.message()) + ")");
        }
    }

    try {
        Datei_ersetzen(datei, text(), IniDateiHoechstgroesse);
    } catch (const Dateizugriffsfehler& f) {
        Schreibfehler(datei, f.what());
    }
}

// --- value kinds ---

char IniDatei::gespeichertesTrennzeichen() const {
    const std::optional<std::string> s = lesen("Dezimalseparator", "Dezimals");
    // Only the two separators a number can carry; anything else would make the replacement
    // turn ordinary characters of every value into separators.
    if (s && (*s == "," || *s == ".")) return s->front();
    return ',';
}

void IniDatei::Trennzeichen_schreiben(char aktuell) {
    schreiben("Dezimalseparator", "Dezimals", std::string(1, aktuell));
}

double IniDatei::Zahl_lesen(std::string_view abschnitt, std::string_view schluessel, std::string_view vorgabe,
                            char aktuell) const {
    const std::string text = lesen(abschnitt, schluessel).value_or(std::string(vorgabe));
    try {
        return TextZuZahl(Ersetzt(text, gespeichertesTrennzeichen(), aktuell), aktuell);
    } catch (const Umwandlungsfehler&) {
        throw Umwandlungsfehler("\"" + Gekuerzt(text) + "\" ist kein g\u00FCltiger Gleitkommawert ([" + std::string(abschnitt) +
                                "] " + std::string(schluessel) + ")");
    }
}

double IniDatei::EinfacheZahl_lesen(std::string_view abschnitt, std::string_view schluessel, double vorgabe,
                                    char aktuell) const {
    const std::optional<std::string> text = lesen(abschnitt, schluessel);
    if (!text) return vorgabe;
    try {
        return TextZuZahl(*text, aktuell);
    } catch (const Umwandlungsfehler&) {
        return vorgabe;
    }
}

int IniDatei::Ganzzahl_lesen(std::string_view abschnitt, std::string_view schluessel, int vorgabe,
                             std::optional<int> beiNegativ) const {
    const std::optional<std::string> text = lesen(abschnitt, schluessel);
    if (!text) return vorgabe;
    long long wert = 0;
    try {
        wert = TextZuGanzzahl(*text);
    } catch (const Umwandlungsfehler&) {
        return vorgabe;
    }
    if (wert < std::numeric_limits<int>::min() || wert > std::numeric_limits<int>::max()) return vorgabe;
    if (wert < 0 && beiNegativ) return *beiNegativ;
    return static_cast<int>(wert);
}

bool IniDatei::Wahrheit_lesen(std::string_view abschnitt, std::string_view schluessel, bool vorgabe) const {
    return Ganzzahl_lesen(abschnitt, schluessel, vorgabe ? 1 : 0) != 0;
}

std::string IniDatei::Text_lesen(std::string_view abschnitt, std::string_view schluessel, std::string_view vorgabe,
                                 char aktuell) const {
    if (std::optional<std::string> text = lesen(abschnitt, schluessel)) {
        return Ersetzt(std::move(*text), gespeichertesTrennzeichen(), aktuell);
    }
    return Ersetzt(std::string(vorgabe), ',', aktuell);
}

std::string IniDatei::Text_lesen(std::string_view abschnitt, std::string_view schluessel, std::string_view vorgabe,
                                 char aktuell, const std::function<bool(std::string_view)>& brauchbar) const {
    std::string text = Text_lesen(abschnitt, schluessel, vorgabe, aktuell);
    if (lesen(abschnitt, schluessel) && !brauchbar(text))
        throw Umwandlungsfehler("\"" + Gekuerzt(text) + "\" ist kein brauchbarer Wert ([" + std::string(abschnitt) + "] " +
                                std::string(schluessel) + ")");
    return text;
}

std::string IniDatei::Rohtext_lesen(std::string_view abschnitt, std::string_view schluessel,
                                    std::string_view vorgabe) const {
    return lesen(abschnitt, schluessel).value_or(std::string(vorgabe));
}

void IniDatei::Zahl_schreiben(std::string_view abschnitt, std::string_view schluessel, double wert, char aktuell) {
    schreiben(abschnitt, schluessel, KurzText(wert, aktuell));
}

void IniDatei::Ganzzahl_schreiben(std::string_view abschnitt, std::string_view schluessel, long long wert) {
    schreiben(abschnitt, schluessel, std::to_string(wert));
}

void IniDatei::Wahrheit_schreiben(std::string_view abschnitt, std::string_view schluessel, bool wert) {
    schreiben(abschnitt, schluessel, wert ? "1" : "0");
}

} // namespace ohmex
