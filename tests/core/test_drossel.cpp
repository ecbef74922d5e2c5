#include "core/drossel.h"

#include "trenner.h"

#include <gtest/gtest.h>

#include <string>

using namespace ohmex;

using pruefung::mit;
using pruefung::Separatoren;

namespace {

// Rows of FarbenDrossel by name: gold and silver swap places against the resistor page.
enum : int { schwarz, braun, rot, orange, gelb, gruen, blau, violett, grau, weiss, gold, silber, ohne };
constexpr auto keiner = std::nullopt;

} // namespace

TEST(DrosselRinge, AusDemWertJeArt)
{
    const struct {
        double wert;
        int art;
        L_Ringe ringe;
    } faelle[] = {
        {47e-6, L_IEC, {gelb, violett, keiner, schwarz}},
        {4.7e-6, L_IEC, {gelb, violett, keiner, gold}},
        {0.47e-6, L_IEC, {gelb, violett, keiner, silber}},
        {1e-3, L_IEC, {braun, schwarz, keiner, rot}},
        {10e-3, L_IEC, {braun, schwarz, keiner, keiner}}, // beyond × 100 µH
        {10e-3, L_Multi, {braun, schwarz, keiner, orange}},
        {100e-3, L_Multi, {braun, schwarz, keiner, gelb}},
        {1, L_Multi, {braun, schwarz, keiner, keiner}},
        {10e-6, L_Multi, {braun, schwarz, keiner, schwarz}},
        // Below 0,1 µH no multiplier fits; the fraction of an nH does not count as a decade.
        {4.75e-9, L_IEC, {gelb, keiner, keiner, keiner}},
        {99.5e-9, L_IEC, {weiss, weiss, keiner, keiner}},
        {999.6e-9, L_IEC, {weiss, weiss, keiner, silber}},
        // Jahre Dezi: the three characters of the value as shown, gold for the decimal point.
        {4.7e-6, L_Dezi, {gelb, gold, violett, keiner}},
        {10e-6, L_Dezi, {braun, schwarz, gold, keiner}},
        {470e-9, L_Dezi, {gelb, violett, schwarz, keiner}},
        {1.5e-3, L_Dezi, {braun, gold, gruen, keiner}},
    };
    for (const char d : Separatoren)
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << f.wert << " H, Art " << f.art << ", '" << d << "'");
            const L_Ringe r = L_Farbringe_setzen(f.wert, f.art, d);
            EXPECT_EQ(r.ring1, f.ringe.ring1);
            EXPECT_EQ(r.ring2, f.ringe.ring2);
            EXPECT_EQ(r.ring3, f.ringe.ring3);
            EXPECT_EQ(r.multi, f.ringe.multi);
        }
}

TEST(DrosselRinge, KlicksAufZiffernUndMultiplikator)
{
    for (const char d : Separatoren) {
        SCOPED_TRACE(d);
        EXPECT_EQ(L_Ring_Text(10e-6, d), "10000");
        EXPECT_EQ(L_Ringzeichen(Gold, d), d);
        EXPECT_EQ(L_Ringzeichen(Silber, d), '0');
        // IEC and Jahre Multi edit one place of the nH string; digits beyond the rings stay.
        EXPECT_DOUBLE_EQ(*L_berechnen(47e-6, L_IEC, 1, Blau, d), 46e-6);
        EXPECT_DOUBLE_EQ(*L_berechnen(47.5e-6, L_Multi, 0, Braun, d), 17.5e-6);
        EXPECT_EQ(L_berechnen(47e-6, L_IEC, 3, Blau, d), std::nullopt);
        // Jahre Dezi edits the characters its rings show and keeps the prefix.
        EXPECT_DOUBLE_EQ(*L_berechnen(4.7e-6, L_Dezi, 2, Blau, d), 4.6e-6);
        EXPECT_DOUBLE_EQ(*L_berechnen(4.7e-6, L_Dezi, 1, Braun, d), 417e-6);
        EXPECT_DOUBLE_EQ(*L_berechnen(417e-6, L_Dezi, 1, Gold, d), 4.7e-6);
        EXPECT_DOUBLE_EQ(*L_berechnen(470e-9, L_Dezi, 2, Gold, d), 47e-9);
        // Two decimal points are no number: the value stays.
        EXPECT_EQ(L_berechnen(4.7e-6, L_Dezi, 2, Gold, d), std::nullopt);

        const struct {
            double wert;
            Farbe farbe;
            double neu;
        } multi[] = {
            {47e-6, Gold, 4.7e-6},   {47e-6, Silber, 0.47e-6}, {47e-6, Rot, 4.7e-3},
            {4.7e-6, Schwarz, 47e-6}, {15e-6, Gelb, 0.15},      {15e-6, Orange, 15e-3},
            {15e-6, Koerperfarbe, 15}, // no multiplier ring: factor 1
        };
        for (const auto& m : multi) {
            const auto neu = L_Multi_berechnen(m.wert, m.farbe, d);
            ASSERT_TRUE(neu) << m.wert;
            EXPECT_DOUBLE_EQ(*neu, m.neu) << m.wert;
        }
    }
}

TEST(DrosselToleranz, GrenzenRingeUndTexte)
{
    const struct {
        double wert, toleranz;
        const char *max, *min;
    } grenzen[] = {
        {10e-6, 10, "11,00 µH", "9,00 µH"},
        {1, 20, "1,20 H", "800,00 mH"},
        {0.47e-6, 5, "493,50 nH", "446,50 nH"},
        {2.2e-3, 10, "2,42 mH", "1,98 mH"},
    };
    for (const char d : Separatoren) {
        for (const auto& g : grenzen) {
            const auto t = L_Toleranzen_berechnen(g.wert, g.toleranz, d);
            EXPECT_EQ(t.max, mit(g.max, d));
            EXPECT_EQ(t.min, mit(g.min, d));
        }
        EXPECT_EQ(L_Toleranz_Text(0.5, d), mit("0,5 %", d));
    }
    const struct {
        int art;
        double toleranz;
        std::optional<int> ring;
    } ringe[] = {
        {L_IEC, 5, gold},   {L_IEC, 10, silber},  {L_IEC, 20, ohne},    {L_IEC, 0.5, keiner},
        {L_IEC, 1, keiner}, {L_IEC, 15, keiner},  {L_Dezi, 0.5, gruen}, {L_Multi, 1, braun},
        {L_Multi, 2, rot},  {L_Multi, 20, ohne},  {L_Dezi, 3, keiner},
    };
    for (const auto& r : ringe) {
        EXPECT_EQ(Ring_zum_Wert(L_Toleranzwerte(r.art), r.toleranz), r.ring) << r.art << " " << r.toleranz;
        if (r.ring) {
            EXPECT_EQ(Wert_zum_Punkt(L_Toleranzwerte(r.art), *r.ring), r.toleranz);
        }
    }
    EXPECT_EQ(Wert_zum_Punkt(L_Toleranzwerte(L_IEC), 1), std::nullopt);
}

TEST(DrosselMeldungen, WortlautJeFeldUndArt)
{
    EXPECT_EQ(L_Toleranz_Meldung(L_IEC, "15"),
              "Die eingegebene Zahl 15%   ist au\u00DFerhalb\r\r der m\u00F6glichen Toleranzwerte 5; 10 oder 20% ");
    EXPECT_EQ(L_Toleranz_Meldung(L_Multi, "3"),
              "Die eingegebene Zahl 3%   ist au\u00DFerhalb der m\u00F6glichen Toleranzwerte\r\r"
              "                    0.5,  1,  2,  5,  10  und  20% ");
    EXPECT_EQ(L_Toleranz_Meldung(L_Dezi, "3"), L_Toleranz_Meldung(L_Multi, "3"));
}
