#include "core/farbcode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ohmex;

namespace {

// Colours as the Windows layout 0x00BBGGRR writes them.
Farbe ausWindows(std::uint32_t bgr)
{
    return {static_cast<std::uint8_t>(bgr & 0xFF), static_cast<std::uint8_t>((bgr >> 8) & 0xFF),
            static_cast<std::uint8_t>((bgr >> 16) & 0xFF)};
}

struct Zeile {
    const char* name;
    std::uint32_t bgr;
};

constexpr Zeile Widerstandszeilen[] = {
    {"schwarz", 0x000000}, {"braun", 0x000080}, {"rot", 0x0000FF},   {"orange", 0x0080FF},
    {"gelb", 0x00FFFF},    {"grün", 0x008000},  {"blau", 0xFF0000},  {"violett", 0xFF00FF},
    {"grau", 0x808080},    {"weiß", 0xFFFFFF},  {"silber", 0xC0C0C0}, {"gold", 0x00B3B3},
    {"ohne", 0xF0CAA6},
};

std::array<bool, 7> reihen(std::initializer_list<int> indizes)
{
    std::array<bool, 7> a{};
    for (int i : indizes)
        a[static_cast<std::size_t>(i)] = true;
    return a;
}

} // namespace

TEST(Farbtabelle, ZeilenDerWiderstandsseite)
{
    for (std::size_t i = 0; i < FarbenWiderstand.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FarbenWiderstand[i].name, Widerstandszeilen[i].name);
        EXPECT_EQ(FarbenWiderstand[i].ring, ausWindows(Widerstandszeilen[i].bgr));
        const Farbe legende = i == 12 ? ausWindows(0xD8E9D8) : ausWindows(Widerstandszeilen[i].bgr);
        EXPECT_EQ(FarbenWiderstand[i].legende, legende);
    }
    EXPECT_EQ(Koerperfarbe, (Farbe{166, 202, 240}));
    EXPECT_EQ(Seitenfarbe, (Farbe{216, 233, 216}));
}

TEST(Farbtabelle, DrosselTauschtGoldUndSilber)
{
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(FarbenDrossel[i].ring, FarbenWiderstand[i].ring);
    EXPECT_EQ(FarbenDrossel[10].name, "gold");
    EXPECT_EQ(FarbenDrossel[10].ring, Gold);
    EXPECT_EQ(FarbenDrossel[11].name, "silver");
    EXPECT_EQ(FarbenDrossel[11].ring, Silber);
    EXPECT_EQ(FarbenDrossel[12].ring, Koerperfarbe);
    EXPECT_EQ(FarbenDrossel[12].legende, Seitenfarbe);
}

TEST(Farbtabelle, ZifferNurFuerDieZehnZiffernfarben)
{
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(Farbziffer(FarbenWiderstand[i].ring), i);
    for (Farbe f : {Silber, Gold, Koerperfarbe, Seitenfarbe, Farbe{1, 2, 3}})
        EXPECT_EQ(Farbziffer(f), 0);
}

TEST(Farbtabelle, ZeileEinerFarbe)
{
    EXPECT_EQ(Zeile_der_Farbe(Gelb), 4);
    EXPECT_EQ(Zeile_der_Farbe(Silber), 10);
    EXPECT_EQ(Zeile_der_Farbe(Gold), 11);
    EXPECT_EQ(Zeile_der_Farbe(Koerperfarbe), 12);
    EXPECT_EQ(Zeile_der_Farbe(Gold, FarbenDrossel), 10);
    EXPECT_EQ(Zeile_der_Farbe(Silber, FarbenDrossel), 11);
    EXPECT_EQ(Zeile_der_Farbe(Seitenfarbe), std::nullopt);
    EXPECT_EQ(Zeile_der_Farbe(Farbe{1, 2, 3}), std::nullopt);
}

TEST(FarbcodeEReihe, Zugehoerigkeit)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double wert;
        std::array<bool, 7> reihen;
    } faelle[] = {
        {4700, reihen({0, 1, 2, 3, 6})},
        {4.7e-6, reihen({0, 1, 2, 3, 6})},
        {1500, reihen({1, 2, 3, 5, 6})},
        {39000, reihen({2, 3})},
        {9200, reihen({6})},
        {2.2e-9, reihen({0, 1, 2, 3})},
        {12.34, reihen({})},
        {5000, reihen({})},
        {100, reihen({0, 1, 2, 3, 4, 5, 6})},
        {1000, reihen({0, 1, 2, 3, 4, 5, 6})},
        {0.1, reihen({0, 1, 2, 3, 4, 5, 6})},
        {1e-9, reihen({0, 1, 2, 3, 4, 5, 6})},
        {1e12, reihen({0, 1, 2, 3, 4, 5, 6})},
        {1e300, reihen({0, 1, 2, 3, 4, 5, 6})},
        {std::numeric_limits<double>::denorm_min(), reihen({})},
        {0, reihen({})},
        {-4700, reihen({})},
        {inf, reihen({})},
        {-inf, reihen({})},
        {std::numeric_limits<double>::quiet_NaN(), reihen({})},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(E_Reihen_enthalten(f.wert), f.reihen);
    }
}

TEST(FarbcodeEReihe, ListeMitZeilenOderKeinerText)
{
    const std::array<std::string_view, 7> zeilen{"a", "b", "c", "d", "e", "f", "g"};
    EXPECT_EQ(E_Reihe_Liste(39000, zeilen), (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(E_Reihe_Liste(4700, zeilen), (std::vector<std::string>{"a", "b", "c", "d", "g"}));
    EXPECT_EQ(E_Reihe_Liste(12.34, zeilen),
              (std::vector<std::string>{"    Wert ist in\r    k e i n e r\r    E-Reihe\r    enthalten"}));
}
