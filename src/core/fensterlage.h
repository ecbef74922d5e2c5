#pragma once
// Where a window goes on the screens: fully inside the free area of one of them.

#include <vector>

namespace ohmex {

// A rectangle in screen pixels.
struct Rechteck {
    int links = 0;
    int oben = 0;
    int breite = 0;
    int hoehe = 0;

    bool operator==(const Rechteck&) const = default;
};

// The window `fenster` (frame included, pixels) on the free area it overlaps most (the
// nearest one when it overlaps none): shrunk to that area where it is larger, then moved
// just far enough to lie fully inside. No areas: the window as it is.
Rechteck Fenster_einpassen(Rechteck fenster, const std::vector<Rechteck>& bereiche);

} // namespace ohmex
