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

// The sub-range's tolerances and their rings, compared exactly: up to 10 pF in pF × 100
// (0.1 brown, 0.25 red, 0.5 green, 1 white, 20 = 20 % no ring), above in % (20 black,
// 1 brown, 2 red, 5 green, 10 white). A typed tolerance is accepted when it has a ring.
Nennwerte C_Toleranzwerte(bool bis10p);

// C_E_T text: up to 10 pF "0,25 pF" (20 and more: "20 %"), above "10 %".
std::string C_Toleranz_Text(bool bis10p, double toleranz, char dezimal);

// A C_E_T text as a number: up to 10 pF a trailing "pF" is the unit of the number before it
// ("0,25 pF" is 0.25), not the prefix pico; otherwise as any value text. Throws Umwandlungsfehler.
double C_Toleranz_Zahl(std::string_view feldtext, bool bis10p, char dezimal);

// --- voltage ---

// The kind's rated voltages (V) and their rings, compared exactly: ceramic 100 brown ... 900 white,
// 1000 gold, 2000 silver (the item "500 V" without ring reads back as green); tantalum × 10
// (35 V red, its orange item too). A typed voltage is accepted when it has a ring.
Nennwerte C_Spannungswerte(int art);

// --- texts ---

// The page's lines for E3 ... E192 (blanks differ from the resistor page).
inline constexpr std::array<std::string_view, 7> C_E_Reihe_Zeilen{
    " E 3    -  >20%", " E 6    -    20%", " E 12  -    10%",
    " E 24  -      5%", " E 48  -      2%", " E 96  -      1%", " E 192 -   0,5%",
};

// --- typed input ---

inline constexpr double C_Wert_min = 1e-14; // F
inline constexpr double C_Wert_max = 10;    // F

// Messages for a tolerance or voltage outside the list; feldtext as typed.
std::string C_Toleranz_Meldung(bool bis10p, std::string_view feldtext);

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
