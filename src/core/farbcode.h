#pragma once
// Colour table and E-series membership shared by the three colour-code pages
// (resistors, inductors, capacitors). A ring's state is its fill colour; item i of
// every colour column stands for row i of the page's table.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ohmex {

// A 24-bit colour as RGB.
struct Farbe {
    std::uint8_t r, g, b;
    friend constexpr bool operator==(Farbe, Farbe) = default;
};

inline constexpr Farbe Schwarz{0, 0, 0};
inline constexpr Farbe Braun{128, 0, 0};
inline constexpr Farbe Rot{255, 0, 0};
inline constexpr Farbe Orange{255, 128, 0};
inline constexpr Farbe Gelb{255, 255, 0};
inline constexpr Farbe Gruen{0, 128, 0};
inline constexpr Farbe Blau{0, 0, 255};
inline constexpr Farbe Violett{255, 0, 255};
inline constexpr Farbe Grau{128, 128, 128};
inline constexpr Farbe Weiss{255, 255, 255};
inline constexpr Farbe Silber{192, 192, 192};
inline constexpr Farbe Gold{179, 179, 0};
// Body and end caps of the drawn component; a ring in this colour is invisible ("ohne").
inline constexpr Farbe Koerperfarbe{166, 202, 240};
// Page background; the legend swatch of "ohne".
inline constexpr Farbe Seitenfarbe{216, 233, 216};

// One row of a page's colour table: legend name (UTF-8), ring colour, legend swatch.
struct Farbzeile {
    std::string_view name;
    Farbe ring;
    Farbe legende;
};

using Farbtabelle = std::array<Farbzeile, 13>;

// Row index of "ohne" (no ring) on every colour page.
inline constexpr int ZeileOhne = 12;

// Resistor and capacitor pages: rows 0..9 digits, 10 silver, 11 gold, 12 no ring.
inline constexpr Farbtabelle FarbenWiderstand{{
    {"schwarz", Schwarz, Schwarz},
    {"braun", Braun, Braun},
    {"rot", Rot, Rot},
    {"orange", Orange, Orange},
    {"gelb", Gelb, Gelb},
    {"gr\u00FCn", Gruen, Gruen},
    {"blau", Blau, Blau},
    {"violett", Violett, Violett},
    {"grau", Grau, Grau},
    {"wei\u00DF", Weiss, Weiss},
    {"silber", Silber, Silber},
    {"gold", Gold, Gold},
    {"ohne", Koerperfarbe, Seitenfarbe},
}};
inline constexpr const Farbtabelle& FarbenKondensator = FarbenWiderstand;

// Inductor page: rows 10 and 11 swapped (10 gold, 11 silver, legend text "silver").
inline constexpr Farbtabelle FarbenDrossel{{
    FarbenWiderstand[0], FarbenWiderstand[1], FarbenWiderstand[2], FarbenWiderstand[3],
    FarbenWiderstand[4], FarbenWiderstand[5], FarbenWiderstand[6], FarbenWiderstand[7],
    FarbenWiderstand[8], FarbenWiderstand[9],
    {"gold", Gold, Gold},
    {"silver", Silber, Silber},
    {"ohne", Koerperfarbe, Seitenfarbe},
}};

// Caption of the legend box.
inline constexpr std::string_view FarbenLegendeTitel = " Farben ";

// Digit 0..9 of a ring colour (rows 0..9); every other colour reads as 0.
int Farbziffer(Farbe farbe);

// Row 0..12 of the table whose ring colour this is, or none.
std::optional<int> Zeile_der_Farbe(Farbe farbe, const Farbtabelle& tabelle = FarbenWiderstand);

// Which of E3, E6, E12, E24, E48, E96 (index 0..5) hold the value (any unit): scaled by
// tens into 0.1 ... 100 and compared with each entry within 0.0001. Values <= 0 or not
// finite are in no series.
std::array<bool, 6> E_Reihen_enthalten(double wert);

// Shown as one entry when the value is in no series (CR inside, four lines on screen).
inline constexpr std::string_view KeinerEReiheText =
    "    Wert ist in\r    k e i n e r\r    E-Reihe\r    enthalten";

// Entries of an " in E-Reihe " list: the page's line for each series holding the value
// (zeilen[0] for E3 ... zeilen[5] for E96), or the single KeinerEReiheText.
std::vector<std::string> E_Reihe_Liste(double wert, const std::array<std::string_view, 6>& zeilen);

} // namespace ohmex
