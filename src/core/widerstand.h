#pragma once
// Arithmetic and texts of the resistor colour-code page ("Widerstände"), four, five or
// six rings. Values are in Ω, tolerances in %, voltages in V, temperature coefficients
// in ppm/K. Ring rows are rows of FarbenWiderstand (0..12). The ring count (4, 5 or 6;
// anything else counts as 4) is always passed in; the page keeps it. Five and six rings
// carry three digits, four rings two; a three-ring part is a four-ring code without its
// tolerance ring.
//
// A result of "none" (std::nullopt) means: leave that ring or value as it is.

#include "core/farbcode.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ohmex {

// --- digit and multiplier rings ---

// Working string of the digit rings: value (Ω) × 1000 in the short general form, e.g. 39 kΩ -> "39000000".
std::string R_Ring_Text(double wert, char dezimal);

// Digit ring stelle (0..2) now has colour farbe: the value (Ω) with character stelle+1 of the
// working string replaced by that colour's digit; none when the string has no such place or
// is in exponent form.
std::optional<double> R_berechnen(double wert, int stelle, Farbe farbe, char dezimal);

// Factor (dimensionless) of a multiplier ring colour; black, "ohne" and unknown colours give 1.
double R_Multi_Faktor(Farbe farbe);

// Multiplier ring now has colour farbe: first 2 (4 rings) or 3 (5, 6 rings) characters of the
// working string × factor, in Ω; none for an exponent-form string or digits that are no number.
std::optional<double> R_Multi_berechnen(double wert, int ringzahl, Farbe farbe, char dezimal);

// Rows to show for a value (Ω); each ring is optional, none leaves the ring unchanged.
struct R_Ringe {
    std::optional<int> ring1, ring2, ring3, multi;
};

// Rings from a value in Ω: leading digits cut, not rounded; ring3 only with 5 rings.
R_Ringe R_Farbringe_setzen(double zahl, int ringzahl, char dezimal);

// --- tolerance and voltage ---

// Display texts of the two tolerance limits, e.g. "40,95 kΩ" / "37,05 kΩ".
struct R_Grenzen {
    std::string max, min;
};

// Limits of a value (Ω) at a tolerance (%), as shown in R_Tol_max and R_Tol_min.
R_Grenzen R_Toleranzen_berechnen(double wert, double toleranz, char dezimal);

// One limit (Ω) as text: two decimals and " GΩ", " MΩ", " kΩ", "  Ω" (two blanks) or " mΩ".
std::string R_Grenze_Text(double x, char dezimal);

// Tolerance (%) of a four-ring code without tolerance ring (a three-ring part).
inline constexpr double R_Toleranz_ohne_Ring = 20;

// Tolerance (%) of an item of the tolerance column on this ring count; none for items
// without meaning there ("ohne" is 20 % on 4 rings only, grey 0,05 % on 5 and 6 only).
std::optional<double> R_Toleranz_aus_Punkt(int punkt, int ringzahl);

// Tolerance-ring row for a tolerance (%) on this ring count, compared exactly; none when it has no colour.
std::optional<int> R_Toleranz_Farbring_setzen(double toleranz, int ringzahl);

// Items of the tolerance column without meaning on this ring count.
std::span<const int> R_Toleranz_gesperrt(int ringzahl);

// Voltage (V) of an item of the voltage column (item 12: no ring, 500 V); none for item 9.
std::optional<double> R_Spannung_aus_Punkt(int punkt);

// Voltage-ring row for a voltage (V), compared exactly; 500 V is always yellow, never "ohne".
std::optional<int> R_U_Berechnung(double spannung);

// --- E-series list ---

// The page's lines for E3 ... E192.
inline constexpr std::array<std::string_view, 7> R_E_Reihe_Zeilen{
    " E 3    -  >20%", " E 6    -  20%",  " E 12  -  10%",
    " E 24  -    5%",  " E 48  -    2%",  " E 96  -    1%", " E 192 -  0,5%",
};

// Entries of E_Reihe_R for a value (Ω): its series lines, or the "keiner" text.
std::vector<std::string> R_E_Reihe(double wert);

// The same read from the value field's text (e.g. "4,70 kΩ"); a text that is no number is in no series.
std::vector<std::string> R_E_Reihe(std::string_view feldtext, char dezimal);

// --- field texts ---

// R_E_Wert text of a value (Ω): "4,70 kΩ".
std::string R_Wert_Text(double wert, char dezimal);

// R_E_T text after a click or ring-count switch, tolerance in %: "0,25%".
std::string R_Toleranz_Text(double toleranz, char dezimal);

// R_E_T text after a typed tolerance (%), in the value formatter's form: 5 -> "5,00 %", 0.1 -> "100,00 m%".
std::string R_Toleranz_Eingabetext(double toleranz, char dezimal);

// R_E_U text of a voltage (V): "100,00 V".
std::string R_Spannung_Text(double spannung, char dezimal);

// --- typed input ---

inline constexpr double R_Wert_min = 1e-9;  // Ω
inline constexpr double R_Wert_max = 1e12;  // Ω

// Whether a typed value (Ω) is accepted: 1e-9 ... 1e12, both included.
bool R_Wert_zulaessig(double wert);

// Range message for R_E_Wert; feldtext is the field's text as typed.
std::string R_Wert_Meldung(std::string_view feldtext, char dezimal);

// Whether a typed tolerance (%) has a ring on this ring count (exact comparison of × 100):
// 0.1, 0.25, 0.5, 1, 2, 5, 10, and 20 on 4 rings or 0.05 on 5 and 6 rings.
bool R_Toleranz_zulaessig(double toleranz, int ringzahl);

// Message for a tolerance that is not in the ring count's list; feldtext as typed.
std::string R_Toleranz_Meldung(std::string_view feldtext, int ringzahl);

// A typed voltage (V) cut towards zero when that whole number is one of the eleven ratings; else none.
std::optional<double> R_Spannung_zulaessig(double spannung);

// Message for a voltage that is not in the list; feldtext as typed.
std::string R_Spannung_Meldung(std::string_view feldtext);

// --- temperature coefficient (sixth ring) ---

// Temperature coefficient (ppm/K) of an item of the TK column; none for items without one.
std::optional<double> R_TK_aus_Punkt(int punkt);

// TK-ring row for a temperature coefficient (ppm/K), compared exactly; none when it has no colour.
std::optional<int> R_TK_Berechnung(double tk);

// Whether a typed temperature coefficient (ppm/K) is one of the nine of the table.
bool R_TK_zulaessig(double tk);

// Message for a temperature coefficient that is not in the list; feldtext as typed.
std::string R_TK_Meldung(std::string_view feldtext);

// R_E_TK text of a temperature coefficient (ppm/K): "50 ppm/K".
std::string R_TK_Text(double tk, char dezimal);

// A typed temperature coefficient in ppm/K: the number before an optional "ppm" or "ppm/K"
// (which the value parser would read as pico); none when that is no number.
std::optional<double> R_TK_umwandeln(std::string_view text, char dezimal);

// --- radio columns ---

using R_Spalte = Spaltenbeschreibung;

extern const R_Spalte RG_R_1_Spalte;      // first digit
extern const R_Spalte RG_R_2_Spalte;      // second digit
extern const R_Spalte RG_R_3_Spalte;      // third digit (5 and 6 rings)
extern const R_Spalte RG_R_M_Spalte;      // multiplier
extern const R_Spalte RG_R_T_Spalte;      // tolerance; disabled items as on 4 rings, see R_Toleranz_gesperrt
extern const R_Spalte RG_R_U_Spalte;      // voltage (4 and 5 rings)
extern const R_Spalte RG_R_TK_Spalte;     // temperature coefficient (6 rings)
extern const R_Spalte RG_Widerstand_Spalte; // ring count: items "4 Ringe", "5 Ringe", "6 Ringe"

// Ring count (4, 5, 6) of an item of RG_Widerstand; other items count as 4.
int R_Ringzahl(int punkt);

} // namespace ohmex
