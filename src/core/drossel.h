#pragma once
// Arithmetic and texts of the inductor colour-code page ("Drosseln"). Values are in H,
// tolerances in %. Ring rows are rows of FarbenDrossel (10 gold, 11 silver, 12 no ring).
// Three marking kinds, always passed in as the item index of RG_Drossel:
//   IEC          digit, digit, multiplier, tolerance
//   Jahre Dezi   silver identification ring, three characters (digits, gold = decimal
//                point) of the value as shown, tolerance
//   Jahre Multi  silver identification ring, digit, digit, multiplier, tolerance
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

inline constexpr int L_IEC = 0, L_Dezi = 1, L_Multi = 2;

// Row of the identification ring of the "Jahre" kinds (silver).
inline constexpr int L_Kennring = 11;

// --- digit and multiplier rings ---

// Working string of IEC and Jahre Multi: value (H) in nH, short general form; 10 µH -> "10000".
std::string L_Ring_Text(double wert, char dezimal);

// Character a digit ring stands for: its digit, the decimal separator for gold, '0' otherwise.
char L_Ringzeichen(Farbe farbe, char dezimal);

// Digit ring stelle (0..2) now has colour farbe, in the kind's reading; the new value in H.
// IEC and Jahre Multi edit the nH working string; Jahre Dezi edits the three characters of
// the value as shown ("4,70 µH" -> "4,7") and keeps its prefix. None: the value stays.
std::optional<double> L_berechnen(double wert, int art, int stelle, Farbe farbe, char dezimal);

// Factor (H) of a multiplier ring colour: black 1 µH ... yellow 10 mH, gold 0,1 µH, silver 0,01 µH; others 1.
double L_Multi_Faktor(Farbe farbe);

// Multiplier ring now has colour farbe: the first 2 characters of the nH string × factor, in H.
std::optional<double> L_Multi_berechnen(double wert, Farbe farbe, char dezimal);

// Rows to show for a value (H); each ring optional. ring3 only for Jahre Dezi, multi only for the others.
struct L_Ringe {
    std::optional<int> ring1, ring2, ring3, multi;
};
L_Ringe L_Farbringe_setzen(double zahl, int art, char dezimal);

// --- tolerance ---

// Limits of a value (H) at a tolerance (%): two decimals and " H", " mH", " µH" or " nH".
Toleranzgrenzen L_Toleranzen_berechnen(double wert, double toleranz, char dezimal);

// The kind's tolerances (%) and their rings, compared exactly: IEC 5 gold, 10 silver, 20 no ring;
// Jahre also 1 brown, 2 red, 0.5 green. A typed tolerance is accepted when it has a ring.
Nennwerte L_Toleranzwerte(int art);

// --- texts ---

// L_E_T text after a click or kind switch, tolerance in %: "10 %".
std::string L_Toleranz_Text(double toleranz, char dezimal);

// --- typed input ---

inline constexpr double L_Wert_min = 1e-10; // H
inline constexpr double L_Wert_max = 100;   // H

// Message for a tolerance outside the kind's list; feldtext as typed. The two kinds break their lines differently.
std::string L_Toleranz_Meldung(int art, std::string_view feldtext);

// --- radio columns ---

extern const Spaltenbeschreibung RG_L_1_Spalte;      // first digit (caption of the Jahre kinds)
extern const Spaltenbeschreibung RG_L_2_Spalte;      // second digit, decimal point in Jahre Dezi
extern const Spaltenbeschreibung RG_L_3_Spalte;      // third character (Jahre Dezi)
extern const Spaltenbeschreibung RG_L_M_IEC_Spalte;  // multiplier IEC
extern const Spaltenbeschreibung RG_L_M_Jahre_Spalte; // multiplier Jahre Multi
extern const Spaltenbeschreibung RG_L_T_IEC_Spalte;  // tolerance IEC
extern const Spaltenbeschreibung RG_L_T_Jahre_Spalte; // tolerance Jahre
extern const Spaltenbeschreibung RG_L_Kennung_Spalte; // " 1 .": the fixed silver ring, one inert item
extern const Spaltenbeschreibung RG_Drossel_Spalte;  // kind: "IEC", "Jahre Dezi", "Jahre Multi"

// What the kind switch changes beyond which columns show: column captions of the two
// digit columns, the ring captions from left to right, the second digit column's disabled items.
struct L_Artbild {
    std::string_view titel1, titel2;
    std::array<std::string_view, 5> ringtexte; // empty: fewer rings
    std::span<const int> ziffer2Gesperrt;
};
const L_Artbild& L_Art(int art);

} // namespace ohmex
