#include "core/toleranzsuche.h"

#include "core/ereihen.h"
#include "core/zahlen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

namespace ohmex {

namespace {

// Series values are stored as the nearest doubles, and scaling by ten drifts in the last
// bit (0.022 * 10 gives 0.21999999999999997), so "equal" means equal to 12 digits.
bool nahe(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b));
}

// Fixed-point text with the given decimals and separator into buf; returns its length.
// A value that rounds to zero loses its minus sign: "-0,00%" would read as a real deviation.
std::size_t festtext(char* buf, std::size_t groesse, double x, int nachkomma, char dezimal)
{
    const auto [ende, fehler] = std::to_chars(buf, buf + groesse, x, std::chars_format::fixed, nachkomma);
    if (fehler != std::errc{})
        return 0;
    const std::size_t n = static_cast<std::size_t>(ende - buf);
    bool nullwert = true;
    for (std::size_t k = 0; k < n; ++k) {
        if (buf[k] == '.')
            buf[k] = dezimal;
        else if (buf[k] >= '1' && buf[k] <= '9')
            nullwert = false;
    }
    if (nullwert && n > 0 && buf[0] == '-') {
        std::copy(buf + 1, buf + n, buf);
        return n - 1;
    }
    return n;
}

// One value column: the display mantissa as "%6.2f", then its prefix or the unit symbol.
void wertfeld_anhaengen(std::string& zeile, double wert, std::string_view einheit, char dezimal)
{
    char buf[512];
    const std::size_t n = festtext(buf, sizeof buf, AnzeigeWert(wert), 2, dezimal);
    if (n < 6)
        zeile.append(6 - n, ' ');
    zeile.append(buf, n);
    zeile += EinheitVorsatz(wert, einheit);
}

std::string_view ohne_leerraum(std::string_view s)
{
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
        s.remove_suffix(1);
    return s;
}

// The characters von ... von + anzahl - 1 (counted from 0) of a UTF-8 text, blanks and tabs
// around them removed. Counts characters, not bytes: "Ω" and "µ" are one character each.
std::string_view zeichenfeld(std::string_view s, std::size_t von, std::size_t anzahl)
{
    std::size_t pos = 0;
    std::size_t zeichen = 0;
    auto weiter_bis = [&](std::size_t bis) {
        while (pos < s.size() && zeichen < bis) {
            ++pos;
            while (pos < s.size() && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80)
                ++pos;
            ++zeichen;
        }
    };
    weiter_bis(von);
    const std::size_t anfang = pos;
    weiter_bis(von + anzahl);
    return ohne_leerraum(s.substr(anfang, pos - anfang));
}

// An accepted pair before it becomes a line.
struct Kandidat {
    double F;           // deviation in percent
    double c;           // combined value, normalised like the input
    double schluessel;  // sort key: the three-decimal deviation text cut after four characters
    std::uint32_t i, j; // indices of the first and the second value
    bool gruen;
};

// Lines sort by their absolute coarse key. Within equal keys they follow the exact deviation
// and then the unordered pair, so the two mirrored lines of a pair always lie side by side
// (the one with the smaller first value first) and the mirror check hides the second.
bool vor(const Kandidat& x, const Kandidat& y)
{
    const double sx = std::fabs(x.schluessel), sy = std::fabs(y.schluessel);
    if (sx != sy)
        return sx < sy;
    const double fx = std::fabs(x.F), fy = std::fabs(y.F);
    if (fx != fy)
        return fx < fy;
    const auto kx = std::minmax(x.i, x.j), ky = std::minmax(y.i, y.j);
    if (kx != ky)
        return kx < ky;
    return x.i < y.i;
}

double text_als_zahl(std::string_view text, char dezimal, double ersatz)
{
    try {
        return Zahleneingabe(text, dezimal);
    } catch (const std::exception&) {
        return ersatz;
    }
}

void schluessel_und_farbe(std::vector<Kandidat>& liste, double maxF, char dezimal)
{
    for (Kandidat& k : liste) {
        char buf[512];
        const std::size_t n = festtext(buf, sizeof buf, k.F, 3, dezimal);
        k.schluessel = text_als_zahl(std::string_view(buf, std::min<std::size_t>(n, 4)), dezimal, k.F);
        const double farbwert =
            text_als_zahl(ohne_leerraum(std::string_view(buf, std::min<std::size_t>(n, 6))), dezimal, k.F);
        k.gruen = !(farbwert > maxF / 2 || farbwert < -maxF / 2);
    }
}

std::vector<Toleranzzeile> zeilen_bilden(std::vector<Kandidat>& liste, std::span<const double> EReihe,
                                         double d, std::string_view einheit, char dezimal)
{
    std::sort(liste.begin(), liste.end(), vor);
    std::vector<Toleranzzeile> gezeigt;
    gezeigt.reserve(liste.size());
    std::string zeile, vorige;
    zeile.reserve(64);
    vorige.reserve(64);
    for (std::size_t k = 0; k < liste.size(); ++k) {
        const Kandidat& kand = liste[k];
        zeile.assign(1, ' ');
        wertfeld_anhaengen(zeile, EReihe[kand.i] * d, einheit, dezimal);
        zeile += '\t';
        wertfeld_anhaengen(zeile, EReihe[kand.j] * d, einheit, dezimal);
        zeile += '\t';
        wertfeld_anhaengen(zeile, kand.c * d, einheit, dezimal);
        zeile += '\t';
        char buf[512];
        zeile.append(buf, festtext(buf, sizeof buf, kand.F, 2, dezimal));
        zeile += '%';

        // Fields as character positions after the sort prefix, shifted by the leading blank;
        // the previous line counts whether it was shown or not.
        const bool spiegelbild = k > 0 && zeichenfeld(zeile, 1, 7) == zeichenfeld(vorige, 8, 9) &&
                                 zeichenfeld(zeile, 8, 9) == zeichenfeld(vorige, 1, 7);
        if (!spiegelbild)
            gezeigt.push_back({zeile, kand.gruen});
        std::swap(zeile, vorige);
    }
    return gezeigt;
}

template <bool Kondensator>
void paare_sammeln(std::span<const double> EReihe, double v, double maxF, std::vector<Kandidat>& parallel,
                   std::vector<Kandidat>& reihe)
{
    auto angenommen = [maxF](double F) {
        const double betrag = std::fabs(F);
        return betrag < maxF && !(std::fabs(betrag - maxF) <= 1e-4);
    };
    // A slightly wider window for the combined value sorts out nearly all pairs with
    // multiplications; only the pairs inside it pay for the exact divisions of the test.
    const double unten = v * (1 - maxF / 100) * (1 - 1e-9);
    const double oben = v * (1 + maxF / 100) * (1 + 1e-9);
    const double kehrwert_oben = unten > 0 ? 1 / unten : std::numeric_limits<double>::infinity();
    const double kehrwert_unten = 1 / oben;
    const auto N = static_cast<std::uint32_t>(EReihe.size());
    std::vector<double> kehrwerte;
    if constexpr (Kondensator)
        for (const double wert : EReihe)
            kehrwerte.push_back(1 / wert);
    for (std::uint32_t i = 0; i < N; ++i) {
        const double a = EReihe[i];
        for (std::uint32_t j = 0; j < N; ++j) {
            const double b = EReihe[j];
            const double summe = a + b;
            if constexpr (Kondensator) {
                if (summe > unten && summe < oben) {
                    const double F = summe * 100 / v - 100;
                    if (angenommen(F))
                        parallel.push_back({F, summe, 0, i, j, false});
                }
                const double kehrsumme = kehrwerte[i] + kehrwerte[j];
                if (kehrsumme > kehrwert_unten && kehrsumme < kehrwert_oben) {
                    const double c = 1 / kehrsumme;
                    const double F = c * 100 / v - 100;
                    if (angenommen(F))
                        reihe.push_back({F, c, 0, i, j, false});
                }
            } else {
                const double produkt = a * b;
                if (produkt > unten * summe && produkt < oben * summe) {
                    const double c = produkt / summe;
                    const double F = c * 100 / v - 100;
                    if (angenommen(F))
                        parallel.push_back({F, c, 0, i, j, false});
                }
                if (summe > unten && summe < oben) {
                    const double F = summe * 100 / v - 100;
                    if (angenommen(F))
                        reihe.push_back({F, summe, 0, i, j, false});
                }
            }
        }
    }
}

std::string titel(std::string_view anfang, std::size_t anzahl)
{
    std::string t(anfang);
    t += std::to_string(anzahl);
    t += " mögliche Kombinationen ";
    return t;
}

} // namespace

std::string_view Einheitzeichen(int art)
{
    switch (art) {
    case ArtR: return Ohm;
    case ArtL: return "H";
    case ArtC: return "F";
    default: return {};
    }
}

std::array<std::string_view, 4> Spaltenueberschriften(int art)
{
    switch (art) {
    case ArtR: return {"R1", "R2", "Rges", "F"};
    case ArtL: return {"L1", "L2", "Lges", "F"};
    case ArtC: return {"C1", "C2", "Cges", "F"};
    default: return {};
    }
}

std::array<bool, 7> EReihen_enthalten(std::string_view feldtext, char dezimal)
{
    std::array<bool, 7> fett{};
    std::string ziffern;
    for (const char ch : feldtext)
        if ((ch >= '0' && ch <= '9') || ch == dezimal)
            ziffern += ch;
    double z = 0;
    try {
        z = TextZuZahl(ziffern, dezimal);
    } catch (const std::exception&) {
        return fett;
    }
    if (!(z > 0) || !std::isfinite(z))
        return fett;
    while (z > 100)
        z /= 10;
    while (z < 0.1)
        z *= 10;
    for (int r = 0; r < Reihenzahl; ++r)
        for (const double wert : Reihe(r))
            if (nahe(z, wert))
                fett[r] = true;
    return fett;
}

Toleranzergebnis Toleranz_Berechnung(std::string_view feldtext, std::span<const double> EReihe, int art,
                                     double maxF, char dezimal, bool seiteAktiv)
{
    Toleranzergebnis erg;
    const std::string_view einheit = Einheitzeichen(art);
    if (einheit.empty() || EReihe.size() < 2)
        return erg;
    double v = 0;
    try {
        v = Zahleneingabe(feldtext, dezimal);
    } catch (const std::exception&) {
        return erg;
    }
    // Only a positive finite value lets the decade loops end.
    if (!(v > 0) || !std::isfinite(v))
        return erg;

    double d = 1;
    while (v >= 9.999999) {
        v = v / 10;
        d = d * 10;
    }
    while (v < 0.999999) {
        v = v * 10;
        d = d / 10;
    }

    erg.gueltig = true;
    erg.fett = EReihen_enthalten(feldtext, dezimal);

    std::vector<Kandidat> parallel, reihe;
    parallel.reserve(1024);
    reihe.reserve(1024);
    if (art == ArtC)
        paare_sammeln<true>(EReihe, v, maxF, parallel, reihe);
    else
        paare_sammeln<false>(EReihe, v, maxF, parallel, reihe);
    schluessel_und_farbe(parallel, maxF, dezimal);
    schluessel_und_farbe(reihe, maxF, dezimal);
    // The prefix of a value from 1 to below 1000 is the unit symbol only on the showing page.
    const std::string_view vorsatzEins = seiteAktiv ? einheit : std::string_view();
    erg.parallel = zeilen_bilden(parallel, EReihe, d, vorsatzEins, dezimal);
    erg.reihe = zeilen_bilden(reihe, EReihe, d, vorsatzEins, dezimal);
    erg.Titel_parallel = titel(" Parallelsch. =  ", erg.parallel.size());
    erg.Titel_reihe = titel(" Reihensch. =  ", erg.reihe.size());

    // The six tables run from 0.1 to 100 and v lies in 1 ... 10, so k >= 2 always; the
    // limits only guard other tables.
    const std::size_t N = EReihe.size();
    std::size_t k = 1;
    while (k < N - 1 && !(EReihe[k] > v && !nahe(EReihe[k], v)))
        ++k;
    const std::size_t unten = nahe(v, EReihe[k - 1]) && k >= 2 ? k - 2 : k - 1;
    erg.Tol_oben = Zahlenausgabe(EReihe[k] * d, dezimal);
    erg.Tol_oben += einheit;
    erg.Tol_unten = Zahlenausgabe(EReihe[unten] * d, dezimal);
    erg.Tol_unten += einheit;
    return erg;
}

} // namespace ohmex
