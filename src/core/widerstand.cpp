#include "core/widerstand.h"

#include "core/eingabe.h"
#include "core/zahlen.h"

#include <cmath>

namespace ohmex {

namespace {

bool fuenfRinge(int ringzahl) { return ringzahl == 5; }

// The rings read fixed places of the working string. At the ends of the value range
// (below 0.1 µΩ, and 1 TΩ) the short form switches to exponent form ("1E-6"), whose places
// are no ring digits: editing it would read "1E" as 1 × exa. Clicks on such a value
// therefore leave it unchanged.
bool exponentform(std::string_view s)
{
    return s.find_first_of("Ee") != std::string_view::npos;
}

std::string_view ohneRaender(std::string_view s)
{
    const auto anfang = s.find_first_not_of(' ');
    if (anfang == std::string_view::npos)
        return {};
    const auto ende = s.find_last_not_of(' ');
    return s.substr(anfang, ende - anfang + 1);
}

// The eleven rated voltages (V) and their ring rows.
struct Nennspannung {
    double volt;
    int zeile;
};
constexpr std::array<Nennspannung, 11> Nennspannungen{{
    {100, 0}, {200, 1}, {300, 2}, {400, 3}, {500, 4}, {600, 5},
    {700, 6}, {800, 7}, {900, 8}, {1000, 11}, {2000, 10},
}};

// Tolerance × 100 and ring row, in the order the ring is looked up.
struct Toleranzring {
    double hundertfach;
    int zeile;
};
constexpr std::array<Toleranzring, 7> Toleranzringe{{
    {1000, 10}, {500, 11}, {100, 1}, {200, 2}, {50, 5}, {25, 6}, {10, 7},
}};

} // namespace

std::string R_Ring_Text(double wert, char dezimal)
{
    return KurzText(wert * 1000, dezimal);
}

std::optional<double> R_berechnen(double wert, int stelle, Farbe farbe, char dezimal)
{
    if (!std::isfinite(wert) || stelle < 0 || stelle > 2)
        return std::nullopt;
    std::string s = R_Ring_Text(wert, dezimal);
    // A string too short for the place (1 mΩ gives "1") has no such digit to change.
    if (exponentform(s) || s.size() <= static_cast<std::size_t>(stelle))
        return std::nullopt;
    s[static_cast<std::size_t>(stelle)] = static_cast<char>('0' + Farbziffer(farbe));
    try {
        return Zahleneingabe(s, dezimal) / 1000;
    } catch (const Umwandlungsfehler&) {
        return std::nullopt;
    }
}

double R_Multi_Faktor(Farbe farbe)
{
    static constexpr std::array<double, 13> faktor{
        1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 0.01, 0.1, 1,
    };
    const auto zeile = Zeile_der_Farbe(farbe, FarbenWiderstand);
    return zeile ? faktor[static_cast<std::size_t>(*zeile)] : 1.0;
}

std::optional<double> R_Multi_berechnen(double wert, int ringzahl, Farbe farbe, char dezimal)
{
    if (!std::isfinite(wert))
        return std::nullopt;
    const std::string s = R_Ring_Text(wert, dezimal);
    if (exponentform(s))
        return std::nullopt;
    const std::string ziffern = s.substr(0, fuenfRinge(ringzahl) ? 3 : 2);
    try {
        return Zahleneingabe(ziffern, dezimal) * R_Multi_Faktor(farbe);
    } catch (const Umwandlungsfehler&) {
        return std::nullopt;
    }
}

R_Ringe R_Farbringe_setzen(double zahl, int ringzahl, char dezimal)
{
    R_Ringe ringe;
    if (!std::isfinite(zahl))
        return ringe;
    const bool fuenf = fuenfRinge(ringzahl);

    // Read place by place as it stands, also in exponent form: such values cannot be shown,
    // and any place that holds no digit leaves its ring alone.
    const std::string text = R_Ring_Text(zahl, dezimal);
    const std::string_view s = ohneRaender(text);
    const auto ziffer = [&](std::size_t i, char kleinste) -> std::optional<int> {
        if (i < s.size() && s[i] >= kleinste && s[i] <= '9')
            return s[i] - '0';
        return std::nullopt;
    };
    ringe.ring1 = ziffer(0, '1');
    ringe.ring2 = ziffer(1, '0');
    if (fuenf)
        ringe.ring3 = ziffer(2, '0');

    // The length of the whole-number text gives the decade: 7 characters silver ... 18 white.
    const std::size_t n = FestText(zahl * (fuenf ? 1e6 : 1e7), 0, dezimal).size();
    if (n == 7)
        ringe.multi = 10;
    else if (n == 8)
        ringe.multi = 11;
    else if (n >= 9 && n <= 18)
        ringe.multi = static_cast<int>(n) - 9;
    return ringe;
}

std::string R_Grenze_Text(double x, char dezimal)
{
    const std::string ohm(Ohm);
    if (x > 999999999.99)
        return FestText(x / 1e9, 2, dezimal) + " G" + ohm;
    if (x > 999999.99)
        return FestText(x / 1e6, 2, dezimal) + " M" + ohm;
    if (x > 999.99)
        return FestText(x / 1000, 2, dezimal) + " k" + ohm;
    if (x > 0.9)
        return FestText(x, 2, dezimal) + "  " + ohm;
    return FestText(x * 1000, 2, dezimal) + " m" + ohm;
}

R_Grenzen R_Toleranzen_berechnen(double wert, double toleranz, char dezimal)
{
    const double d = wert * toleranz / 100;
    return {R_Grenze_Text(wert + d, dezimal), R_Grenze_Text(wert - d, dezimal)};
}

std::optional<double> R_Toleranz_aus_Punkt(int punkt)
{
    switch (punkt) {
    case 1: return 1;
    case 2: return 2;
    case 5: return 0.5;
    case 6: return 0.25;
    case 7: return 0.1;
    case 10: return 10;
    case 11: return 5;
    default: return std::nullopt;
    }
}

std::optional<int> R_Toleranz_Farbring_setzen(double toleranz)
{
    const double hundertfach = toleranz * 100;
    for (const auto& t : Toleranzringe)
        if (hundertfach == t.hundertfach)
            return t.zeile;
    return std::nullopt;
}

std::optional<double> R_Spannung_aus_Punkt(int punkt)
{
    if (punkt >= 0 && punkt <= 8)
        return 100.0 * (punkt + 1);
    switch (punkt) {
    case 10: return 2000;
    case 11: return 1000;
    case ZeileOhne: return 500;
    default: return std::nullopt;
    }
}

std::optional<int> R_U_Berechnung(double spannung)
{
    for (const auto& u : Nennspannungen)
        if (spannung == u.volt)
            return u.zeile;
    return std::nullopt;
}

std::vector<std::string> R_E_Reihe(double wert)
{
    return E_Reihe_Liste(wert, R_E_Reihe_Zeilen);
}

std::vector<std::string> R_E_Reihe(std::string_view feldtext, char dezimal)
{
    try {
        return R_E_Reihe(Zahleneingabe(feldtext, dezimal));
    } catch (const Umwandlungsfehler&) {
        return {std::string(KeinerEReiheText)};
    }
}

std::string R_Wert_Text(double wert, char dezimal)
{
    return Zahlenausgabe(wert, dezimal) + std::string(Ohm);
}

std::string R_Toleranz_Text(double toleranz, char dezimal)
{
    return KurzText(toleranz, dezimal) + "%";
}

std::string R_Toleranz_Eingabetext(double toleranz, char dezimal)
{
    return Zahlenausgabe(toleranz, dezimal) + "%";
}

std::string R_Spannung_Text(double spannung, char dezimal)
{
    return Zahlenausgabe(spannung, dezimal) + "V";
}

bool R_Wert_zulaessig(double wert)
{
    return wert >= R_Wert_min && wert <= R_Wert_max;
}

std::string R_Wert_Meldung(std::string_view feldtext, char dezimal)
{
    return Meldung_Bereich(feldtext, Grenzwert(R_Wert_min, dezimal), Grenzwert(R_Wert_max, dezimal), Ohm);
}

bool R_Toleranz_zulaessig(double toleranz)
{
    return R_Toleranz_Farbring_setzen(toleranz).has_value();
}

std::string R_Toleranz_Meldung(std::string_view feldtext)
{
    return Meldung_Liste(feldtext, "%", "Toleranzwerte", "               0.1, 0.25, 0.5, 1, 2, 5 und 10 %.");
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

// --- radio columns ---

namespace {

constexpr std::array<std::string_view, 13> ZiffernPunkte{
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "", "", "",
};
constexpr std::array<std::string_view, 13> MultiPunkte{
    "x 1", "x 10", "x 100", "x 1k", "x 10k", "x 100k", "x 1 M",
    "x 10M", "x 100M", "x 1G", "x 0,01", "x 0,1", "",
};
constexpr std::array<std::string_view, 13> ToleranzPunkte{
    "", "1 %", "2 %", "", "", "0,5%", "0,25%", "0,1%", "", "", "10 %", "5 %", "",
};
constexpr std::array<std::string_view, 13> SpannungPunkte{
    "100 V", "200V", "300 V", "400 V", "500 V", "600 V", "700 V",
    "800 V", "900 V", "", "2000V", "1000V", "500V",
};
constexpr std::array<std::string_view, 2> RingzahlPunkte{"4 Ringe", "5 Ringe"};

// The first digit is never black; the rows past white carry no digit.
constexpr std::array<int, 4> ErsteZifferGesperrt{0, 10, 11, 12};
constexpr std::array<int, 3> ZifferGesperrt{10, 11, 12};
constexpr std::array<int, 1> MultiGesperrt{12};
constexpr std::array<int, 6> ToleranzGesperrt{0, 3, 4, 8, 9, 12};
constexpr std::array<int, 1> SpannungGesperrt{9};

} // namespace

const R_Spalte RG_R_1_Spalte{"RG_R_1", " 1. ", ZiffernPunkte, ErsteZifferGesperrt};
const R_Spalte RG_R_2_Spalte{"RG_R_2", " 2. ", ZiffernPunkte, ZifferGesperrt};
const R_Spalte RG_R_3_Spalte{"RG_R_3", " 3. ", ZiffernPunkte, ZifferGesperrt};
const R_Spalte RG_R_M_Spalte{"RG_R_M", " Multi ", MultiPunkte, MultiGesperrt};
const R_Spalte RG_R_T_Spalte{"RG_R_T", " Toleranz ", ToleranzPunkte, ToleranzGesperrt};
const R_Spalte RG_R_U_Spalte{"RG_R_U", " Spannung ", SpannungPunkte, SpannungGesperrt};
const R_Spalte RG_Widerstand_Spalte{"RG_Widerstand", " Ringzahl ", RingzahlPunkte, {}};

} // namespace ohmex
