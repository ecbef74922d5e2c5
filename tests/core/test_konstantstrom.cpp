#include "core/konstantstrom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace ohmex;

TEST(KonstantstromBerechnung, DieVierSchaltungen)
{
    // U = 12 V, I = 10 mA, Iq = 1 mA with each circuit's first-start characteristic voltage.
    const struct {
        int schaltung;
        double Ux, R1, R2, RL;
    } faelle[] = {
        {kStrom_2Transistoren, 1.2, 120, 9600, 980},
        {kStrom_2Dioden, 1.4, 70, 10600, 1030},
        {kStrom_JFET, 3.2, 320, 100, 680}, // R2 is no part of this circuit
        {kStrom_ZDiode, 2.5, 180, 9500, 920},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.schaltung);
        const auto r = kStrom_Berechnung(f.schaltung, 12, 0.01, 0.001, f.Ux);
        EXPECT_NEAR(r.R1, f.R1, 1e-9);
        EXPECT_NEAR(r.R2, f.R2, 1e-9);
        EXPECT_NEAR(r.RL, f.RL, 1e-9);
    }
}

TEST(KonstantstromBerechnung, OhneSchaltungBleibenAlle100)
{
    for (int schaltung : {-1, 4}) {
        const auto r = kStrom_Berechnung(schaltung, 12, 0.01, 0.001, 1.2);
        EXPECT_EQ(r.R1, 100);
        EXPECT_EQ(r.R2, 100);
        EXPECT_EQ(r.RL, 100);
    }
}

TEST(KonstantstromBerechnung, ZuKleineSpannungGibtEinenHinweis)
{
    // 2 V cannot hold two base-emitter voltages of 1.2 V: R2 and RL come out negative.
    const auto r = kStrom_Berechnung(kStrom_2Transistoren, 2, 0.01, 0.001, 1.2);
    EXPECT_LT(r.R2, 0);
    EXPECT_EQ(kStrom_Hinweis(kStrom_2Transistoren, kStromWiderstand::R2, r.R2), "U zu klein");
    EXPECT_EQ(kStrom_Hinweis(kStrom_2Transistoren, kStromWiderstand::RL, r.RL), "U zu klein");
    EXPECT_EQ(kStrom_Hinweis(kStrom_2Transistoren, kStromWiderstand::R1, r.R1), std::nullopt);

    // A reference below the base-emitter drop leaves no voltage for R1.
    EXPECT_EQ(kStrom_Hinweis(kStrom_2Dioden, kStromWiderstand::R1, -30), "Uf zu klein");
    EXPECT_EQ(kStrom_Hinweis(kStrom_ZDiode, kStromWiderstand::R1, -30), "UZ zu klein");

    EXPECT_EQ(kStrom_Hinweis(kStrom_JFET, kStromWiderstand::RL, 0), std::nullopt);
    EXPECT_EQ(kStrom_Hinweis(kStrom_JFET, kStromWiderstand::R1, std::numeric_limits<double>::infinity()),
              "kein Wert");
    EXPECT_EQ(kStrom_Hinweis(kStrom_JFET, kStromWiderstand::R1, std::nan("")), "kein Wert");
}

TEST(KonstantstromTabellen, AnsichtJeCode)
{
    const struct {
        int code;
        const char* bild;
        const char* bezeichnung;
        const char* index;
        int links;
        bool mitR2;
    } faelle[] = {
        {0, "I_2Trans_npn", "Spannung U", "BE", 110, true},   {1, "I_2Trans_pnp", "Spannung U", "BE", 110, true},
        {10, "I_2Dioden_npn", "2 x Dioden U", "f", 112, true}, {11, "I_2Dioden_pnp", "2 x Dioden U", "f", 112, true},
        {20, "I_JFET_n", "J-FET U", "GS", 86, false},          {21, "I_JFET_p", "J-FET U", "GS", 86, false},
        {30, "I_ZDiode_npn", "Z-Diode U", "Z", 98, true},      {31, "I_ZDiode_pnp", "Z-Diode U", "Z", 98, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        const auto* a = kStrom_Ansicht(f.code);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->bild, f.bild);
        EXPECT_EQ(a->bezeichnung, f.bezeichnung);
        EXPECT_EQ(a->index, f.index);
        EXPECT_EQ(a->indexLinks, f.links);
        EXPECT_EQ(a->mitR2, f.mitR2);
        EXPECT_EQ(a->schaltung, f.code / 10);
    }
    for (int code : {-1, 2, 9, 12, 32, 40})
        EXPECT_EQ(kStrom_Ansicht(code), nullptr) << code;
}

TEST(KonstantstromMeldung, SpannungDerSchaltung)
{
    EXPECT_EQ(kStrom_Uf_Meldung("3 V", ','),
              "Die Eingabe  3 VV  ist au\u00DFerhalb\r\rdes g\u00FCltigen Wertebereiches: 400mV bis 2V");
    EXPECT_EQ(kStrom_Uf_Meldung("0.1", '.'),
              "Die Eingabe  0.1V  ist au\u00DFerhalb\r\rdes g\u00FCltigen Wertebereiches: 400mV bis 2V");
}
