#include "core/ne555.h"

#include <cmath>

#include "core/zahlen.h"

namespace ohmex {

// The products keep the order of the written formulas, so the last digit matches.

NE555_Zeiten NE555_astabil(double R1, double R2, double C)
{
    NE555_Zeiten z;
    z.t1 = (R1 + R2) * NE555_Faktor_astabil * C;
    z.t2 = NE555_Faktor_astabil * R2 * C;
    z.F = 1 / (z.t1 + z.t2);
    return z;
}

NE555_Zeiten NE555_astabil_halb(double R1, double C)
{
    NE555_Zeiten z;
    z.t1 = NE555_Faktor_astabil * R1 * C;
    z.t2 = z.t1;
    z.F = 1 / (z.t1 + z.t2);
    return z;
}

double NE555_monostabil(double R1, double C) { return NE555_Faktor_monostabil * R1 * C; }

std::string NE555_Tastverhaeltnis(const NE555_Zeiten& z, char dezimal)
{
    const double d1 = z.t1 * 100 / (1 / z.F);
    const double d2 = z.t2 * 100 / (1 / z.F);
    // Only from a hand-edited settings file (C or R1 of 0): no ratio rather than "NAN : NAN%".
    if (!std::isfinite(d1) || !std::isfinite(d2)) return "\u2014 : \u2014";
    return FestText(d1, 2, dezimal) + " : " + FestText(d2, 2, dezimal) + "%";
}

} // namespace ohmex
