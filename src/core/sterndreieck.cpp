#include "core/sterndreieck.h"

#include "core/zahlen.h"

namespace ohmex {

Dreieck Dreieck_Berechnung(const Stern& s)
{
    return {s.Rs1 * s.Rs3 / s.Rs2 + s.Rs1 + s.Rs3, s.Rs1 * s.Rs2 / s.Rs3 + s.Rs1 + s.Rs2,
            s.Rs2 * s.Rs3 / s.Rs1 + s.Rs2 + s.Rs3};
}

Stern Stern_Berechnung(const Dreieck& d)
{
    const double S = d.Rd1 + d.Rd2 + d.Rd3;
    return {d.Rd1 * d.Rd2 / S, d.Rd2 * d.Rd3 / S, d.Rd1 * d.Rd3 / S};
}

double SD_Grenze(std::string_view text)
{
    return TextZuZahl(text, '.');
}

} // namespace ohmex
