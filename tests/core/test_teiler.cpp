#include "core/teiler.h"

#include "core/zahlen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace ohmex;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double keinWert = std::numeric_limits<double>::quiet_NaN();

// The text with every "," replaced by the separator under test.
std::string mit(std::string text, char dezimal)
{
    for (char& c : text)
        if (c == ',')
            c = dezimal;
    return text;
}

// Relative comparison for results that pass through a division.
void nah(double ist, double soll, const char* was)
{
    EXPECT_NEAR(ist, soll, std::fabs(soll) * 1e-12) << was;
}

} // namespace

TEST(TeilerTexte, WerteUndHinweise)
{
    using G = Teilergroesse;
    const struct {
        double x;
        G g;
        const char* text;
    } faelle[] = {
        {7000, G::Widerstand, "7,00 k\u2126"},
        {0, G::Widerstand, "0,00 \u2126"},
        {333.3333, G::Widerstand, "333,33 \u2126"},
        {-1, G::Widerstand, "negativ"},
        {-inf, G::Widerstand, "negativ"},
        {inf, G::Widerstand, "unendlich"},
        {keinWert, G::Widerstand, "\u2014"},
        {0.012, G::Strom, "12,00 mA"},
        {inf, G::Strom, "unendlich"},
        {keinWert, G::Strom, "\u2014"},
        {5, G::Spannung, "5,00 V"},
        {0.01, G::Spannung, "10,00 mV"},
        {5, G::Querstromfaktor, "5,00"},
        {11, G::Querstromfaktor, "11,00"},
        {-0.5, G::Querstromfaktor, "-0,50"},
        {inf, G::Querstromfaktor, "unendlich"},
    };
    for (char d : {',', '.'})
        for (const auto& f : faelle)
            EXPECT_EQ(Teiler_Text(f.x, f.g, d), mit(f.text, d)) << f.text;
}

TEST(TeilerTexte, GelesenWieAngezeigt)
{
    using G = Teilergroesse;
    EXPECT_DOUBLE_EQ(Teiler_angezeigt(6.666667, G::Spannung), 6.67);
    EXPECT_DOUBLE_EQ(Teiler_angezeigt(0.0033333, G::Strom), 0.00333);
    EXPECT_DOUBLE_EQ(Teiler_angezeigt(1166.6667, G::Widerstand), 1170);
    EXPECT_DOUBLE_EQ(Teiler_angezeigt(4.5678, G::Querstromfaktor), 4.57);
    EXPECT_TRUE(std::isinf(Teiler_angezeigt(inf, G::Strom)));
    EXPECT_TRUE(std::isnan(Teiler_angezeigt(keinWert, G::Widerstand)));
    EXPECT_DOUBLE_EQ(Teiler_angezeigt(-5, G::Widerstand), -5);
}

TEST(TeilerTexte, VerhaeltnisUndFormel)
{
    for (char d : {',', '.'}) {
        EXPECT_EQ(Teiler_Verhaeltnistext(5.0 / 12, d), mit("0,4", d));
        EXPECT_EQ(Teiler_Verhaeltnistext(1.0 / 3, d), mit("0,3", d));
        EXPECT_EQ(Teiler_Verhaeltnistext(inf, d), "\u2014");
        EXPECT_EQ(Teiler_Verhaeltnistext(keinWert, d), "\u2014");
    }
    EXPECT_EQ(Teiler_Gesamtformel(false, false), "R1 + R2");
    EXPECT_EQ(Teiler_Gesamtformel(false, true), "R1 + (R2 | | RL)");
    EXPECT_EQ(Teiler_Gesamtformel(true, false), "R1 | | R2");
    EXPECT_EQ(Teiler_Gesamtformel(true, true), "R1 | | (R2 + RL)");
}

TEST(Spannungsteiler, Berechnung)
{
    const struct {
        Spannungsteiler_Werte w;
        bool last;
        double R1, R2, gesamt;
    } faelle[] = {
        // 12 V, 5 V, 1 mA without load
        {{12, 5, 1e-3, 0, 0, 0}, false, 7000, 5000, 12000},
        // 12 V, 5 V, IL 1 mA, QF 5, RL 5 kΩ: Iq 5 mA; the total equals U / (IL + Iq)
        {{12, 5, 0, 1e-3, 5, 5000}, true, 7.0 / 6e-3, 1000, 2000},
        // the first-start values
        {{12, 5, 12e-3, 1e-3, 12, 5000}, false, 7.0 / 12e-3, 5.0 / 12e-3, 1000},
        {{12, 5, 12e-3, 1e-3, 12, 5000}, true, 7.0 / 13e-3, 5.0 / 12e-3, 7.0 / 13e-3 + 5.0 / 12e-3 * 5000 / (5.0 / 12e-3 + 5000)},
    };
    for (const auto& f : faelle) {
        const auto r = Spannungsteiler_Berechnung(f.w, f.last);
        nah(r.R1, f.R1, "R1");
        nah(r.R2, f.R2, "R2");
        nah(r.Gesamt, f.gesamt, "gesamt");
        nah(r.Verhaeltnis, 5.0 / 12, "U2/U");
    }
}

TEST(Spannungsteiler, OhneSinnvollenWert)
{
    // I = 0: both resistances infinite.
    auto r = Spannungsteiler_Berechnung({12, 5, 0, 0, 0, 0}, false);
    EXPECT_EQ(Teiler_Text(r.R1, Teilergroesse::Widerstand, ','), "unendlich");
    EXPECT_EQ(Teiler_Text(r.Gesamt, Teilergroesse::Widerstand, ','), "\u2014");
    // A negative QF (I entered below IL) makes R2 negative; the total then has no value.
    r = Spannungsteiler_Berechnung({12, 5, 0, 1e-3, -0.5, 5000}, true);
    EXPECT_LT(r.R2, 0);
    EXPECT_EQ(Teiler_Text(r.R2, Teilergroesse::Widerstand, ','), "negativ");
    EXPECT_TRUE(std::isnan(r.Gesamt));
    // U = 0 from a text that was never confirmed: no ratio.
    r = Spannungsteiler_Berechnung({0, 0, 1e-3, 0, 0, 0}, false);
    EXPECT_EQ(Teiler_Verhaeltnistext(r.Verhaeltnis, ','), "\u2014");
}

TEST(Stromteiler, Berechnung)
{
    // 5 V, 15 mA, 5 mA without load.
    auto e = Stromteiler_Berechnung({5, 15e-3, 5e-3, 200}, false);
    EXPECT_FALSE(e.UL.has_value());
    nah(e.r.R1, 500, "R1");
    nah(e.r.R2, 1000, "R2");
    nah(e.r.Gesamt, 1000.0 / 3, "gesamt");
    EXPECT_EQ(Teiler_Text(e.r.Gesamt, Teilergroesse::Widerstand, ','), "333,33 \u2126");
    nah(e.r.Verhaeltnis, 1.0 / 3, "I2/I");
    // With RL 200 Ω: UL 1 V, R2 800 Ω, the total still U / I.
    e = Stromteiler_Berechnung({5, 15e-3, 5e-3, 200}, true);
    ASSERT_TRUE(e.UL.has_value());
    nah(*e.UL, 1, "UL");
    nah(e.r.R1, 500, "R1");
    nah(e.r.R2, 800, "R2");
    nah(e.r.Gesamt, 5 / 15e-3, "gesamt");
}

TEST(Stromteiler, OhneSinnvollenWert)
{
    // I = I2: nothing flows through R1.
    auto e = Stromteiler_Berechnung({5, 5e-3, 5e-3, 0}, false);
    EXPECT_EQ(Teiler_Text(e.r.R1, Teilergroesse::Widerstand, ','), "unendlich");
    EXPECT_EQ(Teiler_Text(e.r.Gesamt, Teilergroesse::Widerstand, ','), "\u2014");
    // I below I2.
    e = Stromteiler_Berechnung({5, 3e-3, 5e-3, 0}, false);
    EXPECT_EQ(Teiler_Text(e.r.R1, Teilergroesse::Widerstand, ','), "negativ");
    EXPECT_EQ(Teiler_Text(e.r.Gesamt, Teilergroesse::Widerstand, ','), "\u2014");
    // RL larger than U / I2: R2 would be negative.
    e = Stromteiler_Berechnung({5, 15e-3, 5e-3, 2000}, true);
    EXPECT_EQ(Teiler_Text(e.r.R2, Teilergroesse::Widerstand, ','), "negativ");
}

TEST(Spannungsteiler, WiderstandEingegeben)
{
    const struct {
        double U, R1, R2, RL;
        bool last;
        double U2, I, gesamt;
    } faelle[] = {
        {12, 7000, 5000, 0, false, 5, 1e-3, 12000},
        // U2 6,67 V as shown gives I = 3,33 mA, not 3,333 mA
        {10, 1000, 2000, 0, false, 20.0 / 3, 3.33e-3, 3000},
        {12, 7000.0 / 6, 1000, 5000, true, 5, (12 - 5) / (7000.0 / 6), 2000},
        // no R1: the current is U / total
        {12, 0, 5000, 0, false, 12, 2.4e-3, 5000},
        {12, 0, 1000, 5000, true, 12, 12 / (5000.0 / 6), 5000.0 / 6},
        // no R2: the output is shorted
        {12, 1000, 0, 0, false, 0, 12e-3, 1000},
    };
    for (const auto& f : faelle) {
        const auto e = Spannungsteiler_Widerstaende(f.U, f.R1, f.R2, f.RL, f.last);
        nah(e.U2, f.U2, "U2");
        nah(e.I, f.I, "I");
        nah(e.Gesamt, f.gesamt, "gesamt");
    }
    // Both resistors zero: neither voltage nor current have a value to show.
    const auto e = Spannungsteiler_Widerstaende(12, 0, 0, 0, false);
    EXPECT_EQ(Teiler_Text(e.U2, Teilergroesse::Spannung, ','), "\u2014");
    EXPECT_EQ(Teiler_Text(e.I, Teilergroesse::Strom, ','), "unendlich");
}

TEST(Stromteiler, WiderstandEingegeben)
{
    // R1 entered, without and with load.
    auto e = Stromteiler_Widerstaende(5, 500, 1000, 200, false, false);
    nah(e.I, 15e-3, "I");
    nah(e.Gesamt, 1000.0 / 3, "gesamt");
    EXPECT_FALSE(e.I2 || e.UL);
    e = Stromteiler_Widerstaende(5, 500, 800, 200, true, false);
    nah(e.I, 15e-3, "I");
    nah(e.Gesamt, 1000.0 / 3, "gesamt");
    EXPECT_FALSE(e.I2 || e.UL);
    // R2 entered: also I2, with load UL from I2 as shown (3,33 mA · 1 kΩ).
    e = Stromteiler_Widerstaende(5, 500, 1000, 0, false, true);
    ASSERT_TRUE(e.I2);
    nah(*e.I2, 5e-3, "I2");
    EXPECT_FALSE(e.UL);
    e = Stromteiler_Widerstaende(10, 1000, 2000, 1000, true, true);
    ASSERT_TRUE(e.I2 && e.UL);
    nah(*e.I2, 10.0 / 3000, "I2");
    nah(*e.UL, 3.33, "UL");
    nah(e.I, 10e-3 + 10.0 / 3000, "I");
    // A resistor of 0: an infinite current.
    e = Stromteiler_Widerstaende(5, 0, 1000, 0, false, false);
    EXPECT_EQ(Teiler_Text(e.I, Teilergroesse::Strom, ','), "unendlich");
    EXPECT_EQ(Teiler_Text(e.Gesamt, Teilergroesse::Widerstand, ','), "0,00 \u2126");
}

TEST(Spannungsteiler, GesamtwiderstandEingegeben)
{
    auto e = Spannungsteiler_Gesamtwiderstand(12, 5, 5000, 12000, false);
    nah(e.I, 1e-3, "I");
    nah(e.R1, 7000, "R1");
    nah(e.R2, 5000, "R2");
    e = Spannungsteiler_Gesamtwiderstand(12, 5, 5000, 2000, true);
    nah(e.I, 6e-3, "I");
    nah(e.R1, 7 / 6e-3, "R1");
    nah(e.R2, 1000, "R2");
    // I as shown: 12 V / 7 kΩ = 1,71 mA
    e = Spannungsteiler_Gesamtwiderstand(12, 5, 5000, 7000, false);
    nah(e.R1, 7 / 1.71e-3, "R1");
    // I equal to IL = U2 / RL: no current left for R2.
    e = Spannungsteiler_Gesamtwiderstand(12, 5, 5000, 12000, true);
    EXPECT_EQ(Teiler_Text(e.R2, Teilergroesse::Widerstand, ','), "unendlich");
    e = Spannungsteiler_Gesamtwiderstand(12, 5, 5000, 15000, true);
    EXPECT_EQ(Teiler_Text(e.R2, Teilergroesse::Widerstand, ','), "negativ");
}

TEST(TeilerFelder, AbgeleiteteWerte)
{
    nah(Teiler_QF_aus_Strom(12e-3, 1e-3), 11, "QF");
    nah(Teiler_QF_aus_Strom(0.5e-3, 1e-3), -0.5, "QF");
    nah(Teiler_Strom_aus_QF(1e-3, 5), 6e-3, "I");
    nah(Teiler_Quotient(5, 1e-3), 5000, "RL");
    nah(Teiler_UL(5e-3, 200), 1, "UL");
}

TEST(TeilerFelder, Meldungen)
{
    EXPECT_EQ(Meldung_U_zu_klein("5 V", "5,00 V"),
              "Die eingegebene Spannung U = 5 V mu\u00DF gr\u00F6\u00DFer sein als die Spannung U2 = 5,00 V sein.");
    EXPECT_EQ(Meldung_U2_zu_gross("12", "12,00 V"),
              "Die eingegebene Spannung U2 = 12 mu\u00DF kleiner sein als die Spannung U = 12,00 V sein.");
    EXPECT_EQ(Meldung_QF_zu_klein("1,99"), "Der eingegebene Querstromfaktor = 1,99 mu\u00DF gr\u00F6\u00DFer 2 sein.");
}
