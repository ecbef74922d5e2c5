#pragma once
// Value texts: typed text to number, number to display text with SI prefix.
// All texts are UTF-8. The decimal separator is always passed in, never read
// from global state, so tests run both "," and ".".

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ohmex {

// Raised when a text is no number, or an exponent leaves the range of a double.
struct Umwandlungsfehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One SI prefix: its character (UTF-8) and the factor it stands for.
struct VorsatzEintrag {
    std::string_view zeichen;
    double faktor;
};

// The 17 prefixes from yotta down to yocto; "u" and "µ" (U+00B5) both mean micro.
extern const std::array<VorsatzEintrag, 17> Vorsatz;

inline constexpr std::string_view Ohm = "\u2126";   // ohm sign, not the Greek omega
inline constexpr std::string_view Mikro = "\u00B5"; // micro sign, not the Greek mu

// Typed text ("4,7 kΩ", "100n", "2,2E-6") to a number in base units; throws Umwandlungsfehler.
// Invalid UTF-8 bytes count as one character each that belongs to no character class.
double Zahleneingabe(std::string_view S, char dezimal);

// Number in base units to "39,00 k": two decimals, a blank, the prefix letter (or the blank alone);
// below 1e-24 a mantissa with exponent ("1,00E-27 "), which reads back as the same value.
// INF and NaN give "INF ", "-INF ", "NAN ".
std::string Zahlenausgabe(double Wert, char dezimal);

// Prefix letter of a value ("k", "µ", ...); for 1 <= Wert < 1000 it is einheitImBereichEins
// (the unit symbol on the E-series page, otherwise empty); below 1e-24, zero or negative: two blanks.
std::string EinheitVorsatz(double Wert, std::string_view einheitImBereichEins = {});

// Value scaled into the range of its prefix (the same range EinheitVorsatz picks): each range
// begins at its power (1000 -> 1 "k"), the mantissa stays in [1, 1000); below 1e-24: Wert * 1e27.
double AnzeigeWert(double Wert);

// Compact limit text, e.g. 1e-9 -> "1n", 999000 -> "999k": AnzeigeWert in shortest form + EinheitVorsatz.
std::string Grenzwert(double Wert, char dezimal, std::string_view einheitImBereichEins = {});

// Factor of the prefix that starts the text ("k" -> 1e3, "µF" -> 1e-6); anything else gives 1.
double EinheitinWert(std::string_view Vorsatz);

// --- plain number texts ---

// Shortest general decimal form, up to 15 significant digits: 2.6 -> "2,6", 1e-5 -> "1E-5".
// Fixed form for 1e-4 <= |wert| < 1e15; -0 gives "0"; INF and NaN give "INF", "-INF", "NAN".
std::string KurzText(double wert, char dezimal);

// Fixed-point form with the given number of decimals, no thousands separator: "12,00".
// A value that rounds to zero carries no sign: -0.001 -> "0,00".
std::string FestText(double wert, int nachkomma, char dezimal);

// Plain text to double with the given separator: optional sign, digits, one separator,
// optional exponent ("1e-5", "82e-10"); blanks around are allowed; anything else throws.
// The result is the double nearest the decimal value; too large throws, too small gives 0.
double TextZuZahl(std::string_view text, char dezimal);

// Plain text to a whole number (optional sign, digits, blanks around); throws Umwandlungsfehler.
long long TextZuGanzzahl(std::string_view text);

} // namespace ohmex
