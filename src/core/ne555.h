#pragma once
// The NE555 timer as astable or monostable multivibrator: pulse widths, frequency and
// the shares of pulse and pause in the period.

#include <string>

namespace ohmex {

// Timing constants as the page has always used them: 0.694 (not ln 2 = 0.693) for the
// astable charge and discharge, 1.1 for the monostable pulse.
inline constexpr double NE555_Faktor_astabil = 0.694;
inline constexpr double NE555_Faktor_monostabil = 1.1;

// Inclusive limits of the inputs: R1 and R2 in Ω, C in F.
inline constexpr double NE555_R_unten = 5, NE555_R_oben = 999000;
inline constexpr double NE555_C_unten = 1e-9, NE555_C_oben = 0.999;

// Pulse width t1 and second pulse width (pause) t2 in s, frequency F in Hz.
struct NE555_Zeiten {
    double t1 = 0, t2 = 0, F = 0;
};

// Astable, pulse and pause set by R1 and R2 (Ω) with C (F).
NE555_Zeiten NE555_astabil(double R1, double R2, double C);

// Astable 50 % : 50 % with the diode across R2; R1 (Ω) stands for both resistors, C in F.
NE555_Zeiten NE555_astabil_halb(double R1, double C);

// Monostable pulse width t1 in s from R1 (Ω) and C (F).
double NE555_monostabil(double R1, double C);

// Shares of t1 and t2 in the period 1/F, in percent, two decimals each: "78,04 : 21,96%";
// "— : —" when the times give no ratio.
std::string NE555_Tastverhaeltnis(const NE555_Zeiten& z, char dezimal);

} // namespace ohmex
