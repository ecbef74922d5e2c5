#include "core/widerstand.h"

#include "core/eingabe.h"
#include "core/zahlen.h"

#include <cmath>

namespace ohmex {

namespace {

// Five and six rings carry three digits.
bool dreiZiffern(int ringzahl) { return ringzahl == 5 || ringzahl == 6; }

constexpr double Skala = 1000; // working string in mΩ

// The eleven rated voltages (V) and their rings; item 12 ("ohne") is 500 V too, but
// 500 V always comes back as yellow.
constexpr std::array<Nennwert, 12> Nennspannungen{{
    {100, 0}, {200, 1}, {300, 2}, {400, 3}, {500, 4}, {600, 5},
    {700, 6}, {800, 7}, {900, 8}, {1000, 11}, {2000, 10}, {500, ZeileOhne},
}};
constexpr Nennwerte Spannungsringe{Nennspannungen};

// Tolerance × 100 and ring row, in the order the ring is looked up; brown to violet,
// gold and silver after IEC 60062. Without a tolerance ring a four-ring code means ±20 %.
// Grey ±0,05 % (three digits only) is not taken from IEC 60062: it is the value common
// resistor charts print for grey.
constexpr std::array<Nennwert, 8> ToleranzwerteVier{{
    {1000, 10}, {500, 11}, {100, 1}, {200, 2}, {50, 5}, {25, 6}, {10, 7}, {R_Toleranz_ohne_Ring * 100, ZeileOhne},
}};
constexpr std::array<Nennwert, 8> ToleranzwerteDrei{{
    {1000, 10}, {500, 11}, {100, 1}, {200, 2}, {50, 5}, {25, 6}, {10, 7}, {5, 8},
}};
constexpr Nennwerte ToleranzringeVier{ToleranzwerteVier, 100};
constexpr Nennwerte ToleranzringeDrei{ToleranzwerteDrei, 100};

const Nennwerte& toleranzringe(int ringzahl) { return dreiZiffern(ringzahl) ? ToleranzringeDrei : ToleranzringeVier; }

// Temperature coefficient (ppm/K) of the sixth ring by colour row, after IEC 60062:2016.
constexpr std::array<Nennwert, 9> TK_Werte{{
    {250, 0}, {100, 1}, {50, 2}, {15, 3}, {25, 4}, {20, 5}, {10, 6}, {5, 7}, {1, 8},
}};
constexpr Nennwerte TK_Ringe{TK_Werte};
constexpr std::string_view TK_Einheit = "ppm/K";

constexpr std::array<double, 13> Multiplikatoren{
    1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 0.01, 0.1, 1,
};

// Multiplier rows by the whole-number digits of value × 1e7 (4 rings) or × 1e6 (5 rings): 7 silver ... 18 white.
constexpr std::array<int, 12> MultiZeilen{10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

constexpr std::array<Grenzstufe, 5> Grenzstufen{{
    {999999999.99, 1, 1e9, " G\u2126"},
    {999999.99, 1, 1e6, " M\u2126"},
    {999.99, 1, 1000, " k\u2126"},
    {0.9, 1, 1, "  \u2126"},
    {UnterAllen, 1000, 1, " m\u2126"},
}};

} // namespace

std::string R_Ring_Text(double wert, char dezimal)
{
    return Ring_Text(wert, Skala, dezimal);
}

std::optional<double> R_berechnen(double wert, int stelle, Farbe farbe, char dezimal)
{
    if (stelle > 2)
        return std::nullopt;
    return Stelle_ersetzen(wert, Skala, stelle, static_cast<char>('0' + Farbziffer(farbe)), dezimal);
}

double R_Multi_Faktor(Farbe farbe)
{
    return Faktor_der_Farbe(farbe, FarbenWiderstand, Multiplikatoren);
}

std::optional<double> R_Multi_berechnen(double wert, int ringzahl, Farbe farbe, char dezimal)
{
    const auto ziffern = Fuehrende_Ziffern(wert, Skala, dreiZiffern(ringzahl) ? 3 : 2, dezimal);
    if (!ziffern)
        return std::nullopt;
    return *ziffern * R_Multi_Faktor(farbe);
}

R_Ringe R_Farbringe_setzen(double zahl, int ringzahl, char dezimal)
{
    R_Ringe ringe;
    if (!std::isfinite(zahl))
        return ringe;
    const bool drei = dreiZiffern(ringzahl);

    // Read place by place as it stands, also in exponent form: such values cannot be shown,
    // and any place that holds no digit leaves its ring alone.
    const std::string s = R_Ring_Text(zahl, dezimal);
    ringe.ring1 = Ziffer_an(s, 0, '1');
    ringe.ring2 = Ziffer_an(s, 1);
    if (drei)
        ringe.ring3 = Ziffer_an(s, 2);
    ringe.multi = Multi_Ring(zahl * (drei ? 1e6 : 1e7), 7, MultiZeilen);
    return ringe;
}

std::string R_Grenze_Text(double x, char dezimal)
{
    return Grenze_Text(x, Grenzstufen, dezimal);
}

R_Grenzen R_Toleranzen_berechnen(double wert, double toleranz, char dezimal)
{
    auto g = Grenzen_Text(wert, toleranz, Grenzstufen, dezimal);
    return {std::move(g.max), std::move(g.min)};
}

std::optional<double> R_Toleranz_aus_Punkt(int punkt, int ringzahl)
{
    return Wert_zum_Punkt(toleranzringe(ringzahl), punkt);
}

std::optional<int> R_Toleranz_Farbring_setzen(double toleranz, int ringzahl)
{
    return Ring_zum_Wert(toleranzringe(ringzahl), toleranz);
}

std::optional<double> R_Spannung_aus_Punkt(int punkt)
{
    return Wert_zum_Punkt(Spannungsringe, punkt);
}

std::optional<int> R_U_Berechnung(double spannung)
{
    return Ring_zum_Wert(Spannungsringe, spannung);
}

std::vector<std::string> R_E_Reihe(double wert)
{
    return E_Reihe_Liste(wert, R_E_Reihe_Zeilen);
}

std::vector<std::string> R_E_Reihe(std::string_view feldtext, char dezimal)
{
    return E_Reihe_Liste(feldtext, dezimal, R_E_Reihe_Zeilen);
}

std::string R_Wert_Text(double wert, char dezimal)
{
    return Wert_mit_Einheit(wert, Ohm, dezimal);
}

std::string R_Toleranz_Text(double toleranz, char dezimal)
{
    return KurzText(toleranz, dezimal) + "%";
}

std::string R_Toleranz_Eingabetext(double toleranz, char dezimal)
{
    return Wert_mit_Einheit(toleranz, "%", dezimal);
}

std::string R_Spannung_Text(double spannung, char dezimal)
{
    return Wert_mit_Einheit(spannung, "V", dezimal);
}

bool R_Wert_zulaessig(double wert)
{
    return wert >= R_Wert_min && wert <= R_Wert_max;
}

std::string R_Wert_Meldung(std::string_view feldtext, char dezimal)
{
    return Meldung_Bereich(feldtext, Grenzwert(R_Wert_min, dezimal), Grenzwert(R_Wert_max, dezimal), Ohm);
}

bool R_Toleranz_zulaessig(double toleranz, int ringzahl)
{
    return R_Toleranz_Farbring_setzen(toleranz, ringzahl).has_value();
}

std::string R_Toleranz_Meldung(std::string_view feldtext, int ringzahl)
{
    return Meldung_Liste(feldtext, "%", "Toleranzwerte",
                         dreiZiffern(ringzahl) ? "               0.05, 0.1, 0.25, 0.5, 1, 2, 5 und 10 %."
                                               : "               0.1, 0.25, 0.5, 1, 2, 5, 10 und 20 %.");
}

std::optional<double> R_Spannung_zulaessig(double spannung)
{
    if (!std::isfinite(spannung))
        return std::nullopt;
    const double ganz = std::trunc(spannung);
    if (!R_U_Berechnung(ganz))
        return std::nullopt;
    return ganz;
}

std::string R_Spannung_Meldung(std::string_view feldtext)
{
    return Meldung_Liste(feldtext, "V", "Spannungswerte", " 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 2000 V");
}

std::optional<double> R_TK_aus_Punkt(int punkt)
{
    return Wert_zum_Punkt(TK_Ringe, punkt);
}

std::optional<int> R_TK_Berechnung(double tk)
{
    return Ring_zum_Wert(TK_Ringe, tk);
}

bool R_TK_zulaessig(double tk)
{
    return R_TK_Berechnung(tk).has_value();
}

std::string R_TK_Meldung(std::string_view feldtext)
{
    return Meldung_Liste(feldtext, TK_Einheit, "Temperaturkoeffizienten", " 1, 5, 10, 15, 20, 25, 50, 100, 250 ppm/K");
}

std::string R_TK_Text(double tk, char dezimal)
{
    return KurzText(tk, dezimal) + " " + std::string(TK_Einheit);
}

std::optional<double> R_TK_umwandeln(std::string_view text, char dezimal)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (const auto einheit = text.find("ppm"); einheit != std::string_view::npos) {
        const std::string_view rest = text.substr(einheit + 3);
        if (!rest.empty() && rest != "/K")
            return std::nullopt;
        text = text.substr(0, einheit);
    }
    try {
        return Zahleneingabe(text, dezimal);
    } catch (const Umwandlungsfehler&) {
        return std::nullopt;
    }
}

// --- radio columns ---

namespace {

constexpr std::array<std::string_view, 13> MultiPunkte{
    "x 1", "x 10", "x 100", "x 1k", "x 10k", "x 100k", "x 1 M",
    "x 10M", "x 100M", "x 1G", "x 0,01", "x 0,1", "",
};
constexpr std::array<std::string_view, 13> ToleranzPunkte{
    "", "1 %", "2 %", "", "", "0,5%", "0,25%", "0,1%", "0,05%", "", "10 %", "5 %", "20 %",
};
constexpr std::array<std::string_view, 13> SpannungPunkte{
    "100 V", "200V", "300 V", "400 V", "500 V", "600 V", "700 V",
    "800 V", "900 V", "", "2000V", "1000V", "500V",
};
constexpr std::array<std::string_view, 13> TK_Punkte{
    "250 ppm/K", "100 ppm/K", "50 ppm/K", "15 ppm/K", "25 ppm/K", "20 ppm/K", "10 ppm/K",
    "5 ppm/K", "1 ppm/K", "", "", "", "",
};
constexpr std::array<std::string_view, 3> RingzahlPunkte{"4 Ringe", "5 Ringe", "6 Ringe"};
constexpr std::array<int, 3> Ringzahlen{4, 5, 6};

// The first digit is never black; the rows past white carry no digit.
constexpr std::array<int, 4> ErsteZifferGesperrt{0, 10, 11, 12};
constexpr std::array<int, 3> ZifferGesperrt{10, 11, 12};
constexpr std::array<int, 1> MultiGesperrt{12};
constexpr std::array<int, 5> ToleranzGesperrtVier{0, 3, 4, 8, 9};
constexpr std::array<int, 5> ToleranzGesperrtDrei{0, 3, 4, 9, 12};
constexpr std::array<int, 1> SpannungGesperrt{9};
constexpr std::array<int, 4> TK_Gesperrt{9, 10, 11, 12};

} // namespace

const R_Spalte RG_R_1_Spalte{"RG_R_1", " 1. ", ZiffernPunkte, ErsteZifferGesperrt};
const R_Spalte RG_R_2_Spalte{"RG_R_2", " 2. ", ZiffernPunkte, ZifferGesperrt};
const R_Spalte RG_R_3_Spalte{"RG_R_3", " 3. ", ZiffernPunkte, ZifferGesperrt};
const R_Spalte RG_R_M_Spalte{"RG_R_M", " Multi ", MultiPunkte, MultiGesperrt};
const R_Spalte RG_R_T_Spalte{"RG_R_T", " Toleranz ", ToleranzPunkte, ToleranzGesperrtVier};
const R_Spalte RG_R_U_Spalte{"RG_R_U", " Spannung ", SpannungPunkte, SpannungGesperrt};
const R_Spalte RG_R_TK_Spalte{"RG_R_TK", " TK ", TK_Punkte, TK_Gesperrt};
const R_Spalte RG_Widerstand_Spalte{"RG_Widerstand", " Ringzahl ", RingzahlPunkte, {}};

std::span<const int> R_Toleranz_gesperrt(int ringzahl)
{
    if (dreiZiffern(ringzahl))
        return ToleranzGesperrtDrei;
    return ToleranzGesperrtVier;
}

int R_Ringzahl(int punkt)
{
    return punkt >= 0 && punkt < static_cast<int>(Ringzahlen.size()) ? Ringzahlen[static_cast<std::size_t>(punkt)] : 4;
}

} // namespace ohmex
