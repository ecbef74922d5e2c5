#include "core/drossel.h"

#include "core/eingabe.h"
#include "core/zahlen.h"

#include <algorithm>
#include <cmath>

namespace ohmex {

namespace {

constexpr double Skala = 1e9; // working string in nH
constexpr int Gold_Zeile = 10;

bool dezi(int art) { return art == L_Dezi; }
bool iec(int art) { return art != L_Dezi && art != L_Multi; }

constexpr std::array<double, 13> Multiplikatoren{
    1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1, 1, 1, 1, 1, 1e-7, 1e-8, 1,
};

// Multiplier rows by the whole-number digits of the nH value, from 3 digits (silver, × 0,01 µH) on.
constexpr std::array<int, 5> MultiIEC{11, 10, 0, 1, 2};
constexpr std::array<int, 7> MultiJahre{11, 10, 0, 1, 2, 3, 4};

constexpr std::array<Nennwert, 3> ToleranzIEC{{{5, 10}, {10, 11}, {20, ZeileOhne}}};
constexpr std::array<Nennwert, 6> ToleranzJahre{{{1, 1}, {2, 2}, {0.5, 5}, {5, 10}, {10, 11}, {20, ZeileOhne}}};

constexpr std::array<Grenzstufe, 4> Grenzstufen{{
    {0.99999, 1, 1, " H"},
    {0.00099999, 1000, 1, " mH"},
    {9.9999e-7, 1e6, 1, " \u00B5H"},
    {UnterAllen, 1e9, 1, " nH"},
}};

// Jahre Dezi: the value as shown, split into its three ring characters and the rest
// (prefix), so a click edits exactly the characters the rings are read from.
struct Dezitext {
    std::string zeichen, rest;
};
Dezitext dezitext(double wert, char dezimal)
{
    const std::string t = Zahlenausgabe(wert, dezimal);
    const auto blank = t.find(' ');
    const std::string mantisse = t.substr(0, blank);
    Dezitext d{mantisse.substr(0, 3), blank == std::string::npos ? std::string() : t.substr(blank)};
    return d;
}

std::optional<int> ringzeile(std::string_view s, std::size_t i, char kleinste, char dezimal, bool punkt)
{
    if (punkt && i < s.size() && s[i] == dezimal)
        return Gold_Zeile;
    return Ziffer_an(s, i, kleinste);
}

} // namespace

std::string L_Ring_Text(double wert, char dezimal)
{
    return Ring_Text(wert, Skala, dezimal);
}

char L_Ringzeichen(Farbe farbe, char dezimal)
{
    if (farbe == Gold)
        return dezimal;
    return static_cast<char>('0' + Farbziffer(farbe));
}

std::optional<double> L_berechnen(double wert, int art, int stelle, Farbe farbe, char dezimal)
{
    if (stelle < 0 || stelle > 2 || !std::isfinite(wert))
        return std::nullopt;
    const char zeichen = L_Ringzeichen(farbe, dezimal);
    if (!dezi(art))
        return Stelle_ersetzen(wert, Skala, stelle, zeichen, dezimal);

    Dezitext d = dezitext(wert, dezimal);
    if (d.zeichen.size() <= static_cast<std::size_t>(stelle))
        return std::nullopt;
    d.zeichen[static_cast<std::size_t>(stelle)] = zeichen;
    if (std::count(d.zeichen.begin(), d.zeichen.end(), dezimal) > 1)
        return std::nullopt;
    // A decimal point as the last ring stands for nothing after it.
    if (!d.zeichen.empty() && d.zeichen.back() == dezimal)
        d.zeichen.pop_back();
    try {
        return Zahleneingabe(d.zeichen + d.rest, dezimal);
    } catch (const Umwandlungsfehler&) {
        return std::nullopt;
    }
}

double L_Multi_Faktor(Farbe farbe)
{
    return Faktor_der_Farbe(farbe, FarbenDrossel, Multiplikatoren);
}

std::optional<double> L_Multi_berechnen(double wert, Farbe farbe, char dezimal)
{
    const auto ziffern = Fuehrende_Ziffern(wert, Skala, 2, dezimal);
    if (!ziffern)
        return std::nullopt;
    return *ziffern * L_Multi_Faktor(farbe);
}

L_Ringe L_Farbringe_setzen(double zahl, int art, char dezimal)
{
    L_Ringe ringe;
    if (!std::isfinite(zahl))
        return ringe;
    if (dezi(art)) {
        const std::string s = dezitext(zahl, dezimal).zeichen;
        ringe.ring1 = ringzeile(s, 0, '1', dezimal, false);
        ringe.ring2 = ringzeile(s, 1, '0', dezimal, true);
        ringe.ring3 = ringzeile(s, 2, '0', dezimal, true);
        return ringe;
    }
    const std::string s = L_Ring_Text(zahl, dezimal);
    ringe.ring1 = Ziffer_an(s, 0, '1');
    ringe.ring2 = Ziffer_an(s, 1);
    // The decade of the whole nH, not the length of the text: "4,75" (nH) has no multiplier.
    const double nH = zahl * Skala;
    if (iec(art))
        ringe.multi = Multi_Ring(nH, 3, MultiIEC);
    else
        ringe.multi = Multi_Ring(nH, 3, MultiJahre);
    return ringe;
}

Toleranzgrenzen L_Toleranzen_berechnen(double wert, double toleranz, char dezimal)
{
    return Grenzen_Text(wert, toleranz, Grenzstufen, dezimal);
}

Nennwerte L_Toleranzwerte(int art)
{
    return iec(art) ? Nennwerte{ToleranzIEC} : Nennwerte{ToleranzJahre};
}

std::string L_Toleranz_Text(double toleranz, char dezimal)
{
    return KurzText(toleranz, dezimal) + " %";
}

std::string L_Toleranz_Meldung(int art, std::string_view feldtext)
{
    if (iec(art))
        return "Die eingegebene Zahl " + std::string(feldtext) +
               "%   ist au\u00DFerhalb\r\r der m\u00F6glichen Toleranzwerte 5; 10 oder 20% ";
    return Meldung_Liste(feldtext, "% ", "Toleranzwerte", "                    0.5,  1,  2,  5,  10  und  20% ");
}

// --- radio columns ---

namespace {

constexpr std::array<std::string_view, 13> MultiIECPunkte{
    "x 1\u00B5", "x 10 \u00B5", "x 100 \u00B5", "", "", "", "", "", "", "", "x 0,1\u00B5", "x 0,01\u00B5", "",
};
constexpr std::array<std::string_view, 13> MultiJahrePunkte{
    "x 1\u00B5", "x 10\u00B5", "x 100\u00B5", "x 1m", "x 10m", "x 100m", "x 1H",
    "x 10H",      "x 100H",     "x 1 k",       "x 0,1\u00B5", "x 0,01\u00B5", "",
};
constexpr std::array<std::string_view, 13> ToleranzIECPunkte{
    "", "", "", "", "", "", "", "", "", "", "5%", "10%", "20%",
};
constexpr std::array<std::string_view, 13> ToleranzJahrePunkte{
    "", "1%", "2%", "", "", "0,5%", "", "", "", "", "5%", "10%", "20%",
};
constexpr std::array<std::string_view, 13> KennungPunkte{};
constexpr std::array<std::string_view, 3> ArtPunkte{"IEC", "Jahre Dezi", "Jahre Multi"};

// The first digit is never black, and never the decimal point.
constexpr std::array<int, 4> ErsteZifferGesperrt{0, 10, 11, 12};
constexpr std::array<int, 3> ZifferGesperrt{10, 11, 12};
constexpr std::array<int, 2> DeziGesperrt{11, 12}; // gold (row 10) is the decimal point
constexpr std::array<int, 8> MultiIECGesperrt{3, 4, 5, 6, 7, 8, 9, 12};
constexpr std::array<int, 6> MultiJahreGesperrt{5, 6, 7, 8, 9, 12};
constexpr std::array<int, 10> ToleranzIECGesperrt{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr std::array<int, 7> ToleranzJahreGesperrt{0, 3, 4, 6, 7, 8, 9};
constexpr std::array<int, 12> KennungGesperrt{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};

const std::array<L_Artbild, 3> Artbilder{{
    {" 1. ", " 2. ", {"1.", "2.", "M", "T", ""}, ZifferGesperrt},
    {" 2. ", " 3. ", {"1.", "2.", "3", "4", "T"}, DeziGesperrt},
    {" 2. ", " 3. ", {"1.", "2.", "3", "M", "T"}, ZifferGesperrt},
}};

} // namespace

const Spaltenbeschreibung RG_L_1_Spalte{"RG_L_1", " 2. ", ZiffernPunkte, ErsteZifferGesperrt};
const Spaltenbeschreibung RG_L_2_Spalte{"RG_L_2", " 3. ", ZiffernPunkte, ZifferGesperrt};
const Spaltenbeschreibung RG_L_3_Spalte{"RG_L_3", " 4. ", ZiffernPunkte, DeziGesperrt};
const Spaltenbeschreibung RG_L_M_IEC_Spalte{"RG_L_M_IEC", " Multi ", MultiIECPunkte, MultiIECGesperrt};
const Spaltenbeschreibung RG_L_M_Jahre_Spalte{"RG_L_M_Jahre", " Multi ", MultiJahrePunkte, MultiJahreGesperrt};
const Spaltenbeschreibung RG_L_T_IEC_Spalte{"RG_L_T_IEC", " Toleranz ", ToleranzIECPunkte, ToleranzIECGesperrt};
const Spaltenbeschreibung RG_L_T_Jahre_Spalte{"RG_L_T_Jahre", " Toleranz ", ToleranzJahrePunkte,
                                              ToleranzJahreGesperrt};
const Spaltenbeschreibung RG_L_Kennung_Spalte{"RG_L_Kennung", " 1 .", KennungPunkte, KennungGesperrt};
const Spaltenbeschreibung RG_Drossel_Spalte{"RG_Drossel", " Auswahl ", ArtPunkte, {}};

const L_Artbild& L_Art(int art)
{
    return Artbilder[static_cast<std::size_t>(dezi(art) ? L_Dezi : iec(art) ? L_IEC : L_Multi)];
}

} // namespace ohmex
