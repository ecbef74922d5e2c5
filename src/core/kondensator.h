#pragma once
// Arithmetic and texts of the capacitor colour-code page ("Kondensatore"). Values are
// in F, voltages in V. Ring rows are rows of FarbenKondensator (10 silver, 11 gold,
// 12 no ring). Two kinds, passed in as the item index of RG_Kondensatore: ceramic
// ("Kerko ") and tantalum ("Tan - Elko"). Ceramics have two tolerance scales: up to and
// including 10 pF an absolute tolerance in pF (or 20 %), above 10 pF a percentage.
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

inline constexpr int C_Kerko = 0, C_Tantal = 1;

// Whether a ceramic value (F) lies in the lower sub-range, up to and including 10 pF.
bool C_bis_10p(double wert);

// --- digit and multiplier rings ---

// Working string of the digit rings: ceramic in 0,01 pF (value × 1e14), tantalum in nF (× 1e9).
std::string C_Ring_Text(double wert, int art, char dezimal);

// Digit ring stelle (0, 1) now has colour farbe: the new value in F; none leaves it.
std::optional<double> C_berechnen(double wert, int art, int stelle, Farbe farbe, char dezimal);

// Factor (F) of a multiplier ring colour on a ceramic: black 1 pF ... green 100 nF, grey 0,01 pF,
// white 0,1 pF, violet 0,001 pF; other colours 1. Tantalum rings mean 1e6 times as much.
double C_Multi_Faktor(Farbe farbe);

// Multiplier ring now has colour farbe: the first 2 characters of the working string × factor, in F.
std::optional<double> C_Multi_berechnen(double wert, int art, Farbe farbe, char dezimal);

// Rows to show for a value (F); each ring optional.
struct C_Ringe {
    std::optional<int> ring1, ring2, multi;
};
C_Ringe C_Farbringe_setzen(double zahl, int art, char dezimal);

// --- tolerance (ceramic only) ---

// Limits of a ceramic value (F): up to 10 pF ± toleranzU10 pF (20: ± 20 %), above ± toleranzO10 %.
// Two decimals and " F", " mF", " µF", " nF", " pF" or " fF".
Toleranzgrenzen C_Toleranzen_berechnen(double wert, double toleranzU10, double toleranzO10, char dezimal);

// Tolerance of a clicked item: pF (or 20 for 20 %) up to 10 pF, % above; none for items without meaning.
std::optional<double> C_Toleranz_aus_Punkt(bool bis10p, int punkt);

// Tolerance-ring row of the sub-range's scale, compared exactly; none when it has no ring.
std::optional<int> C_Toleranz_Farbring_setzen(bool bis10p, double toleranz);

// C_E_T text: up to 10 pF "0,25 pF" (20 and more: "20 %"), above "10 %".
std::string C_Toleranz_Text(bool bis10p, double toleranz, char dezimal);

// --- voltage ---

// Voltage (V) of a clicked item of the kind's voltage column; none for items without meaning.
std::optional<double> C_Spannung_aus_Punkt(int art, int punkt);

// Voltage-ring row for a voltage (V), compared exactly (tantalum × 10); 35 V is red, ceramic 500 V green.
std::optional<int> C_U_Berechnung(int art, double spannung);

// --- texts ---

// C_E_Wert text of a value (F): "10,00 nF".
std::string C_Wert_Text(double wert, char dezimal);
// C_E_U text of a voltage (V): "100,00 V".
std::string C_Spannung_Text(double spannung, char dezimal);

// The page's lines for E3 ... E96 (blanks differ from the resistor page).
inline constexpr std::array<std::string_view, 6> C_E_Reihe_Zeilen{
    " E 3    -  >20%", " E 6    -    20%", " E 12  -    10%",
    " E 24  -      5%", " E 48  -      2%", " E 96  -      1%",
};
std::vector<std::string> C_E_Reihe(std::string_view feldtext, char dezimal);

// --- typed input ---

inline constexpr double C_Wert_min = 1e-14; // F
inline constexpr double C_Wert_max = 10;    // F

std::string C_Wert_Meldung(std::string_view feldtext, char dezimal);

// Whether a typed tolerance is one of the sub-range's: up to 10 pF 0.1, 0.25, 0.5, 1 (pF) or 20 (%)
// (compared × 100), above exactly 1, 2, 5, 10, 20 (%).
bool C_Toleranz_zulaessig(bool bis10p, double toleranz);
std::string C_Toleranz_Meldung(bool bis10p, std::string_view feldtext);

// Whether a typed voltage (V) is one of the kind's ratings.
bool C_Spannung_zulaessig(int art, double spannung);
std::string C_Spannung_Meldung(int art, std::string_view feldtext);

// --- radio columns ---

extern const Spaltenbeschreibung RG_C_1_Spalte;
extern const Spaltenbeschreibung RG_C_2_Spalte;
extern const Spaltenbeschreibung RG_C_M_Ker_Spalte;
extern const Spaltenbeschreibung RG_C_M_Tan_Spalte;
extern const Spaltenbeschreibung RG_C_T_U10_Spalte;
extern const Spaltenbeschreibung RG_C_T_O10_Spalte;
extern const Spaltenbeschreibung RG_C_U_Ker_Spalte;
extern const Spaltenbeschreibung RG_C_U_Tan_Spalte;
extern const Spaltenbeschreibung RG_Kondensatore_Spalte; // "Kerko ", "Tan - Elko"

} // namespace ohmex
