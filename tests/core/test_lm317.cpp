#include "core/lm317.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace ohmex;

namespace {

// TO 220 on its own, the worked example of the page.
LM317_Eingaben beispiel(double Tu)
{
    LM317_Eingaben e;
    e.reglerart = LM317_Spannungsregler;
    e.U1 = 12;
    e.U2 = 5;
    e.I = 0.15;
    e.R1 = 240;
    e.Tu = Tu;
    e.Tjmax = 125;
    e.Rthjc = 3;
    e.Rthja = 50;
    e.Iso = 0;
    return e;
}

} // namespace

TEST(LM317Berechnung, Spannungsregler)
{
    const struct {
        double Tu;
        double Tj, RthKK;
        LM317_Urteil urteil;
    } faelle[] = {
        {50, 102.5, 75.0 / 1.05 - 3, LM317_Urteil::keinKuehlkoerper}, // 68,43 K/W
        {80, 132.5, 45.0 / 1.05 - 3, LM317_Urteil::Kuehlkoerper},     // 39,86 K/W
        {125, 177.5, -3, LM317_Urteil::StromZuHoch},                  // no margin left at all
        {-40, 12.5, 165.0 / 1.05 - 3, LM317_Urteil::keinKuehlkoerper},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Tu);
        const LM317_Ergebnis r = LM317_Berechnung(beispiel(f.Tu));
        EXPECT_DOUBLE_EQ(r.R2, 720);
        EXPECT_DOUBLE_EQ(r.P, 1.05);
        EXPECT_DOUBLE_EQ(r.Tj, f.Tj);
        EXPECT_NEAR(r.RthKK, f.RthKK, 1e-12);
        EXPECT_EQ(r.urteil, f.urteil);
    }
    EXPECT_NEAR(LM317_Berechnung(beispiel(50)).RthKK, 68.43, 0.005);
    EXPECT_NEAR(LM317_Berechnung(beispiel(80)).RthKK, 39.86, 0.005);
}

TEST(LM317Berechnung, KleinsteAusgangsspannungGibtR2Null)
{
    LM317_Eingaben e = beispiel(50);
    e.U2 = 1.25;
    EXPECT_EQ(LM317_Berechnung(e).R2, 0);
}

TEST(LM317Berechnung, Stromregler)
{
    for (const int art : {1, 2, -1}) { // any item but the first is the current regulator
        LM317_Eingaben e = beispiel(50);
        e.reglerart = art;
        e.I = 0.1;
        const LM317_Ergebnis r = LM317_Berechnung(e);
        EXPECT_DOUBLE_EQ(r.R2, 12.5);
        EXPECT_NEAR(r.P, 0.1 * (12 - 5 + 1.25), 1e-15);
    }
}

TEST(LM317Berechnung, IsolierscheibeWirdAbgezogen)
{
    LM317_Eingaben e = beispiel(50);
    const double direkt = LM317_Berechnung(e).RthKK;
    for (const auto& scheibe : LM317_Isolierscheiben) {
        e.Iso = scheibe.Iso;
        EXPECT_NEAR(LM317_Berechnung(e).RthKK - direkt, scheibe.Iso, 1e-12) << scheibe.text;
    }
    EXPECT_EQ(LM317_Isolierscheiben[0].Iso, 0);
    EXPECT_EQ(LM317_Isolierscheiben[1].Iso, 0.3);
    EXPECT_EQ(LM317_Isolierscheiben[4].Iso, 0.3);
}

TEST(LM317Berechnung, Urteilstexte)
{
    EXPECT_EQ(LM317_Urteilstext(LM317_Urteil::keinKuehlkoerper), "Es ist kein K\u00FChlk\u00F6rper n\u00F6tig!");
    EXPECT_EQ(LM317_Urteilstext(LM317_Urteil::Kuehlkoerper), "Montage auf K\u00FChlk\u00F6rper erforderlich!");
    EXPECT_EQ(LM317_Urteilstext(LM317_Urteil::StromZuHoch), "Strom ist f\u00FCr dieses Geh\u00E4use zu hoch!");
}

TEST(LM317Spannungen, Gegenpruefung)
{
    const struct {
        double U1, U2;
        bool U1_zu_klein, U2_zu_gross;
    } faelle[] = {
        {5.05, 5, true, true},
        {5.1, 5, false, false},   // exactly the 0.1 V the regulator needs
        {5.099, 5, false, false}, // inside the 0.001 V of slack
        {5.098, 5, true, true},
        {12, 5, false, false},
        {1.3, 1.25, true, true},
        {40, 38, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.U1 << " / " << f.U2);
        EXPECT_EQ(LM317_U1_zu_klein(f.U1, f.U2), f.U1_zu_klein);
        EXPECT_EQ(LM317_U2_zu_gross(f.U2, f.U1), f.U2_zu_gross);
    }
}

TEST(LM317Gehaeuse, TabellenInListenfolge)
{
    const double jc[] = {3, 2.6, 3, 25, 15, 30, 30, 3, 23.5, 3};
    const double ja[] = {50, 35, 35, 110, 140, 110, 110, 50, 92, 3};
    const LM317_Gehaeusewerte c = LM317_Rthjc_Anfang();
    const LM317_Gehaeusewerte a = LM317_Rthja_Anfang();
    for (int i = 0; i < LM317_Gehaeusezahl; ++i) {
        EXPECT_EQ(*Gehaeusefeld(c, i), jc[i]) << i;
        EXPECT_EQ(*Gehaeusefeld(a, i), ja[i]) << i;
    }
    EXPECT_EQ(c.TO247, 2.6);
    EXPECT_EQ(c.SOT252, 23.5);
    EXPECT_EQ(a.TO39, 140);
    EXPECT_EQ(a.SOT223, 3);
    LM317_Gehaeusewerte w;
    EXPECT_EQ(Gehaeusefeld(w, -1), nullptr);
    EXPECT_EQ(Gehaeusefeld(w, 10), nullptr);
    *Gehaeusefeld(w, 3) = 80;
    EXPECT_EQ(w.TO92, 80);
}

TEST(LM317Gehaeuse, ListentexteUndAnsichten)
{
    EXPECT_EQ(LM317_Gehaeuseliste[0].text, " Geh\u00E4use TO 220");
    EXPECT_EQ(LM317_Gehaeuseliste[6].text, " Geh\u00E4use DIP D-PW");
    EXPECT_EQ(LM317_Gehaeuseliste[9].text, " Geh\u00E4use SOT 223");
    const char* unten[] = {"TO 3", "TO 92", "TO 39"};
    for (const auto& g : LM317_Gehaeuseliste) {
        bool vonUnten = false;
        for (const char* u : unten)
            vonUnten |= g.text == std::string(" Geh\u00E4use ") + u;
        EXPECT_EQ(g.ansicht, vonUnten ? "Ansicht von unten" : "Draufsicht") << g.text;
    }
    EXPECT_EQ(LM317_Isolierscheiben[0].text, "     direkt          0");
    EXPECT_EQ(LM317_Isolierscheiben[1].text, "Glimmer 50\u00B5m 0.3");
    EXPECT_EQ(LM317_Isolierscheiben[3].text, "Aluoxid   1mm 0.1");
}
