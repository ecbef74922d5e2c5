#include "core/smdcode.h"

#include "core/ereihen.h"
#include "core/zahlen.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace ohmex {

namespace {

// m × 10^e as the double nearest that decimal number (a division for negative powers,
// so that 47 × 10^-2 gives the same double as the literal 0.47).
double Dezimal(long long m, int e) {
    double p = 1;
    for (int i = 0; i < std::abs(e); ++i) p *= 10;
    return e >= 0 ? static_cast<double>(m) * p : static_cast<double>(m) / p;
}

bool Gleich(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::fabs(b); }

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

bool NurZiffern(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!IstZiffer(c)) return false;
    return true;
}

// Blanks around dropped, ASCII letters upper case, the micro sign as "U".
std::string Normiert(std::string_view code) {
    while (!code.empty() && (code.front() == ' ' || code.front() == '\t')) code.remove_prefix(1);
    while (!code.empty() && (code.back() == ' ' || code.back() == '\t')) code.remove_suffix(1);
    std::string s;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (code.substr(i, Mikro.size()) == Mikro) {
            s += 'U';
            i += Mikro.size() - 1;
        } else {
            s += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    return s;
}

// EIA-96 multiplier letters; the first letter of each factor is the one written.
struct Multiplikator {
    char buchstabe;
    int exponent;
};
constexpr std::array<Multiplikator, 13> EiaMultiplikatoren{{
    {'Z', -3}, {'Y', -2}, {'X', -1}, {'A', 0}, {'B', 1}, {'C', 2}, {'D', 3}, {'E', 4}, {'F', 5},
    {'R', -2}, {'S', -1}, {'H', 1},
    {'\0', 0},
}};

// The 96 values of E96 in one decade, as integers 100 … 976 (index 1 … 96).
const std::array<int, 96>& E96Basen() {
    static const std::array<int, 96> basen = [] {
        std::array<int, 96> b{};
        std::size_t i = 0;
        for (double w : ReiheE96)
            if (w >= 1.0 && w < 10.0 && i < b.size()) b[i++] = static_cast<int>(std::lround(w * 100));
        return b;
    }();
    return basen;
}

// Value of a digits-and-one-separator text ("4R7" with 'R', "4N7" with 'N'); none if malformed.
std::optional<double> MitTrennbuchstabe(std::string_view s, char trenner, std::size_t hoechstlaenge) {
    const std::size_t stelle = s.find(trenner);
    if (stelle == std::string_view::npos || s.size() < 2 || s.size() > hoechstlaenge) return std::nullopt;
    const std::string_view vorn = s.substr(0, stelle), hinten = s.substr(stelle + 1);
    if ((!vorn.empty() && !NurZiffern(vorn)) || (!hinten.empty() && !NurZiffern(hinten))) return std::nullopt;
    if (vorn.empty() && hinten.empty()) return std::nullopt;
    const std::string ziffern = std::string(vorn) + std::string(hinten);
    return Dezimal(std::atoll(ziffern.c_str()), -static_cast<int>(hinten.size()));
}

std::optional<double> Widerstand_lesen(const std::string& s) {
    if (s == "0" || s == "00" || s == "000") return 0.0;
    if (NurZiffern(s) && s.size() == 3) return Dezimal(std::atoll(s.substr(0, 2).c_str()), s[2] - '0');
    if (NurZiffern(s) && s.size() == 4) return Dezimal(std::atoll(s.substr(0, 3).c_str()), s[3] - '0');
    // "R" as the decimal point comes before EIA-96's R (×0,01): "47R" is 47 Ω, as usually meant.
    if (auto r = MitTrennbuchstabe(s, 'R', 5)) return r;
    if (s.size() == 3 && IstZiffer(s[0]) && IstZiffer(s[1])) {
        const int index = (s[0] - '0') * 10 + (s[1] - '0');
        if (index < 1 || index > 96) return std::nullopt;
        for (const auto& m : EiaMultiplikatoren)
            if (m.buchstabe != '\0' && m.buchstabe == s[2]) return Dezimal(E96Basen()[index - 1], m.exponent);
    }
    return std::nullopt;
}

std::optional<double> Kondensator_lesen_pF(const std::string& s) {
    if (NurZiffern(s) && s.size() <= 2) return static_cast<double>(std::atoi(s.c_str()));
    if (NurZiffern(s) && s.size() == 3) {
        const int m = std::atoi(s.substr(0, 2).c_str());
        const char c = s[2];
        if (c == '8') return Dezimal(m, -2);
        if (c == '9') return Dezimal(m, -1);
        if (c <= '6') return Dezimal(m, c - '0');
        return std::nullopt;
    }
    for (const auto& [buchstabe, faktor] : {std::pair{'P', 1.0}, std::pair{'N', 1e3}, std::pair{'U', 1e6}})
        if (auto w = MitTrennbuchstabe(s, buchstabe, 6)) return *w * faktor;
    return std::nullopt;
}

std::string Toleranztext(char buchstabe, char dezimal) {
    const std::string komma(1, dezimal);
    switch (buchstabe) {
    case 'B': return "\u00B10" + komma + "1 pF";
    case 'C': return "\u00B10" + komma + "25 pF";
    case 'D': return "\u00B10" + komma + "5 pF";
    case 'F': return "\u00B11 %";
    case 'G': return "\u00B12 %";
    case 'J': return "\u00B15 %";
    case 'K': return "\u00B110 %";
    case 'M': return "\u00B120 %";
    case 'Z': return "+80 %/\u221220 %";
    default: return {};
    }
}

// n significant digits of a value: the integer mantissa and its power of ten, if exact.
std::optional<std::pair<long long, int>> Stellen(double wert, int n) {
    if (!(wert > 0) || !std::isfinite(wert)) return std::nullopt;
    int e = static_cast<int>(std::floor(std::log10(wert))) - (n - 1);
    for (int versuch = 0; versuch < 3; ++versuch, ++e) {
        const double m = std::round(e >= 0 ? wert / Dezimal(1, e) : wert * Dezimal(1, -e));
        if (m >= Dezimal(1, n - 1) && m < Dezimal(1, n) && Gleich(Dezimal(static_cast<long long>(m), e), wert))
            return std::pair{static_cast<long long>(m), e};
    }
    return std::nullopt;
}

// The value in "R" notation with exactly that many digits, the R standing where the
// decimal point is ("4R7", "R47", "10R0"); no leading zero before the R.
std::optional<std::string> RForm(double wert, int ziffern) {
    for (int hinten = 1; hinten <= ziffern; ++hinten) {
        const double n = std::round(wert * Dezimal(1, hinten));
        if (n >= Dezimal(1, ziffern) || !Gleich(Dezimal(static_cast<long long>(n), -hinten), wert)) continue;
        std::string t = std::to_string(static_cast<long long>(n));
        t.insert(0, static_cast<std::size_t>(ziffern) - t.size(), '0');
        const std::string vorn = t.substr(0, static_cast<std::size_t>(ziffern - hinten));
        if (!vorn.empty() && vorn.front() == '0') continue;
        return vorn + "R" + t.substr(vorn.size());
    }
    return std::nullopt;
}

std::vector<std::string> Widerstand_Codes(double wert) {
    if (wert == 0) return {"0", "00", "000"};
    std::vector<std::string> codes;
    if (auto z = Stellen(wert, 2); z && z->second >= 0 && z->second <= 9)
        codes.push_back(std::to_string(z->first) + static_cast<char>('0' + z->second));
    if (auto z = Stellen(wert, 3); z && z->second >= 0 && z->second <= 9)
        codes.push_back(std::to_string(z->first) + static_cast<char>('0' + z->second));
    if (wert < 100) {
        if (auto r = RForm(wert, 2)) codes.push_back(*r);
        if (auto r = RForm(wert, 3)) codes.push_back(*r);
        if (wert >= 10 && wert < 100 && Gleich(std::round(wert), wert))
            codes.push_back(std::to_string(std::lround(wert)) + "R");
    }
    if (auto z = Stellen(wert, 3)) {
        const auto& basen = E96Basen();
        for (std::size_t i = 0; i < basen.size(); ++i) {
            if (basen[i] != z->first) continue;
            for (const auto& m : EiaMultiplikatoren) {
                if (m.buchstabe == 'R') break; // the other letters only read
                if (m.exponent == z->second) {
                    const std::string index = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
                    codes.push_back(index + m.buchstabe);
                }
            }
        }
    }
    return codes;
}

std::vector<std::string> Kondensator_Codes(double farad) {
    std::vector<std::string> codes;
    const double pF = farad * 1e12;
    if (!(pF > 0)) return codes;
    if (auto z = Stellen(pF, 2)) {
        const int e = z->second;
        if (e >= -2 && e <= 6)
            codes.push_back(std::to_string(z->first) + (e == -2 ? '8' : e == -1 ? '9' : static_cast<char>('0' + e)));
    }
    if (pF >= 1 && pF < 100 && Gleich(std::round(pF), pF)) codes.push_back(std::to_string(std::lround(pF)));
    // Letter form in the unit that leaves 1 … 999 before the letter; below 1 pF "p47".
    const std::array<std::pair<const char*, double>, 3> einheiten{{{"p", 1}, {"n", 1e3}, {"\u00B5", 1e6}}};
    for (std::size_t i = 0; i < einheiten.size(); ++i) {
        const double m = pF / einheiten[i].second;
        const bool letzte = i + 1 == einheiten.size();
        if (!((m >= 1 && (m < 1000 || letzte)) || (i == 0 && m < 1))) continue;
        for (int nachkomma = 0; nachkomma <= 2; ++nachkomma) {
            const double n = std::round(m * Dezimal(1, nachkomma));
            if (!Gleich(Dezimal(static_cast<long long>(n), -nachkomma), m)) continue;
            std::string t = std::to_string(static_cast<long long>(n));
            while (t.size() < static_cast<std::size_t>(nachkomma)) t.insert(t.begin(), '0');
            std::string vorn = t.substr(0, t.size() - nachkomma);
            if (vorn == "0") vorn.clear();
            if (vorn.size() + nachkomma <= 3 || nachkomma == 0)
                codes.push_back(vorn + einheiten[i].first + t.substr(t.size() - nachkomma));
            break;
        }
        break;
    }
    return codes;
}

} // namespace

std::optional<SmdWert> SMD_Code_lesen(std::string_view code, SmdBauteil art, char dezimal) {
    const std::string s = Normiert(code);
    if (art == SmdBauteil::Widerstand) {
        if (auto w = Widerstand_lesen(s)) return SmdWert{*w, {}};
        return std::nullopt;
    }
    // A capacitor of 0 pF is no part: "0", "000" or "0n0" are no capacitor codes.
    if (auto w = Kondensator_lesen_pF(s)) {
        if (*w > 0) return SmdWert{*w * 1e-12, {}};
        return std::nullopt;
    }
    if (s.size() >= 2) {
        const std::string toleranz = Toleranztext(s.back(), dezimal);
        if (!toleranz.empty())
            if (auto w = Kondensator_lesen_pF(s.substr(0, s.size() - 1)); w && *w > 0)
                return SmdWert{*w * 1e-12, toleranz};
    }
    return std::nullopt;
}

std::vector<std::string> SMD_Codes(double wert, SmdBauteil art) {
    if (!std::isfinite(wert) || wert < 0) return {};
    return art == SmdBauteil::Widerstand ? Widerstand_Codes(wert) : Kondensator_Codes(wert);
}

std::optional<std::string> SMD_Aufdruck(double wert, SmdBauteil art) {
    const auto codes = SMD_Codes(wert, art);
    if (codes.empty()) return std::nullopt;
    return codes.front();
}

SmdNaechste SMD_Naechste_Codes(double wert, SmdBauteil art) {
    SmdNaechste n;
    if (!(wert > 0) || !std::isfinite(wert)) return n;
    const int dekade = static_cast<int>(std::floor(std::log10(wert)));
    // Candidates from the decade below to the one above, as exact decimals.
    const auto naechster = [&](std::span<const double> reihe, int ziffern) {
        double bester = 0, abstand = INFINITY;
        for (int d = dekade - 1; d <= dekade + 1; ++d)
            for (double w : reihe) {
                if (!(w >= 1.0 && w < 10.0)) continue;
                const double kandidat =
                    Dezimal(std::lround(w * Dezimal(1, ziffern - 1)), d - (ziffern - 1));
                const double a = std::fabs(std::log(kandidat / wert));
                if (a < abstand) abstand = a, bester = kandidat;
            }
        return bester;
    };
    n.e24 = naechster(ReiheE24, 2);
    n.e96 = naechster(ReiheE96, 3);
    n.code24 = SMD_Aufdruck(n.e24, art).value_or("");
    // EIA-96 is the code of 1 % resistors; it names the E96 neighbour where there is one.
    const auto codes96 = SMD_Codes(n.e96, art);
    for (const auto& c : codes96)
        if (art == SmdBauteil::Widerstand && c.size() == 3 && !IstZiffer(c[2])) n.code96 = c;
    if (n.code96.empty() && !codes96.empty()) n.code96 = codes96.front();
    return n;
}

std::string SMD_Codes_Text(double wert, SmdBauteil art, char dezimal) {
    const auto codes = SMD_Codes(wert, art);
    std::string text;
    for (const auto& c : codes) text += (text.empty() ? "" : "   ") + c;
    if (!text.empty()) return text;
    const std::string einheit = art == SmdBauteil::Widerstand ? std::string(Ohm) : std::string("F");
    const SmdNaechste n = SMD_Naechste_Codes(wert, art);
    text = "kein Code f\u00FCr genau diesen Wert";
    if (n.e24 > 0) {
        const auto zeile = [&](const char* reihe, const std::string& code, double w) {
            return std::string("\r") + reihe + ": " + (code.empty() ? "\u2014" : code) + "  (" +
                   Zahlenausgabe(w, dezimal) + einheit + ")";
        };
        text += "\rn\u00E4chste Codes:" + zeile("E24", n.code24, n.e24) + zeile("E96", n.code96, n.e96);
    }
    return text;
}

std::string SMD_Meldung_keinCode(std::string_view code, SmdBauteil art) {
    std::string text = "Der Aufdruck \"" + std::string(code) + "\" ist kein bekannter SMD-Code ";
    if (art == SmdBauteil::Widerstand)
        return text + "f\u00FCr Widerst\u00E4nde.\r\rM\u00F6glich sind: drei Ziffern (472 = 4,7 k\u2126), vier Ziffern "
                      "(4702 = 47 k\u2126), R als Komma (4R7, R47, 10R0), 0, 00 oder 000 f\u00FCr 0 \u2126 und EIA-96 "
                      "(01C = 10 k\u2126, 68X = 49,9 \u2126).";
    return text + "f\u00FCr Kondensatoren.\r\rM\u00F6glich sind: drei Ziffern in pF (104 = 100 nF, 109 = 1 pF), "
                  "eine oder zwei Ziffern in pF (47), die Buchstabenform (4n7, p47, 2\u00B52, 2u2), jeweils auch mit "
                  "Toleranzbuchstaben dahinter (104K; B, C, D, F, G, J, K, M, Z).";
}

} // namespace ohmex
