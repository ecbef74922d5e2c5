#pragma once
// Constant-current source page: four transistor circuits, each drawn for npn or pnp
// (n- or p-channel). Voltages in V, currents in A, resistances in Ω. The page keeps its
// record and choices; these functions hold the tables and the arithmetic.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ohmex {

// Circuits as the items of the circuit choice.
inline constexpr int kStrom_2Transistoren = 0;
inline constexpr int kStrom_2Dioden = 1;
inline constexpr int kStrom_JFET = 2;
inline constexpr int kStrom_ZDiode = 3;

// Base-emitter drop of the current transistor, V.
inline constexpr double kStrom_UBE = 0.7;
// Least collector-emitter voltage that keeps the transistor in control, V.
inline constexpr double kStrom_UCE_min = 1.0;
// Least drain-source voltage that keeps the J-FET in control, V.
inline constexpr double kStrom_UDS_min = 2.0;

// Inclusive limits of the four input fields.
inline constexpr double kStrom_U_min = 1e-7, kStrom_U_max = 999000;     // V
inline constexpr double kStrom_I_min = 1e-6, kStrom_I_max = 9.99e7;     // A, also Iq
inline constexpr double kStrom_Ux_min = 0.4, kStrom_Ux_max = 2;         // V

// One row of the circuit table: code kStrom1, the captions of the two drawing items and
// whether the cross-current row is shown.
struct kStromSchaltung {
    int kStrom1;
    std::string_view eintrag0, eintrag1;
    bool mitQuerstrom;
};
extern const std::array<kStromSchaltung, 4> kStrom_Schaltungen;

// One row of the view table (code kStrom1 + kStrom2): picture name, caption of the
// characteristic voltage and its subscript with the subscript's left edge in pixels, the
// circuit whose record field is shown, and whether the R2 row is shown.
struct kStromAnsicht {
    int code;
    std::string_view bild;
    std::string_view bezeichnung, index;
    int indexLinks;
    int schaltung;
    bool mitR2;
};
extern const std::array<kStromAnsicht, 8> kStrom_Ansichten;

// The view of a code; none for any code outside the table.
const kStromAnsicht* kStrom_Ansicht(int code);

// R1, R2 and the largest load RL in Ω.
struct kStromWiderstaende {
    double R1 = 100, R2 = 100, RL = 100;
};

// Resistors of circuit `schaltung` (0..3; any other leaves all at 100 Ω) for supply U (V),
// constant current I (A), cross current Iq (A) and the circuit's characteristic voltage Ux (V).
kStromWiderstaende kStrom_Berechnung(int schaltung, double U, double I, double Iq, double Ux);

enum class kStromWiderstand { R1, R2, RL };

// Short note to show instead of a resistor without meaning: negative (the supply or the
// characteristic voltage is too small for the circuit) or not finite; none for a usable value (Ω).
std::optional<std::string> kStrom_Hinweis(int schaltung, kStromWiderstand welcher, double wert);

// Range message of the characteristic-voltage field for its text; it differs from the common
// form by two blanks after "Die Eingabe" and the unit after the text.
std::string kStrom_Uf_Meldung(std::string_view feldtext, char dezimal);

} // namespace ohmex
