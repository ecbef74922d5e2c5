#pragma once
// Preferred-number series E3 ... E192 after IEC 60063, three decades 0.1 ... <100,
// each table closed by the single value 100 (length 3 * n + 1).

#include <span>

namespace ohmex {

// Series tables in ascending order, dimensionless (0.1 ... 100); index 0 is the first entry.
extern const std::span<const double> ReiheE3;   // 10 entries
extern const std::span<const double> ReiheE6;   // 19 entries
extern const std::span<const double> ReiheE12;  // 37 entries
extern const std::span<const double> ReiheE24;  // 73 entries
extern const std::span<const double> ReiheE48;  // 145 entries
extern const std::span<const double> ReiheE96;  // 289 entries
extern const std::span<const double> ReiheE192; // 577 entries

// Number of series tables.
inline constexpr int Reihenzahl = 7;

// The tables by index 0 (E3) ... 5 (E96), 6 (E192); empty for any other index.
std::span<const double> Reihe(int index);

} // namespace ohmex
