#include "core/led.h"

#include "core/zahlen.h"

#include <algorithm>
#include <cmath>

namespace ohmex {

namespace {

// Relative slack of the fit test: far below any typed digit, far above double rounding.
constexpr double Rundungsspiel = 1e-9;

// R below 0.01 Ω by more than 1e-4 counts as no resistor at all.
constexpr double KleinsterWiderstand = 0.0099;

} // namespace

bool LED_zuViele(int n, double Uf, double U)
{
    const double bedarf = n * Uf;
    return bedarf - U > Rundungsspiel * std::max({std::fabs(U), std::fabs(bedarf), 1.0});
}

int LED_Anzahl_verringern(int n, double Uf, double U)
{
    while (n > 0 && LED_zuViele(n, Uf, U))
        --n;
    return n;
}

bool LED_Spannung_zu_gering(double U, double Uf)
{
    return Uf - U > 0.001;
}

int LED_Anzahl_aus_Auswahl(int index, int freieAnzahl)
{
    if (index >= 0 && index < LED_FesteAnzahlen)
        return index + 1;
    if (index == LED_FesteAnzahlen)
        return freieAnzahl;
    return 1;
}

std::optional<int> LED_Auswahl_fuer_Anzahl(int n)
{
    if (n <= 0)
        return std::nullopt;
    return std::min(n, LED_FesteAnzahlen + 1) - 1;
}

std::optional<int> LED_Zahl_lesen(std::string_view text)
{
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

LED_Ergebnis LED_Vorwiderstand_berechnen(double U, double I, double Uf, int n)
{
    LED_Ergebnis e;
    const double rest = U - n * Uf;
    if (!(I > 0)) {
        e.art = LED_Ergebnis::KeinStrom;
        return e;
    }
    double R = rest / I;
    if (!std::isfinite(R) || !std::isfinite(rest * I)) {
        e.art = LED_Ergebnis::KeinStrom;
        return e;
    }
    // Tiny negative values are rounding of U = n · Uf; a clearly negative one is no resistor.
    if (R <= -KleinsterWiderstand) {
        e.art = LED_Ergebnis::ZuWenigSpannung;
        return e;
    }
    if (R < KleinsterWiderstand)
        R = 0;
    e.R = R;
    e.P = R > 0 ? rest * I : 0;
    return e;
}

std::string Meldung_LED_U(double U, double Uf, char dezimal)
{
    return "Die eingestellte Spannung " + KurzText(U, dezimal) + "V ist f\u00FCr die Anzahl der LEDs mit Uf = "
           + KurzText(Uf, dezimal)
           + "V zu gering.\r\rEntweder die Zahl der LEDs verringern oder die Spannung Uf reduzieren!";
}

std::string Meldung_LED_Uf(double Uf, double U, char dezimal)
{
    return "Die eingegebene Flu\u00DFspannung " + KurzText(Uf, dezimal)
           + "V ist f\u00FCr die Anzahl der LEDs und die vorgegebene Spannung " + KurzText(U, dezimal)
           + "V zu hoch.\r\rEntweder die Zahl der LEDs verringern oder die Flu\u00DFspannung Uf reduzieren!";
}

} // namespace ohmex
