/*
 * Checks the conversion between star and delta resistor networks, first against known pairs in
 * each direction, then as a round trip, and finally the limits read from their texts.
 */
#include "core/sterndreieck.h"

#include <gtest/gtest.h>

using namespace ohmex;

TEST(SternDreieck, BeideRichtungen)
{
    // The unequal row exposes swapped resistors: its pairwise products sum to 11e6, giving 11e6 /
    // 2e3 = 5.5e3 for the first delta value.
    const struct {
        Stern s;
        Dreieck d;
    } faelle[] = {
        {{5e3, 5e3, 5e3}, {15e3, 15e3, 15e3}},
        {{1e3, 2e3, 3e3}, {5.5e3, 11e3 / 3, 11e3}},
        {{1, 1, 1}, {3, 3, 3}},
    };
    for (const auto& f : faelle) {
        const Dreieck d = Dreieck_Berechnung(f.s);
        EXPECT_DOUBLE_EQ(d.Rd1, f.d.Rd1);
        EXPECT_DOUBLE_EQ(d.Rd2, f.d.Rd2);
        EXPECT_DOUBLE_EQ(d.Rd3, f.d.Rd3);
        const Stern s = Stern_Berechnung(f.d);
        EXPECT_DOUBLE_EQ(s.Rs1, f.s.Rs1);
        EXPECT_DOUBLE_EQ(s.Rs2, f.s.Rs2);
        EXPECT_DOUBLE_EQ(s.Rs3, f.s.Rs3);
    }
}

TEST(SternDreieck, HinUndZurueckGibtDenStern)
{
    const Stern faelle[] = {{6.8e3, 9.1e3, 4.7e3}, {1e-21, 1e-21, 1e-21}, {1e21, 1, 1e21}, {0.1, 2.2e6, 47}};
    for (const Stern& s : faelle) {
        const Stern z = Stern_Berechnung(Dreieck_Berechnung(s));
        // Dividing by the expected value makes the bound relative; an absolute 1e-12 would accept
        // almost anything near 1e-21.
        EXPECT_NEAR(z.Rs1 / s.Rs1, 1, 1e-12);
        EXPECT_NEAR(z.Rs2 / s.Rs2, 1, 1e-12);
        EXPECT_NEAR(z.Rs3 / s.Rs3, 1, 1e-12);
    }
}

TEST(SternDreieck, GrenzenAusDenTexten)
{
    EXPECT_EQ(SD_Grenze(SD_untenText), 1e-21);
    EXPECT_EQ(SD_Grenze(SD_obenText), 1e21);
}
