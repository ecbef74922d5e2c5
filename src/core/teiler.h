#pragma once
// Arithmetic and texts of the divider page. Voltage divider: R1 in series with R2, the
// output voltage U2 across R2, a load RL parallel to R2. Current divider: R1 parallel to
// R2, the branch current I2 through R2, a load RL in series with R2 in that branch.
// All values in V, A and Ω; the page keeps every value in the text of its field, so a
// value that a formula uses after it was shown is the value read back from its text.

#include <optional>
#include <string>
#include <string_view>

namespace ohmex {

// What a value on the page is, for its text and its read-back.
enum class Teilergroesse { Spannung, Strom, Widerstand, Querstromfaktor };

// Notes shown instead of a number: a zero denominator, a negative resistance, a result
// without any value (0/0, or built on a value that has none).
inline constexpr std::string_view Teiler_unendlich = "unendlich";
inline constexpr std::string_view Teiler_negativ = "negativ";
inline constexpr std::string_view Teiler_ohneWert = "\u2014";

// Unit symbol written after a value: "V", "A", "Ω"; none for the cross-current factor.
std::string_view Teiler_Einheit(Teilergroesse g);

// Text of a value in its field: Zahlenausgabe plus "V", "A" or "Ω"; the cross-current factor
// with two decimals and no unit. A resistance below zero gives the note "negativ", a value
// that is not finite "unendlich" (+inf) or "—".
std::string Teiler_Text(double x, Teilergroesse g, char dezimal);

// The value its text reads back as (rounded to the two decimals shown); a note keeps x.
double Teiler_angezeigt(double x, Teilergroesse g);

// The ratio after "1  : " with one decimal; "—" when it is not finite.
std::string Teiler_Verhaeltnistext(double v, char dezimal);

// Whether a resistance (Ω) is a usable value: finite and not negative.
bool Teiler_Widerstand_gueltig(double ohm);

// --- whole calculations ---

// Inputs of the voltage divider: U, U2 (V), I through R1, IL (A), QF, RL (Ω).
struct Spannungsteiler_Werte {
    double U = 0, U2 = 0, I = 0, IL = 0, QF = 0, RL = 0;
};

// R1, R2 and the total (Ω) and the ratio U2/U or I2/I. The total has no value (NaN)
// while R1 or R2 has none.
struct Teiler_Widerstaende {
    double R1 = 0, R2 = 0, Gesamt = 0, Verhaeltnis = 0;
};

// Voltage divider from U, U2, I (without load) or U, U2, IL, QF, RL (with load).
Teiler_Widerstaende Spannungsteiler_Berechnung(const Spannungsteiler_Werte& w, bool mitLast);

// Inputs of the current divider: U (V), I, I2 (A), RL (Ω).
struct Stromteiler_Werte {
    double U = 0, I = 0, I2 = 0, RL = 0;
};

// Current divider; with load also UL = I2 · RL (V), which the resistances then use as shown.
struct Stromteiler_Ergebnis {
    std::optional<double> UL;
    Teiler_Widerstaende r;
};
Stromteiler_Ergebnis Stromteiler_Berechnung(const Stromteiler_Werte& w, bool mitLast);

// --- a resistor entered (R1 or R2) ---

// Voltage divider from U (V), R1, R2, RL (Ω): U2 (V), the current I through R1 (A) from
// U2 as shown, and the total (Ω). With R1 = 0 the current is U / total.
struct Spannungsteiler_ausR {
    double U2 = 0, I = 0, Gesamt = 0;
};
Spannungsteiler_ausR Spannungsteiler_Widerstaende(double U, double R1, double R2, double RL, bool mitLast);

// Current divider from U (V), R1, R2, RL (Ω): I (A), the total (Ω); when R2 was entered
// also I2 (A) and with load UL (V) from I2 as shown.
struct Stromteiler_ausR {
    double I = 0, Gesamt = 0;
    std::optional<double> I2, UL;
};
Stromteiler_ausR Stromteiler_Widerstaende(double U, double R1, double R2, double RL, bool mitLast,
                                          bool R2eingegeben);

// --- the total resistance entered (voltage divider) ---

// From U, U2 (V), RL, RG (Ω): I = U / RG (A), then R1 and R2 (Ω) from I as shown.
struct Spannungsteiler_ausRG {
    double I = 0, R1 = 0, R2 = 0;
};
Spannungsteiler_ausRG Spannungsteiler_Gesamtwiderstand(double U, double U2, double RL, double RG, bool mitLast);

// --- one field derived from another ---

// Cross-current factor from I through R1 and IL (A): (I − IL) / IL.
double Teiler_QF_aus_Strom(double I, double IL);
// Current through R1 (A) from IL (A) and QF: IL + IL · QF.
double Teiler_Strom_aus_QF(double IL, double QF);
// Quotient of a voltage (V) and a current (A) in Ω, or of a voltage and a resistance in A:
// RL = U2 / IL, IL = U2 / RL, RL = UL / I2.
double Teiler_Quotient(double zaehler, double nenner);
// Voltage (V) across RL (Ω) carrying I2 (A).
double Teiler_UL(double I2, double RL);

// --- checks and their messages ---

inline constexpr double Teiler_QF_min = 2;

// U must be greater than U2.
std::string Meldung_U_zu_klein(std::string_view Utext, std::string_view U2text);
// U2 must be smaller than U.
std::string Meldung_U2_zu_gross(std::string_view U2text, std::string_view Utext);
// QF below 2.
std::string Meldung_QF_zu_klein(std::string_view QFtext);
inline constexpr std::string_view Meldung_IL_zu_gross =
    "Der Strom durch die Last mu\u00DF kleiner sein\r\rals der Strom durch R1";
inline constexpr std::string_view Meldung_RL_zu_klein =
    "Der Lastwiderstand mu\u00DF gr\u00F6\u00DFer sein\r\rals der Widerstand R2";
inline constexpr std::string_view Meldung_UL_zu_gross =
    "Die eingegebene Spannung mu\u00DF kleiner als die Spannung U sein.";
inline constexpr std::string_view Meldung_Strom_RL_zu_gross =
    "Der Produktwert: eingegebener Widerstand RL * Strom I2  \r\rmu\u00DF kleiner als die Spannung U sein.";

// The formula of the total that the page names under its field, by mode and load.
std::string_view Teiler_Gesamtformel(bool strom, bool mitLast);

} // namespace ohmex
