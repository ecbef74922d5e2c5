#include "core/fensterlage.h"

#include <algorithm>
#include <limits>

namespace ohmex {

namespace {

long long Ueberdeckung(const Rechteck& a, const Rechteck& b)
{
    const long long breite = std::min<long long>(a.links + a.breite, b.links + b.breite) - std::max(a.links, b.links);
    const long long hoehe = std::min<long long>(a.oben + a.hoehe, b.oben + b.hoehe) - std::max(a.oben, b.oben);
    return breite > 0 && hoehe > 0 ? breite * hoehe : 0;
}

// Squared distance from the window's centre to the nearest point of the area.
long long Abstand(const Rechteck& fenster, const Rechteck& bereich)
{
    const long long x = fenster.links + fenster.breite / 2;
    const long long y = fenster.oben + fenster.hoehe / 2;
    const long long dx = x - std::clamp<long long>(x, bereich.links, bereich.links + bereich.breite);
    const long long dy = y - std::clamp<long long>(y, bereich.oben, bereich.oben + bereich.hoehe);
    return dx * dx + dy * dy;
}

int Einrasten(int anfang, int laenge, int bereichAnfang, int bereichLaenge)
{
    return std::clamp(anfang, bereichAnfang, bereichAnfang + bereichLaenge - laenge);
}

} // namespace

Rechteck Fenster_einpassen(Rechteck fenster, const std::vector<Rechteck>& bereiche)
{
    if (bereiche.empty())
        return fenster;
    const Rechteck* ziel = &bereiche.front();
    long long besteUeberdeckung = -1;
    long long besterAbstand = std::numeric_limits<long long>::max();
    for (const Rechteck& b : bereiche) {
        const long long u = Ueberdeckung(fenster, b);
        const long long a = u > 0 ? 0 : Abstand(fenster, b);
        if (u > besteUeberdeckung || (u == 0 && besteUeberdeckung == 0 && a < besterAbstand)) {
            ziel = &b;
            besteUeberdeckung = u;
            besterAbstand = a;
        }
    }
    fenster.breite = std::min(fenster.breite, ziel->breite);
    fenster.hoehe = std::min(fenster.hoehe, ziel->hoehe);
    fenster.links = Einrasten(fenster.links, fenster.breite, ziel->links, ziel->breite);
    fenster.oben = Einrasten(fenster.oben, fenster.hoehe, ziel->oben, ziel->hoehe);
    return fenster;
}

} // namespace ohmex
