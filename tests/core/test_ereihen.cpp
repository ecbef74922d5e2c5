#include "core/ereihen.h"

#include "core/zahlen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
    {ReiheE24, 24, 2}, {ReiheE48, 48, 3}, {ReiheE96, 96, 3}, {ReiheE192, 192, 3},
};

int SignifikanteZiffern(double wert) {
    std::string t = KurzText(wert, '.');
    std::erase(t, '.');
    return static_cast<int>(t.find_last_not_of('0') - t.find_first_not_of('0') + 1);
}

TEST(EReihen, AufbauJederReihe) {
    ASSERT_EQ(std::size(Reihen), static_cast<std::size_t>(Reihenzahl));
    for (int i = 0; i < Reihenzahl; ++i) {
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
    EXPECT_TRUE(Reihe(Reihenzahl).empty());
}

// Each coarser series is every second value of the next finer one (E24 and E48 are not).
TEST(EReihen, GroebereReiheIstJederZweiteWert) {
    for (int i : {0, 1, 2, 4, 5}) {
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

// E192 has three digits of its own: the rounded 10^(k/192) everywhere but at 9.20, and it
// holds E48 and E96 entirely but only eleven of the 24 E24 values.
TEST(EReihen, E192) {
    const auto dekade = ReiheE192.subspan(192, 192); // 1.00 ... 9.88
    for (std::size_t k = 0; k < dekade.size(); ++k) {
        const double formel = std::round(100 * std::pow(10.0, static_cast<double>(k) / 192)) / 100;
        if (k == 185) {
            EXPECT_EQ(dekade[k], 9.2);
            EXPECT_EQ(formel, 9.19);
        } else {
            EXPECT_EQ(dekade[k], formel) << k;
        }
    }
    auto enthalten = [](double wert) {
        return std::find(ReiheE192.begin(), ReiheE192.end(), wert) != ReiheE192.end();
    };
    for (const auto reihe : {ReiheE48, ReiheE96})
        for (const double wert : reihe) EXPECT_TRUE(enthalten(wert)) << wert;
    std::vector<double> ausE24;
    for (const double wert : ReiheE24.subspan(24, 24))
        if (enthalten(wert)) ausE24.push_back(wert);
    EXPECT_EQ(ausE24, (std::vector<double>{1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.4, 4.7, 7.5}));
    EXPECT_EQ(ReiheE192[1], 0.101);
    EXPECT_EQ(ReiheE192[383], 9.88);
    EXPECT_EQ(ReiheE192[576], 100.0);
}
