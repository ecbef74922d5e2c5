#include "core/widerstand.h"

#include "core/zahlen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace ohmex;

namespace {

constexpr char Separatoren[] = {',', '.'};

// The text with every "," replaced by the separator under test.
std::string mit(std::string text, char dezimal)
{
    for (char& c : text)
        if (c == ',')
            c = dezimal;
    return text;
}

// Rows of FarbenWiderstand by name, for readable tables.
enum : int { schwarz, braun, rot, orange, gelb, gruen, blau, violett, grau, weiss, silber, gold, ohne };

const std::vector<std::string> Keiner{"    Wert ist in\r    k e i n e r\r    E-Reihe\r    enthalten"};

// Digits and factor that a set of rings stands for.
struct Ringwert {
    double ziffern, faktor;
};
Ringwert ringwert(const R_Ringe& r, int ringzahl)
{
    static constexpr double faktor[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 0.01, 0.1};
    double ziffern = *r.ring1 * 10 + *r.ring2;
    if (ringzahl >= 5)
        ziffern = ziffern * 10 + *r.ring3;
    return {ziffern, faktor[*r.multi]};
}

} // namespace

TEST(WiderstandRinge, AusDemWert)
{
    const struct {
        double wert;
        int ringzahl;
        R_Ringe ringe;
    } faelle[] = {
        {4700, 4, {gelb, violett, std::nullopt, rot}},
        {4700, 5, {gelb, violett, schwarz, braun}},
        {0.22, 4, {rot, rot, std::nullopt, silber}},
        {1, 5, {braun, schwarz, schwarz, silber}},
        {2.5e9, 4, {rot, gruen, std::nullopt, grau}},
        {1234, 4, {braun, rot, std::nullopt, rot}},  // cut, not rounded
        {39000, 4, {orange, weiss, std::nullopt, orange}},
        {47000, 5, {gelb, violett, schwarz, rot}},
        {0.1, 4, {braun, schwarz, std::nullopt, silber}},
        {99e9, 4, {weiss, weiss, std::nullopt, weiss}},
        {999e9, 5, {weiss, weiss, weiss, weiss}},
    };
    for (const char d : Separatoren)
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << f.wert << " Ω, " << f.ringzahl << " Ringe, '" << d << "'");
            const R_Ringe r = R_Farbringe_setzen(f.wert, f.ringzahl, d);
            EXPECT_EQ(r.ring1, f.ringe.ring1);
            EXPECT_EQ(r.ring2, f.ringe.ring2);
            EXPECT_EQ(r.ring3, f.ringe.ring3);
            EXPECT_EQ(r.multi, f.ringe.multi);
        }
}

// Codes as printed on parts, read both ways: the rings give value, tolerance and temperature
// coefficient, and the value, tolerance and coefficient give the same rings. Three-ring parts are
// four-ring codes without tolerance ring (±20 %); six rings add the TK ring.
TEST(WiderstandCodes, DreiUndSechsRingeInBeideRichtungen)
{
    const struct {
        int ringzahl;
        std::vector<int> ziffern;
        int multi, toleranz;
        std::optional<int> tk;
        double wert, prozent, ppm;
    } faelle[] = {
        {4, {braun, schwarz}, rot, ohne, {}, 1000, 20, 0},
        {4, {gelb, violett}, orange, ohne, {}, 47000, 20, 0},
        {4, {rot, rot}, braun, ohne, {}, 220, 20, 0},
        {4, {orange, orange}, gold, ohne, {}, 3.3, 20, 0},
        {4, {braun, gruen}, gruen, ohne, {}, 1.5e6, 20, 0},
        {5, {braun, schwarz, schwarz}, braun, grau, {}, 1000, 0.05, 0},
        {6, {braun, schwarz, schwarz}, rot, braun, braun, 10000, 1, 100},
        {6, {gelb, violett, schwarz}, rot, braun, rot, 47000, 1, 50},
        {6, {orange, orange, schwarz}, braun, violett, schwarz, 3300, 0.1, 250},
        {6, {blau, grau, schwarz}, silber, grau, violett, 6.8, 0.05, 5},
        {6, {rot, rot, rot}, schwarz, rot, gelb, 222, 2, 25},
        {6, {braun, schwarz, schwarz}, gold, blau, grau, 10, 0.25, 1},
        {6, {weiss, weiss, weiss}, weiss, gruen, orange, 999e9, 0.5, 15},
        {6, {braun, gruen, gelb}, orange, gruen, gruen, 154000, 0.5, 20},
        {6, {gelb, gelb, gelb}, braun, gold, blau, 4440, 5, 10},
    };
    for (const char d : Separatoren)
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << f.wert << " Ω, " << f.ringzahl << " Ringe, '" << d << "'");
            // Rings clicked one after the other, starting from any value with enough places.
            double wert = 123456;
            for (int stelle = 0; stelle < static_cast<int>(f.ziffern.size()); ++stelle)
                wert = *R_berechnen(wert, stelle, FarbenWiderstand[f.ziffern[stelle]].ring, d);
            const auto geklickt = R_Multi_berechnen(wert, f.ringzahl, FarbenWiderstand[f.multi].ring, d);
            ASSERT_TRUE(geklickt);
            EXPECT_DOUBLE_EQ(*geklickt, f.wert);
            EXPECT_EQ(R_Toleranz_aus_Punkt(f.toleranz, f.ringzahl), f.prozent);
            if (f.tk) {
                EXPECT_EQ(R_TK_aus_Punkt(*f.tk), f.ppm);
            }

            // And back from the numbers.
            const R_Ringe r = R_Farbringe_setzen(f.wert, f.ringzahl, d);
            EXPECT_EQ(r.ring1, f.ziffern[0]);
            EXPECT_EQ(r.ring2, f.ziffern[1]);
            EXPECT_EQ(r.ring3, f.ziffern.size() > 2 ? std::optional(f.ziffern[2]) : std::nullopt);
            EXPECT_EQ(r.multi, f.multi);
            EXPECT_EQ(R_Toleranz_Farbring_setzen(f.prozent, f.ringzahl), f.toleranz);
            if (f.tk) {
                EXPECT_EQ(R_TK_Berechnung(f.ppm), f.tk);
            }
        }
}

// The temperature coefficients of IEC 60062 in the column, on the ring and in the field.
TEST(WiderstandTK, SpalteRingUndEingabe)
{
    const double tabelle[] = {250, 100, 50, 15, 25, 20, 10, 5, 1};
    for (int punkt = 0; punkt < 13; ++punkt) {
        SCOPED_TRACE(punkt);
        if (punkt < 9) {
            EXPECT_EQ(R_TK_aus_Punkt(punkt), tabelle[punkt]);
            EXPECT_EQ(R_TK_Berechnung(tabelle[punkt]), punkt);
            EXPECT_TRUE(R_TK_zulaessig(tabelle[punkt]));
            EXPECT_EQ(RG_R_TK_Spalte.punkte[punkt], KurzText(tabelle[punkt], ',') + " ppm/K");
        } else {
            EXPECT_EQ(R_TK_aus_Punkt(punkt), std::nullopt);
        }
    }
    for (double tk : {0.0, 2.0, 30.0, 50.5, -50.0, 1000.0, 5e-11})
        EXPECT_FALSE(R_TK_zulaessig(tk)) << tk;
    EXPECT_EQ(R_TK_Meldung("30"), "Die eingegebene Zahl 30ppm/K  ist außerhalb der möglichen Temperaturkoeffizienten"
                                  "\r\r 1, 5, 10, 15, 20, 25, 50, 100, 250 ppm/K");

    const struct {
        const char* getippt;
        std::optional<double> tk;
    } eingaben[] = {
        {"50", 50},        {"50 ppm/K", 50}, {"50ppm", 50},     {" 250 ppm/K  ", 250}, {"1,0", 1},
        {"0,1k", 100},     {"abc", {}},      {"ppm", {}},       {"", {}},              {"50 ppm/Kx", {}},
        {"50 ppm K", {}},  {"5p", 5e-12},
    };
    for (const char d : Separatoren) {
        for (const auto& e : eingaben) {
            SCOPED_TRACE(testing::Message() << e.getippt << " '" << d << "'");
            const auto tk = R_TK_umwandeln(mit(e.getippt, d), d);
            ASSERT_EQ(tk.has_value(), e.tk.has_value());
            if (tk) {
                EXPECT_DOUBLE_EQ(*tk, *e.tk);
            }
        }
        // The field's own text reads back as the same coefficient.
        for (double tk : tabelle) {
            EXPECT_EQ(R_TK_Text(tk, d), KurzText(tk, d) + " ppm/K");
            EXPECT_EQ(R_TK_umwandeln(R_TK_Text(tk, d), d), tk);
        }
    }
}

TEST(WiderstandRinge, AusserhalbDesZeigbarenBleibenRingeStehen)
{
    for (const char d : Separatoren) {
        // 1 mΩ: working string "1", no second place, and a decade below silver.
        const R_Ringe klein = R_Farbringe_setzen(0.001, 4, d);
        EXPECT_EQ(klein.ring1, braun);
        EXPECT_EQ(klein.ring2, std::nullopt);
        EXPECT_EQ(klein.multi, std::nullopt);
        // 0,5 mΩ: "0,5" starts with no digit 1..9 and has no digit in the second place.
        const R_Ringe null = R_Farbringe_setzen(0.0005, 5, d);
        EXPECT_EQ(null.ring1, std::nullopt);
        EXPECT_EQ(null.ring2, std::nullopt);
        EXPECT_EQ(null.ring3, gruen);
        // 1 TΩ: too many places for white on either count.
        EXPECT_EQ(R_Farbringe_setzen(1e12, 4, d).multi, std::nullopt);
        EXPECT_EQ(R_Farbringe_setzen(1e12, 5, d).multi, std::nullopt);
        EXPECT_EQ(R_Farbringe_setzen(100e9, 4, d).multi, std::nullopt);
    }
}

TEST(WiderstandRinge, ZiffernklickAendertNurSeineStelle)
{
    for (const char d : Separatoren) {
        EXPECT_EQ(R_Ring_Text(1234, d), "1234000");
        EXPECT_EQ(R_Ring_Text(0.47, d), "470");
        EXPECT_EQ(R_Ring_Text(39000, d), "39000000");
        // 1234 typed on 4 rings, then green on the second ring.
        const auto neu = R_berechnen(1234, 1, Gruen, d);
        ASSERT_TRUE(neu);
        EXPECT_DOUBLE_EQ(*neu, 1534);
        EXPECT_DOUBLE_EQ(*R_berechnen(1534, 0, Weiss, d), 9534);
        EXPECT_DOUBLE_EQ(*R_berechnen(1534, 2, Schwarz, d), 1504);
        EXPECT_DOUBLE_EQ(*R_berechnen(4700, 2, Blau, d), 4760);
        // Colours without a digit read as 0.
        EXPECT_DOUBLE_EQ(*R_berechnen(4700, 1, Gold, d), 4000);
        EXPECT_DOUBLE_EQ(*R_berechnen(0.47, 0, Rot, d), 0.27);
    }
}

TEST(WiderstandRinge, MultiplikatorklickNimmtDieFuehrendenZiffern)
{
    const struct {
        double wert;
        int ringzahl;
        Farbe farbe;
        double neu;
    } faelle[] = {
        {1534, 4, Orange, 15000}, {1534, 4, Gold, 1.5},      {1534, 4, Silber, 0.15},
        {1534, 4, Weiss, 15e9},   {1534, 4, Schwarz, 15},    {1534, 4, Koerperfarbe, 15},
        {1534, 4, Braun, 150},    {1534, 5, Rot, 15300},     {0.47, 4, Gelb, 470000},
        {4700, 5, Silber, 4.7},   {2.5e9, 4, Violett, 25e7},
    };
    for (const char d : Separatoren)
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << f.wert << " Ω, " << f.ringzahl << " Ringe, '" << d << "'");
            const auto neu = R_Multi_berechnen(f.wert, f.ringzahl, f.farbe, d);
            ASSERT_TRUE(neu);
            EXPECT_DOUBLE_EQ(*neu, f.neu);
        }
}

TEST(WiderstandRinge, KlicksAufNichtZeigbareWerteLassenDenWert)
{
    for (const char d : Separatoren) {
        // Working string "1": no second or third place.
        EXPECT_EQ(R_berechnen(0.001, 1, Rot, d), std::nullopt);
        EXPECT_EQ(R_berechnen(0.001, 2, Rot, d), std::nullopt);
        EXPECT_DOUBLE_EQ(*R_berechnen(0.001, 0, Rot, d), 0.002);
        // Exponent form at both limits of the value field.
        for (double wert : {1e-9, 5e-9, 1e12}) {
            SCOPED_TRACE(wert);
            for (int stelle = 0; stelle <= 2; ++stelle)
                EXPECT_EQ(R_berechnen(wert, stelle, Gruen, d), std::nullopt);
            EXPECT_EQ(R_Multi_berechnen(wert, 4, Gold, d), std::nullopt);
            EXPECT_EQ(R_Multi_berechnen(wert, 5, Gold, d), std::nullopt);
        }
        EXPECT_EQ(R_berechnen(4700, 3, Rot, d), std::nullopt);
        EXPECT_EQ(R_berechnen(4700, -1, Rot, d), std::nullopt);
    }
}

TEST(WiderstandToleranz, Grenzen)
{
    const struct {
        double wert, toleranz;
        const char *max, *min;
    } faelle[] = {
        {39000, 5, "40,95 kΩ", "37,05 kΩ"},
        {1, 5, "1,05  Ω", "0,95  Ω"},
        {10000, 10, "11,00 kΩ", "9,00 kΩ"},
        {0.5, 10, "550,00 mΩ", "450,00 mΩ"},
        {2.2e9, 10, "2,42 GΩ", "1,98 GΩ"},
        {2e6, 10, "2,20 MΩ", "1,80 MΩ"},
        {1e6, 0.1, "1,00 MΩ", "999,00 kΩ"},
        {999.99, 0, "999,99  Ω", "999,99  Ω"},
        {0.9, 0, "900,00 mΩ", "900,00 mΩ"},
        // Three rings (no tolerance ring) and grey on five or six.
        {4700, 20, "5,64 kΩ", "3,76 kΩ"},
        {1000, 20, "1,20 kΩ", "800,00  Ω"},
        {1, 20, "1,20  Ω", "800,00 mΩ"},
        {47000, 0.05, "47,02 kΩ", "46,98 kΩ"},
        {1e6, 0.05, "1,00 MΩ", "999,50 kΩ"},
        {100e3, 0.05, "100,05 kΩ", "99,95 kΩ"},
    };
    for (const char d : Separatoren)
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << f.wert << " Ω, " << f.toleranz << " %, '" << d << "'");
            const R_Grenzen g = R_Toleranzen_berechnen(f.wert, f.toleranz, d);
            EXPECT_EQ(g.max, mit(f.max, d));
            EXPECT_EQ(g.min, mit(f.min, d));
        }
}

TEST(WiderstandToleranz, SpalteUndRingPassenZusammen)
{
    // Ring counts each row has a tolerance on: "ohne" only without a third digit, grey only with one.
    const struct {
        int punkt;
        double toleranz;
        std::vector<int> ringzahlen;
    } faelle[] = {
        {1, 1, {4, 5, 6}},     {2, 2, {4, 5, 6}},   {5, 0.5, {4, 5, 6}}, {6, 0.25, {4, 5, 6}},
        {7, 0.1, {4, 5, 6}},   {10, 10, {4, 5, 6}}, {11, 5, {4, 5, 6}},  {ohne, 20, {4}},
        {grau, 0.05, {5, 6}},
    };
    for (const auto& f : faelle)
        for (int ringzahl : {4, 5, 6}) {
            SCOPED_TRACE(testing::Message() << "Punkt " << f.punkt << ", " << ringzahl << " Ringe");
            const bool hat = std::ranges::find(f.ringzahlen, ringzahl) != f.ringzahlen.end();
            EXPECT_EQ(R_Toleranz_aus_Punkt(f.punkt, ringzahl), hat ? std::optional(f.toleranz) : std::nullopt);
            EXPECT_EQ(R_Toleranz_Farbring_setzen(f.toleranz, ringzahl), hat ? std::optional(f.punkt) : std::nullopt);
            EXPECT_EQ(R_Toleranz_zulaessig(f.toleranz, ringzahl), hat);
        }
    for (int ringzahl : {4, 5, 6}) {
        for (int punkt : {0, 3, 4, 9, -1, 13})
            EXPECT_EQ(R_Toleranz_aus_Punkt(punkt, ringzahl), std::nullopt);
        for (double t : {3.0, 0.0, 0.2, -5.0, 5.0000001, 0.5000001, 20.000001, 0.0500001})
            EXPECT_EQ(R_Toleranz_Farbring_setzen(t, ringzahl), std::nullopt);
    }
}

TEST(WiderstandToleranz, Eingabe)
{
    const std::string vier = "               0.1, 0.25, 0.5, 1, 2, 5, 10 und 20 %.";
    const std::string drei = "               0.05, 0.1, 0.25, 0.5, 1, 2, 5 und 10 %.";
    const struct {
        const char* getippt;
        int ringzahl;
        std::string liste;
    } faelle[] = {{"3", 4, vier}, {"3 %", 4, vier}, {"0,05", 4, vier}, {"3", 5, drei}, {"20 %", 6, drei}};
    for (const auto& f : faelle)
        EXPECT_EQ(R_Toleranz_Meldung(f.getippt, f.ringzahl),
                  std::string("Die eingegebene Zahl ") + f.getippt + "%  ist außerhalb der möglichen Toleranzwerte\r\r" +
                      f.liste)
            << f.getippt << ", " << f.ringzahl;
    EXPECT_FALSE(R_Toleranz_zulaessig(3, 4));
    EXPECT_TRUE(R_Toleranz_zulaessig(0.1, 4));
    EXPECT_EQ(R_Toleranz_Farbring_setzen(0.1, 4), violett);
    for (const char d : Separatoren) {
        // As the field reads them.
        EXPECT_TRUE(R_Toleranz_zulaessig(Zahleneingabe(mit("0,05", d), d), 5));
        EXPECT_TRUE(R_Toleranz_zulaessig(Zahleneingabe("20 %", d), 4));
        EXPECT_EQ(R_Toleranz_Eingabetext(0.1, d), mit("100,00 m%", d));
        EXPECT_EQ(R_Toleranz_Eingabetext(0.05, d), mit("50,00 m%", d));
        EXPECT_EQ(R_Toleranz_Eingabetext(5, d), mit("5,00 %", d));
        EXPECT_EQ(R_Toleranz_Eingabetext(20, d), mit("20,00 %", d));
        EXPECT_EQ(R_Toleranz_Text(0.1, d), mit("0,1%", d));
        EXPECT_EQ(R_Toleranz_Text(0.05, d), mit("0,05%", d));
        EXPECT_EQ(R_Toleranz_Text(0.25, d), mit("0,25%", d));
        EXPECT_EQ(R_Toleranz_Text(10, d), "10%");
        EXPECT_EQ(R_Toleranz_Text(20, d), "20%");
    }
}

TEST(WiderstandSpannung, SpalteUndRing)
{
    for (int punkt = 0; punkt <= 11; ++punkt) {
        if (punkt == 9)
            continue;
        SCOPED_TRACE(punkt);
        const auto u = R_Spannung_aus_Punkt(punkt);
        ASSERT_TRUE(u);
        EXPECT_EQ(R_U_Berechnung(*u), punkt);
    }
    EXPECT_EQ(R_Spannung_aus_Punkt(0), 100);
    EXPECT_EQ(R_Spannung_aus_Punkt(10), 2000);
    EXPECT_EQ(R_Spannung_aus_Punkt(11), 1000);
    EXPECT_EQ(R_Spannung_aus_Punkt(9), std::nullopt);
    EXPECT_EQ(R_Spannung_aus_Punkt(13), std::nullopt);
    // The item without a ring: body colour and 500 V; from the voltage it comes back yellow.
    EXPECT_EQ(FarbenWiderstand[ohne].ring, Koerperfarbe);
    EXPECT_EQ(R_Spannung_aus_Punkt(ohne), 500);
    EXPECT_EQ(R_U_Berechnung(500), gelb);
    EXPECT_EQ(R_U_Berechnung(250), std::nullopt);
    EXPECT_EQ(R_U_Berechnung(100.7), std::nullopt);
}

TEST(WiderstandSpannung, Eingabe)
{
    EXPECT_EQ(R_Spannung_zulaessig(250), std::nullopt);
    EXPECT_EQ(R_Spannung_Meldung("250"),
              "Die eingegebene Zahl 250V  ist außerhalb der möglichen Spannungswerte\r\r"
              " 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 2000 V");
    EXPECT_EQ(R_Spannung_zulaessig(100.7), 100);
    EXPECT_EQ(R_U_Berechnung(*R_Spannung_zulaessig(100.7)), schwarz);
    EXPECT_EQ(R_Spannung_zulaessig(2000.999), 2000);
    EXPECT_EQ(R_Spannung_zulaessig(99.99), std::nullopt);
    EXPECT_EQ(R_Spannung_zulaessig(-100.5), std::nullopt);
    EXPECT_EQ(R_Spannung_zulaessig(1e300), std::nullopt);
    EXPECT_EQ(R_Spannung_zulaessig(std::nan("")), std::nullopt);
    for (const char d : Separatoren)
        EXPECT_EQ(R_Spannung_Text(100, d), mit("100,00 V", d));
}

TEST(WiderstandWert, Eingabebereich)
{
    EXPECT_TRUE(R_Wert_zulaessig(1e-9));
    EXPECT_TRUE(R_Wert_zulaessig(1e12));
    EXPECT_FALSE(R_Wert_zulaessig(9.99e-10));
    EXPECT_FALSE(R_Wert_zulaessig(1.000001e12));
    EXPECT_FALSE(R_Wert_zulaessig(0));
    EXPECT_FALSE(R_Wert_zulaessig(std::nan("")));
    for (const char d : Separatoren) {
        EXPECT_EQ(R_Wert_Meldung("2T", d),
                  "Die Eingabe 2T  ist außerhalb\r\rdes gültigen Wertebereiches: 1nΩ bis 1TΩ");
        EXPECT_EQ(R_Wert_Text(4700, d), mit("4,70 kΩ", d));
        EXPECT_EQ(R_Wert_Text(0.22, d), mit("220,00 mΩ", d));
    }
}

TEST(WiderstandEReihe, Zeilen)
{
    const std::vector<std::string> e3bis24{" E 3    -  >20%", " E 6    -  20%", " E 12  -  10%", " E 24  -    5%",
                                           " E 192 -  0,5%"};
    for (const char d : Separatoren) {
        EXPECT_EQ(R_E_Reihe(mit("4,70 kΩ", d), d), e3bis24);
        EXPECT_EQ(R_E_Reihe(mit("1,50 kΩ", d), d),
                  (std::vector<std::string>{" E 6    -  20%", " E 12  -  10%", " E 24  -    5%", " E 96  -    1%",
                                            " E 192 -  0,5%"}));
        EXPECT_EQ(R_E_Reihe(mit("39,00 kΩ", d), d), (std::vector<std::string>{" E 12  -  10%", " E 24  -    5%"}));
        EXPECT_EQ(R_E_Reihe(mit("12,34 Ω", d), d), Keiner);
        EXPECT_EQ(R_E_Reihe(mit("1,00 nΩ", d), d).size(), 7u);
        EXPECT_EQ(R_E_Reihe("", d), Keiner);
    }
    EXPECT_EQ(R_E_Reihe(4700), e3bis24);
    EXPECT_EQ(R_E_Reihe(0), Keiner);
}

TEST(WiderstandSpalten, PunkteUndGesperrtePassenZurBedeutung)
{
    const auto gesperrt = [](const R_Spalte& s, int i) {
        return std::find(s.gesperrt.begin(), s.gesperrt.end(), i) != s.gesperrt.end();
    };
    for (const R_Spalte* s : {&RG_R_1_Spalte, &RG_R_2_Spalte, &RG_R_3_Spalte, &RG_R_M_Spalte, &RG_R_U_Spalte,
                              &RG_R_TK_Spalte}) {
        SCOPED_TRACE(s->name);
        ASSERT_EQ(s->punkte.size(), 13u);
        // An item with a caption is usable, except the black first digit.
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(gesperrt(*s, i), s->punkte[i].empty() || (s == &RG_R_1_Spalte && i == 0)) << i;
    }
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(gesperrt(RG_R_U_Spalte, i), !R_Spannung_aus_Punkt(i)) << i;
        EXPECT_EQ(gesperrt(RG_R_TK_Spalte, i), !R_TK_aus_Punkt(i)) << i;
    }
    // The tolerance column: as built for 4 rings, then per ring count; every item with a
    // caption has a meaning on some count.
    EXPECT_TRUE(std::ranges::equal(RG_R_T_Spalte.gesperrt, R_Toleranz_gesperrt(4)));
    ASSERT_EQ(RG_R_T_Spalte.punkte.size(), 13u);
    for (int i = 0; i < 13; ++i) {
        bool irgendwo = false;
        for (int ringzahl : {4, 5, 6}) {
            const auto g = R_Toleranz_gesperrt(ringzahl);
            const bool zu = std::ranges::find(g, i) != g.end();
            EXPECT_EQ(zu, !R_Toleranz_aus_Punkt(i, ringzahl)) << i << ", " << ringzahl << " Ringe";
            irgendwo = irgendwo || !zu;
        }
        EXPECT_EQ(irgendwo, !RG_R_T_Spalte.punkte[i].empty()) << i;
    }
    EXPECT_EQ(RG_R_T_Spalte.punkte[grau], "0,05%");
    EXPECT_EQ(RG_R_T_Spalte.punkte[ohne], "20 %");
    EXPECT_EQ(RG_R_U_Spalte.punkte[ohne], "500V");
    EXPECT_EQ(RG_R_M_Spalte.punkte[blau], "x 1 M");
    EXPECT_EQ(RG_R_TK_Spalte.titel, " TK ");
    // Stored files keep the meaning of items 0 and 1.
    ASSERT_EQ(RG_Widerstand_Spalte.punkte.size(), 3u);
    EXPECT_EQ(RG_Widerstand_Spalte.titel, " Ringzahl ");
    EXPECT_EQ(RG_Widerstand_Spalte.punkte[0], "4 Ringe");
    EXPECT_EQ(RG_Widerstand_Spalte.punkte[1], "5 Ringe");
    EXPECT_EQ(RG_Widerstand_Spalte.punkte[2], "6 Ringe");
    EXPECT_TRUE(RG_Widerstand_Spalte.gesperrt.empty());
    const int ringzahlen[] = {4, 5, 6, 4, 4};
    for (int punkt = 0; punkt < 5; ++punkt)
        EXPECT_EQ(R_Ringzahl(punkt == 4 ? -1 : punkt), ringzahlen[punkt]) << punkt;
}

// Every value of the field's range, on both ring counts: rows stay in the table, nothing
// throws, and where the code can show the value the rings give its leading digits, cut.
TEST(WiderstandRinge, UeberDenGanzenBereich)
{
    constexpr int schritte = 2000;
    const auto gueltig = [](const std::optional<int>& z) { return !z || (*z >= 0 && *z <= 12); };
    for (const char d : Separatoren)
        for (const int ringzahl : {4, 5, 6}) {
            const double unten = ringzahl == 4 ? 0.1 : 1;
            const double oben = ringzahl == 4 ? 99e9 : 999e9;
            for (int i = 0; i <= schritte; ++i) {
                const double wert = R_Wert_min * std::pow(R_Wert_max / R_Wert_min, double(i) / schritte);
                SCOPED_TRACE(testing::Message() << wert << " Ω, " << ringzahl << " Ringe, '" << d << "'");
                R_Ringe r;
                ASSERT_NO_THROW(r = R_Farbringe_setzen(wert, ringzahl, d));
                EXPECT_TRUE(gueltig(r.ring1) && gueltig(r.ring2) && gueltig(r.ring3) && gueltig(r.multi));
                EXPECT_TRUE(!r.multi || *r.multi != ohne);
                if (wert >= unten && wert <= oben) {
                    ASSERT_TRUE(r.ring1 && r.ring2 && r.multi);
                    ASSERT_EQ(r.ring3.has_value(), ringzahl >= 5);
                    const Ringwert g = ringwert(r, ringzahl);
                    EXPECT_LE(g.ziffern * g.faktor, wert * (1 + 1e-12));
                    EXPECT_GT((g.ziffern + 1) * g.faktor, wert * (1 - 1e-12));
                }
                ASSERT_NO_THROW({
                    for (int stelle = 0; stelle <= 2; ++stelle) {
                        const auto neu = R_berechnen(wert, stelle, FarbenWiderstand[i % 13].ring, d);
                        EXPECT_TRUE(!neu || (std::isfinite(*neu) && *neu >= 0));
                    }
                    const auto neu = R_Multi_berechnen(wert, ringzahl, FarbenWiderstand[i % 13].ring, d);
                    EXPECT_TRUE(!neu || (std::isfinite(*neu) && *neu >= 0));
                    R_Toleranzen_berechnen(wert, 10, d);
                    R_E_Reihe(R_Wert_Text(wert, d), d);
                });
            }
        }
}
