#include "core/konstantstrom.h"

#include "core/eingabe.h"
#include "core/zahlen.h"

#include <cmath>

namespace ohmex {

const std::array<kStromSchaltung, 4> kStrom_Schaltungen = {{
    {0, "npn-Transistore", "pnp-Transistore", true},
    {10, "npn-Transistor", "pnp-Transistor", true},
    {20, "n-Kanal FET", "p-Kanal FET", false},
    {30, "npn-Transistor", "pnp-Transistor", true},
}};

const std::array<kStromAnsicht, 8> kStrom_Ansichten = {{
    {0, "I_2Trans_npn", "Spannung U", "BE", 110, kStrom_2Transistoren, true},
    {1, "I_2Trans_pnp", "Spannung U", "BE", 110, kStrom_2Transistoren, true},
    {10, "I_2Dioden_npn", "2 x Dioden U", "f", 112, kStrom_2Dioden, true},
    {11, "I_2Dioden_pnp", "2 x Dioden U", "f", 112, kStrom_2Dioden, true},
    {20, "I_JFET_n", "J-FET U", "GS", 86, kStrom_JFET, false},
    {21, "I_JFET_p", "J-FET U", "GS", 86, kStrom_JFET, false},
    {30, "I_ZDiode_npn", "Z-Diode U", "Z", 98, kStrom_ZDiode, true},
    {31, "I_ZDiode_pnp", "Z-Diode U", "Z", 98, kStrom_ZDiode, true},
}};

const kStromAnsicht* kStrom_Ansicht(int code)
{
    for (const auto& a : kStrom_Ansichten)
        if (a.code == code)
            return &a;
    return nullptr;
}

kStromWiderstaende kStrom_Berechnung(int schaltung, double U, double I, double Iq, double Ux)
{
    kStromWiderstaende r;
    switch (schaltung) {
    case kStrom_2Transistoren:
        r.R1 = Ux / I;
        r.R2 = (U - 2 * Ux) / Iq;
        r.RL = ((U - Ux) - kStrom_UCE_min) / I;
        break;
    case kStrom_2Dioden:
    case kStrom_ZDiode:
        // The emitter sits one base-emitter drop below the reference.
        r.R1 = (Ux - kStrom_UBE) / I;
        r.R2 = (U - Ux) / Iq;
        r.RL = (U - ((Ux - kStrom_UBE) + kStrom_UCE_min)) / I;
        break;
    case kStrom_JFET:
        r.R1 = Ux / I;
        r.RL = (U - kStrom_UDS_min - Ux) / I;
        break;
    default:
        break;
    }
    return r;
}

std::optional<std::string> kStrom_Hinweis(int schaltung, kStromWiderstand welcher, double wert)
{
    if (!std::isfinite(wert))
        return "kein Wert";
    if (wert >= 0)
        return std::nullopt;
    // Only the diode and Z-diode circuits can make R1 negative: their reference lies below
    // the base-emitter drop.
    if (welcher == kStromWiderstand::R1)
        return schaltung == kStrom_ZDiode ? "UZ zu klein" : "Uf zu klein";
    return "U zu klein";
}

std::string kStrom_Uf_Meldung(std::string_view feldtext, char dezimal)
{
    const std::string text = " " + std::string(feldtext);
    return Meldung_Bereich(text, Grenzwert(kStrom_Ux_min, dezimal), Grenzwert(kStrom_Ux_max, dezimal), "V",
                           {"V", true});
}

} // namespace ohmex
