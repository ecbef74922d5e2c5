#include "core/ereihen.h"

#include "core/zahlen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ohmex;

namespace {

struct Reihenfall {
    std::span<const double> reihe;
    int proDekade;
    int ziffern; // significant digits of the standard's values
};

const Reihenfall Reihen[] = {
    {ReiheE3, 3, 2},   {ReiheE6, 6, 2},   {ReiheE12, 12, 2},
    {ReiheE24, 24, 2}, {ReiheE48, 48, 3}, {ReiheE96, 96, 3},
};

int SignifikanteZiffern(double wert) {
    std::string t = KurzText(wert, '.');
    std::erase(t, '.');
    return static_cast<int>(t.find_last_not_of('0') - t.find_first_not_of('0') + 1);
}

TEST(EReihen, AufbauJederReihe) {
    for (int i = 0; i < 6; ++i) {
        const Reihenfall& fall = Reihen[i];
        SCOPED_TRACE(fall.proDekade);
        const auto r = fall.reihe;
        EXPECT_EQ(Reihe(i).data(), r.data());
        ASSERT_EQ(r.size(), static_cast<std::size_t>(3 * fall.proDekade + 1));
        EXPECT_EQ(r.front(), 0.1);
        EXPECT_EQ(r.back(), 100.0);
        for (std::size_t k = 0; k < r.size(); ++k) {
            if (k > 0) {
                EXPECT_LT(r[k - 1], r[k]) << k;
            }
            // The decades repeat the same values ...
            if (k + static_cast<std::size_t>(fall.proDekade) < r.size()) {
                EXPECT_DOUBLE_EQ(r[k + static_cast<std::size_t>(fall.proDekade)], 10 * r[k]) << k;
            }
            // ... stored as the short decimals of the standard, not as computed products.
            EXPECT_LE(SignifikanteZiffern(r[k]), fall.ziffern) << KurzText(r[k], '.');
        }
    }
    EXPECT_TRUE(Reihe(-1).empty());
    EXPECT_TRUE(Reihe(6).empty());
}

// Each coarser series is every second value of the next finer one (E24 and E48 are not).
TEST(EReihen, GroebereReiheIstJederZweiteWert) {
    for (int i : {0, 1, 2, 4}) {
        const auto grob = Reihe(i), fein = Reihe(i + 1);
        SCOPED_TRACE(i);
        ASSERT_EQ(fein.size(), 2 * grob.size() - 1);
        for (std::size_t k = 0; k < grob.size(); ++k) EXPECT_EQ(grob[k], fein[2 * k]) << k;
    }
}

TEST(EReihen, BekannteWerte) {
    EXPECT_EQ(std::vector<double>(ReiheE3.begin(), ReiheE3.end()),
              (std::vector<double>{0.1, 0.22, 0.47, 1, 2.2, 4.7, 10, 22, 47, 100}));
    EXPECT_EQ(ReiheE24[25 - 1], 1.0);
    EXPECT_EQ(ReiheE24[18 - 1], 0.51);
    // 1-based positions 24 and 48 in each of the three decades
    const struct {
        std::size_t position;
        double wert;
    } e48[] = {{24, 0.301}, {48, 0.953}, {72, 3.01}, {96, 9.53}, {120, 30.1}, {144, 95.3}};
    for (const auto& f : e48) EXPECT_EQ(ReiheE48[f.position - 1], f.wert) << f.position;
    EXPECT_EQ(ReiheE96[2 - 1], 0.102);
    EXPECT_EQ(ReiheE96[96 - 1], 0.976);
    EXPECT_EQ(ReiheE96[288 - 1], 97.6);
}

} // namespace
