#pragma once
// Arithmetic and tables of the page "LM317 Berechnung": the adjustable regulator as
// voltage or current regulator and the check of its cooling. Voltages in V, currents in A,
// resistances in Ω, temperatures in °C, thermal resistances in K/W.

#include <array>
#include <string_view>

namespace ohmex {

// Voltage between OUT and ADJ that the regulator holds, V.
inline constexpr double LM317_Referenzspannung = 1.25;

inline constexpr int LM317_Gehaeusezahl = 10;

// One thermal resistance per package (K/W), in the order of the package list.
struct LM317_Gehaeusewerte {
    double TO220 = 0, TO247 = 0, TO3 = 0, TO92 = 0, TO39 = 0, DIP_PS = 0, DIP_D_PW = 0, TO263 = 0, SOT252 = 0,
           SOT223 = 0;
};

// Field i (0..9) of a package record; nullptr for any other index.
double* Gehaeusefeld(LM317_Gehaeusewerte& werte, int i);
const double* Gehaeusefeld(const LM317_Gehaeusewerte& werte, int i);

// One entry of the package list: list text, picture, caption of the view and the
// first-start thermal resistances (K/W).
struct LM317_Gehaeuse {
    std::string_view text;
    std::string_view bild;    // objectName of the pin-out picture
    std::string_view datei;   // SVG resource below ":/bilder/"
    std::string_view ansicht; // "Draufsicht" or "Ansicht von unten"
    double Rthjc, Rthja;
};
extern const std::array<LM317_Gehaeuse, LM317_Gehaeusezahl> LM317_Gehaeuseliste;

// First-start tables: junction to case and junction to ambient, K/W.
LM317_Gehaeusewerte LM317_Rthjc_Anfang();
LM317_Gehaeusewerte LM317_Rthja_Anfang();

// An insulating washer between package and heat sink; the text carries the value (K/W).
struct LM317_Isolierscheibe {
    std::string_view text;
    double Iso;
};
extern const std::array<LM317_Isolierscheibe, 5> LM317_Isolierscheiben;

enum LM317_Reglerart : int { LM317_Spannungsregler = 0, LM317_Stromregler = 1 };

// Everything one calculation needs; reglerart other than 0 counts as current regulator.
struct LM317_Eingaben {
    int reglerart = LM317_Spannungsregler;
    double U1 = 0, U2 = 0, I = 0, R1 = 0; // V, V, A, Ω
    double Tu = 0, Tjmax = 0;             // °C
    double Rthjc = 0, Rthja = 0, Iso = 0; // K/W
};

enum class LM317_Urteil { keinKuehlkoerper, Kuehlkoerper, StromZuHoch };

struct LM317_Ergebnis {
    double R2 = 0;    // Ω: lower divider resistor, or the current-setting resistor
    double P = 0;     // W dissipated in the regulator
    double Tj = 0;    // °C junction temperature without heat sink
    double RthKK = 0; // K/W largest thermal resistance of the heat sink
    LM317_Urteil urteil = LM317_Urteil::keinKuehlkoerper;
};

// R2, P, Tj, RthKK and the verdict. The washer is subtracted from Rthjc as the page has
// always done: RthKK = (Tjmax − Tu) / P − (Rthjc − Iso).
LM317_Ergebnis LM317_Berechnung(const LM317_Eingaben& e);

// The range of R1 the page takes (Ω).
inline constexpr double LM317_R1_unten = 100, LM317_R1_oben = 10000;

// Output voltage (V) of the voltage regulator with R1 from OUT to ADJ and R2 from ADJ to
// ground (Ω): 1,25 V · (1 + R2 / R1), the inverse of the R2 that LM317_Berechnung gives.
double LM317_Ausgangsspannung(double R1, double R2);

// Text of the verdict line.
std::string_view LM317_Urteilstext(LM317_Urteil urteil);

// Cross checks of the two voltage fields (V): the regulator needs 0.1 V between input and
// output, with 0.001 V of slack for the rounding of typed values.
bool LM317_U1_zu_klein(double U1, double U2);
bool LM317_U2_zu_gross(double U2, double U1);
extern const std::string_view LM317_Meldung_U1;
extern const std::string_view LM317_Meldung_U2;

} // namespace ohmex
