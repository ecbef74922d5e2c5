// Build: clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Isrc fuzz/zahleneingabe_fuzz.cpp src/core/zahlen.cpp -o zahleneingabe_fuzz
// The first byte picks the separator; the rest is the text. Every text gives a finite number or
// Umwandlungsfehler, and every number survives the output functions.

#include "core/zahlen.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) return 0;
    const char dezimal = (daten[0] & 1) ? '.' : ',';
    const std::string_view text(reinterpret_cast<const char*>(daten + 1), groesse - 1);

    auto pruefen = [&](double wert) {
        if (!std::isfinite(wert)) std::abort();
        (void)ohmex::Zahlenausgabe(wert, dezimal);
        (void)ohmex::Grenzwert(wert, dezimal);
        (void)ohmex::FestText(wert, 2, dezimal);
        // the short text of a number reads back (the largest doubles excepted: 15 digits round past the range)
        if (std::fabs(wert) <= 1.7e308) {
            try {
                (void)ohmex::TextZuZahl(ohmex::KurzText(wert, dezimal), dezimal);
            } catch (...) {
                std::abort();
            }
        }
    };
    try {
        pruefen(ohmex::Zahleneingabe(text, dezimal));
    } catch (const ohmex::Umwandlungsfehler&) {
    }
    try {
        pruefen(ohmex::TextZuZahl(text, dezimal));
    } catch (const ohmex::Umwandlungsfehler&) {
    }
    try {
        (void)ohmex::TextZuGanzzahl(text);
    } catch (const ohmex::Umwandlungsfehler&) {
    }
    (void)ohmex::EinheitinWert(text);
    return 0;
}
