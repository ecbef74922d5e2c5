#include "core/fensterlage.h"

#include <gtest/gtest.h>

using namespace ohmex;

namespace {

// Two screens side by side; the left one has a panel of 32 px at its bottom, the right one
// lies lower and has a panel of 27 px at its top.
const Rechteck Links{0, 0, 1366, 736};
const Rechteck Rechts{1366, 227, 1920, 1053};

} // namespace

TEST(Fensterlage, PasstOderWirdHineingeschoben)
{
    struct Fall {
        const char* was;
        Rechteck fenster;
        std::vector<Rechteck> bereiche;
        Rechteck erwartet;
    };
    const Fall faelle[] = {
        {"fits: unchanged", {8, 50, 676, 647}, {Links}, {8, 50, 676, 647}},
        {"designed place below the panel", {8, 231, 676, 647}, {Links}, {8, 89, 676, 647}},
        {"off the left and top edge", {-300, -40, 676, 647}, {Links}, {0, 0, 676, 647}},
        {"off the right edge", {1200, 10, 676, 647}, {Links}, {690, 10, 676, 647}},
        {"too high: shrunk to the area", {8, 231, 676, 647}, {{0, 0, 960, 510}}, {8, 0, 676, 510}},
        {"too wide and high", {100, 100, 676, 647}, {{0, 0, 600, 400}}, {0, 0, 600, 400}},
        {"mostly on the right screen", {1300, 300, 676, 647}, {Links, Rechts}, {1366, 300, 676, 647}},
        {"mostly on the left screen", {900, 300, 676, 647}, {Links, Rechts}, {690, 89, 676, 647}},
        {"above the right screen, on none", {1500, 0, 676, 200}, {Links, Rechts}, {1500, 227, 676, 200}},
        {"screen gone: to the nearest", {4000, 500, 676, 647}, {Links, Rechts}, {2610, 500, 676, 647}},
        {"far away on the left", {-5000, 300, 676, 647}, {Links, Rechts}, {0, 89, 676, 647}},
        {"no screens: unchanged", {-5000, 300, 676, 647}, {}, {-5000, 300, 676, 647}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const Rechteck r = Fenster_einpassen(f.fenster, f.bereiche);
        EXPECT_EQ(r.links, f.erwartet.links);
        EXPECT_EQ(r.oben, f.erwartet.oben);
        EXPECT_EQ(r.breite, f.erwartet.breite);
        EXPECT_EQ(r.hoehe, f.erwartet.hoehe);
    }
}
