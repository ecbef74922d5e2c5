#include "core/ne555.h"

#include "core/zahlen.h"

#include <gtest/gtest.h>

#include <string>

using namespace ohmex;

namespace {

constexpr char Separatoren[] = {',', '.'};

std::string mit(std::string text, char dezimal)
{
    for (char& c : text)
        if (c == ',')
            c = dezimal;
    return text;
}

// A time or frequency as the page shows it: mantissa with two decimals and prefix.
std::string anzeige(double x, char dezimal) { return Zahlenausgabe(x, dezimal); }

} // namespace

TEST(NE555, Astabil)
{
    const struct {
        double R1, R2, C;
        const char *t1, *t2, *F, *tast;
    } faelle[] = {
        {120000, 47000, 15e-9, "1,74 m", "489,27 µ", "448,89 ", "78,04 : 21,96%"},
        {10000, 10000, 1e-6, "13,88 m", "6,94 m", "48,03 ", "66,67 : 33,33%"},
        {5, 5, 1e-9, "6,94 n", "3,47 n", "96,06 M", "66,67 : 33,33%"},
        // R2 far above R1: pulse and pause nearly equal, the shares still add up to 100.
        {5, 999000, 0.999, "692,62 k", "692,61 k", "721,90 n", "50,00 : 50,00%"},
        {999000, 5, 1e-9, "693,31 µ", "3,47 n", "1,44 k", "100,00 : 0,00%"},
    };
    for (const auto& f : faelle) {
        const NE555_Zeiten z = NE555_astabil(f.R1, f.R2, f.C);
        for (char d : Separatoren) {
            SCOPED_TRACE(std::string(f.tast) + " " + d);
            EXPECT_EQ(anzeige(z.t1, d), mit(f.t1, d));
            EXPECT_EQ(anzeige(z.t2, d), mit(f.t2, d));
            EXPECT_EQ(anzeige(z.F, d), mit(f.F, d));
            EXPECT_EQ(NE555_Tastverhaeltnis(z, d), mit(f.tast, d));
        }
    }
}

TEST(NE555, AstabilMitFaktor0694NichtLn2)
{
    const NE555_Zeiten z = NE555_astabil(120000, 47000, 15e-9);
    EXPECT_DOUBLE_EQ(z.t1, 1.73847e-3);
    EXPECT_DOUBLE_EQ(z.t2, 4.8927e-4);
    EXPECT_DOUBLE_EQ(z.F, 1 / 2.22774e-3);
}

TEST(NE555, AstabilHalbeHalbe)
{
    const struct {
        double R1, C;
        const char *t, *F;
    } faelle[] = {
        {120000, 15e-9, "1,25 m", "400,26 "}, // ln 2 would give 400,84
        {5, 1e-9, "3,47 n", "144,09 M"},
        {999000, 0.999, "692,61 k", "721,90 n"},
    };
    for (const auto& f : faelle) {
        const NE555_Zeiten z = NE555_astabil_halb(f.R1, f.C);
        EXPECT_EQ(z.t1, z.t2);
        for (char d : Separatoren) {
            SCOPED_TRACE(std::string(f.F) + d);
            EXPECT_EQ(anzeige(z.t1, d), mit(f.t, d));
            EXPECT_EQ(anzeige(z.F, d), mit(f.F, d));
            EXPECT_EQ(NE555_Tastverhaeltnis(z, d), mit("50,00 : 50,00%", d));
        }
    }
    EXPECT_DOUBLE_EQ(NE555_astabil_halb(120000, 15e-9).t1, 1.2492e-3);
}

TEST(NE555, Monostabil)
{
    const struct {
        double R1, C;
        const char* t1;
    } faelle[] = {
        {10000, 8.2e-9, "90,20 µ"},
        {5, 1e-9, "5,50 n"},
        {999000, 0.999, "1,10 M"},
        {10000, 15e-9, "165,00 µ"},
    };
    for (const auto& f : faelle)
        for (char d : Separatoren)
            EXPECT_EQ(anzeige(NE555_monostabil(f.R1, f.C), d), mit(f.t1, d)) << f.t1;
    EXPECT_DOUBLE_EQ(NE555_monostabil(10000, 8.2e-9), 9.02e-5);
}

TEST(NE555Kern, OhneEndlicheZeitenKeinVerhaeltnis)
{
    // R1 or C of 0 from a hand-edited settings file: no "NAN : NAN%".
    const ohmex::NE555_Zeiten z = ohmex::NE555_astabil(0, 47000, 0);
    EXPECT_EQ(ohmex::NE555_Tastverhaeltnis(z, ','), "\u2014 : \u2014");
}
