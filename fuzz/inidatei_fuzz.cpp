// Build: clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Isrc fuzz/inidatei_fuzz.cpp src/core/inidatei.cpp src/core/zahlen.cpp src/core/dateien.cpp -o inidatei_fuzz
// Any bytes as a settings file: parsing never fails, every value kind gives a value or its
// own conversion error, and what the writer makes of the file parses to the same values.

#include "core/inidatei.h"
#include "core/zahlen.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    const auto ini = ohmex::IniDatei::ausBytes(bytes);
    for (const char* abschnitt : {"Widerstand", "Optionen", "Dezimalseparator", "x"}) {
        for (const char* schluessel : {"4_Ringe", "Ringzahl", "Dezimals", "a"}) {
            try {
                (void)ini.Zahl_lesen(abschnitt, schluessel, "1", ',');
            } catch (const ohmex::Umwandlungsfehler&) {
            }
            (void)ini.EinfacheZahl_lesen(abschnitt, schluessel, 1, '.');
            (void)ini.Ganzzahl_lesen(abschnitt, schluessel, 0, 0);
            (void)ini.Wahrheit_lesen(abschnitt, schluessel, false);
            (void)ini.Text_lesen(abschnitt, schluessel, "1,0", '.');
            // A save and a new read keep every value.
            const auto wieder = ohmex::IniDatei::ausBytes(ini.text());
            if (wieder.lesen(abschnitt, schluessel) != ini.lesen(abschnitt, schluessel)) std::abort();
        }
    }
    auto geaendert = ini;
    geaendert.Zahl_schreiben("Widerstand", "4_Ringe", 4700, ',');
    if (ohmex::IniDatei::ausBytes(geaendert.text()).lesen("Widerstand", "4_Ringe") != "4700") std::abort();
    return 0;
}
