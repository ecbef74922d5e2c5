#include "core/led.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace ohmex;

namespace {

std::string mit(std::string text, char dezimal)
{
    for (char& c : text)
        if (c == ',')
            c = dezimal;
    return text;
}

} // namespace

TEST(LedRechnung, WiderstandUndLeistung)
{
    const struct {
        double U, I, Uf;
        int n;
        double R, P;
    } faelle[] = {
        {5, 0.01, 1.6, 1, 340, 0.034},
        {5, 0.01, 1.6, 3, 20, 0.002},
        {12, 0.01, 2.2, 5, 100, 0.01},
        {4.8, 0.01, 1.6, 3, 0, 0},   // U = n · Uf: rounding leaves a hair, shown as no resistor
        {4.4, 0.02, 2.2, 2, 0, 0},
        {2, 0.01, 2, 1, 0, 0},
        {5, 0.01, 1.6, 0, 500, 0.05}, // no LED left: R = U / I
        {1.6099, 0.01, 1.6, 1, 0.99, 0.000099},
        {1.6001, 0.01, 1.6, 1, 0.01, 1e-6}, // 0.01 Ω is kept
        {1.600098, 0.01, 1.6, 1, 0, 0},     // 0.0098 Ω is not
        {1e12, 0.001, 6.3, 99, (1e12 - 623.7) / 0.001, (1e12 - 623.7) * 0.001},
    };
    for (const auto& f : faelle) {
        const LED_Ergebnis e = LED_Vorwiderstand_berechnen(f.U, f.I, f.Uf, f.n);
        ASSERT_EQ(e.art, LED_Ergebnis::Wert) << f.U << " " << f.n;
        EXPECT_NEAR(e.R, f.R, 1e-9 * std::max(1.0, f.R)) << f.U << " " << f.n;
        EXPECT_NEAR(e.P, f.P, 1e-12 * std::max(1.0, f.P)) << f.U << " " << f.n;
        EXPECT_GE(e.R, 0);
    }
}

TEST(LedRechnung, OhneSinnvollenWertEinHinweis)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double U, I, Uf;
        int n;
        LED_Ergebnis::Art art;
    } faelle[] = {
        {5, 0, 1.6, 1, LED_Ergebnis::KeinStrom},
        {5, -0.01, 1.6, 1, LED_Ergebnis::KeinStrom},
        {1e300, 1e-300, 1.6, 1, LED_Ergebnis::KeinStrom},
        {inf, 0.01, 1.6, 1, LED_Ergebnis::KeinStrom},
        {3, 0.01, 1.6, 3, LED_Ergebnis::ZuWenigSpannung},
        {1.5999, 0.01, 1.6, 1, LED_Ergebnis::ZuWenigSpannung}, // -0.01 Ω
    };
    for (const auto& f : faelle) {
        const LED_Ergebnis e = LED_Vorwiderstand_berechnen(f.U, f.I, f.Uf, f.n);
        EXPECT_EQ(e.art, f.art) << f.U << " " << f.I;
    }
    // Slightly negative from rounding still reads as no resistor.
    EXPECT_EQ(LED_Vorwiderstand_berechnen(1.59995, 0.01, 1.6, 1).art, LED_Ergebnis::Wert);
}

TEST(LedAnzahl, PasstUndWirdVerringert)
{
    const struct {
        int n;
        double Uf, U;
        bool zuViele;
        int verringert;
    } faelle[] = {
        {1, 1.6, 5, false, 1},   {3, 1.6, 5, false, 3}, {4, 1.6, 5, true, 3},
        {3, 1.6, 4.8, false, 3}, // 3 · 1.6 lies a hair above 4.8 in binary
        {3, 1.1, 3.3, false, 3}, {40, 2.2, 12, true, 5},  {5, 4.2, 4, true, 0},
        {99, 6.3, 1e12, false, 99}, {0, 2, 1, false, 0}, {7, 0.1 + 0.2, 2.1, false, 7},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(LED_zuViele(f.n, f.Uf, f.U), f.zuViele) << f.n << " " << f.Uf << " " << f.U;
        EXPECT_EQ(LED_Anzahl_verringern(f.n, f.Uf, f.U), f.verringert) << f.n << " " << f.Uf << " " << f.U;
    }
}

TEST(LedAnzahl, AuswahlUndZahl)
{
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(LED_Anzahl_aus_Auswahl(i, 17), i + 1);
        EXPECT_EQ(LED_Auswahl_fuer_Anzahl(i + 1), i);
    }
    EXPECT_EQ(LED_Anzahl_aus_Auswahl(5, 17), 17);
    EXPECT_EQ(LED_Anzahl_aus_Auswahl(-1, 17), 1);
    EXPECT_EQ(LED_Auswahl_fuer_Anzahl(6), 5);
    EXPECT_EQ(LED_Auswahl_fuer_Anzahl(99), 5);
    EXPECT_EQ(LED_Auswahl_fuer_Anzahl(0), std::nullopt);

    EXPECT_EQ(LED_Zahl_lesen("40"), 40);
    EXPECT_EQ(LED_Zahl_lesen("07"), 7);
    EXPECT_EQ(LED_Zahl_lesen("0"), 0);
    for (const char* kein : {"", " 6", "-5", "6a", "1,5", "+3"})
        EXPECT_EQ(LED_Zahl_lesen(kein), std::nullopt) << kein;
}

TEST(LedFarbe, SpannungZuGeringMitEinemMillivoltSpiel)
{
    EXPECT_TRUE(LED_Spannung_zu_gering(2, 4));
    EXPECT_TRUE(LED_Spannung_zu_gering(3.998, 4));
    EXPECT_FALSE(LED_Spannung_zu_gering(3.9995, 4));
    EXPECT_FALSE(LED_Spannung_zu_gering(4, 4));
    EXPECT_FALSE(LED_Spannung_zu_gering(12, 1.6));
}

TEST(LedFarbe, TabelleDerFlussspannungen)
{
    const struct {
        const char* text;
        double unten, oben;
    } erwartet[] = {{"Rot", 1.1, 2.0},   {"Blau", 3.5, 4.2}, {"Grün", 1.8, 2.4},
                    {"Weiß ", 3.8, 4.2}, {"Gelb", 1.9, 2.6}, {"User", 1.6, 6.3}};
    ASSERT_EQ(LED_Farben.size(), std::size(erwartet));
    for (std::size_t i = 0; i < LED_Farben.size(); ++i) {
        EXPECT_EQ(LED_Farben[i].text, erwartet[i].text);
        EXPECT_EQ(LED_Farben[i].unten, erwartet[i].unten);
        EXPECT_EQ(LED_Farben[i].oben, erwartet[i].oben);
    }
}

TEST(LedMeldungen, KreuzpruefungMitVollerGenauigkeit)
{
    for (char d : {',', '.'}) {
        EXPECT_EQ(Meldung_LED_U(4, 1.6, d),
                  mit("Die eingestellte Spannung 4V ist für die Anzahl der LEDs mit Uf = 1,6V zu gering.\r\r"
                      "Entweder die Zahl der LEDs verringern oder die Spannung Uf reduzieren!",
                      d));
        EXPECT_EQ(Meldung_LED_Uf(1.75, 4.5, d),
                  mit("Die eingegebene Flußspannung 1,75V ist für die Anzahl der LEDs und die vorgegebene "
                      "Spannung 4,5V zu hoch.\r\rEntweder die Zahl der LEDs verringern oder die Flußspannung Uf "
                      "reduzieren!",
                      d));
        EXPECT_EQ(Meldung_LED_U(1.23456789012345, 2, d),
                  mit("Die eingestellte Spannung 1,23456789012345V ist für die Anzahl der LEDs mit Uf = 2V zu "
                      "gering.\r\rEntweder die Zahl der LEDs verringern oder die Spannung Uf reduzieren!",
                      d));
    }
}
