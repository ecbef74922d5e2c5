#pragma once
// Colour table and E-series membership shared by the three colour-code pages
// (resistors, inductors, capacitors). A ring's state is its fill colour; item i of
// every colour column stands for row i of the page's table.

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ohmex {

// A 24-bit colour as RGB.
struct Farbe {
    std::uint8_t r, g, b;
    friend constexpr bool operator==(Farbe, Farbe) = default;
};

inline constexpr Farbe Schwarz{0, 0, 0};
inline constexpr Farbe Braun{128, 0, 0};
inline constexpr Farbe Rot{255, 0, 0};
inline constexpr Farbe Orange{255, 128, 0};
inline constexpr Farbe Gelb{255, 255, 0};
inline constexpr Farbe Gruen{0, 128, 0};
inline constexpr Farbe Blau{0, 0, 255};
inline constexpr Farbe Violett{255, 0, 255};
inline constexpr Farbe Grau{128, 128, 128};
inline constexpr Farbe Weiss{255, 255, 255};
inline constexpr Farbe Silber{192, 192, 192};
inline constexpr Farbe Gold{179, 179, 0};
// Body and end caps of the drawn component; a ring in this colour is invisible ("ohne").
inline constexpr Farbe Koerperfarbe{166, 202, 240};
// Page background; the legend swatch of "ohne".
inline constexpr Farbe Seitenfarbe{216, 233, 216};

// One row of a page's colour table: legend name (UTF-8), ring colour, legend swatch.
struct Farbzeile {
    std::string_view name;
    Farbe ring;
    Farbe legende;
};

using Farbtabelle = std::array<Farbzeile, 13>;

// Row index of "ohne" (no ring) on every colour page.
inline constexpr int ZeileOhne = 12;

// Resistor and capacitor pages: rows 0..9 digits, 10 silver, 11 gold, 12 no ring.
inline constexpr Farbtabelle FarbenWiderstand{{
    {"schwarz", Schwarz, Schwarz},
    {"braun", Braun, Braun},
    {"rot", Rot, Rot},
    {"orange", Orange, Orange},
    {"gelb", Gelb, Gelb},
    {"gr\u00FCn", Gruen, Gruen},
    {"blau", Blau, Blau},
    {"violett", Violett, Violett},
    {"grau", Grau, Grau},
    {"wei\u00DF", Weiss, Weiss},
    {"silber", Silber, Silber},
    {"gold", Gold, Gold},
    {"ohne", Koerperfarbe, Seitenfarbe},
}};
inline constexpr const Farbtabelle& FarbenKondensator = FarbenWiderstand;

// Inductor page: rows 10 and 11 swapped (10 gold, 11 silver, legend text "silver").
inline constexpr Farbtabelle FarbenDrossel{{
    FarbenWiderstand[0], FarbenWiderstand[1], FarbenWiderstand[2], FarbenWiderstand[3],
    FarbenWiderstand[4], FarbenWiderstand[5], FarbenWiderstand[6], FarbenWiderstand[7],
    FarbenWiderstand[8], FarbenWiderstand[9],
    {"gold", Gold, Gold},
    {"silver", Silber, Silber},
    {"ohne", Koerperfarbe, Seitenfarbe},
}};

// Caption of the legend box.
inline constexpr std::string_view FarbenLegendeTitel = " Farben ";

// Digit 0..9 of a ring colour (rows 0..9); every other colour reads as 0.
int Farbziffer(Farbe farbe);

// Row 0..12 of the table whose ring colour this is, or none.
std::optional<int> Zeile_der_Farbe(Farbe farbe, const Farbtabelle& tabelle = FarbenWiderstand);

// Which of E3, E6, E12, E24, E48, E96, E192 (index 0..6) hold the value (any unit): scaled
// by tens into 0.1 ... 100 and compared with each entry within 0.0001. Values <= 0 or not
// finite are in no series.
std::array<bool, 7> E_Reihen_enthalten(double wert);

// Shown as one entry when the value is in no series (CR inside, four lines on screen).
inline constexpr std::string_view KeinerEReiheText =
    "    Wert ist in\r    k e i n e r\r    E-Reihe\r    enthalten";

// Entries of an " in E-Reihe " list: the page's line for each series holding the value
// (zeilen[0] for E3 ... zeilen[6] for E192), or the single KeinerEReiheText.
std::vector<std::string> E_Reihe_Liste(double wert, const std::array<std::string_view, 7>& zeilen);

// The same for the value field's text ("4,70 kΩ"); a text that is no number is in no series.
std::vector<std::string> E_Reihe_Liste(std::string_view feldtext, char dezimal,
                                       const std::array<std::string_view, 7>& zeilen);

// --- ring arithmetic shared by the three pages ---
//
// Digit rings read and edit fixed places of a working string: the value times a page's
// scale (1000 for Ω in mΩ, 1e9 for H in nH, ...) in the short general form. A result
// of "none" means: leave that ring or value as it is.

// Working string: wert × skala in the short general form, e.g. (39000, 1000) -> "39000000".
std::string Ring_Text(double wert, double skala, char dezimal);

// Whether a working string has taken exponent form ("1E-6"): its places are no ring digits.
bool Exponentform(std::string_view s);

// Character stelle (0-based) of the working string replaced by zeichen, read back and divided
// by skala; none for exponent form, a string without that place or a text that is no number.
std::optional<double> Stelle_ersetzen(double wert, double skala, int stelle, char zeichen, char dezimal);

// The first n characters of the working string as a number (digits of a multiplier click);
// none for exponent form or when they are no number.
std::optional<double> Fuehrende_Ziffern(double wert, double skala, std::size_t n, char dezimal);

// Digit at place i of s when it lies in kleinste ... '9'; else none.
std::optional<int> Ziffer_an(std::string_view s, std::size_t i, char kleinste = '0');

// Number of digits of the whole part of x (dimensionless); 0 below 1 and when not finite.
int Ganzstellen(double x);

// Multiplier row for the decade of x: zeilen[Ganzstellen(x) - erste], or none outside the table.
std::optional<int> Multi_Ring(double x, int erste, std::span<const int> zeilen);

// One display rule of a tolerance limit: above `ueber`, x × mal / durch with the unit text.
struct Grenzstufe {
    double ueber;
    double mal, durch;
    std::string_view einheit;
};
inline constexpr double UnterAllen = -std::numeric_limits<double>::infinity();

// A limit as text by the first matching rule: two decimals, the unit appended ("40,95 kΩ").
std::string Grenze_Text(double x, std::span<const Grenzstufe> stufen, char dezimal);

// Upper and lower limit of a value at a tolerance (%), as texts.
struct Toleranzgrenzen {
    std::string max, min;
};
Toleranzgrenzen Grenzen_Text(double wert, double toleranz, std::span<const Grenzstufe> stufen, char dezimal);

// Rated values (tolerances, voltages) and their rings, compared exactly after scaling
// by `faktor` (tolerance × 100, voltage × 10): the first entry wins a lookup by value,
// so a row listed later only serves the click on its item (35 V orange, 500 V "ohne").
struct Nennwert {
    double vergleich;
    int zeile;
};
struct Nennwerte {
    std::span<const Nennwert> werte;
    double faktor = 1;
};

// Ring row of a value (in the table's unit); none when it has no ring.
std::optional<int> Ring_zum_Wert(const Nennwerte& tabelle, double wert);

// Value (in the table's unit) of a clicked item; none for items without meaning.
std::optional<double> Wert_zum_Punkt(const Nennwerte& tabelle, int punkt);

// Factor (dimensionless) of a multiplier ring colour: faktoren[row] in the page's table, 1 for other colours.
double Faktor_der_Farbe(Farbe farbe, const Farbtabelle& tabelle, const std::array<double, 13>& faktoren);

// A radio column: objectName, caption, item texts (empty text = item without caption), disabled items.
struct Spaltenbeschreibung {
    std::string_view name;
    std::string_view titel;
    std::span<const std::string_view> punkte;
    std::span<const int> gesperrt;
};

// Field text of a value in base units: the value formatter's text with the unit appended ("4,70 µH").
std::string Wert_mit_Einheit(double wert, std::string_view einheit, char dezimal);

// Item texts "0" ... "9" and three empty ones: every digit column.
extern const std::array<std::string_view, 13> ZiffernPunkte;

} // namespace ohmex
