#include "core/farbcode.h"

#include "core/ereihen.h"
#include "core/zahlen.h"

#include <cmath>

namespace ohmex {

int Farbziffer(Farbe farbe)
{
    for (int i = 0; i <= 9; ++i)
        if (FarbenWiderstand[i].ring == farbe)
            return i;
    return 0;
}

std::optional<int> Zeile_der_Farbe(Farbe farbe, const Farbtabelle& tabelle)
{
    for (int i = 0; i < static_cast<int>(tabelle.size()); ++i)
        if (tabelle[i].ring == farbe)
            return i;
    return std::nullopt;
}

namespace {

// Scaled by tens into 0.1 ... 100; a value that is not positive and finite would never get there.
std::optional<double> normiert(double v)
{
    if (!std::isfinite(v) || v <= 0)
        return std::nullopt;
    if (v > 100) {
        while (v > 100)
            v /= 10;
    } else {
        while (v < 0.1)
            v *= 10;
    }
    return v;
}

} // namespace

std::array<bool, 7> E_Reihen_enthalten(double wert)
{
    std::array<bool, 7> enthalten{};
    const auto v = normiert(wert);
    if (!v)
        return enthalten;
    for (int r = 0; r < Reihenzahl; ++r)
        for (double eintrag : Reihe(r))
            if (std::fabs(eintrag - *v) <= 0.0001)
                enthalten[r] = true;
    return enthalten;
}

std::vector<std::string> E_Reihe_Liste(double wert, const std::array<std::string_view, 7>& zeilen)
{
    std::vector<std::string> liste;
    const auto enthalten = E_Reihen_enthalten(wert);
    for (int r = 0; r < Reihenzahl; ++r)
        if (enthalten[r])
            liste.emplace_back(zeilen[r]);
    if (liste.empty())
        liste.emplace_back(KeinerEReiheText);
    return liste;
}

std::vector<std::string> E_Reihe_Liste(std::string_view feldtext, char dezimal,
                                       const std::array<std::string_view, 7>& zeilen)
{
    try {
        return E_Reihe_Liste(Zahleneingabe(feldtext, dezimal), zeilen);
    } catch (const Umwandlungsfehler&) {
        return {std::string(KeinerEReiheText)};
    }
}

// --- ring arithmetic ---

std::string Ring_Text(double wert, double skala, char dezimal)
{
    return KurzText(wert * skala, dezimal);
}

bool Exponentform(std::string_view s)
{
    return s.find_first_of("Ee") != std::string_view::npos;
}

std::optional<double> Stelle_ersetzen(double wert, double skala, int stelle, char zeichen, char dezimal)
{
    if (!std::isfinite(wert) || stelle < 0)
        return std::nullopt;
    std::string s = Ring_Text(wert, skala, dezimal);
    // Editing exponent form would read "1E" as 1 × exa; a short string has no such place.
    if (Exponentform(s) || s.size() <= static_cast<std::size_t>(stelle))
        return std::nullopt;
    s[static_cast<std::size_t>(stelle)] = zeichen;
    try {
        return Zahleneingabe(s, dezimal) / skala;
    } catch (const Umwandlungsfehler&) {
        return std::nullopt;
    }
}

std::optional<double> Fuehrende_Ziffern(double wert, double skala, std::size_t n, char dezimal)
{
    if (!std::isfinite(wert))
        return std::nullopt;
    const std::string s = Ring_Text(wert, skala, dezimal);
    if (Exponentform(s))
        return std::nullopt;
    try {
        return Zahleneingabe(s.substr(0, n), dezimal);
    } catch (const Umwandlungsfehler&) {
        return std::nullopt;
    }
}

std::optional<int> Ziffer_an(std::string_view s, std::size_t i, char kleinste)
{
    if (i < s.size() && s[i] >= kleinste && s[i] <= '9')
        return s[i] - '0';
    return std::nullopt;
}

int Ganzstellen(double x)
{
    if (!std::isfinite(x) || x < 1)
        return 0;
    int n = 0;
    for (double ganz = std::floor(x); ganz >= 1 && n < 400; ganz = std::floor(ganz / 10))
        ++n;
    return n;
}

std::optional<int> Multi_Ring(double x, int erste, std::span<const int> zeilen)
{
    const int i = Ganzstellen(x) - erste;
    if (i < 0 || i >= static_cast<int>(zeilen.size()))
        return std::nullopt;
    return zeilen[static_cast<std::size_t>(i)];
}

std::string Grenze_Text(double x, std::span<const Grenzstufe> stufen, char dezimal)
{
    for (const auto& s : stufen)
        if (x > s.ueber || &s == &stufen.back())
            return FestText(x * s.mal / s.durch, 2, dezimal) + std::string(s.einheit);
    return FestText(x, 2, dezimal);
}

Toleranzgrenzen Grenzen_Text(double wert, double toleranz, std::span<const Grenzstufe> stufen, char dezimal)
{
    const double d = wert * toleranz / 100;
    return {Grenze_Text(wert + d, stufen, dezimal), Grenze_Text(wert - d, stufen, dezimal)};
}

std::optional<int> Ring_zum_Wert(const Nennwerte& tabelle, double wert)
{
    const double v = wert * tabelle.faktor;
    for (const auto& w : tabelle.werte)
        if (v == w.vergleich)
            return w.zeile;
    return std::nullopt;
}

std::optional<double> Wert_zum_Punkt(const Nennwerte& tabelle, int punkt)
{
    for (const auto& w : tabelle.werte)
        if (w.zeile == punkt)
            return w.vergleich / tabelle.faktor;
    return std::nullopt;
}

double Faktor_der_Farbe(Farbe farbe, const Farbtabelle& tabelle, const std::array<double, 13>& faktoren)
{
    const auto zeile = Zeile_der_Farbe(farbe, tabelle);
    return zeile ? faktoren[static_cast<std::size_t>(*zeile)] : 1.0;
}

std::string Wert_mit_Einheit(double wert, std::string_view einheit, char dezimal)
{
    return Zahlenausgabe(wert, dezimal) + std::string(einheit);
}

const std::array<std::string_view, 13> ZiffernPunkte{
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "", "", "",
};

} // namespace ohmex
