// Build: clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Isrc fuzz/smdcode_fuzz.cpp src/core/smdcode.cpp src/core/zahlen.cpp src/core/ereihen.cpp -o smdcode_fuzz
// The first byte picks the kind; the rest is a printed code. A code that reads gives a finite
// value that is not negative, and every code listed for that value reads back as that value.

#include "core/smdcode.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) return 0;
    const auto art = (daten[0] & 1) ? ohmex::SmdBauteil::Kondensator : ohmex::SmdBauteil::Widerstand;
    const std::string_view code(reinterpret_cast<const char*>(daten + 1), groesse - 1);
    const auto w = ohmex::SMD_Code_lesen(code, art, ',');
    (void)ohmex::SMD_Meldung_keinCode(code, art);
    if (!w) return 0;
    if (!std::isfinite(w->wert) || w->wert < 0) std::abort();
    for (const auto& c : ohmex::SMD_Codes(w->wert, art)) {
        const auto zurueck = ohmex::SMD_Code_lesen(c, art, ',');
        if (!zurueck || std::fabs(zurueck->wert - w->wert) > 1e-9 * w->wert) std::abort();
    }
    if (w->wert > 0) (void)ohmex::SMD_Codes_Text(w->wert, art, ',');
    return 0;
}
