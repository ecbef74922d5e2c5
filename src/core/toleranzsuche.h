#pragma once
// E-series page: which series hold a value, its neighbours in the chosen series, and the
// parallel and series pairs of series values that make it up within the series tolerance.
// Plain functions and records; the page reads its field, calls Toleranz_Berechnung and
// writes the record into its controls.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ohmex {

// Component kinds as the items of the kind radio group.
inline constexpr int ArtR = 0;
inline constexpr int ArtL = 1;
inline constexpr int ArtC = 2;

// Acceptance half-width in percent per series index 0 (E3) ... 5 (E96), 6 (E192).
inline constexpr std::array<double, 7> maxF_je_Reihe = {36, 20, 10, 5, 2, 1, 0.5};

// The value the page's maxF has before any series has been chosen, in percent.
inline constexpr double maxF_Anfang = 10;

// Unit symbol of a kind: "Ω" (U+2126), "H", "F"; the empty text for any other kind.
std::string_view Einheitzeichen(int art);

// Column headings above both lists for a kind ("R1", "R2", "Rges", "F" ...); empty texts
// for any other kind.
std::array<std::string_view, 4> Spaltenueberschriften(int art);

// Tab stops of both result boxes, in points.
inline constexpr std::array<int, 3> Tabstopps_pt = {48, 70, 92};

// Text colours of the result lines as red, green, blue.
inline constexpr std::array<int, 3> Farbe_gruen = {0, 128, 0};
inline constexpr std::array<int, 3> Farbe_dunkelrot = {128, 0, 0};

// One shown result line: " " + first value, tab, second value, tab, combined value, tab,
// deviation with two decimals and "%"; green within half the tolerance, else dark red.
struct Toleranzzeile {
    std::string text;
    bool gruen = false;
};

// Everything the page shows after a search. With gueltig false nothing was searched and
// the page keeps what it shows.
struct Toleranzergebnis {
    bool gueltig = false;
    std::array<bool, 7> fett{};          // series E3 ... E192 that hold the typed digits
    std::vector<Toleranzzeile> parallel; // lines of the parallel box, best match first
    std::vector<Toleranzzeile> reihe;    // lines of the series box, best match first
    std::string Titel_parallel;          // " Parallelsch. =  " + count + " mögliche Kombinationen "
    std::string Titel_reihe;             // " Reihensch. =  " + count + " mögliche Kombinationen "
    std::string Tol_unten;               // next smaller series value, e.g. "3,90 kΩ"
    std::string Tol_oben;                // next larger series value, e.g. "5,60 kΩ"
};

// Series E3 ... E192 that contain the value typed as feldtext (only its digits and decimal
// separator count, scaled into 0.1 ... 100).
std::array<bool, 7> EReihen_enthalten(std::string_view feldtext, char dezimal);

// The whole search for the value typed as feldtext (in Ω, H or F after art) in the series
// table EReihe; maxF in percent. Invalid (gueltig false) for a text that does not parse,
// a value that is zero, negative or not finite, a table of fewer than two entries or an
// unknown kind. Values from 1 to below 1000 carry the unit symbol in their field only while
// the page is the showing one (seiteAktiv); the mirror check relies on that width.
Toleranzergebnis Toleranz_Berechnung(std::string_view feldtext, std::span<const double> EReihe,
                                     int art, double maxF, char dezimal, bool seiteAktiv = true);

} // namespace ohmex
