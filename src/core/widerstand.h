#pragma once
// Arithmetic and texts of the resistor colour-code page ("Widerstände"), four or five
// rings. Values are in Ω, tolerances in %, voltages in V. Ring rows are rows of
// FarbenWiderstand (0..12). The ring count (4 or 5; anything but 5 counts as 4) is
// always passed in; the page keeps it.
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

// Multiplier ring now has colour farbe: first 2 (4 rings) or 3 (5 rings) characters of the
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

// Tolerance (%) of an item of the tolerance column; none for items without meaning.
std::optional<double> R_Toleranz_aus_Punkt(int punkt);

// Tolerance-ring row for a tolerance (%), compared exactly; none when it has no colour.
std::optional<int> R_Toleranz_Farbring_setzen(double toleranz);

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

// Whether a typed tolerance (%) is one of 0.1, 0.25, 0.5, 1, 2, 5, 10 (exact comparison of × 100).
bool R_Toleranz_zulaessig(double toleranz);

// Message for a tolerance that is not in the list; feldtext as typed.
std::string R_Toleranz_Meldung(std::string_view feldtext);

// A typed voltage (V) cut towards zero when that whole number is one of the eleven ratings; else none.
std::optional<double> R_Spannung_zulaessig(double spannung);

// Message for a voltage that is not in the list; feldtext as typed.
std::string R_Spannung_Meldung(std::string_view feldtext);

// --- radio columns ---

using R_Spalte = Spaltenbeschreibung;

extern const R_Spalte RG_R_1_Spalte;      // first digit
extern const R_Spalte RG_R_2_Spalte;      // second digit
extern const R_Spalte RG_R_3_Spalte;      // third digit (5 rings only)
extern const R_Spalte RG_R_M_Spalte;      // multiplier
extern const R_Spalte RG_R_T_Spalte;      // tolerance
extern const R_Spalte RG_R_U_Spalte;      // voltage
extern const R_Spalte RG_Widerstand_Spalte; // ring count: item 0 "4 Ringe", item 1 "5 Ringe"

} // namespace ohmex
