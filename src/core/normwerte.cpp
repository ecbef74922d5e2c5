#include "core/normwerte.h"

#include "core/ereihen.h"
#include "core/lm317.h"
#include "core/ne555.h"
#include "core/toleranzsuche.h"
#include "core/zahlen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>

namespace ohmex {

namespace {

constexpr double Unendlich = std::numeric_limits<double>::infinity();

// Deviations in steps of Normwert_Gleichheit: rounding keeps the order strict and total,
// which a plain "within 1e-12" comparison is not (it does not chain).
double stufe(double rang) { return std::round(rang / Normwert_Gleichheit); }

double summe(const Normloesung& l) { return l.teile[0] + l.teile[1] + l.teile[2]; }

// Sums of the same values in another order differ in the last bit (2n + 4n + 6n against
// 3n + 3n + 6n); twelve significant digits make them equal and still order monotonically.
double zwoelfStellen(double x)
{
    char text[40];
    const auto ende = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, 11).ptr;
    double gerundet = x;
    std::from_chars(text, ende, gerundet);
    return gerundet;
}

bool nahe(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b)); }

bool abgebrochen(const std::atomic<bool>* abbruch)
{
    return abbruch != nullptr && abbruch->load(std::memory_order_relaxed);
}

// The best solutions so far, sorted; grenze() is the step a newcomer must not exceed.
class Bestenliste {
public:
    double grenze() const { return m_liste.size() < Normwert_Loesungszahl ? Unendlich : m_grenze; }

    void einfuegen(const Normloesung& l)
    {
        if (m_liste.size() == Normwert_Loesungszahl && !Normwert_vor(l, m_liste.back()))
            return;
        m_liste.insert(std::upper_bound(m_liste.begin(), m_liste.end(), l, Normwert_vor), l);
        if (m_liste.size() > Normwert_Loesungszahl)
            m_liste.pop_back();
        m_grenze = stufe(m_liste.back().rang);
    }

    std::vector<Normloesung> ergebnis(const std::atomic<bool>* abbruch)
    {
        if (abgebrochen(abbruch))
            return {};
        return std::move(m_liste);
    }

private:
    std::vector<Normloesung> m_liste;
    double m_grenze = Unendlich;
};

// First index in [lo, hi) whose value is not below ziel; hi when there is none.
template <class Wert>
std::size_t kreuzung(std::size_t lo, std::size_t hi, double ziel, Wert wert)
{
    while (lo < hi) {
        const std::size_t mitte = lo + (hi - lo) / 2;
        if (wert(mitte) < ziel)
            lo = mitte + 1;
        else
            hi = mitte;
    }
    return lo;
}

// First index in [lo, hi) for which aus() is false; aus() must be true before it, false after.
template <class Aus>
std::size_t erster(std::size_t lo, std::size_t hi, Aus aus)
{
    while (lo < hi) {
        const std::size_t mitte = lo + (hi - lo) / 2;
        if (aus(mitte))
            lo = mitte + 1;
        else
            hi = mitte;
    }
    return lo;
}

// Walks away from the crossing k of a value that does not fall with the index, in both
// directions, as long as the candidate could still enter the list. pruefen(i) offers index i
// and returns false when its deviation is already too large; further out it only grows.
template <class Pruefen>
void umKreuzung(std::size_t lo, std::size_t hi, std::size_t k, Pruefen pruefen)
{
    for (std::size_t i = k; i > lo;)
        if (!pruefen(--i))
            break;
    for (std::size_t i = k; i < hi; ++i)
        if (!pruefen(i))
            break;
}

// The connection value with the roles of adding (plus) and reciprocal adding fixed by the
// kind at compile time. Every operation rounds monotonically, so the value never falls when
// a part grows: the walks rely on it.
template <Schaltung S, bool Kondensator>
inline double wertvon(double a, double b, double c)
{
    const auto reihe2 = [](double x, double y) { return Kondensator ? 1 / (1 / x + 1 / y) : x + y; };
    const auto parallel2 = [](double x, double y) { return Kondensator ? x + y : 1 / (1 / x + 1 / y); };
    if constexpr (S == Schaltung::Einzeln)
        return a;
    else if constexpr (S == Schaltung::Reihe2)
        return reihe2(a, b);
    else if constexpr (S == Schaltung::Parallel2)
        return parallel2(a, b);
    else if constexpr (S == Schaltung::Reihe3)
        return Kondensator ? 1 / (1 / a + 1 / b + 1 / c) : a + b + c;
    else if constexpr (S == Schaltung::Parallel3)
        return Kondensator ? a + b + c : 1 / (1 / a + 1 / b + 1 / c);
    else if constexpr (S == Schaltung::ReiheParallel)
        return reihe2(a, parallel2(b, c));
    else
        return parallel2(a, reihe2(b, c));
}

Normloesung loesung(Schaltung s, int teilzahl, double a, double b, double c, double wert, double ziel)
{
    Normloesung l;
    l.schaltung = s;
    l.teilzahl = teilzahl;
    l.teile = {a, b, c};
    l.wert = wert;
    l.abweichung = (wert - ziel) / ziel;
    l.rang = std::fabs(wert - ziel) / ziel;
    return l;
}

template <Schaltung S, bool C>
void einTeil(std::span<const double> v, double ziel, Bestenliste& beste)
{
    const std::size_t k = kreuzung(0, v.size(), ziel, [&](std::size_t i) { return v[i]; });
    umKreuzung(0, v.size(), k, [&](std::size_t i) {
        const Normloesung l = loesung(S, 1, v[i], 0, 0, v[i], ziel);
        if (stufe(l.rang) > beste.grenze())
            return false;
        beste.einfuegen(l);
        return true;
    });
}

// a <= b: for each a the b near the crossing.
template <Schaltung S, bool C>
void zweiTeile(std::span<const double> v, double ziel, Bestenliste& beste, const std::atomic<bool>* abbruch)
{
    const std::size_t N = v.size();
    for (std::size_t i = 0; i < N && !abgebrochen(abbruch); ++i) {
        const auto f = [&](std::size_t j) { return wertvon<S, C>(v[i], v[j], 0); };
        const double kleinster = f(i);
        if (kleinster > ziel && stufe(std::fabs(kleinster - ziel) / ziel) > beste.grenze())
            break;
        const std::size_t k = kreuzung(i, N, ziel, f);
        umKreuzung(i, N, k, [&](std::size_t j) {
            const double x = f(j);
            const Normloesung l = loesung(S, 2, v[i], v[j], 0, x, ziel);
            if (stufe(l.rang) > beste.grenze())
                return false;
            beste.einfuegen(l);
            return true;
        });
    }
}

// Three parts a, b <= c, and also a <= b where the connection is symmetric: for each pair
// (a, b) the c near the crossing. Ranges of a and b that cannot reach the list any more are
// cut off before, by the value of their smallest and largest completion.
template <Schaltung S, bool C>
void dreiTeile(std::span<const double> v, double ziel, Bestenliste& beste, const std::atomic<bool>* abbruch)
{
    constexpr bool symmetrisch = S == Schaltung::Reihe3 || S == Schaltung::Parallel3;
    const std::size_t N = v.size();
    if (N == 0)
        return;
    const auto f = [&](std::size_t i, std::size_t j, std::size_t k) { return wertvon<S, C>(v[i], v[j], v[k]); };
    const auto zuKlein = [&](double x) { return x < ziel && stufe((ziel - x) / ziel) > beste.grenze(); };
    const auto zuGross = [&](double x) { return x > ziel && stufe((x - ziel) / ziel) > beste.grenze(); };

    const std::size_t i0 = erster(0, N, [&](std::size_t i) { return zuKlein(f(i, N - 1, N - 1)); });
    for (std::size_t i = i0; i < N && !abgebrochen(abbruch); ++i) {
        const std::size_t jlo = symmetrisch ? i : 0;
        if (zuGross(f(i, jlo, jlo)))
            break;
        const std::size_t j0 = erster(jlo, N, [&](std::size_t j) { return zuKlein(f(i, j, N - 1)); });
        for (std::size_t j = j0; j < N; ++j) {
            if (zuGross(f(i, j, j)))
                break;
            const auto g = [&](std::size_t k) { return f(i, j, k); };
            const std::size_t k = kreuzung(j, N, ziel, g);
            umKreuzung(j, N, k, [&](std::size_t kk) {
                const double x = g(kk);
                const double rang = std::fabs(x - ziel) / ziel;
                if (stufe(rang) > beste.grenze())
                    return false;
                beste.einfuegen(loesung(S, 3, v[i], v[j], v[kk], x, ziel));
                return true;
            });
        }
    }
}

template <bool C>
std::vector<Normloesung> wertsuche(std::span<const double> v, int maxTeile, double ziel,
                                   const std::atomic<bool>* abbruch)
{
    Bestenliste beste;
    einTeil<Schaltung::Einzeln, C>(v, ziel, beste);
    if (maxTeile >= 2) {
        zweiTeile<Schaltung::Reihe2, C>(v, ziel, beste, abbruch);
        zweiTeile<Schaltung::Parallel2, C>(v, ziel, beste, abbruch);
    }
    if (maxTeile >= 3) {
        dreiTeile<Schaltung::Reihe3, C>(v, ziel, beste, abbruch);
        dreiTeile<Schaltung::Parallel3, C>(v, ziel, beste, abbruch);
        dreiTeile<Schaltung::ReiheParallel, C>(v, ziel, beste, abbruch);
        dreiTeile<Schaltung::ParallelReihe, C>(v, ziel, beste, abbruch);
    }
    return beste.ergebnis(abbruch);
}

// R1 from one set, R2 from another (both ascending); the output rises with R2 for each R1.
template <class Ausgang>
std::vector<Normloesung> widerstandspaar(std::span<const double> r1, std::span<const double> r2, double ziel,
                                         Ausgang ausgang, const std::atomic<bool>* abbruch)
{
    Bestenliste beste;
    const std::size_t N = r2.size();
    for (std::size_t i = 0; i < r1.size() && !abgebrochen(abbruch); ++i) {
        const auto g = [&](std::size_t j) { return ausgang(r1[i], r2[j]); };
        umKreuzung(0, N, kreuzung(0, N, ziel, g), [&](std::size_t j) {
            const Normloesung l = loesung(Schaltung::Einzeln, 2, r1[i], r2[j], 0, g(j), ziel);
            if (stufe(l.rang) > beste.grenze())
                return false;
            beste.einfuegen(l);
            return true;
        });
    }
    return beste.ergebnis(abbruch);
}

// The text of a number and its exponent as the double nearest that decimal value.
double dezimalwert(long long mantisse, int exponent)
{
    char text[48];
    auto [ende, fehler] = std::to_chars(text, text + 20, mantisse);
    *ende++ = 'e';
    ende = std::to_chars(ende, text + sizeof text, exponent).ptr;
    double wert = 0;
    std::from_chars(text, ende, wert);
    return wert;
}

// Decade 0,1 ... < 1 of a series as whole numbers of its digits (100 ... 988 for E192).
std::vector<long long> mantissen(int reihe)
{
    const auto tabelle = Reihe(reihe);
    std::vector<long long> m;
    const std::size_t n = tabelle.size() / 3;
    for (std::size_t i = 0; i < n; ++i)
        m.push_back(std::llround(tabelle[i] * 1000));
    return m;
}

// Decimal exponent e with ziel = v · 10^e, v as the E-series page normalises it.
int dekadenexponent(double ziel)
{
    int e = 0;
    double v = ziel;
    while (v >= 9.999999) {
        v /= 10;
        ++e;
    }
    while (v < 0.999999) {
        v *= 10;
        --e;
    }
    return e;
}

// A word that is only a prefix, a unit or both ("k", "kΩ", "Ω", "µF", "nH"): the rest of
// the number before it.
bool vorsatzOderEinheit(std::string_view wort)
{
    for (const VorsatzEintrag& v : Vorsatz)
        if (wort.starts_with(v.zeichen)) {
            wort.remove_prefix(v.zeichen.size());
            break;
        }
    return wort.empty() || wort == Ohm || wort == "\u03A9" || wort == "Ohm" || wort == "H" || wort == "F";
}

std::string_view einheit(int art) { return Einheitzeichen(art); }

std::size_t zeichenzahl(std::string_view s)
{
    std::size_t n = 0;
    for (const char ch : s)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80)
            ++n;
    return n;
}

void auffuellen(std::string& s, std::size_t breite)
{
    const std::size_t n = zeichenzahl(s);
    if (n < breite)
        s.append(breite - n, ' ');
}

} // namespace

bool Normwert_vor(const Normloesung& x, const Normloesung& y)
{
    const double sx = stufe(x.rang), sy = stufe(y.rang);
    if (sx != sy)
        return sx < sy;
    if (x.teilzahl != y.teilzahl)
        return x.teilzahl < y.teilzahl;
    const double summeX = zwoelfStellen(summe(x)), summeY = zwoelfStellen(summe(y));
    if (summeX != summeY)
        return summeX < summeY;
    if (x.schaltung != y.schaltung)
        return x.schaltung < y.schaltung;
    return x.teile < y.teile;
}

double Schaltungswert(Schaltung s, int art, double a, double b, double c)
{
    const bool C = art == ArtC;
    switch (s) {
    case Schaltung::Einzeln: return a;
    case Schaltung::Reihe2: return C ? wertvon<Schaltung::Reihe2, true>(a, b, c) : wertvon<Schaltung::Reihe2, false>(a, b, c);
    case Schaltung::Parallel2:
        return C ? wertvon<Schaltung::Parallel2, true>(a, b, c) : wertvon<Schaltung::Parallel2, false>(a, b, c);
    case Schaltung::Reihe3: return C ? wertvon<Schaltung::Reihe3, true>(a, b, c) : wertvon<Schaltung::Reihe3, false>(a, b, c);
    case Schaltung::Parallel3:
        return C ? wertvon<Schaltung::Parallel3, true>(a, b, c) : wertvon<Schaltung::Parallel3, false>(a, b, c);
    case Schaltung::ReiheParallel:
        return C ? wertvon<Schaltung::ReiheParallel, true>(a, b, c) : wertvon<Schaltung::ReiheParallel, false>(a, b, c);
    case Schaltung::ParallelReihe:
        return C ? wertvon<Schaltung::ParallelReihe, true>(a, b, c) : wertvon<Schaltung::ParallelReihe, false>(a, b, c);
    }
    return a;
}

// ------------------------------------------------------------------ value sets

std::vector<double> Normwerte_Dekaden(int reihe, double ziel)
{
    if (Reihe(reihe).empty() || !(ziel > 0) || !std::isfinite(ziel))
        return {};
    const int e = dekadenexponent(ziel);
    const auto m = mantissen(reihe);
    std::vector<double> werte;
    // M / 1000 · 10^(e + q) for q = 0, 1, 2 covers 0,1·d ... < 100·d; then 100·d itself.
    for (int q = 0; q < 3; ++q)
        for (const long long mantisse : m)
            werte.push_back(dezimalwert(mantisse, e - 3 + q));
    werte.push_back(dezimalwert(1, e + 2));
    return werte;
}

std::vector<double> Normwerte_Bereich(int reihe, double min, double max)
{
    if (Reihe(reihe).empty() || !(min > 0) || !(max >= min) || !std::isfinite(max))
        return {};
    const auto m = mantissen(reihe);
    const int von = static_cast<int>(std::floor(std::log10(min))) - 1;
    const int bis = static_cast<int>(std::floor(std::log10(max))) + 1;
    std::vector<double> werte;
    for (int e = von; e <= bis; ++e)
        for (const long long mantisse : m) {
            const double w = dezimalwert(mantisse, e - 2); // M · 10^(e−2) lies in 10^e ... < 10^(e+1)
            if (w >= min * (1 - 1e-12) && w <= max * (1 + 1e-12))
                werte.push_back(w);
        }
    return werte;
}

std::vector<double> Normwerte_Menge(std::vector<double> werte)
{
    std::erase_if(werte, [](double w) { return !(w > 0) || !std::isfinite(w); });
    std::sort(werte.begin(), werte.end());
    werte.erase(std::unique(werte.begin(), werte.end(), nahe), werte.end());
    return werte;
}

std::optional<double> Kenncode_lesen(std::string_view text)
{
    const auto ziffern = [&text] {
        std::size_t n = 0;
        while (n < text.size() && text[n] >= '0' && text[n] <= '9')
            ++n;
        std::string_view z = text.substr(0, n);
        text.remove_prefix(n);
        return z;
    };
    const std::string_view vorn = ziffern();
    int exponent = 0;
    if (text.starts_with('R') || text.starts_with('r')) {
        text.remove_prefix(1);
    } else if (text.starts_with('K')) {
        exponent = 3;
        text.remove_prefix(1);
    } else {
        const VorsatzEintrag* gefunden = nullptr;
        for (const VorsatzEintrag& v : Vorsatz)
            if (!v.zeichen.empty() && v.zeichen != "E" && text.starts_with(v.zeichen))
                gefunden = &v;
        if (!gefunden)
            return std::nullopt;
        exponent = static_cast<int>(std::lround(std::log10(gefunden->faktor)));
        text.remove_prefix(gefunden->zeichen.size());
    }
    const std::string_view hinten = ziffern();
    if (vorn.empty() && hinten.empty())
        return std::nullopt;
    if (text.starts_with(' '))
        text.remove_prefix(1);
    if (!(text.empty() || text == Ohm || text == "\u03A9" || text == "Ohm" || text == "H" || text == "F"))
        return std::nullopt;
    // Read as the decimal text it stands for, so "4k7" is the same number as "4,7k".
    const std::string zahl = std::string(vorn.empty() ? "0" : vorn) + "." + std::string(hinten) + "e"
                             + std::to_string(exponent);
    double wert = 0;
    std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    return wert;
}

Vorratsliste Vorrat_lesen(std::string_view text, char dezimal)
{
    Vorratsliste v;
    std::vector<std::string> eintraege;
    bool neuerAbschnitt = true; // after ";" or a line break nothing joins the entry before
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char ch = text[pos];
        if (ch == ';' || ch == '\n' || ch == '\r') {
            neuerAbschnitt = true;
            ++pos;
            continue;
        }
        if (ch == ' ' || ch == '\t') {
            ++pos;
            continue;
        }
        std::size_t ende = pos;
        while (ende < text.size() && std::string_view(" \t;\n\r").find(text[ende]) == std::string_view::npos)
            ++ende;
        const std::string_view wort = text.substr(pos, ende - pos);
        if (!neuerAbschnitt && !eintraege.empty() && vorsatzOderEinheit(wort)) {
            eintraege.back() += ' ';
            eintraege.back() += wort;
        } else {
            eintraege.emplace_back(wort);
        }
        neuerAbschnitt = false;
        pos = ende;
    }
    for (const std::string& eintrag : eintraege) {
        std::string t = eintrag;
        std::replace_if(t.begin(), t.end(), [](char c) { return c == ',' || c == '.'; }, dezimal);
        // The parser skips what comes before a number; in a list that is a typing error.
        const char erstes = t.front();
        double w = 0;
        if (const auto kenncode = Kenncode_lesen(eintrag)) {
            w = *kenncode;
        } else if ((erstes >= '0' && erstes <= '9') || erstes == '+' || erstes == '-' || erstes == dezimal) {
            try {
                w = Zahleneingabe(t, dezimal);
            } catch (const std::exception&) {
                w = 0;
            }
        }
        if (w > 0 && std::isfinite(w))
            v.werte.push_back(w);
        else
            v.fehler.push_back(eintrag);
    }
    return v;
}

std::string Vorrat_Fehlermeldung(const Vorratsliste& v)
{
    if (v.fehler.empty())
        return {};
    std::string t = v.fehler.size() == 1 ? "Dieser Eintrag des Vorrats ist kein g\u00FCltiger Wert und bleibt unbeachtet:"
                                         : "Diese Eintr\u00E4ge des Vorrats sind keine g\u00FCltigen Werte und bleiben unbeachtet:";
    t += "\r\r";
    for (std::size_t i = 0; i < v.fehler.size(); ++i) {
        if (i > 0)
            t += ", ";
        t += "\u201E" + v.fehler[i] + "\u201C";
    }
    return t;
}

// ------------------------------------------------------------------ tasks

std::vector<Normloesung> Normwert_Wert(std::span<const double> menge, int art, int maxTeile, double ziel,
                                       const std::atomic<bool>* abbruch)
{
    if (menge.empty() || maxTeile < 1 || !(ziel > 0) || !std::isfinite(ziel) || Einheitzeichen(art).empty())
        return {};
    return art == ArtC ? wertsuche<true>(menge, maxTeile, ziel, abbruch) : wertsuche<false>(menge, maxTeile, ziel, abbruch);
}

// U / (1 + R1/R2) equals U·R2/(R1 + R2) and rounds monotonically in R2.
double Teiler_U2(double U, double R1, double R2) { return U / (1 + R1 / R2); }

std::vector<Normloesung> Normwert_Teiler(std::span<const double> menge, double U, double U2,
                                         const std::atomic<bool>* abbruch)
{
    if (!(U2 > 0) || !(U2 < U) || !std::isfinite(U))
        return {};
    return widerstandspaar(menge, menge, U2, [U](double R1, double R2) { return Teiler_U2(U, R1, R2); }, abbruch);
}

std::vector<Normloesung> Normwert_LM317(std::span<const double> r1, std::span<const double> r2, double U2,
                                        const std::atomic<bool>* abbruch)
{
    if (!(U2 > LM317_Referenzspannung) || !std::isfinite(U2))
        return {};
    return widerstandspaar(r1, r2, U2, LM317_Ausgangsspannung, abbruch);
}

double NE555_Tastgrad(double R1, double R2) { return (R1 + R2) / (R1 + 2 * R2); }

std::vector<Normloesung> Normwert_NE555(std::span<const double> widerstaende, std::span<const double> kondensatoren,
                                        double f, double d, const std::atomic<bool>* abbruch)
{
    if (!(f > 0) || !std::isfinite(f) || !(d > 0) || !std::isfinite(d) || kondensatoren.empty())
        return {};
    Bestenliste beste;
    const std::size_t N = widerstaende.size(), M = kondensatoren.size();
    for (std::size_t i = 0; i < N && !abgebrochen(abbruch); ++i)
        for (std::size_t j = 0; j < N; ++j) {
            const double R1 = widerstaende[i], R2 = widerstaende[j];
            const double tastgrad = NE555_Tastgrad(R1, R2);
            const double abwD = std::fabs(tastgrad - d) / d;
            if (stufe(abwD) > beste.grenze())
                continue;
            // The frequency falls as C grows: index k stands for the C at M − 1 − k.
            const auto frequenz = [&](std::size_t k) { return NE555_astabil(R1, R2, kondensatoren[M - 1 - k]).F; };
            umKreuzung(0, M, kreuzung(0, M, f, frequenz), [&](std::size_t k) {
                const double F = frequenz(k);
                Normloesung l;
                l.teilzahl = 3;
                l.teile = {R1, R2, kondensatoren[M - 1 - k]};
                l.wert = F;
                l.tastgrad = tastgrad;
                l.abweichung = (F - f) / f;
                l.abweichungD = (tastgrad - d) / d;
                l.rang = std::fabs(F - f) / f + abwD;
                if (stufe(l.rang) > beste.grenze())
                    return false;
                beste.einfuegen(l);
                return true;
            });
        }
    return beste.ergebnis(abbruch);
}

// ------------------------------------------------------------------ texts

std::string Normwert_Teiltext(double wert, char dezimal) { return Grenzwert(wert, dezimal); }

std::string Normwert_Abweichungstext(double abweichung, char dezimal)
{
    const std::string t = FestText(abweichung * 100, 2, dezimal);
    if (!t.empty() && t.front() == '-')
        return "\u2212" + t.substr(1) + " %";
    return "+" + t + " %";
}

Normzeile Normwert_Zeile(const Normloesung& l, Normaufgabe aufgabe, int art, char dezimal)
{
    Normzeile z;
    const auto teil = [&](int k) { return Normwert_Teiltext(l.teile[static_cast<std::size_t>(k)], dezimal); };
    switch (aufgabe) {
    case Normaufgabe::Wert:
        switch (l.schaltung) {
        case Schaltung::Einzeln: z.teile = teil(0); break;
        case Schaltung::Reihe2: z.teile = teil(0) + " + " + teil(1); break;
        case Schaltung::Parallel2: z.teile = teil(0) + " \u2225 " + teil(1); break;
        case Schaltung::Reihe3: z.teile = teil(0) + " + " + teil(1) + " + " + teil(2); break;
        case Schaltung::Parallel3: z.teile = teil(0) + " \u2225 " + teil(1) + " \u2225 " + teil(2); break;
        case Schaltung::ReiheParallel: z.teile = teil(0) + " + (" + teil(1) + " \u2225 " + teil(2) + ")"; break;
        case Schaltung::ParallelReihe: z.teile = teil(0) + " \u2225 (" + teil(1) + " + " + teil(2) + ")"; break;
        }
        z.ergebnis = Zahlenausgabe(l.wert, dezimal) + std::string(einheit(art));
        z.abweichung = Normwert_Abweichungstext(l.abweichung, dezimal);
        break;
    case Normaufgabe::Teiler:
    case Normaufgabe::LM317:
        z.teile = "R1 " + teil(0) + "  R2 " + teil(1);
        z.ergebnis = "U2 = " + Zahlenausgabe(l.wert, dezimal) + "V";
        z.abweichung = Normwert_Abweichungstext(l.abweichung, dezimal);
        break;
    case Normaufgabe::NE555:
        z.teile = "R1 " + teil(0) + "  R2 " + teil(1) + "  C " + teil(2);
        z.ergebnis = "f = " + Zahlenausgabe(l.wert, dezimal) + "Hz  d = " + FestText(l.tastgrad * 100, 2, dezimal) + " %";
        z.abweichung =
            Normwert_Abweichungstext(l.abweichung, dezimal) + "  " + Normwert_Abweichungstext(l.abweichungD, dezimal);
        break;
    }
    return z;
}

std::vector<std::string> Normwert_Liste(std::span<const Normloesung> loesungen, Normaufgabe aufgabe, int art,
                                        char dezimal)
{
    std::vector<Normzeile> zeilen;
    std::size_t breiteTeile = 0, breiteErgebnis = 0;
    for (const Normloesung& l : loesungen) {
        zeilen.push_back(Normwert_Zeile(l, aufgabe, art, dezimal));
        breiteTeile = std::max(breiteTeile, zeichenzahl(zeilen.back().teile));
        breiteErgebnis = std::max(breiteErgebnis, zeichenzahl(zeilen.back().ergebnis));
    }
    const std::string_view zwischen = aufgabe == Normaufgabe::Wert ? "  =  " : "  ";
    std::vector<std::string> liste;
    for (Normzeile& z : zeilen) {
        auffuellen(z.teile, breiteTeile);
        // Right-aligned results keep the decimal separators under one another.
        std::string ergebnis(breiteErgebnis - std::min(breiteErgebnis, zeichenzahl(z.ergebnis)), ' ');
        ergebnis += z.ergebnis;
        liste.push_back(z.teile + std::string(zwischen) + ergebnis + "  " + z.abweichung);
    }
    return liste;
}

} // namespace ohmex
