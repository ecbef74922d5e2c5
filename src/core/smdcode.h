#pragma once
// Printed codes of SMD resistors and capacitors: code → value and value → every code
// that marks exactly it. Resistors: three digits (EIA 2 digits + power of ten), four
// digits (3 digits + power), "R" as the decimal point, "0"/"00"/"000" for the zero-ohm
// bridge and EIA-96 (index into E96 of IEC 60063 and a multiplier letter). Capacitors:
// three digits in pF (8 = ×0,01, 9 = ×0,1), one or two digits in pF, the letter forms
// ("4n7", "p47", "2µ2", "2u2"), each optionally followed by a tolerance letter.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ohmex {

enum class SmdBauteil { Widerstand, Kondensator };

// A decoded code: the value (Ω or F) and the tolerance text of its letter ("±10 %"), if any.
struct SmdWert {
    double wert = 0;
    std::string toleranz;
};

// Decodes a printed code (letters in either case, blanks around ignored); none when the
// text is none of the forms of that kind. Text UTF-8, tolerance with the given separator.
std::optional<SmdWert> SMD_Code_lesen(std::string_view code, SmdBauteil art, char dezimal);

// Every code that marks exactly this value (Ω or F), in the order three digits, four
// digits, "R" forms, EIA-96 (capacitors: three digits, digits, letter form); empty if none.
std::vector<std::string> SMD_Codes(double wert, SmdBauteil art);

// The code printed on the chip for a value: the first of SMD_Codes, or none.
std::optional<std::string> SMD_Aufdruck(double wert, SmdBauteil art);

// The E24 and E96 values nearest a value (Ω or F, > 0) and their first codes.
struct SmdNaechste {
    double e24 = 0, e96 = 0;
    std::string code24, code96;
};
SmdNaechste SMD_Naechste_Codes(double wert, SmdBauteil art);

// Text of the codes label: the codes three blanks apart, or for a value without an exact
// code "kein Code für genau diesen Wert" and the nearest codes of E24 and E96 (CR between lines).
std::string SMD_Codes_Text(double wert, SmdBauteil art, char dezimal);

// The message for a text that is no code of that kind, naming the code and the accepted forms.
std::string SMD_Meldung_keinCode(std::string_view code, SmdBauteil art);

// Limits of the value field: resistors 0 … 99 GΩ, capacitors 0,01 pF … 10 mF.
inline constexpr double SMD_R_min = 0, SMD_R_max = 99e9;
inline constexpr double SMD_C_min = 1e-14, SMD_C_max = 1e-2;

} // namespace ohmex
