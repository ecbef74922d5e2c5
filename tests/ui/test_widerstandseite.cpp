// The page "Widerstände": rings from typed values, values from clicked colours,
// tolerance, voltage and temperature-coefficient rings, three to six rings, the ring-count
// switch, the settings and the look.

#include "dateiinhalt.h"
#include "harness.h"
#include "texte.h"

#include "core/farbcode.h"
#include "ui/farbcode/farbring.h"
#include "ui/radiogruppe.h"
#include "ui/seiten/widerstandseite.h"
#include "ui/seitenreiter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <fstream>
#include <gtest/gtest.h>

// Readable texts in failure messages.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

constexpr char Separatoren[] = {',', '.'};

const QString Keiner = QStringLiteral("    Wert ist in\n    k e i n e r\n    E-Reihe\n    enthalten");
const QString E3bisE24 = QStringLiteral(" E 3    -  >20%\n E 6    -  20%\n E 12  -  10%\n E 24  -    5%");
// 4,7 is also an E192 value; 2,2 is not.
const QString E3bisE24undE192 = E3bisE24 + QStringLiteral("\n E 192 -  0,5%");

const char* const Ringnamen[] = {"Shape1", "Shape2", "Shape3", "Shape4", "Shape19", "Shape20", "Shape21"};
const char* const Spaltennamen[] = {"RG_R_1", "RG_R_2", "RG_R_3", "RG_R_M", "RG_R_T", "RG_R_U", "RG_R_TK"};

// The program on the resistor page.
struct Seite {
    explicit Seite(char dezimal = ',') : lauf(dezimal) { zeigen(); }

    void zeigen()
    {
        lauf.finde<Seitenreiter>("PageControl1")->setCurrentIndex(0);
        lauf.finde<Seitenreiter>("PageControl2")->setCurrentIndex(0);
        QCoreApplication::processEvents();
    }
    WiderstandSeite* seite() const { return lauf.finde<WiderstandSeite>("TabSheet1"); }
    const WiderstandSeite::Daten& daten() const { return seite()->Widerstand; }
    QString text(const char* name) const { return lauf.finde<QLineEdit>(name)->text(); }
    QString ereihe() const { return lauf.finde<QTextEdit>("E_Reihe_R")->toPlainText(); }
    RadioGruppe* gruppe(const char* name) const { return lauf.finde<RadioGruppe>(name); }
    Farbring* ring(const char* name) const { return lauf.finde<Farbring>(name); }
    QColor farbe(const char* ring) const { return lauf.finde<QWidget>(ring)->property("farbe").value<QColor>(); }

    // Legend names of the rings' colours, "?" for a colour outside the table.
    QString ringe(std::initializer_list<const char*> namen) const
    {
        QStringList s;
        for (const char* n : namen) {
            const QColor c = farbe(n);
            QString name = QStringLiteral("?") + c.name();
            for (const auto& zeile : ohmex::FarbenWiderstand)
                if (alsQColor(zeile.ring) == c)
                    name = QString::fromUtf8(zeile.name.data(), static_cast<qsizetype>(zeile.name.size()));
            s << name;
        }
        return s.join(' ');
    }
    QString ringe() const
    {
        return ringzahl(4) ? ringe({"Shape1", "Shape2", "Shape4"}) : ringe({"Shape1", "Shape2", "Shape3", "Shape4"});
    }
    bool ringzahl(int n) const { return gruppe("RG_Widerstand")->ItemIndex() == n - 4; }
    double wert() const
    {
        return ringzahl(6) ? daten().Wert_6R : ringzahl(5) ? daten().Wert_5R : daten().Wert_4R;
    }
    void ringzahlWaehlen(int n) { lauf.klicken(QStringLiteral("RG_Widerstand_%1").arg(n - 4)); }

    // Everything a rejected entry must leave as it was.
    struct Zustand {
        double werte[9];
        QString farben, texte;
        QList<int> punkte;
        bool operator==(const Zustand&) const = default;
    };
    Zustand zustand() const
    {
        const auto& d = daten();
        Zustand z{{d.Wert_4R, d.Wert_5R, d.Toleranz_4R, d.Toleranz_5R, d.Spannung_4R, d.Spannung_5R, d.Wert_6R,
                   d.Toleranz_6R, d.TK_6R},
                  {},
                  {},
                  {}};
        for (const char* r : Ringnamen)
            z.farben += farbe(r).name();
        for (const char* s : Spaltennamen)
            z.punkte << gruppe(s)->ItemIndex();
        for (const char* f : {"R_E_Wert", "R_E_T", "R_E_U", "R_E_TK", "R_Tol_max", "R_Tol_min"})
            z.texte += text(f) + '|';
        z.texte += ereihe();
        return z;
    }

    Programmlauf lauf;
};

} // namespace

TEST(WiderstandSeite, ErsterStart)
{
    for (char d : Separatoren) {
        SCOPED_TRACE(d);
        Seite s(d);
        EXPECT_TRUE(s.ringzahl(4));
        EXPECT_EQ(s.text("R_E_Wert"), mit(d, "39,00 kΩ"));
        EXPECT_EQ(s.ringe(), "orange weiß orange");
        EXPECT_EQ(s.ringe({"Shape19", "Shape20"}), "gold schwarz");
        EXPECT_EQ(s.text("R_E_T"), "5%");
        EXPECT_EQ(s.text("R_E_U"), mit(d, "100,00 V"));
        EXPECT_EQ(s.text("R_Tol_max"), mit(d, "40,95 kΩ"));
        EXPECT_EQ(s.text("R_Tol_min"), mit(d, "37,05 kΩ"));
        EXPECT_EQ(s.ereihe(), " E 12  -  10%\n E 24  -    5%");
        // The rings' items are marked too.
        const QList<int> punkte{3, 9, -1, 3, 11, 0};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(s.gruppe(Spaltennamen[i])->ItemIndex(), punkte[i]) << Spaltennamen[i];
        EXPECT_FALSE(s.ring("Shape3")->isVisible());
        EXPECT_FALSE(s.gruppe("RG_R_3")->isVisible());

        s.ringzahlWaehlen(5);
        EXPECT_EQ(s.text("R_E_Wert"), mit(d, "47,00 kΩ"));
        EXPECT_EQ(s.ringe(), "gelb violett schwarz rot");
        EXPECT_EQ(s.text("R_E_T"), "5%");
        EXPECT_EQ(s.text("R_E_U"), mit(d, "100,00 V"));
        EXPECT_TRUE(s.ring("Shape3")->isVisible());

        s.ringzahlWaehlen(6);
        EXPECT_EQ(s.text("R_E_Wert"), mit(d, "47,00 kΩ"));
        EXPECT_EQ(s.ringe(), "gelb violett schwarz rot");
        EXPECT_EQ(s.ringe({"Shape19", "Shape21"}), "braun rot");
        EXPECT_EQ(s.text("R_E_T"), "1%");
        EXPECT_EQ(s.text("R_E_TK"), "50 ppm/K");
        EXPECT_EQ(s.text("R_Tol_max"), mit(d, "47,47 kΩ"));
        EXPECT_EQ(s.text("R_Tol_min"), mit(d, "46,53 kΩ"));
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(WiderstandSeite, ErsteWerteSchreibenDieFeldtexteVorDerAuswahl)
{
    Seite s('.');
    s.seite()->ersteWerte();
    EXPECT_EQ(s.text("R_E_Wert"), QString::fromUtf8("39.00 kΩ"));
    EXPECT_EQ(s.text("R_E_T"), "10 %");
    EXPECT_EQ(s.text("R_E_U"), "100.00 V");
    EXPECT_EQ(s.text("R_E_TK"), "50 ppm/K");
    // A click on the item already chosen runs the switch again, which writes the record's texts.
    s.ringzahlWaehlen(4);
    EXPECT_EQ(s.text("R_E_T"), "5%");
    EXPECT_EQ(s.text("R_E_Wert"), QString::fromUtf8("39.00 kΩ"));
}

TEST(WiderstandSeite, HinweiseUndGesperrtePunkte)
{
    Seite s;
    const std::pair<const char*, const char*> hinweise[] = {
        {"R_E_Wert", "Eingabe des Wertes des Widerstandes"},
        {"R_E_T", "Eingabe der Toleranz des Widerstandes"},
        {"R_E_U", "Eingabe der maximal zulässigen Spannung"},
        {"R_E_TK", "Eingabe des Temperaturkoeffizienten"},
        {"R_Tol_max", "Wert bei der oberen Toleranzgrenze"},
        {"R_Tol_min", "Wert bei der unteren Toleranzgrenze"},
        {"E_Reihe_R", "Widerstandswert in E-Reihen enthalten"},
    };
    for (const auto& [name, hinweis] : hinweise)
        EXPECT_EQ(s.lauf.finde<QWidget>(name)->toolTip(), QString::fromUtf8(hinweis)) << name;
    EXPECT_TRUE(s.lauf.finde<QLineEdit>("R_Tol_max")->isReadOnly());
    EXPECT_TRUE(s.lauf.finde<QTextEdit>("E_Reihe_R")->isReadOnly());

    // Per ring count: "ohne" (20 %) only on 4 rings, grey (0,05 %) only on 5 and 6.
    const struct {
        int ringzahl;
        const char* name;
        QList<int> punkte;
    } gesperrt[] = {
        {4, "RG_R_1", {0, 10, 11, 12}}, {4, "RG_R_2", {10, 11, 12}},     {4, "RG_R_M", {12}},
        {4, "RG_R_T", {0, 3, 4, 8, 9}},  {4, "RG_R_U", {9}},             {5, "RG_R_1", {0, 10, 11, 12}},
        {5, "RG_R_2", {10, 11, 12}},     {5, "RG_R_3", {10, 11, 12}},     {5, "RG_R_M", {12}},
        {5, "RG_R_T", {0, 3, 4, 9, 12}}, {5, "RG_R_U", {9}},             {6, "RG_R_3", {10, 11, 12}},
        {6, "RG_R_T", {0, 3, 4, 9, 12}}, {6, "RG_R_TK", {9, 10, 11, 12}},
    };
    for (const auto& [ringzahl, name, punkte] : gesperrt) {
        s.ringzahlWaehlen(ringzahl);
        ASSERT_EQ(s.gruppe(name)->anzahl(), 13) << name;
        EXPECT_TRUE(s.gruppe(name)->isVisible()) << name;
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(s.gruppe(name)->eintrag(i)->isEnabled(), !punkte.contains(i)) << name << " " << i << ", "
                                                                                    << ringzahl << " Ringe";
    }
    EXPECT_EQ(s.gruppe("RG_R_T")->eintrag(8)->text(), "0,05%");
    EXPECT_EQ(s.gruppe("RG_R_T")->eintrag(12)->text(), "20 %");
    EXPECT_EQ(s.gruppe("RG_R_TK")->title(), " TK ");
    EXPECT_EQ(s.gruppe("RG_R_TK")->eintrag(8)->text(), "1 ppm/K");
    EXPECT_EQ(s.gruppe("RG_Widerstand")->eintrag(2)->text(), "6 Ringe");
    EXPECT_EQ(s.gruppe("RG_R_M")->eintrag(6)->text(), "x 1 M");
    EXPECT_EQ(s.gruppe("RG_R_U")->eintrag(12)->text(), "500V");
    EXPECT_EQ(s.gruppe("RG_Widerstand")->title(), " Ringzahl ");
}

TEST(WiderstandSeite, EingetippteWerteGebenRingeUndEReihen)
{
    const struct {
        int ringzahl;
        const char* getippt;
        const char* feld;
        const char* ringe;
        QString ereihe;
    } faelle[] = {
        {4, "4,7k", "4,70 kΩ", "gelb violett rot", E3bisE24undE192},
        {5, "4,7k", "4,70 kΩ", "gelb violett schwarz braun", E3bisE24undE192},
        {4, "0,22", "220,00 mΩ", "rot rot silber", E3bisE24},
        {5, "1", "1,00 Ω", "braun schwarz schwarz silber",
         E3bisE24 + QStringLiteral("\n E 48  -    2%\n E 96  -    1%\n E 192 -  0,5%")},
        {4, "2,5G", "2,50 GΩ", "rot grün grau", Keiner},
        {4, "1,5k", "1,50 kΩ", "braun grün rot",
         QStringLiteral(" E 6    -  20%\n E 12  -  10%\n E 24  -    5%\n E 96  -    1%\n E 192 -  0,5%")},
        {4, "39k", "39,00 kΩ", "orange weiß orange", QStringLiteral(" E 12  -  10%\n E 24  -    5%")},
        {4, "12,34", "12,34 Ω", "braun rot schwarz", Keiner},
        {4, "1234", "1,23 kΩ", "braun rot rot", QStringLiteral(" E 192 -  0,5%")}, // 1,23 is an E192 value
    };
    for (char d : Separatoren) {
        Seite s(d);
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << f.getippt << ", " << f.ringzahl << " Ringe, '" << d << "'");
            if (!s.ringzahl(f.ringzahl))
                s.ringzahlWaehlen(f.ringzahl);
            s.lauf.eingeben("R_E_Wert", f.getippt);
            EXPECT_EQ(s.text("R_E_Wert"), mit(d, f.feld));
            EXPECT_EQ(s.ringe(), f.ringe);
            EXPECT_EQ(s.ereihe(), f.ereihe);
        }
        // The cut rings leave the stored value as typed.
        EXPECT_DOUBLE_EQ(s.daten().Wert_4R, 1234);
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(WiderstandSeite, GrenzenDerToleranz)
{
    const struct {
        const char *getippt, *max, *min;
    } faelle[] = {
        {"1", "1,05  Ω", "0,95  Ω"},
        {"0,5", "525,00 mΩ", "475,00 mΩ"},
        {"39k", "40,95 kΩ", "37,05 kΩ"},
        {"2,2M", "2,31 MΩ", "2,09 MΩ"},
    };
    for (char d : Separatoren) {
        Seite s(d);
        for (const auto& f : faelle) {
            s.lauf.eingeben("R_E_Wert", f.getippt);
            EXPECT_EQ(s.text("R_Tol_max"), mit(d, f.max)) << f.getippt;
            EXPECT_EQ(s.text("R_Tol_min"), mit(d, f.min)) << f.getippt;
        }
        s.lauf.eingeben("R_E_Wert", "10k");
        s.lauf.klicken("RG_R_T_10");
        EXPECT_EQ(s.text("R_Tol_max"), mit(d, "11,00 kΩ"));
        EXPECT_EQ(s.text("R_Tol_min"), mit(d, "9,00 kΩ"));
    }
}

TEST(WiderstandSeite, ZiffernklickAendertEineStelleMultiplikatorklickNimmtDieFuehrenden)
{
    for (char d : Separatoren) {
        SCOPED_TRACE(d);
        Seite s(d);
        s.lauf.eingeben("R_E_Wert", "1234");
        s.lauf.klicken("RG_R_2_5");
        EXPECT_EQ(s.ringe(), "braun grün rot");
        EXPECT_DOUBLE_EQ(s.daten().Wert_4R, 1534);
        EXPECT_EQ(s.text("R_E_Wert"), mit(d, "1,53 kΩ"));
        EXPECT_EQ(s.text("R_Tol_max"), mit(d, "1,61 kΩ"));
        EXPECT_EQ(s.ereihe(), Keiner);

        // 15 × 10k; the E-series list still reports on 1534 Ω.
        s.lauf.klicken("RG_R_M_4");
        EXPECT_EQ(s.ringe(), "braun grün gelb");
        EXPECT_DOUBLE_EQ(s.daten().Wert_4R, 150000);
        EXPECT_EQ(s.text("R_E_Wert"), mit(d, "150,00 kΩ"));
        EXPECT_EQ(s.text("R_Tol_min"), mit(d, "142,50 kΩ"));
        EXPECT_EQ(s.ereihe(), Keiner);

        // A click on the item already shown runs the handler again.
        s.lauf.klicken("RG_R_2_5");
        EXPECT_DOUBLE_EQ(s.daten().Wert_4R, 150000);
        s.lauf.klicken("RG_R_1_9");
        EXPECT_DOUBLE_EQ(s.daten().Wert_4R, 950000);
        EXPECT_EQ(s.ereihe(), Keiner);

        // Black is no first digit: item 0, chosen from code, leaves the ring and the value.
        s.gruppe("RG_R_1")->setProperty("ItemIndex", 0);
        EXPECT_EQ(s.ringe({"Shape1"}), "weiß");
        EXPECT_DOUBLE_EQ(s.daten().Wert_4R, 950000);

        // Five rings: the third digit and three leading digits for the multiplier; 4 rings untouched.
        s.ringzahlWaehlen(5);
        s.lauf.eingeben("R_E_Wert", "4,7k");
        s.lauf.klicken("RG_R_3_6");
        EXPECT_DOUBLE_EQ(s.daten().Wert_5R, 4760);
        EXPECT_EQ(s.ereihe(), Keiner);
        s.lauf.klicken("RG_R_M_10");
        EXPECT_EQ(s.ringe(), "gelb violett blau silber");
        EXPECT_DOUBLE_EQ(s.daten().Wert_5R, 4.76);
        EXPECT_EQ(s.text("R_E_Wert"), mit(d, "4,76 Ω"));
        EXPECT_DOUBLE_EQ(s.daten().Wert_4R, 950000);
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(WiderstandSeite, ToleranzGetipptUndGeklickt)
{
    for (char d : Separatoren) {
        SCOPED_TRACE(d);
        Seite s(d);
        s.lauf.eingeben("R_E_T", "0,1");
        EXPECT_EQ(s.ringe({"Shape19"}), "violett");
        EXPECT_EQ(s.text("R_E_T"), mit(d, "100,00 m%"));
        EXPECT_DOUBLE_EQ(s.daten().Toleranz_4R, 0.1);
        EXPECT_EQ(s.text("R_Tol_max"), mit(d, "39,04 kΩ"));
        EXPECT_EQ(s.text("R_Tol_min"), mit(d, "38,96 kΩ"));
        EXPECT_EQ(s.gruppe("RG_R_T")->ItemIndex(), 7);
        s.lauf.klicken("RG_R_T_7");
        EXPECT_EQ(s.text("R_E_T"), mit(d, "0,1%"));

        const struct {
            const char* punkt;
            const char *farbe, *feld;
            double toleranz;
        } klicks[] = {
            {"RG_R_T_1", "braun", "1%", 1},   {"RG_R_T_2", "rot", "2%", 2},      {"RG_R_T_5", "grün", "0,5%", 0.5},
            {"RG_R_T_6", "blau", "0,25%", 0.25}, {"RG_R_T_10", "silber", "10%", 10}, {"RG_R_T_11", "gold", "5%", 5},
        };
        for (const auto& k : klicks) {
            s.lauf.klicken(k.punkt);
            EXPECT_EQ(s.ringe({"Shape19"}), k.farbe) << k.punkt;
            EXPECT_EQ(s.text("R_E_T"), mit(d, k.feld)) << k.punkt;
            EXPECT_DOUBLE_EQ(s.daten().Toleranz_4R, k.toleranz) << k.punkt;
        }
        s.lauf.eingeben("R_E_T", "10");
        EXPECT_EQ(s.ringe({"Shape19"}), "silber");
        EXPECT_EQ(s.text("R_E_T"), mit(d, "10,00 %"));
        EXPECT_DOUBLE_EQ(s.daten().Toleranz_5R, 5);
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(WiderstandSeite, SpannungGetipptUndGeklickt)
{
    for (char d : Separatoren) {
        SCOPED_TRACE(d);
        Seite s(d);
        s.lauf.eingeben("R_E_U", "100,7");
        EXPECT_EQ(s.text("R_E_U"), mit(d, "100,00 V"));
        EXPECT_EQ(s.ringe({"Shape20"}), "schwarz");
        EXPECT_EQ(s.daten().Spannung_4R, 100);
        s.lauf.eingeben("R_E_U", "2000");
        EXPECT_EQ(s.ringe({"Shape20"}), "silber");
        EXPECT_EQ(s.text("R_E_U"), mit(d, "2,00 kV"));

        const struct {
            const char* punkt;
            const char *farbe, *feld;
            double spannung;
        } klicks[] = {
            {"RG_R_U_0", "schwarz", "100,00 V", 100}, {"RG_R_U_8", "grau", "900,00 V", 900},
            {"RG_R_U_11", "gold", "1,00 kV", 1000},   {"RG_R_U_4", "gelb", "500,00 V", 500},
            {"RG_R_U_12", "ohne", "500,00 V", 500},
        };
        for (const auto& k : klicks) {
            s.lauf.klicken(k.punkt);
            EXPECT_EQ(s.ringe({"Shape20"}), k.farbe) << k.punkt;
            EXPECT_EQ(s.text("R_E_U"), mit(d, k.feld)) << k.punkt;
            EXPECT_EQ(s.daten().Spannung_4R, k.spannung) << k.punkt;
        }
        // "No ring" is the body colour; the value field brings back the yellow ring of 500 V.
        EXPECT_EQ(s.farbe("Shape20"), QColor(166, 202, 240));
        s.lauf.eingeben("R_E_Wert", "39k");
        EXPECT_EQ(s.ringe({"Shape20"}), "gelb");
        EXPECT_EQ(s.gruppe("RG_R_U")->ItemIndex(), 4);
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(WiderstandSeite, AbgelehnteEingabeMeldetStelltDasFeldZurueckUndAendertSonstNichts)
{
    // %1 stands for the text as typed.
    const QString keineZahl = QStringLiteral("Die eingegebene Zahl %1  ist keine Gleitkommazahl !");
    const QString bereich = QString::fromUtf8("Die Eingabe %1  ist außerhalb\r\rdes gültigen Wertebereiches: 1nΩ bis 1TΩ");
    const QString toleranz4 = QString::fromUtf8("Die eingegebene Zahl %1%  ist außerhalb der möglichen Toleranzwerte\r\r"
                                                "               0.1, 0.25, 0.5, 1, 2, 5, 10 und 20 %.");
    const QString toleranz56 = QString::fromUtf8("Die eingegebene Zahl %1%  ist außerhalb der möglichen Toleranzwerte\r\r"
                                                 "               0.05, 0.1, 0.25, 0.5, 1, 2, 5 und 10 %.");
    const QString tk = QString::fromUtf8("Die eingegebene Zahl %1ppm/K  ist außerhalb der möglichen "
                                         "Temperaturkoeffizienten\r\r 1, 5, 10, 15, 20, 25, 50, 100, 250 ppm/K");
    const QString spannung = QString::fromUtf8("Die eingegebene Zahl %1V  ist außerhalb der möglichen Spannungswerte\r\r"
                                               " 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 2000 V");
    // Ring counts a case is typed on; 0,05 % needs a third digit, 20 % stands for a missing ring.
    const std::vector<int> alle{4, 5, 6}, vierFuenf{4, 5}, vier{4}, fuenfSechs{5, 6}, sechs{6};
    const struct {
        const char *feld, *getippt;
        const QString& meldung;
        const std::vector<int>& ringzahlen;
    } faelle[] = {
        {"R_E_Wert", "abc", keineZahl, alle},      {"R_E_Wert", "", keineZahl, alle},
        {"R_E_Wert", "2T", bereich, alle},         {"R_E_Wert", "0,5n", bereich, alle},
        {"R_E_Wert", "-5", bereich, alle},         {"R_E_T", "3", toleranz4, vier},
        {"R_E_T", "5,5%", toleranz4, vier},        {"R_E_T", "0,05", toleranz4, vier},
        {"R_E_T", "3", toleranz56, fuenfSechs},    {"R_E_T", "20 %", toleranz56, fuenfSechs},
        {"R_E_T", "x", keineZahl, alle},           {"R_E_U", "250", spannung, vierFuenf},
        {"R_E_U", "99,9", spannung, vierFuenf},    {"R_E_U", "2001,5k", spannung, vierFuenf},
        {"R_E_TK", "30", tk, sechs},               {"R_E_TK", "50,5 ppm/K", tk, sechs},
        {"R_E_TK", "0,5k", tk, sechs},            {"R_E_TK", "abc", keineZahl, sechs},
        {"R_E_TK", "ppm/K", keineZahl, sechs},     {"R_E_TK", "", keineZahl, sechs},
    };
    for (char d : Separatoren) {
        Seite s(d);
        for (int ringzahl : alle) {
            s.ringzahlWaehlen(ringzahl);
            for (const auto& f : faelle) {
                if (std::ranges::find(f.ringzahlen, ringzahl) == f.ringzahlen.end())
                    continue;
                SCOPED_TRACE(testing::Message() << f.feld << " '" << f.getippt << "', " << ringzahl << " Ringe, '"
                                                << d << "'");
                const Seite::Zustand vorher = s.zustand();
                s.lauf.protokoll.leeren();
                s.lauf.eingeben(f.feld, f.getippt);
                EXPECT_EQ(s.lauf.protokoll.texte(), QStringList{f.meldung.arg(mit(d, f.getippt))});
                EXPECT_TRUE(s.zustand() == vorher);
            }
        }
    }
}

// Three-ring parts: a four-ring code whose tolerance ring is missing, ±20 %.
TEST(WiderstandSeite, DreiRingeSindVierOhneToleranzring)
{
    const struct {
        const char* klicks[3]; // first digit, second digit, multiplier
        const char *wert, *max, *min;
    } teile[] = {
        {{"RG_R_1_1", "RG_R_2_0", "RG_R_M_2"}, "1,00 kΩ", "1,20 kΩ", "800,00  Ω"},
        {{"RG_R_1_4", "RG_R_2_7", "RG_R_M_3"}, "47,00 kΩ", "56,40 kΩ", "37,60 kΩ"},
        {{"RG_R_1_2", "RG_R_2_2", "RG_R_M_1"}, "220,00 Ω", "264,00  Ω", "176,00  Ω"},
        {{"RG_R_1_3", "RG_R_2_3", "RG_R_M_11"}, "3,30 Ω", "3,96  Ω", "2,64  Ω"},
    };
    for (char d : Separatoren) {
        SCOPED_TRACE(d);
        Seite s(d);
        s.lauf.klicken("RG_R_T_12");
        EXPECT_EQ(s.text("R_E_T"), "20%");
        EXPECT_DOUBLE_EQ(s.daten().Toleranz_4R, 20);
        // No tolerance ring: the body shows through.
        EXPECT_EQ(s.farbe("Shape19"), QColor(166, 202, 240));
        EXPECT_EQ(s.ringe({"Shape19"}), "ohne");
        for (const auto& t : teile) {
            SCOPED_TRACE(t.wert);
            for (const char* k : t.klicks)
                s.lauf.klicken(k);
            EXPECT_EQ(s.text("R_E_Wert"), mit(d, t.wert));
            EXPECT_EQ(s.text("R_Tol_max"), mit(d, t.max));
            EXPECT_EQ(s.text("R_Tol_min"), mit(d, t.min));
        }
        // Typed the other way round: the value gives the rings, 20 % the missing ring.
        s.lauf.klicken("RG_R_T_11");
        EXPECT_EQ(s.ringe({"Shape19"}), "gold");
        s.lauf.eingeben("R_E_T", "20 %");
        EXPECT_EQ(s.gruppe("RG_R_T")->ItemIndex(), 12);
        EXPECT_EQ(s.ringe({"Shape19"}), "ohne");
        EXPECT_EQ(s.text("R_E_T"), mit(d, "20,00 %"));
        s.lauf.eingeben("R_E_Wert", "1k");
        EXPECT_EQ(s.ringe(), "braun schwarz rot");
        EXPECT_EQ(s.text("R_Tol_max"), mit(d, "1,20 kΩ"));
        EXPECT_EQ(s.text("R_Tol_min"), mit(d, "800,00  Ω"));
        EXPECT_EQ(s.ringe({"Shape19"}), "ohne");

        // Five and six rings always carry a tolerance ring.
        for (int ringzahl : {5, 6}) {
            s.ringzahlWaehlen(ringzahl);
            EXPECT_FALSE(s.gruppe("RG_R_T")->eintrag(12)->isEnabled()) << ringzahl;
            EXPECT_NE(s.ringe({"Shape19"}), "ohne") << ringzahl;
        }
        s.ringzahlWaehlen(4);
        EXPECT_EQ(s.ringe({"Shape19"}), "ohne");
        EXPECT_EQ(s.text("R_E_T"), "20%");
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

// Grey is ±0,05 % where the code has three digits.
TEST(WiderstandSeite, GrauIstNullKommaNullFuenfProzentAufFuenfUndSechsRingen)
{
    for (char d : Separatoren)
        for (int ringzahl : {5, 6}) {
            SCOPED_TRACE(testing::Message() << ringzahl << " Ringe, '" << d << "'");
            Seite s(d);
            s.ringzahlWaehlen(ringzahl);
            s.lauf.eingeben("R_E_Wert", "100k");
            s.lauf.klicken("RG_R_T_8");
            EXPECT_EQ(s.ringe({"Shape19"}), "grau");
            EXPECT_EQ(s.text("R_E_T"), mit(d, "0,05%"));
            EXPECT_EQ(s.text("R_Tol_max"), mit(d, "100,05 kΩ"));
            EXPECT_EQ(s.text("R_Tol_min"), mit(d, "99,95 kΩ"));
            s.lauf.klicken("RG_R_T_1");
            s.lauf.eingeben("R_E_T", "0,05");
            EXPECT_EQ(s.ringe({"Shape19"}), "grau");
            EXPECT_EQ(s.gruppe("RG_R_T")->ItemIndex(), 8);
            EXPECT_EQ(s.text("R_E_T"), mit(d, "50,00 m%"));
            EXPECT_EQ(s.text("R_Tol_max"), mit(d, "100,05 kΩ"));
            EXPECT_DOUBLE_EQ(ringzahl == 5 ? s.daten().Toleranz_5R : s.daten().Toleranz_6R, 0.05);
            // Four rings have no grey tolerance.
            s.ringzahlWaehlen(4);
            EXPECT_FALSE(s.gruppe("RG_R_T")->eintrag(8)->isEnabled());
            EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
        }
}

// Six rings: three digits, multiplier, tolerance and the temperature coefficient, both ways.
TEST(WiderstandSeite, SechsRingeInBeideRichtungen)
{
    const struct {
        const char* klicks[6]; // three digits, multiplier, tolerance, TK
        const char* getippt[3]; // value, tolerance, TK
        const char *wert, *toleranz, *tk, *ringe, *tRing, *tkRing;
    } teile[] = {
        {{"RG_R_1_1", "RG_R_2_0", "RG_R_3_0", "RG_R_M_2", "RG_R_T_1", "RG_R_TK_1"}, {"10k", "1", "100"},
         "10,00 kΩ", "1%", "100 ppm/K", "braun schwarz schwarz rot", "braun", "braun"},
        {{"RG_R_1_4", "RG_R_2_7", "RG_R_3_0", "RG_R_M_2", "RG_R_T_1", "RG_R_TK_2"}, {"47k", "1", "50 ppm/K"},
         "47,00 kΩ", "1%", "50 ppm/K", "gelb violett schwarz rot", "braun", "rot"},
        {{"RG_R_1_3", "RG_R_2_3", "RG_R_3_0", "RG_R_M_1", "RG_R_T_7", "RG_R_TK_0"}, {"3,3k", "0,1", "250ppm"},
         "3,30 kΩ", "0,1%", "250 ppm/K", "orange orange schwarz braun", "violett", "schwarz"},
        {{"RG_R_1_6", "RG_R_2_8", "RG_R_3_0", "RG_R_M_10", "RG_R_T_8", "RG_R_TK_7"}, {"6,8", "0,05", "5"},
         "6,80 Ω", "0,05%", "5 ppm/K", "blau grau schwarz silber", "grau", "violett"},
        {{"RG_R_1_2", "RG_R_2_2", "RG_R_3_2", "RG_R_M_0", "RG_R_T_2", "RG_R_TK_4"}, {"222", "2", "25"},
         "222,00 Ω", "2%", "25 ppm/K", "rot rot rot schwarz", "rot", "gelb"},
        {{"RG_R_1_1", "RG_R_2_0", "RG_R_3_0", "RG_R_M_11", "RG_R_T_6", "RG_R_TK_8"}, {"10", "0,25", "1"},
         "10,00 Ω", "0,25%", "1 ppm/K", "braun schwarz schwarz gold", "blau", "grau"},
        {{"RG_R_1_1", "RG_R_2_5", "RG_R_3_4", "RG_R_M_3", "RG_R_T_5", "RG_R_TK_5"}, {"154k", "0,5", "20"},
         "154,00 kΩ", "0,5%", "20 ppm/K", "braun grün gelb orange", "grün", "grün"},
        {{"RG_R_1_4", "RG_R_2_4", "RG_R_3_4", "RG_R_M_1", "RG_R_T_11", "RG_R_TK_6"}, {"4,44k", "5", "10"},
         "4,44 kΩ", "5%", "10 ppm/K", "gelb gelb gelb braun", "gold", "blau"},
        {{"RG_R_1_2", "RG_R_2_0", "RG_R_3_0", "RG_R_M_4", "RG_R_T_10", "RG_R_TK_3"}, {"2M", "10", "15"},
         "2,00 MΩ", "10%", "15 ppm/K", "rot schwarz schwarz gelb", "silber", "orange"},
    };
    for (char d : Separatoren) {
        Seite s(d);
        s.ringzahlWaehlen(6);
        for (const auto& t : teile) {
            SCOPED_TRACE(testing::Message() << t.wert << " '" << d << "'");
            for (const char* k : t.klicks)
                s.lauf.klicken(k);
            EXPECT_EQ(s.text("R_E_Wert"), mit(d, t.wert));
            EXPECT_EQ(s.text("R_E_T"), mit(d, t.toleranz));
            EXPECT_EQ(s.text("R_E_TK"), mit(d, t.tk));
            EXPECT_EQ(s.ringe(), t.ringe);
            EXPECT_EQ(s.ringe({"Shape19", "Shape21"}), QString::fromUtf8(t.tRing) + ' ' + QString::fromUtf8(t.tkRing));
        }
        // Typed: every ring follows, from rings of another part.
        for (const auto& t : teile) {
            SCOPED_TRACE(testing::Message() << t.wert << " getippt '" << d << "'");
            s.lauf.klicken("RG_R_1_9");
            s.lauf.klicken("RG_R_3_9");
            s.lauf.klicken("RG_R_M_9");
            s.lauf.klicken("RG_R_T_11");
            s.lauf.klicken("RG_R_TK_8");
            s.lauf.eingeben("R_E_Wert", t.getippt[0]);
            s.lauf.eingeben("R_E_T", t.getippt[1]);
            s.lauf.eingeben("R_E_TK", t.getippt[2]);
            EXPECT_EQ(s.text("R_E_Wert"), mit(d, t.wert));
            EXPECT_EQ(s.text("R_E_TK"), mit(d, t.tk));
            EXPECT_EQ(s.ringe(), t.ringe);
            EXPECT_EQ(s.ringe({"Shape19", "Shape21"}), QString::fromUtf8(t.tRing) + ' ' + QString::fromUtf8(t.tkRing));
        }
        // More digits than three rings can show: cut as on five rings, the value stays as typed.
        s.lauf.eingeben("R_E_Wert", "12345");
        EXPECT_EQ(s.ringe(), "braun rot orange rot");
        EXPECT_EQ(s.text("R_E_Wert"), mit(d, "12,35 kΩ"));
        EXPECT_DOUBLE_EQ(s.daten().Wert_6R, 12345);
        s.lauf.klicken("RG_R_3_9");
        EXPECT_DOUBLE_EQ(s.daten().Wert_6R, 12945);
        s.lauf.klicken("RG_R_M_1");
        EXPECT_DOUBLE_EQ(s.daten().Wert_6R, 1290);
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

// The TK column and field replace voltage column and field, and the TK ring is the wide last one.
TEST(WiderstandSeite, SechsRingeZeigenTKStattSpannung)
{
    Seite s;
    for (int ringzahl : {4, 5, 6, 5, 4}) {
        SCOPED_TRACE(ringzahl);
        s.ringzahlWaehlen(ringzahl);
        const bool sechs = ringzahl == 6;
        for (const char* name : {"RG_R_U", "R_E_U", "R_L_U", "Shape20", "Shape20_Text"})
            EXPECT_EQ(s.lauf.finde<QWidget>(name)->isVisible(), !sechs) << name;
        for (const char* name : {"RG_R_TK", "R_E_TK", "R_L_TK", "Shape21", "Shape21_Text"})
            EXPECT_EQ(s.lauf.finde<QWidget>(name)->isVisible(), sechs) << name;
        EXPECT_EQ(s.ring("Shape3")->isVisible(), ringzahl >= 5);
    }
    s.ringzahlWaehlen(6);
    EXPECT_EQ(s.lauf.finde<QWidget>("R_E_TK")->geometry(), s.lauf.finde<QWidget>("R_E_U")->geometry());
    EXPECT_EQ(s.lauf.finde<QLabel>("R_L_TK")->text(), "Temperaturkoeffizient");
    EXPECT_GT(s.ring("Shape21")->width(), s.ring("Shape19")->width());
    for (const char* r : {"Shape1", "Shape2", "Shape3", "Shape4", "Shape19"})
        EXPECT_LT(s.ring(r)->geometry().right(), s.ring("Shape21")->geometry().left()) << r;

    // The typed coefficient is undone on a message, and confirmed text reads back.
    s.lauf.eingeben("R_E_TK", "15");
    EXPECT_EQ(s.ringe({"Shape21"}), "orange");
    s.lauf.eingeben("R_E_TK", "16");
    EXPECT_EQ(s.text("R_E_TK"), "15 ppm/K");
    EXPECT_EQ(s.lauf.protokoll.texte().size(), 1);
    s.lauf.protokoll.leeren();
    s.lauf.eingeben("R_E_TK", s.text("R_E_TK"));
    EXPECT_EQ(s.daten().TK_6R, 15);

    // By keyboard alone: the field after the tolerance is the voltage, on six rings the coefficient.
    s.lauf.finde<QWidget>("R_E_T")->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.lauf.finde<QWidget>("R_E_T")->window()));
    int tabs[2] = {0, 0};
    for (int ringzahl : {4, 6}) {
        s.ringzahlWaehlen(ringzahl);
        QWidget* naechstes = s.lauf.finde<QWidget>(ringzahl == 6 ? "R_E_TK" : "R_E_U");
        s.lauf.finde<QWidget>("R_E_T")->setFocus();
        int& n = tabs[ringzahl == 6];
        for (; n < 10 && !naechstes->hasFocus(); ++n)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(naechstes->hasFocus()) << ringzahl;
    }
    EXPECT_EQ(tabs[1], tabs[0]);
    QTest::keyClicks(QApplication::focusWidget(), "25");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(s.ringe({"Shape21"}), "gelb");
    EXPECT_EQ(s.daten().TK_6R, 25);

    // The column by its keys: its chosen item is the Tab stop, an arrow chooses the next
    // coefficient, and the rows without one are passed by.
    QWidget* gewaehlt = s.lauf.finde<QWidget>("RG_R_TK_4");
    gewaehlt->setFocus();
    QTest::keyClick(gewaehlt, Qt::Key_Down);
    EXPECT_EQ(s.gruppe("RG_R_TK")->ItemIndex(), 5);
    EXPECT_EQ(s.text("R_E_TK"), "20 ppm/K");
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(s.gruppe("RG_R_TK")->ItemIndex(), 8);
    EXPECT_EQ(s.text("R_E_TK"), "1 ppm/K");
    EXPECT_EQ(s.ringe({"Shape21"}), "grau");

    // The legend serves the column chosen in last.
    QTest::mouseClick(s.lauf.finde<QWidget>("R_Farben_3"), Qt::LeftButton);
    EXPECT_EQ(s.gruppe("RG_R_TK")->ItemIndex(), 3);
    EXPECT_EQ(s.text("R_E_TK"), "15 ppm/K");
    EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
}

TEST(WiderstandSeite, WerteAmRandUndNichtZeigbareWerteBleibenImFarbbereich)
{
    const char* const werte[] = {"1n", "1,5n", "0,001", "0,05", "0,1", "99G", "100G", "999G", "1T"};
    Seite s;
    for (int ringzahl : {4, 5, 6}) {
        s.ringzahlWaehlen(ringzahl);
        for (const char* wert : werte) {
            SCOPED_TRACE(testing::Message() << wert << ", " << ringzahl << " Ringe");
            s.lauf.eingeben("R_E_Wert", wert);
            EXPECT_FALSE(s.ringe().contains('?')) << s.ringe().toStdString();
            // Every enabled item of every column, as a user might click them.
            for (const char* spalte : Spaltennamen) {
                RadioGruppe* g = s.gruppe(spalte);
                if (!g->isVisible())
                    continue;
                for (int i = 0; i < g->anzahl(); ++i)
                    if (g->eintrag(i)->isEnabled())
                        s.lauf.klicken(QStringLiteral("%1_%2").arg(spalte).arg(i));
            }
            const QString alle = s.ringe({"Shape1", "Shape2", "Shape3", "Shape4", "Shape19", "Shape20", "Shape21"});
            EXPECT_FALSE(alle.contains('?')) << alle.toStdString();
            EXPECT_FALSE(s.text("R_E_Wert").contains("INF")) << s.text("R_E_Wert").toStdString();
        }
        // The exponent-form ends have no ring places: digit clicks leave the value.
        for (const char* wert : {"1n", "1T"}) {
            s.lauf.eingeben("R_E_Wert", wert);
            const double vorher = s.wert();
            s.lauf.klicken("RG_R_2_5");
            s.lauf.klicken("RG_R_M_3");
            EXPECT_EQ(s.wert(), vorher) << wert;
        }
    }
    EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
}

TEST(WiderstandSeite, RingzahlWechselBehaeltJedenCode)
{
    Seite s;
    s.lauf.eingeben("R_E_Wert", "4,7k");
    s.lauf.klicken("RG_R_T_1");
    s.lauf.klicken("RG_R_U_2");
    s.ringzahlWaehlen(5);
    s.lauf.eingeben("R_E_Wert", "1k");
    s.lauf.klicken("RG_R_T_7");
    s.lauf.klicken("RG_R_U_10");
    s.ringzahlWaehlen(6);
    s.lauf.eingeben("R_E_Wert", "6,8");
    s.lauf.klicken("RG_R_T_8");
    s.lauf.klicken("RG_R_TK_7");

    for (int runde = 0; runde < 2; ++runde) {
        s.ringzahlWaehlen(4);
        EXPECT_EQ(s.text("R_E_Wert"), QString::fromUtf8("4,70 kΩ"));
        EXPECT_EQ(s.text("R_E_T"), "1%");
        EXPECT_EQ(s.text("R_E_U"), "300,00 V");
        EXPECT_EQ(s.ringe(), "gelb violett rot");
        EXPECT_EQ(s.ringe({"Shape19", "Shape20"}), "braun rot");
        EXPECT_EQ(s.ereihe(), E3bisE24undE192);
        EXPECT_FALSE(s.ring("Shape3")->isVisible());
        EXPECT_FALSE(s.lauf.finde<QLabel>("Shape3_Text")->isVisible());

        s.ringzahlWaehlen(5);
        EXPECT_EQ(s.text("R_E_Wert"), QString::fromUtf8("1,00 kΩ"));
        EXPECT_EQ(s.text("R_E_T"), "0,1%");
        EXPECT_EQ(s.text("R_E_U"), "2,00 kV");
        EXPECT_EQ(s.ringe(), "braun schwarz schwarz braun");
        EXPECT_EQ(s.ringe({"Shape19", "Shape20"}), "violett silber");
        EXPECT_TRUE(s.ring("Shape3")->isVisible());

        s.ringzahlWaehlen(6);
        EXPECT_EQ(s.text("R_E_Wert"), QString::fromUtf8("6,80 Ω"));
        EXPECT_EQ(s.text("R_E_T"), "0,05%");
        EXPECT_EQ(s.text("R_E_TK"), "5 ppm/K");
        EXPECT_EQ(s.ringe(), "blau grau schwarz silber");
        EXPECT_EQ(s.ringe({"Shape19", "Shape21"}), "grau violett");
        EXPECT_EQ(s.text("R_E_U"), "2,00 kV"); // hidden, and as five rings left it
    }
}

TEST(WiderstandSeite, WerteUeberstehenDenNeustart)
{
    Seite s;
    s.lauf.eingeben("R_E_Wert", "0,22");
    s.lauf.klicken("RG_R_T_6");
    s.lauf.klicken("RG_R_U_6");
    s.ringzahlWaehlen(5);
    s.lauf.eingeben("R_E_Wert", "4,7k");
    s.lauf.eingeben("R_E_T", "2");
    s.lauf.klicken("RG_R_U_10");
    s.ringzahlWaehlen(6);
    s.lauf.eingeben("R_E_Wert", "3,3k");
    s.lauf.eingeben("R_E_T", "0,05");
    s.lauf.eingeben("R_E_TK", "250");
    s.ringzahlWaehlen(5);

    const auto pruefen = [](Seite& t, char d) {
        SCOPED_TRACE(d);
        t.zeigen();
        EXPECT_TRUE(t.ringzahl(5));
        EXPECT_EQ(t.text("R_E_Wert"), mit(d, "4,70 kΩ"));
        EXPECT_EQ(t.text("R_E_T"), "2%");
        EXPECT_EQ(t.text("R_E_U"), mit(d, "2,00 kV"));
        EXPECT_EQ(t.ringe(), "gelb violett schwarz braun");
        t.ringzahlWaehlen(4);
        EXPECT_EQ(t.text("R_E_Wert"), mit(d, "220,00 mΩ"));
        EXPECT_EQ(t.text("R_E_T"), mit(d, "0,25%"));
        EXPECT_EQ(t.text("R_E_U"), mit(d, "700,00 V"));
        EXPECT_EQ(t.ringe({"Shape1", "Shape2", "Shape4", "Shape19", "Shape20"}), "rot rot silber blau blau");
        const auto& w = t.daten();
        EXPECT_EQ(w.Wert_4R, 0.22);
        EXPECT_EQ(w.Wert_5R, 4700);
        EXPECT_EQ(w.Toleranz_4R, 0.25);
        EXPECT_EQ(w.Toleranz_5R, 2);
        EXPECT_EQ(w.Spannung_4R, 700);
        EXPECT_EQ(w.Spannung_5R, 2000);
        EXPECT_EQ(w.Wert_6R, 3300);
        EXPECT_EQ(w.Toleranz_6R, 0.05);
        EXPECT_EQ(w.TK_6R, 250);
        t.ringzahlWaehlen(6);
        EXPECT_EQ(t.text("R_E_Wert"), mit(d, "3,30 kΩ"));
        EXPECT_EQ(t.text("R_E_T"), mit(d, "0,05%"));
        EXPECT_EQ(t.text("R_E_TK"), "250 ppm/K");
        EXPECT_EQ(t.ringe({"Shape1", "Shape2", "Shape3", "Shape4", "Shape19", "Shape21"}),
                  "orange orange schwarz braun grau schwarz");
        t.ringzahlWaehlen(5);
    };

    s.lauf.neuStarten();
    pruefen(s, ',');
    s.ringzahlWaehlen(5);

    // The six-ring keys come after those older versions know, in the section they share.
    std::ifstream datei(s.lauf.ordner() / "OhmexV121.ini", std::ios::binary);
    const std::string inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    const auto abschnitt = inhalt.find("[Widerstand]\r\n");
    ASSERT_NE(abschnitt, std::string::npos);
    const std::string erwartet = "4_Ringe=0,22\r\n5_Ringe=4700\r\n4_Toleranz=0,25\r\n5_Toleranz=2\r\n"
                                 "4_Spannung=700\r\n5_Spannung=2000\r\nRingzahl=1\r\n6_Ringe=3300\r\n"
                                 "6_Toleranz=0,05\r\n6_TK=250\r\n";
    EXPECT_EQ(inhalt.substr(abschnitt + 14, erwartet.size()), erwartet);

    // Written under ",", read under ".".
    s.lauf.beenden();
    Seite punkt('.');
    std::filesystem::copy_file(s.lauf.ordner() / "OhmexV121.ini", punkt.lauf.ordner() / "OhmexV121.ini");
    punkt.lauf.starten();
    pruefen(punkt, '.');
    EXPECT_TRUE(punkt.lauf.protokoll.meldungen.isEmpty());
}

// A file of a version without six rings, read and written back, gains exactly the six-ring
// keys with their first-start values at the end of its section; nothing else changes.
TEST(WiderstandSeite, AlteDateiBekommtNurDieSechsRingSchluesselAngehaengt)
{
    const auto vorlagen = std::filesystem::path(__FILE__).parent_path() / "daten";
    const std::string sechs = "Ringzahl=1\r\n6_Ringe=47000\r\n6_Toleranz=1\r\n6_TK=50\r\n\r\n";
    for (const auto& [d, name] : {std::pair{',', "komma"}, std::pair{'.', "punkt"}}) {
        SCOPED_TRACE(d);
        const std::string heute = Inhalt(vorlagen / (std::string("alle_seiten_") + name + ".ini"));
        const auto stelle = heute.find(sechs);
        ASSERT_NE(stelle, std::string::npos);
        const std::string alt = heute.substr(0, stelle) + "Ringzahl=1\r\n\r\n" + heute.substr(stelle + sechs.size());

        Programmlauf lauf(d);
        lauf.beenden();
        std::ofstream(lauf.ordner() / "OhmexV121.ini", std::ios::binary | std::ios::trunc) << alt;
        lauf.starten();
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join(" | ").toStdString();
        const auto& w = lauf.finde<WiderstandSeite>("TabSheet1")->Widerstand;
        EXPECT_EQ(w.Wert_6R, 47000);
        EXPECT_EQ(w.Toleranz_6R, 1);
        EXPECT_EQ(w.TK_6R, 50);
        EXPECT_EQ(w.Wert_5R, 12100);
        lauf.beenden();
        EXPECT_EQ(ohneFensterlage(Inhalt(lauf.ordner() / "OhmexV121.ini")), heute);
    }
}

TEST(WiderstandSeite, EinstellungenMitFehlendenOderUngueltigenSchluesseln)
{
    const struct {
        const char* abschnitt;
        int ringzahl;
        const char *feld, *ringe;
    } faelle[] = {
        {"", 0, "36,50 kΩ", "orange blau orange"}, // no section: the defaults
        {"[Widerstand]\r\nRingzahl=-3\r\n4_Ringe=1500\r\n", 0, "1,50 kΩ", "braun grün rot"},
        {"[Widerstand]\r\nRingzahl=7\r\n6_Ringe=2200\r\n", 2, "2,20 kΩ", "rot rot schwarz braun"},
        {"[Widerstand]\r\nRingzahl=1\r\n5_Ringe=2200\r\n", 1, "2,20 kΩ", "rot rot schwarz braun"},
        // A file of a version without six rings: that code starts at 47 kΩ, 1 %, 50 ppm/K.
        {"[Widerstand]\r\n4_Ringe=1500\r\n5_Ringe=2200\r\n4_Toleranz=5\r\n5_Toleranz=5\r\n4_Spannung=100\r\n"
         "5_Spannung=100\r\nRingzahl=2\r\n",
         2, "47,00 kΩ", "gelb violett schwarz rot"},
        {"[Widerstand]\r\nRingzahl=2\r\n6_TK=abc\r\n", 2, "47,00 kΩ", "gelb violett schwarz rot"},
        {"[Widerstand]\r\nRingzahl=x\r\n4_Spannung=abc\r\n", 0, "36,50 kΩ", "orange blau orange"},
        // Values no entry accepts come up without hanging; rings without a digit to show stay "ohne".
        {"[Widerstand]\r\n4_Ringe=0\r\n", 0, "0,00 Ω", "ohne ohne ohne"},
        {"[Widerstand]\r\n4_Ringe=-0,005\r\n", 0, "-5,00 mΩ", "ohne grün ohne"},
    };
    Seite s;
    s.lauf.beenden();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.abschnitt);
        std::ofstream(s.lauf.ordner() / "OhmexV121.ini", std::ios::binary)
            << "[Dezimalseparator]\r\nDezimals=,\r\n" << f.abschnitt;
        s.lauf.protokoll.leeren();
        s.lauf.starten();
        s.zeigen();
        EXPECT_EQ(s.gruppe("RG_Widerstand")->ItemIndex(), f.ringzahl);
        EXPECT_EQ(s.text("R_E_Wert"), QString::fromUtf8(f.feld));
        EXPECT_EQ(s.ringe(), f.ringe);
        // The six-ring code has no key given here: it starts as at a first start.
        EXPECT_EQ(s.text("R_E_T"), f.ringzahl == 2 ? "1%" : "10%");
        EXPECT_EQ(s.text(f.ringzahl == 2 ? "R_E_TK" : "R_E_U"), f.ringzahl == 2 ? "50 ppm/K" : "100,00 V");
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(WiderstandSeite, JedeSpalteStehtUnterIhremRingUndNichtsIstAbgeschnitten)
{
    Seite s;
    QWidget* innen = s.lauf.finde<QWidget>("TabSheet1_Innen");
    const QRect hilfe = s.lauf.finde<QWidget>("LHilfe_R")->geometry().united(s.lauf.finde<QWidget>("IHilfe_R")->geometry());
    const QRect enter = s.lauf.finde<QWidget>("TabSheet1_EnterHinweis")->geometry();
    const auto inInnen = [&](QWidget* w) { return QRect(w->mapTo(innen, QPoint(0, 0)), w->size()); };

    for (int ringzahl : {4, 5, 6}) {
        SCOPED_TRACE(ringzahl);
        s.ringzahlWaehlen(ringzahl);
        QCoreApplication::processEvents();
        Bild_speichern(s.lauf.finde<QWidget>("TabSheet1"), QStringLiteral("widerstand_%1_ringe").arg(ringzahl));

        int vorigeMitte = -1;
        for (int i = 0; i < 6; ++i) {
            Farbring* ring = s.ring(Ringnamen[i]);
            RadioGruppe* spalte = s.gruppe(Spaltennamen[i]);
            ASSERT_EQ(ring->isVisible(), spalte->isVisible()) << Ringnamen[i];
            if (!ring->isVisible())
                continue;
            const int mitte = inInnen(ring).center().x();
            const QRect sp = inInnen(spalte);
            EXPECT_LT(vorigeMitte, mitte) << Ringnamen[i];
            EXPECT_LE(std::abs(mitte - sp.center().x()), 1) << Ringnamen[i];
            EXPECT_GT(sp.top(), inInnen(ring).bottom()) << Ringnamen[i];
            vorigeMitte = mitte;
        }

        // The page's own controls lie inside the panel and clear of the footer and of each other.
        QList<QWidget*> eigene;
        for (QWidget* w : innen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && !w->objectName().startsWith("TabSheet1_") && !w->objectName().contains("Hilfe_R"))
                eigene << w;
        for (QWidget* w : eigene) {
            const QRect r = inInnen(w);
            EXPECT_TRUE(innen->rect().adjusted(2, 2, -2, -2).contains(r)) << w->objectName().toStdString();
            EXPECT_FALSE(r.intersects(hilfe)) << w->objectName().toStdString();
            EXPECT_FALSE(r.intersects(enter)) << w->objectName().toStdString();
            for (QWidget* v : eigene) {
                if (v != w) {
                    EXPECT_FALSE(r.intersects(inInnen(v)))
                        << w->objectName().toStdString() << " / " << v->objectName().toStdString();
                }
            }
        }
        // Texts fit the items of the shown columns.
        for (const char* name : Spaltennamen)
            for (QRadioButton* k : s.gruppe(name)->isVisible() ? s.gruppe(name)->findChildren<QRadioButton*>()
                                                                : QList<QRadioButton*>{})
                EXPECT_LE(k->sizeHint().width(), k->width()) << k->objectName().toStdString();
        // The legend's rows line up with the items of the columns.
        for (int i = 0; i < 13; ++i) {
            QWidget* feld = s.lauf.finde<QWidget>(QStringLiteral("R_Farben_%1").arg(i));
            QWidget* punkt = s.gruppe("RG_R_2")->eintrag(i);
            EXPECT_EQ(inInnen(feld).center().y(), inInnen(punkt).center().y()) << i;
            EXPECT_EQ(s.lauf.finde<QLabel>(QStringLiteral("R_Farben_Text_%1").arg(i))->text(),
                      QString::fromUtf8(ohmex::FarbenWiderstand[i].name.data(),
                                        static_cast<qsizetype>(ohmex::FarbenWiderstand[i].name.size())));
        }
    }
    EXPECT_EQ(s.farbe("R_Farben_12"), QColor(216, 233, 216));

    // Three rings: four without the tolerance ring.
    s.ringzahlWaehlen(4);
    s.lauf.klicken("RG_R_T_12");
    QCoreApplication::processEvents();
    Bild_speichern(s.lauf.finde<QWidget>("TabSheet1"), QStringLiteral("widerstand_3_ringe"));
}

