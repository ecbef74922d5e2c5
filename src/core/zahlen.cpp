#include "core/zahlen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <system_error>

namespace ohmex {

const std::array<VorsatzEintrag, 17> Vorsatz = {{
    {"Y", 1e24},  {"Z", 1e21},  {"E", 1e18},  {"P", 1e15},  {"T", 1e12},  {"G", 1e9},
    {"M", 1e6},   {"k", 1e3},   {"m", 1e-3},  {"u", 1e-6},  {"\u00B5", 1e-6}, {"n", 1e-9},
    {"p", 1e-12}, {"f", 1e-15}, {"a", 1e-18}, {"z", 1e-21}, {"y", 1e-24},
}};

namespace {

// The decimal exponent of each Vorsatz entry. Inputs are converted as "digits e<exponent>"
// so that "50 µ" gives exactly the double nearest 5e-5 (50 * 1e-6 is one ulp off).
constexpr std::array<int, 17> VorsatzExponent = {24, 21, 18, 15, 12, 9, 6, 3, -3,
                                                 -6, -6, -9, -12, -15, -18, -21, -24};

// 10^(3i - 24) for i = 0 ... 16 as literals: each is the double nearest the exact power
// (1e3 ... 1e21 are exact), never an accumulated product.
constexpr std::array<double, 17> Tausenderpotenz = {
    1e-24, 1e-21, 1e-18, 1e-15, 1e-12, 1e-9, 1e-6, 1e-3, 1e0,
    1e3,   1e6,   1e9,   1e12,  1e15,  1e18, 1e21, 1e24,
};
constexpr int BereichEins = 8; // index of 10^0 in Tausenderpotenz

// Prefix letter of each range of Tausenderpotenz; the range of 1 has none.
constexpr std::array<std::string_view, 17> Bereichsbuchstabe = {
    "y", "z", "a", "f", "p", "n", "\u00B5", "m", "", "k", "M", "G", "T", "P", "E", "Z", "Y",
};

constexpr double Faktor1e27 = 1e27;

// Range of a value: the largest power 10^(3k), k = -8 ... 8, that is not greater than it.
// The switch point is the power itself (1000 belongs to "k", 1e-6 to "µ"); AnzeigeWert,
// EinheitVorsatz and Zahlenausgabe all use this one rule. -1: below 1e-24, zero, negative, NaN.
int Bereich(double wert) {
    for (int i = static_cast<int>(Tausenderpotenz.size()) - 1; i >= 0; --i) {
        if (wert >= Tausenderpotenz[static_cast<std::size_t>(i)]) return i;
    }
    return -1;
}

// Positive value in range `bereich` scaled to its mantissa, kept inside [1, 1000) (the "Y"
// range has no upper end) so that rounding of the scaling never leaves the prefix's range.
double Skalieren(double wert, int bereich) {
    double m = wert;
    if (bereich > BereichEins) {
        m = wert / Tausenderpotenz[static_cast<std::size_t>(bereich)];
    } else if (bereich < BereichEins) {
        // The inverse powers 1e3 ... 1e21 are exact, so this rounds only once.
        m = wert * Tausenderpotenz[static_cast<std::size_t>(2 * BereichEins - bereich)];
    }
    m = std::max(m, 1.0);
    if (bereich < static_cast<int>(Tausenderpotenz.size()) - 1) {
        m = std::min(m, std::nextafter(1000.0, 0.0));
    }
    return m;
}

// --- UTF-8 ---

constexpr char32_t Ersatzzeichen = 0xFFFD;

// Decodes one character at `pos` and advances `pos`. Each byte that does not start a
// well-formed sequence counts as one character U+FFFD, which lies outside every class.
char32_t NaechstesZeichen(std::string_view s, std::size_t& pos) {
    const auto b = static_cast<unsigned char>(s[pos]);
    if (b < 0x80) {
        ++pos;
        return b;
    }
    int folgebytes = 0;
    char32_t code = 0;
    unsigned char min2 = 0x80, max2 = 0xBF; // allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        folgebytes = 1;
        code = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        folgebytes = 2;
        code = b & 0x0F;
        if (b == 0xE0) min2 = 0xA0; // overlong
        if (b == 0xED) max2 = 0x9F; // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        folgebytes = 3;
        code = b & 0x07;
        if (b == 0xF0) min2 = 0x90; // overlong
        if (b == 0xF4) max2 = 0x8F; // above U+10FFFF
    } else {
        ++pos;
        return Ersatzzeichen;
    }
    if (pos + static_cast<std::size_t>(folgebytes) >= s.size()) { // cut off at the end
        ++pos;
        return Ersatzzeichen;
    }
    for (int k = 1; k <= folgebytes; ++k) {
        const auto f = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(k)]);
        const unsigned char lo = k == 1 ? min2 : 0x80;
        const unsigned char hi = k == 1 ? max2 : 0xBF;
        if (f < lo || f > hi) {
            ++pos;
            return Ersatzzeichen;
        }
        code = (code << 6) | (f & 0x3F);
    }
    pos += static_cast<std::size_t>(folgebytes) + 1;
    return code;
}

std::u32string Dekodieren(std::string_view s) {
    std::u32string z;
    z.reserve(s.size());
    for (std::size_t pos = 0; pos < s.size();) z.push_back(NaechstesZeichen(s, pos));
    return z;
}

bool IstZiffer(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IstExponentzeichen(char32_t c) { return IstZiffer(c) || c == U'+' || c == U'-'; }
bool IstZahlzeichen(char32_t c) { return IstExponentzeichen(c) || c == U',' || c == U'.'; }
bool IstLeerOderSteuerzeichen(char32_t c) { return c <= 0x20; }

// Exponent of the prefix character c, or 0 when c is none.
int ExponentDesVorsatzes(char32_t c) {
    for (std::size_t i = 0; i < Vorsatz.size(); ++i) {
        std::size_t pos = 0;
        if (NaechstesZeichen(Vorsatz[i].zeichen, pos) == c) return VorsatzExponent[i];
    }
    return 0;
}

// --- decimal texts ---

// Sign, the digits without the separator, and how many of them stand before it.
struct Mantisse {
    bool negativ = false;
    std::string ziffern;
    long long vorkomma = 0;
};

// Reads [sign] digits [separator digits] from t at pos; at least one digit.
bool MantisseLesen(std::string_view t, std::size_t& pos, char dezimal, Mantisse& m) {
    if (pos < t.size() && (t[pos] == '+' || t[pos] == '-')) {
        m.negativ = t[pos] == '-';
        ++pos;
    }
    bool trenner = false;
    for (; pos < t.size(); ++pos) {
        const char c = t[pos];
        if (c >= '0' && c <= '9') {
            m.ziffern.push_back(c);
            if (!trenner) ++m.vorkomma;
        } else if (c == dezimal && !trenner) {
            trenner = true;
        } else {
            break;
        }
    }
    return !m.ziffern.empty();
}

// Reads [sign] digits at pos; values beyond +-1e15 are held there (far outside any double).
bool ExponentLesen(std::string_view t, std::size_t& pos, long long& exponent) {
    constexpr long long Kappe = 1'000'000'000'000'000;
    bool negativ = false;
    if (pos < t.size() && (t[pos] == '+' || t[pos] == '-')) {
        negativ = t[pos] == '-';
        ++pos;
    }
    const std::size_t anfang = pos;
    long long n = 0;
    for (; pos < t.size() && t[pos] >= '0' && t[pos] <= '9'; ++pos) {
        n = std::min(Kappe, n * 10 + (t[pos] - '0'));
    }
    exponent = negativ ? -n : n;
    return pos > anfang;
}

[[noreturn]] void KeineZahl(std::string_view text) {
    throw Umwandlungsfehler("\"" + std::string(text) + "\" ist keine g\u00FCltige Zahl");
}

[[noreturn]] void ZuGross(std::string_view text) {
    throw Umwandlungsfehler("Die Zahl \"" + std::string(text) +
                            "\" liegt au\u00DFerhalb des darstellbaren Bereichs");
}

// The double nearest to mantissa * 10^exponent. Too large: Umwandlungsfehler; too small: 0.
// The text goes through std::from_chars, which rounds correctly and ignores the locale.
double NaechsteZahl(const Mantisse& m, long long exponent, std::string_view original) {
    const std::string_view z = m.ziffern;
    const std::size_t erste = z.find_first_not_of('0');
    if (erste == std::string_view::npos) return 0.0;
    const std::size_t letzte = z.find_last_not_of('0');
    // decimal exponent of the first significant digit
    const long long e10 = m.vorkomma - static_cast<long long>(erste) - 1 + exponent;
    if (e10 > 400) ZuGross(original);
    if (e10 < -400) return 0.0;

    std::string text;
    text.reserve(letzte - erste + 32);
    if (m.negativ) text.push_back('-');
    text.push_back(z[erste]);
    if (letzte > erste) {
        text.push_back('.');
        text.append(z.substr(erste + 1, letzte - erste));
    }
    text.push_back('e');
    text.append(std::to_string(e10));

    double wert = 0.0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler == std::errc::result_out_of_range) {
        if (e10 > 0) ZuGross(original);
        return 0.0;
    }
    if (fehler != std::errc{} || ende != text.data() + text.size()) KeineZahl(original);
    return wert;
}

// A number text of Zahleneingabe (only number characters) times 10^exponent.
double ZahltextLesen(std::string_view zahl, char dezimal, long long exponent, std::string_view original) {
    Mantisse m;
    std::size_t pos = 0;
    if (!MantisseLesen(zahl, pos, dezimal, m) || pos != zahl.size()) KeineZahl(original);
    return NaechsteZahl(m, exponent, original);
}

std::string_view OhneRandleerzeichen(std::string_view t) {
    const std::size_t a = t.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

std::string NichtEndlichText(double wert) {
    if (std::isnan(wert)) return "NAN";
    return wert < 0 ? "-INF" : "INF";
}

} // namespace

double Zahleneingabe(std::string_view S, char dezimal) {
    const std::u32string z = Dekodieren(S);

    // Exponent form: the first "E" (else the first "e") directly followed by an exponent character.
    std::size_t p = z.find(U'E');
    if (p == std::u32string::npos) p = z.find(U'e');
    if (p != std::u32string::npos && p + 1 < z.size() && IstExponentzeichen(z[p + 1])) {
        std::string exponenttext;
        for (std::size_t k = p + 1; k < z.size() && k <= p + 4; ++k) {
            if (IstExponentzeichen(z[k])) exponenttext.push_back(static_cast<char>(z[k]));
        }
        const long long n = TextZuGanzzahl(exponenttext);
        std::string zahl;
        for (std::size_t k = 0; k < p; ++k) {
            if (IstZahlzeichen(z[k])) zahl.push_back(static_cast<char>(z[k]));
        }
        return ZahltextLesen(zahl, dezimal, n, S);
    }

    // Prefix form. The number characters are gathered from the whole text, but only a leading
    // stretch of the same length is cut off before the prefix is looked for: "4k7" gives 47.
    std::size_t pos = 0;
    while (pos < z.size() && IstLeerOderSteuerzeichen(z[pos])) ++pos;
    std::string zahl;
    for (std::size_t k = pos; k < z.size(); ++k) {
        if (IstZahlzeichen(z[k])) zahl.push_back(static_cast<char>(z[k]));
    }
    pos += zahl.size();
    while (pos < z.size() && IstLeerOderSteuerzeichen(z[pos])) ++pos;
    const int exponent = pos < z.size() ? ExponentDesVorsatzes(z[pos]) : 0;
    return ZahltextLesen(zahl, dezimal, exponent, S);
}

std::string Zahlenausgabe(double Wert, char dezimal) {
    if (!std::isfinite(Wert)) return NichtEndlichText(Wert) + " ";
    const int bereich = Bereich(std::fabs(Wert));
    if (Wert == 0) return FestText(0.0, 2, dezimal) + " ";
    if (bereich < 0) {
        // Below 1e-24 there is no prefix left. The E-series field accepts down to 1e-27 and
        // reads its own text back, so write a two-decimal mantissa with an exponent
        // ("1,00E-27 "), which Zahleneingabe reads as the same value, instead of a zero.
        char puffer[32];
        const auto [ende, fehler] =
            std::to_chars(puffer, puffer + sizeof puffer, Wert, std::chars_format::scientific, 2);
        std::string text(puffer, fehler == std::errc() ? ende : puffer);
        const auto e = text.find('e');
        if (e == std::string::npos) return FestText(0.0, 2, dezimal) + " ";
        std::string exponent = text.substr(e + 1);
        text.resize(e);
        std::replace(text.begin(), text.end(), '.', dezimal);
        // to_chars writes at least two exponent digits; drop a leading zero of them.
        const bool negativ = !exponent.empty() && exponent[0] == '-';
        std::string ziffern = exponent.substr(exponent[0] == '-' || exponent[0] == '+' ? 1 : 0);
        while (ziffern.size() > 1 && ziffern[0] == '0') ziffern.erase(0, 1);
        return text + "E" + (negativ ? "-" : "") + ziffern + " ";
    }
    double mantisse = Skalieren(std::fabs(Wert), bereich);
    if (Wert < 0) mantisse = -mantisse;
    return FestText(mantisse, 2, dezimal) + " " +
           std::string(Bereichsbuchstabe[static_cast<std::size_t>(bereich)]);
}

std::string EinheitVorsatz(double Wert, std::string_view einheitImBereichEins) {
    const int bereich = Bereich(Wert);
    if (bereich < 0) return "  ";
    if (bereich == BereichEins) return std::string(einheitImBereichEins);
    return std::string(Bereichsbuchstabe[static_cast<std::size_t>(bereich)]);
}

double AnzeigeWert(double Wert) {
    const int bereich = Bereich(Wert);
    if (bereich < 0) return Wert * Faktor1e27;
    return Skalieren(Wert, bereich);
}

std::string Grenzwert(double Wert, char dezimal, std::string_view einheitImBereichEins) {
    return KurzText(AnzeigeWert(Wert), dezimal) + EinheitVorsatz(Wert, einheitImBereichEins);
}

double EinheitinWert(std::string_view Vorsatztext) {
    if (Vorsatztext.empty()) return 1.0;
    std::size_t pos = 0;
    const char32_t c = NaechstesZeichen(Vorsatztext, pos);
    if (c == U'u') return 1.0; // the typed micro form is no display prefix
    for (const VorsatzEintrag& v : Vorsatz) {
        std::size_t p = 0;
        if (NaechstesZeichen(v.zeichen, p) == c) return v.faktor;
    }
    return 1.0;
}

std::string KurzText(double wert, char dezimal) {
    if (!std::isfinite(wert)) return NichtEndlichText(wert);
    if (wert == 0.0) return "0"; // also for -0
    char puffer[64];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::general, 15);
    std::string text(puffer, ergebnis.ptr);
    std::replace(text.begin(), text.end(), '.', dezimal);
    // "e+05" -> "E5", "e-05" -> "E-5"
    const std::size_t e = text.find('e');
    if (e != std::string::npos) {
        const bool negativ = text[e + 1] == '-';
        const std::size_t ziffern = text.find_first_not_of('0', e + 2);
        text = text.substr(0, e) + (negativ ? "E-" : "E") + text.substr(ziffern);
    }
    return text;
}

std::string FestText(double wert, int nachkomma, char dezimal) {
    if (!std::isfinite(wert)) return NichtEndlichText(wert);
    nachkomma = std::max(nachkomma, 0);
    std::string text(static_cast<std::size_t>(nachkomma) + 330, '\0');
    const auto ergebnis =
        std::to_chars(text.data(), text.data() + text.size(), wert, std::chars_format::fixed, nachkomma);
    text.resize(static_cast<std::size_t>(ergebnis.ptr - text.data()));
    std::replace(text.begin(), text.end(), '.', dezimal);
    // A value that rounds to zero is written without a sign: -0.001 -> "0,00".
    if (!text.empty() && text.front() == '-' &&
        text.find_first_not_of(std::string("0") + dezimal, 1) == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

double TextZuZahl(std::string_view text, char dezimal) {
    const std::string_view t = OhneRandleerzeichen(text);
    std::size_t pos = 0;
    Mantisse m;
    if (!MantisseLesen(t, pos, dezimal, m)) KeineZahl(text);
    long long exponent = 0;
    if (pos < t.size() && (t[pos] == 'e' || t[pos] == 'E')) {
        ++pos;
        if (!ExponentLesen(t, pos, exponent)) KeineZahl(text);
    }
    if (pos != t.size()) KeineZahl(text);
    return NaechsteZahl(m, exponent, text);
}

long long TextZuGanzzahl(std::string_view text) {
    std::string_view t = OhneRandleerzeichen(text);
    // std::from_chars takes no "+"; after one there must be a digit.
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        if (t.empty() || t.front() < '0' || t.front() > '9') KeineZahl(text);
    }
    long long wert = 0;
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
    if (fehler == std::errc::result_out_of_range) ZuGross(text);
    if (fehler != std::errc{} || ende != t.data() + t.size()) KeineZahl(text);
    return wert;
}

} // namespace ohmex
