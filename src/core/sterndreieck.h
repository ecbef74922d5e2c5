#pragma once
// Star-delta page: a star (Y) of three resistors into the equivalent delta and back, in Ω.
// The numbering is the one of the page's drawings: star resistor Rs1 meets delta resistors
// Rd1 and Rd2 at its terminal, Rs2 meets Rd2 and Rd3, Rs3 meets Rd1 and Rd3.

#include <string_view>

namespace ohmex {

struct Stern {
    double Rs1, Rs2, Rs3;
};
struct Dreieck {
    double Rd1, Rd2, Rd3;
};

// Star to delta, Ω.
Dreieck Dreieck_Berechnung(const Stern& s);
// Delta to star, Ω.
Stern Stern_Berechnung(const Dreieck& d);

// The limits of all six fields as shown in the range message; the inclusive limits (Ω) are
// these texts converted.
inline constexpr std::string_view SD_untenText = "1E-21";
inline constexpr std::string_view SD_obenText = "1E21";
// A limit text converted as a plain floating-point number (it holds no decimal separator).
double SD_Grenze(std::string_view text);

} // namespace ohmex
