#include "core/kondensator.h"
#include "core/zahlen.h"

#include "trenner.h"

#include <gtest/gtest.h>

#include <string>

using namespace ohmex;

using pruefung::mit;
using pruefung::Separatoren;

namespace {

enum : int { schwarz, braun, rot, orange, gelb, gruen, blau, violett, grau, weiss, silber, gold, ohne };
constexpr auto keiner = std::nullopt;

} // namespace

TEST(KondensatorRinge, AusDemWertJeArt)
{
    const struct {
        double wert;
        int art;
        C_Ringe ringe;
    } faelle[] = {
        {47e-12, C_Kerko, {gelb, violett, schwarz}},
        {4.7e-12, C_Kerko, {gelb, violett, weiss}},
        {100e-9, C_Kerko, {braun, schwarz, gelb}},
        {10e-9, C_Kerko, {braun, schwarz, orange}},
        {1e-6, C_Kerko, {braun, schwarz, gruen}},
        {0.47e-12, C_Kerko, {gelb, violett, grau}}, // both digits below 1 pF
        {0.05e-12, C_Kerko, {gruen, keiner, keiner}}, // below 0,1 pF no multiplier fits
        {10e-6, C_Kerko, {braun, schwarz, keiner}},  // beyond × 100 nF
        {4.7e-6, C_Tantal, {gelb, violett, weiss}},
        {47e-6, C_Tantal, {gelb, violett, schwarz}},
        {0.22e-6, C_Tantal, {rot, rot, grau}},
        {100e-6, C_Tantal, {braun, schwarz, braun}},
        {47e-9, C_Tantal, {gelb, violett, keiner}}, // × 0,001 µF only by click
    };
    for (const char d : Separatoren)
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << f.wert << " F, Art " << f.art << ", '" << d << "'");
            const C_Ringe r = C_Farbringe_setzen(f.wert, f.art, d);
            EXPECT_EQ(r.ring1, f.ringe.ring1);
            EXPECT_EQ(r.ring2, f.ringe.ring2);
            EXPECT_EQ(r.multi, f.ringe.multi);
        }
}

TEST(KondensatorRinge, KlicksAufZiffernUndMultiplikator)
{
    for (const char d : Separatoren) {
        SCOPED_TRACE(d);
        EXPECT_EQ(C_Ring_Text(4.7e-12, C_Kerko, d), "470");
        EXPECT_EQ(C_Ring_Text(10e-6, C_Tantal, d), "10000");
        EXPECT_DOUBLE_EQ(*C_berechnen(4.7e-12, C_Kerko, 1, Rot, d), 4.2e-12);
        EXPECT_DOUBLE_EQ(*C_berechnen(10e-6, C_Tantal, 0, Gruen, d), 50e-6);
        EXPECT_EQ(C_berechnen(10e-6, C_Tantal, 2, Gruen, d), std::nullopt);
        const struct {
            double wert;
            int art;
            Farbe farbe;
            double neu;
        } multi[] = {
            {4.7e-12, C_Kerko, Schwarz, 47e-12}, {4.7e-12, C_Kerko, Braun, 470e-12},
            {4.7e-12, C_Kerko, Weiss, 4.7e-12},  {4.7e-12, C_Kerko, Grau, 0.47e-12},
            {47e-12, C_Kerko, Gruen, 4.7e-6},    {4.7e-6, C_Tantal, Schwarz, 47e-6},
            {4.7e-6, C_Tantal, Violett, 47e-9},  {4.7e-6, C_Tantal, Rot, 4.7e-3},
        };
        for (const auto& m : multi) {
            const auto neu = C_Multi_berechnen(m.wert, m.art, m.farbe, d);
            ASSERT_TRUE(neu);
            EXPECT_DOUBLE_EQ(*neu, m.neu) << m.wert;
        }
    }
}

TEST(KondensatorToleranz, ZweiSkalenDerKeramik)
{
    EXPECT_TRUE(C_bis_10p(10e-12));
    EXPECT_FALSE(C_bis_10p(11e-12));
    const struct {
        double wert, u10, o10;
        const char *max, *min;
    } grenzen[] = {
        {4.7e-12, 0.25, 10, "4,95 pF", "4,45 pF"},
        {4.7e-12, 20, 10, "5,64 pF", "3,76 pF"},
        {10e-9, 1, 10, "11,00 nF", "9,00 nF"},
        {47e-12, 1, 5, "49,35 pF", "44,65 pF"},
        {0.1e-12, 0.1, 10, "200,00 fF", "0,00 fF"},
    };
    for (const char d : Separatoren) {
        for (const auto& g : grenzen) {
            const auto t = C_Toleranzen_berechnen(g.wert, g.u10, g.o10, d);
            EXPECT_EQ(t.max, mit(g.max, d)) << g.wert;
            EXPECT_EQ(t.min, mit(g.min, d)) << g.wert;
        }
        EXPECT_EQ(C_Toleranz_Text(true, 0.25, d), mit("0,25 pF", d));
        EXPECT_EQ(C_Toleranz_Text(true, 20, d), "20 %");
        EXPECT_EQ(C_Toleranz_Text(false, 10, d), "10 %");
    }
    const struct {
        bool bis10p;
        double toleranz;
        std::optional<int> ring;
    } ringe[] = {
        {true, 0.1, braun},  {true, 0.25, rot},  {true, 0.5, gruen}, {true, 1, weiss},
        {true, 20, ohne},    {true, 2, keiner},  {false, 20, schwarz}, {false, 1, braun},
        {false, 2, rot},     {false, 5, gruen},  {false, 10, weiss}, {false, 0.5, keiner},
    };
    for (const auto& r : ringe) {
        EXPECT_EQ(Ring_zum_Wert(C_Toleranzwerte(r.bis10p), r.toleranz), r.ring) << r.toleranz;
        if (r.ring) {
            EXPECT_DOUBLE_EQ(*Wert_zum_Punkt(C_Toleranzwerte(r.bis10p), *r.ring), r.toleranz);
        }
    }
}

TEST(KondensatorSpannung, KlickUndRingJeArt)
{
    const struct {
        int art;
        double spannung;
        std::optional<int> ring;
    } ringe[] = {
        {C_Kerko, 100, braun}, {C_Kerko, 500, gruen},   {C_Kerko, 1000, gold},   {C_Kerko, 2000, silber},
        {C_Kerko, 50, keiner}, {C_Tantal, 35, rot},     {C_Tantal, 6.3, gelb},   {C_Tantal, 1.5, braun},
        {C_Tantal, 3, weiss},  {C_Tantal, 10, schwarz}, {C_Tantal, 12, keiner},  {C_Tantal, 100, keiner},
    };
    for (const auto& r : ringe)
        EXPECT_EQ(Ring_zum_Wert(C_Spannungswerte(r.art), r.spannung), r.ring) << r.spannung;
    const auto punkt = [](int art, int p) { return Wert_zum_Punkt(C_Spannungswerte(art), p); };
    EXPECT_EQ(punkt(C_Kerko, ohne), 500);
    EXPECT_EQ(punkt(C_Kerko, silber), 2000);
    EXPECT_EQ(punkt(C_Kerko, 0), std::nullopt);
    EXPECT_EQ(punkt(C_Tantal, orange), 35);
    EXPECT_DOUBLE_EQ(*punkt(C_Tantal, gelb), 6.3);
    EXPECT_EQ(punkt(C_Tantal, violett), std::nullopt);
}

TEST(KondensatorMeldungen, WortlautJeFeldUndArt)
{
    EXPECT_EQ(C_Toleranz_Meldung(true, "2"), "Die eingegebene Zahl 2%  ist au\u00DFerhalb der m\u00F6glichen "
                                             "Toleranzwerte\r\r               0.1, 0.25, 0.5, 1 pF oder 20 %.");
    EXPECT_EQ(C_Toleranz_Meldung(false, "0,5"), "Die eingegebene Zahl 0,5%  ist au\u00DFerhalb der m\u00F6glichen "
                                                "Toleranzwerte\r\r               1, 2, 5, 10 und 20 %.");
    EXPECT_EQ(C_Spannung_Meldung(C_Kerko, "50"),
              "Die eingegebene Zahl 50 V  ist au\u00DFerhalb der m\u00F6glichen Spannungswerte\r\r"
              " 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 2000 V");
    EXPECT_EQ(C_Spannung_Meldung(C_Tantal, "12"),
              "Die eingegebene Zahl 12 V  ist au\u00DFerhalb der m\u00F6glichen Spannungswerte\r\r"
              " 1.5, 3, 6.3, 10, 16, 20, 25, 35 V");
}

TEST(KondensatorToleranz, FeldtextAlsZahl)
{
    const struct {
        const char* text;
        bool bis10p;
        double zahl;
    } faelle[] = {
        {"0,25 pF", true, 0.25}, {"1 pF", true, 1},   {"0,1pF", true, 0.1}, {"0,5 pF ", true, 0.5},
        {"0,25", true, 0.25},    {"20 %", true, 20},  {"10 %", false, 10},  {"1 pF", false, 1e-12},
    };
    for (const char d : Separatoren)
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << f.text << ", bis 10 pF " << f.bis10p << ", '" << d << "'");
            const double zahl = C_Toleranz_Zahl(mit(f.text, d), f.bis10p, d);
            EXPECT_DOUBLE_EQ(zahl, f.zahl);
            // What the field shows after Enter reads back as the same tolerance.
            if (f.bis10p) {
                EXPECT_EQ(C_Toleranz_Zahl(C_Toleranz_Text(true, zahl, d), true, d), zahl);
            }
        }
    EXPECT_THROW(C_Toleranz_Zahl("pF", true, ','), Umwandlungsfehler);
    EXPECT_THROW(C_Toleranz_Zahl("", true, ','), Umwandlungsfehler);
}
