#include "core/farbcode.h"

#include "core/ereihen.h"

#include <cmath>

namespace ohmex {

int Farbziffer(Farbe farbe)
{
    for (int i = 0; i <= 9; ++i)
        if (FarbenWiderstand[i].ring == farbe)
            return i;
    return 0;
}

std::optional<int> Zeile_der_Farbe(Farbe farbe, const Farbtabelle& tabelle)
{
    for (int i = 0; i < static_cast<int>(tabelle.size()); ++i)
        if (tabelle[i].ring == farbe)
            return i;
    return std::nullopt;
}

namespace {

// Scaled by tens into 0.1 ... 100; a value that is not positive and finite would never get there.
std::optional<double> normiert(double v)
{
    if (!std::isfinite(v) || v <= 0)
        return std::nullopt;
    if (v > 100) {
        while (v > 100)
            v /= 10;
    } else {
        while (v < 0.1)
            v *= 10;
    }
    return v;
}

} // namespace

std::array<bool, 6> E_Reihen_enthalten(double wert)
{
    std::array<bool, 6> enthalten{};
    const auto v = normiert(wert);
    if (!v)
        return enthalten;
    for (int r = 0; r < 6; ++r)
        for (double eintrag : Reihe(r))
            if (std::fabs(eintrag - *v) <= 0.0001)
                enthalten[r] = true;
    return enthalten;
}

std::vector<std::string> E_Reihe_Liste(double wert, const std::array<std::string_view, 6>& zeilen)
{
    std::vector<std::string> liste;
    const auto enthalten = E_Reihen_enthalten(wert);
    for (int r = 0; r < 6; ++r)
        if (enthalten[r])
            liste.emplace_back(zeilen[r]);
    if (liste.empty())
        liste.emplace_back(KeinerEReiheText);
    return liste;
}

} // namespace ohmex
