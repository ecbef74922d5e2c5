#include "core/kondensator.h"

#include "core/eingabe.h"
#include "core/zahlen.h"

#include <cmath>

namespace ohmex {

namespace {

bool tantal(int art) { return art == C_Tantal; }
double skala(int art) { return tantal(art) ? 1e9 : 1e14; }

constexpr std::array<double, 13> Multiplikatoren{
    1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1, 1e-15, 1e-14, 1e-13, 1, 1, 1,
};

// Multiplier rows by the whole-number digits of value × 1e13 (ceramic) or × 1e7 (tantalum),
// from 1 digit (grey) on.
constexpr std::array<int, 8> MultiKerko{8, 9, 0, 1, 2, 3, 4, 5};
constexpr std::array<int, 5> MultiTantal{8, 9, 0, 1, 2};

// Up to 10 pF: tolerance × 100 (pF; 2000 stands for 20 %).
constexpr std::array<Nennwert, 5> ToleranzU10{{{10, 1}, {25, 2}, {50, 5}, {100, 9}, {2000, ZeileOhne}}};
constexpr std::array<Nennwert, 5> ToleranzO10{{{20, 0}, {1, 1}, {2, 2}, {5, 5}, {10, 9}}};

constexpr std::array<Nennwert, 12> SpannungKerko{{
    {100, 1}, {200, 2}, {300, 3}, {400, 4}, {500, 5}, {600, 6}, {700, 7},
    {800, 8}, {900, 9}, {1000, 11}, {2000, 10}, {500, ZeileOhne},
}};
// Tantalum voltages × 10; 35 V has two rows and comes back red.
constexpr std::array<Nennwert, 9> SpannungTantal{{
    {100, 0}, {15, 1}, {350, 2}, {63, 4}, {160, 5}, {200, 6}, {250, 8}, {30, 9}, {350, 3},
}};

constexpr std::array<Grenzstufe, 6> Grenzstufen{{
    {0.99999, 1, 1, " F"},
    {0.00099999, 1e3, 1, " mF"},
    {9.9999e-7, 1e6, 1, " \u00B5F"},
    {9.9999e-10, 1e9, 1, " nF"},
    {9.9999e-13, 1e12, 1, " pF"},
    {UnterAllen, 1e15, 1, " fF"},
}};

} // namespace

bool C_bis_10p(double wert)
{
    return wert <= 1e-11;
}

std::string C_Ring_Text(double wert, int art, char dezimal)
{
    return Ring_Text(wert, skala(art), dezimal);
}

std::optional<double> C_berechnen(double wert, int art, int stelle, Farbe farbe, char dezimal)
{
    if (stelle > 1)
        return std::nullopt;
    return Stelle_ersetzen(wert, skala(art), stelle, static_cast<char>('0' + Farbziffer(farbe)), dezimal);
}

double C_Multi_Faktor(Farbe farbe)
{
    return Faktor_der_Farbe(farbe, FarbenKondensator, Multiplikatoren);
}

std::optional<double> C_Multi_berechnen(double wert, int art, Farbe farbe, char dezimal)
{
    const auto ziffern = Fuehrende_Ziffern(wert, skala(art), 2, dezimal);
    if (!ziffern)
        return std::nullopt;
    return *ziffern * C_Multi_Faktor(farbe) * (tantal(art) ? 1e6 : 1);
}

C_Ringe C_Farbringe_setzen(double zahl, int art, char dezimal)
{
    C_Ringe ringe;
    if (!std::isfinite(zahl))
        return ringe;
    // Ceramic digits come from the 0,01-pF string of the click path: from 0,1 pF on it has two
    // whole digits, where the 0,1-pF string would put its separator in the second place.
    const std::string s = Ring_Text(zahl, tantal(art) ? 1e13 : 1e14, dezimal);
    ringe.ring1 = Ziffer_an(s, 0, '1');
    ringe.ring2 = Ziffer_an(s, 1);
    if (tantal(art))
        ringe.multi = Multi_Ring(zahl * 1e7, 1, MultiTantal);
    else
        ringe.multi = Multi_Ring(zahl * 1e13, 1, MultiKerko);
    return ringe;
}

Toleranzgrenzen C_Toleranzen_berechnen(double wert, double toleranzU10, double toleranzO10, char dezimal)
{
    double d;
    if (!C_bis_10p(wert))
        d = wert * toleranzO10 / 100;
    else if (toleranzU10 == 20)
        d = wert * 20 / 100;
    else
        d = toleranzU10 * 1e-12;
    return {Grenze_Text(wert + d, Grenzstufen, dezimal), Grenze_Text(wert - d, Grenzstufen, dezimal)};
}

Nennwerte C_Toleranzwerte(bool bis10p)
{
    return bis10p ? Nennwerte{ToleranzU10, 100} : Nennwerte{ToleranzO10};
}

std::string C_Toleranz_Text(bool bis10p, double toleranz, char dezimal)
{
    const bool prozent = !bis10p || toleranz >= 20;
    return KurzText(toleranz, dezimal) + (prozent ? " %" : " pF");
}

double C_Toleranz_Zahl(std::string_view feldtext, bool bis10p, char dezimal)
{
    std::string_view t = feldtext;
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    if (bis10p && t.ends_with("pF"))
        t.remove_suffix(2);
    return Zahleneingabe(t, dezimal);
}

Nennwerte C_Spannungswerte(int art)
{
    return tantal(art) ? Nennwerte{SpannungTantal, 10} : Nennwerte{SpannungKerko};
}

std::string C_Toleranz_Meldung(bool bis10p, std::string_view feldtext)
{
    return Meldung_Liste(feldtext, "%", "Toleranzwerte",
                         bis10p ? "               0.1, 0.25, 0.5, 1 pF oder 20 %." : "               1, 2, 5, 10 und 20 %.");
}

std::string C_Spannung_Meldung(int art, std::string_view feldtext)
{
    return Meldung_Liste(feldtext, " V", "Spannungswerte",
                         tantal(art) ? " 1.5, 3, 6.3, 10, 16, 20, 25, 35 V"
                                     : " 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 2000 V");
}

// --- radio columns ---

namespace {

constexpr std::array<std::string_view, 13> MultiKerPunkte{
    "x 1p", "x 10p", "x 100p", "x 1n", "x 10n", "x 100n", "", "", "x 0,01p", "x 0,1p", "", "", "",
};
constexpr std::array<std::string_view, 13> MultiTanPunkte{
    " x 1\u00B5", "x 10\u00B5", "x 100\u00B5", "", "", "", "", "x 0,001\u00B5", "x 0,01\u00B5", "x 0,1\u00B5", "", "", "",
};
constexpr std::array<std::string_view, 13> ToleranzU10Punkte{
    "", "0,1p", "0,25p", "", "", "0,5p", "", "", "", "1p", "", "", "20 %",
};
constexpr std::array<std::string_view, 13> ToleranzO10Punkte{
    "20%", "1%", "2%", "", "", "5%", "", "", "", "10%", "", "", "",
};
constexpr std::array<std::string_view, 13> SpannungKerPunkte{
    "", "100 V", "200 V", "300 V", "400 V", "500 V", "600 V", "700 V", "800 V", "900 V", "2000 V", "1000 V", "500 V",
};
constexpr std::array<std::string_view, 13> SpannungTanPunkte{
    "10 V", "1,5V", "35 V", "35 V", "6,3 V", "16 V", "20 V", "", "25 V", "3 V", "", "", "",
};
constexpr std::array<std::string_view, 2> ArtPunkte{"Kerko ", "Tan - Elko"};

constexpr std::array<int, 4> ErsteZifferGesperrt{0, 10, 11, 12};
constexpr std::array<int, 3> ZifferGesperrt{10, 11, 12};
constexpr std::array<int, 5> MultiKerGesperrt{6, 7, 10, 11, 12};
constexpr std::array<int, 7> MultiTanGesperrt{3, 4, 5, 6, 10, 11, 12};
constexpr std::array<int, 8> ToleranzU10Gesperrt{0, 3, 4, 6, 7, 8, 10, 11};
constexpr std::array<int, 8> ToleranzO10Gesperrt{3, 4, 6, 7, 8, 10, 11, 12};
constexpr std::array<int, 1> SpannungKerGesperrt{0};
constexpr std::array<int, 4> SpannungTanGesperrt{7, 10, 11, 12};

} // namespace

const Spaltenbeschreibung RG_C_1_Spalte{"RG_C_1", " 1. ", ZiffernPunkte, ErsteZifferGesperrt};
const Spaltenbeschreibung RG_C_2_Spalte{"RG_C_2", " 2. ", ZiffernPunkte, ZifferGesperrt};
const Spaltenbeschreibung RG_C_M_Ker_Spalte{"RG_C_M_Ker", " Multi ", MultiKerPunkte, MultiKerGesperrt};
const Spaltenbeschreibung RG_C_M_Tan_Spalte{"RG_C_M_Tan", " Multi ", MultiTanPunkte, MultiTanGesperrt};
const Spaltenbeschreibung RG_C_T_U10_Spalte{"RG_C_T_U10", " Toleranz ", ToleranzU10Punkte, ToleranzU10Gesperrt};
const Spaltenbeschreibung RG_C_T_O10_Spalte{"RG_C_T_O10", " Toleranz ", ToleranzO10Punkte, ToleranzO10Gesperrt};
const Spaltenbeschreibung RG_C_U_Ker_Spalte{"RG_C_U_Ker", " Spannung ", SpannungKerPunkte, SpannungKerGesperrt};
const Spaltenbeschreibung RG_C_U_Tan_Spalte{"RG_C_U_Tan", " Spannung ", SpannungTanPunkte, SpannungTanGesperrt};
const Spaltenbeschreibung RG_Kondensatore_Spalte{"RG_Kondensatore", " Auswahl ", ArtPunkte, {}};

} // namespace ohmex
