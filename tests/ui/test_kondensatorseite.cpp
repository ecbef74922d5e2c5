// The page "Kondensatore": ceramic with its two tolerance scales, tantalum without a
// tolerance ring, rings from typed values and clicks, voltages, messages, settings, look.

#include "farbseite.h"

#include "ui/seiten/kondensatorseite.h"

#include <QLabel>

using namespace pruefung;

namespace {

const QString E3bisE24 = QStringLiteral(" E 3    -  >20%\n E 6    -    20%\n E 12  -    10%\n E 24  -      5%");
// 4,7 is also an E192 value; 2,2 is not.
const QString E3bisE24undE192 = E3bisE24 + QStringLiteral("\n E 192 -   0,5%");
const QString AlleReihen = E3bisE24 + QStringLiteral("\n E 48  -      2%\n E 96  -      1%\n E 192 -   0,5%");

const char* const Ringnamen[] = {"Shape44", "Shape45", "Shape46", "Shape47", "Shape69"};

enum Art { Kerko, Tan };

struct Seite : Farbseitenlauf {
    explicit Seite(char dezimal = ',') : Farbseitenlauf(dezimal, 2, ohmex::FarbenKondensator, "C") {}

    KondensatorSeite* seite() const { return lauf.finde<KondensatorSeite>("TabSheet3"); }
    const KondensatorSeite::Daten& daten() const { return seite()->Kondensator; }
    using Farbseitenlauf::ringe;
    QString ringe() const { return ringe({"Shape44", "Shape45", "Shape46"}); }
    int art() const { return gruppe("RG_Kondensatore")->ItemIndex(); }
    void waehlen(int a) { lauf.klicken(QStringLiteral("RG_Kondensatore_%1").arg(a)); }

    // Everything a rejected entry must leave as it was.
    QString zustand() const
    {
        const auto& d = daten();
        return QStringLiteral("%1 %2 %3 %4 %5 %6 %7|")
                   .arg(d.Wert_Ker).arg(d.Wert_Tan).arg(d.Toleranz_U10).arg(d.Toleranz_O10)
                   .arg(d.Spannung_U10).arg(d.Spannung_O10).arg(d.Spannung_Tan) +
               anzeige({"Shape44", "Shape45", "Shape46", "Shape47", "Shape69"},
                       {"RG_C_1", "RG_C_2", "RG_C_M_Ker", "RG_C_M_Tan", "RG_C_T_U10", "RG_C_T_O10", "RG_C_U_Ker",
                        "RG_C_U_Tan"},
                       {"C_E_Wert", "C_E_T", "C_E_U", "C_Tol_max", "C_Tol_min"});
    }
};

} // namespace

TEST(KondensatorSeite, ErsterStartUndArtwechsel)
{
    for (char d : Separatoren) {
        SCOPED_TRACE(d);
        Seite s(d);
        EXPECT_EQ(s.art(), Kerko);
        EXPECT_EQ(s.text("C_E_Wert"), mit("10,00 nF", d));
        EXPECT_EQ(s.ringe(), "braun schwarz orange");
        EXPECT_TRUE(s.sichtbar("RG_C_T_O10"));
        EXPECT_FALSE(s.sichtbar("RG_C_T_U10"));
        EXPECT_EQ(s.ringe({"Shape47", "Shape69"}), "weiß braun");
        EXPECT_EQ(s.text("C_E_T"), "10 %");
        EXPECT_EQ(s.text("C_Tol_max"), mit("11,00 nF", d));
        EXPECT_EQ(s.text("C_Tol_min"), mit("9,00 nF", d));
        EXPECT_EQ(s.text("C_E_U"), mit("100,00 V", d));
        EXPECT_EQ(s.ereihe(), AlleReihen);

        s.waehlen(Tan);
        EXPECT_EQ(s.text("C_E_Wert"), mit("10,00 µF", d));
        EXPECT_EQ(s.ringe(), "braun schwarz schwarz");
        EXPECT_EQ(s.ringe({"Shape69"}), "grün");
        EXPECT_EQ(s.text("C_E_U"), mit("16,00 V", d));
        for (const char* w : {"Shape47", "C_E_T", "C_L_T", "C_Tol_max", "C_Tol_min", "C_L_max", "RG_C_T_U10",
                              "RG_C_T_O10", "RG_C_M_Ker", "RG_C_U_Ker"})
            EXPECT_FALSE(s.sichtbar(w)) << w;
        EXPECT_TRUE(s.sichtbar("RG_C_M_Tan"));
        EXPECT_TRUE(s.sichtbar("RG_C_U_Tan"));

        s.waehlen(Kerko);
        EXPECT_TRUE(s.sichtbar("C_E_T"));
        EXPECT_EQ(s.text("C_E_Wert"), mit("10,00 nF", d));
        EXPECT_EQ(s.text("C_E_U"), mit("100,00 V", d));
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(KondensatorSeite, ErsteWerteSchreibenDieFeldtexteVorDerAuswahl)
{
    Seite s('.');
    s.seite()->ersteWerte();
    EXPECT_EQ(s.text("C_E_Wert"), "1.00 nF");
    EXPECT_EQ(s.text("C_E_T"), "10.00 %");
    EXPECT_EQ(s.text("C_E_U"), "100.00 V");
    EXPECT_EQ(s.daten().Spannung_Tan, 16);
    EXPECT_EQ(s.daten().Toleranz_U10, 1);
}

TEST(KondensatorSeite, EingetippteWerteUndDieZweiToleranzskalen)
{
    for (char d : Separatoren) {
        SCOPED_TRACE(d);
        Seite s(d);
        s.lauf.eingeben("C_E_Wert", "47p");
        EXPECT_EQ(s.text("C_E_Wert"), mit("47,00 pF", d));
        EXPECT_EQ(s.ringe(), "gelb violett schwarz");
        EXPECT_TRUE(s.sichtbar("RG_C_T_O10"));
        EXPECT_EQ(s.text("C_E_T"), "10 %");
        EXPECT_EQ(s.ereihe(), E3bisE24undE192);

        s.lauf.eingeben("C_E_Wert", "4,7p");
        EXPECT_EQ(s.ringe(), "gelb violett weiß");
        EXPECT_TRUE(s.sichtbar("RG_C_T_U10"));
        EXPECT_FALSE(s.sichtbar("RG_C_T_O10"));
        EXPECT_EQ(s.text("C_E_T"), "1 pF");
        EXPECT_EQ(s.ringe({"Shape47"}), "weiß");
        EXPECT_EQ(s.gruppe("RG_C_T_U10")->ItemIndex(), 9);
        s.lauf.eingeben("C_E_T", "0,25");
        EXPECT_EQ(s.text("C_E_T"), mit("0,25 pF", d));
        EXPECT_EQ(s.ringe({"Shape47"}), "rot");
        EXPECT_EQ(s.text("C_Tol_max"), mit("4,95 pF", d));
        EXPECT_EQ(s.text("C_Tol_min"), mit("4,45 pF", d));
        s.lauf.klicken("RG_C_T_U10_12");
        EXPECT_EQ(s.text("C_E_T"), "20 %");
        EXPECT_EQ(s.ringe({"Shape47"}), "ohne");
        EXPECT_EQ(s.text("C_Tol_max"), mit("5,64 pF", d));

        // Below 1 pF both digits come from the 0,01-pF string.
        s.lauf.eingeben("C_E_Wert", "0,47p");
        EXPECT_EQ(s.ringe(), "gelb violett grau");

        s.lauf.eingeben("C_E_Wert", "100n");
        EXPECT_EQ(s.ringe(), "braun schwarz gelb");
        EXPECT_EQ(s.text("C_E_T"), "10 %");
        EXPECT_EQ(s.text("C_Tol_max"), mit("110,00 nF", d));

        s.waehlen(Tan);
        s.lauf.eingeben("C_E_Wert", QString::fromUtf8("4,7µ"));
        EXPECT_EQ(s.ringe(), "gelb violett weiß");
        s.lauf.eingeben("C_E_Wert", QString::fromUtf8("47µ"));
        EXPECT_EQ(s.ringe(), "gelb violett schwarz");
        EXPECT_FALSE(s.sichtbar("C_E_T"));
        EXPECT_DOUBLE_EQ(s.daten().Wert_Ker, 100e-9);
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(KondensatorSeite, KlicksAufZiffernUndMultiplikator)
{
    for (char d : Separatoren) {
        SCOPED_TRACE(d);
        Seite s(d);
        s.lauf.eingeben("C_E_Wert", "4,7p");
        s.lauf.klicken("RG_C_2_2");
        EXPECT_EQ(s.text("C_E_Wert"), mit("4,20 pF", d));
        EXPECT_EQ(s.ringe(), "gelb rot weiß");
        s.lauf.klicken("RG_C_M_Ker_0");
        EXPECT_EQ(s.text("C_E_Wert"), mit("42,00 pF", d));
        EXPECT_TRUE(s.sichtbar("RG_C_T_O10"));
        EXPECT_EQ(s.text("C_E_T"), "10 %");
        EXPECT_EQ(s.text("C_Tol_max"), mit("46,20 pF", d));
        s.lauf.klicken("RG_C_M_Ker_1");
        EXPECT_EQ(s.text("C_E_Wert"), mit("420,00 pF", d));
        s.lauf.klicken("RG_C_M_Ker_9");
        EXPECT_EQ(s.text("C_E_Wert"), mit("4,20 pF", d));
        EXPECT_TRUE(s.sichtbar("RG_C_T_U10"));
        // 10 pF and 11 pF are one digit click apart: the scale follows.
        s.lauf.eingeben("C_E_Wert", "10p");
        EXPECT_TRUE(s.sichtbar("RG_C_T_U10"));
        s.lauf.klicken("RG_C_2_1");
        EXPECT_EQ(s.text("C_E_Wert"), mit("11,00 pF", d));
        EXPECT_TRUE(s.sichtbar("RG_C_T_O10"));

        s.waehlen(Tan);
        s.lauf.eingeben("C_E_Wert", QString::fromUtf8("4,7µ"));
        s.lauf.klicken("RG_C_M_Tan_0");
        EXPECT_EQ(s.text("C_E_Wert"), mit("47,00 µF", d));
        s.lauf.klicken("RG_C_M_Tan_7");
        EXPECT_EQ(s.text("C_E_Wert"), mit("47,00 nF", d));
        EXPECT_EQ(s.ringe(), "gelb violett violett");
        s.lauf.klicken("RG_C_1_2");
        EXPECT_EQ(s.text("C_E_Wert"), mit("27,00 nF", d));
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(KondensatorSeite, SpannungJeArt)
{
    for (char d : Separatoren) {
        SCOPED_TRACE(d);
        Seite s(d);
        s.lauf.klicken("RG_C_U_Ker_12");
        EXPECT_EQ(s.ringe({"Shape69"}), "ohne");
        EXPECT_EQ(s.text("C_E_U"), mit("500,00 V", d));
        EXPECT_EQ(s.daten().Spannung_U10, 500);
        s.lauf.eingeben("C_E_Wert", "47p");
        EXPECT_EQ(s.ringe({"Shape69"}), "grün");
        // One ceramic voltage, shown alike in both sub-ranges.
        s.lauf.eingeben("C_E_U", "2000");
        EXPECT_EQ(s.ringe({"Shape69"}), "silber");
        EXPECT_EQ(s.text("C_E_U"), mit("2,00 kV", d));
        EXPECT_EQ(s.daten().Spannung_O10, 2000);
        s.lauf.eingeben("C_E_Wert", "4,7p");
        s.waehlen(Kerko);
        EXPECT_EQ(s.text("C_E_U"), mit("2,00 kV", d));

        s.waehlen(Tan);
        const struct {
            const char *getippt, *ring, *feld;
        } tantal[] = {{"35", "rot", "35,00 V"}, {"6,3", "gelb", "6,30 V"}, {"1,5", "braun", "1,50 V"}, {"3", "weiß", "3,00 V"}};
        for (const auto& t : tantal) {
            s.lauf.eingeben("C_E_U", t.getippt);
            EXPECT_EQ(s.ringe({"Shape69"}), t.ring) << t.getippt;
            EXPECT_EQ(s.text("C_E_U"), mit(t.feld, d)) << t.getippt;
        }
        s.lauf.klicken("RG_C_U_Tan_3");
        EXPECT_EQ(s.ringe({"Shape69"}), "orange");
        EXPECT_EQ(s.daten().Spannung_Tan, 35);
        s.lauf.eingeben("C_E_Wert", QString::fromUtf8("10µ"));
        EXPECT_EQ(s.ringe({"Shape69"}), "rot");
        EXPECT_EQ(s.daten().Spannung_U10, 2000);
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(KondensatorSeite, AbgelehnteEingabeMeldetUndAendertNichts)
{
    const QString keineZahl = QStringLiteral("Die eingegebene Zahl %1  ist keine Gleitkommazahl !");
    const QString bereich = QString::fromUtf8("Die Eingabe %1  ist außerhalb\r\rdes gültigen Wertebereiches: 10fF bis 10F");
    const QString tolU10 = QString::fromUtf8("Die eingegebene Zahl %1%  ist außerhalb der möglichen Toleranzwerte\r\r"
                                             "               0.1, 0.25, 0.5, 1 pF oder 20 %.");
    const QString tolO10 = QString::fromUtf8("Die eingegebene Zahl %1%  ist außerhalb der möglichen Toleranzwerte\r\r"
                                             "               1, 2, 5, 10 und 20 %.");
    const QString uKer = QString::fromUtf8("Die eingegebene Zahl %1 V  ist außerhalb der möglichen Spannungswerte\r\r"
                                           " 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 2000 V");
    const QString uTan = QString::fromUtf8("Die eingegebene Zahl %1 V  ist außerhalb der möglichen Spannungswerte\r\r"
                                           " 1.5, 3, 6.3, 10, 16, 20, 25, 35 V");
    const struct {
        int art;
        const char *wert, *feld, *getippt;
        const QString& meldung;
    } faelle[] = {
        {Kerko, "47p", "C_E_Wert", "20", bereich},  {Kerko, "47p", "C_E_Wert", "5f", bereich},
        {Kerko, "47p", "C_E_Wert", "x", keineZahl}, {Kerko, "47p", "C_E_T", "0,5", tolO10},
        {Kerko, "4,7p", "C_E_T", "2", tolU10},      {Kerko, "4,7p", "C_E_T", "10", tolU10},
        {Kerko, "47p", "C_E_U", "250", uKer},       {Tan, "4,7µ", "C_E_U", "12", uTan},
        {Tan, "4,7µ", "C_E_U", "100", uTan},        {Tan, "4,7µ", "C_E_Wert", "11", bereich},
    };
    for (char d : Separatoren) {
        Seite s(d);
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << f.feld << " '" << f.getippt << "', Art " << f.art << ", '" << d << "'");
            if (s.art() != f.art)
                s.waehlen(f.art);
            s.lauf.eingeben("C_E_Wert", QString::fromUtf8(f.wert));
            Abgelehnt_pruefen(s, f.feld, f.getippt, f.meldung, d);
        }
        s.lauf.protokoll.leeren();
        s.lauf.eingeben("C_E_Wert", "10");
        s.lauf.eingeben("C_E_Wert", "10f");
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(KondensatorSeite, WerteAmRandUndKlicksAufJedenPunkt)
{
    const char* const werte[] = {"10f", "0,05p", "0,1p", "10p", "9,99p", "10,01p", "1µ", "10", "9,9"};
    Seite s;
    for (int a : {Kerko, Tan}) {
        s.waehlen(a);
        for (const char* wert : werte) {
            SCOPED_TRACE(testing::Message() << wert << ", Art " << a);
            s.lauf.eingeben("C_E_Wert", QString::fromUtf8(wert));
            EXPECT_FALSE(s.ringe().contains('?')) << s.ringe().toStdString();
            Alle_Punkte_klicken(s, {"RG_C_1", "RG_C_2", "RG_C_M_Ker", "RG_C_M_Tan", "RG_C_T_U10", "RG_C_T_O10",
                                    "RG_C_U_Ker", "RG_C_U_Tan"},
                                {"Shape44", "Shape45", "Shape46", "Shape47", "Shape69"}, "C_E_Wert");
            // The tolerance scale always fits the ceramic value.
            if (a == Kerko) {
                EXPECT_EQ(s.sichtbar("RG_C_T_U10"), s.daten().Wert_Ker <= 1e-11);
            }
        }
    }
    EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
}

TEST(KondensatorSeite, WerteUeberstehenDenNeustart)
{
    Seite s;
    s.lauf.eingeben("C_E_Wert", "4,7p");
    s.lauf.klicken("RG_C_T_U10_5");
    s.lauf.klicken("RG_C_U_Ker_11");
    s.waehlen(Tan);
    s.lauf.eingeben("C_E_Wert", QString::fromUtf8("22µ"));
    s.lauf.eingeben("C_E_U", "6,3");

    const auto pruefen = [](Seite& t, char d) {
        SCOPED_TRACE(d);
        t.zeigen();
        EXPECT_EQ(t.art(), Tan);
        EXPECT_EQ(t.text("C_E_Wert"), mit("22,00 µF", d));
        EXPECT_EQ(t.text("C_E_U"), mit("6,30 V", d));
        EXPECT_EQ(t.ringe({"Shape44", "Shape45", "Shape46", "Shape69"}), "rot rot schwarz gelb");
        t.waehlen(Kerko);
        EXPECT_EQ(t.text("C_E_Wert"), mit("4,70 pF", d));
        EXPECT_EQ(t.text("C_E_T"), mit("0,5 pF", d));
        EXPECT_EQ(t.text("C_E_U"), mit("1,00 kV", d));
        EXPECT_EQ(t.ringe({"Shape44", "Shape45", "Shape46", "Shape47", "Shape69"}), "gelb violett weiß grün gold");
        const auto& w = t.daten();
        EXPECT_EQ(w.Wert_Ker, 4.7e-12);
        EXPECT_EQ(w.Spannung_Tan, 6.3);
        EXPECT_EQ(w.Spannung_O10, 1000);
        EXPECT_EQ(w.Toleranz_O10, 10);
        t.waehlen(Tan);
    };
    Neustart_pruefen(s, pruefen);
}

TEST(KondensatorSeite, EinstellungenMitFehlendenOderUngueltigenSchluesseln)
{
    const struct {
        const char* abschnitt;
        int art;
        const char *feld, *spannung, *ringe;
    } faelle[] = {
        {"", Kerko, "10,00 nF", "10,00 V", "braun schwarz orange"},
        {"[Kondensator]\r\nTyp=-1\r\nKer=4,7E-12\r\nU-O10=300\r\n", Kerko, "4,70 pF", "10,00 V", "gelb violett weiß"},
        {"[Kondensator]\r\nTyp=5\r\nU-Tan=25\r\n", Tan, "10,00 µF", "25,00 V", "braun schwarz schwarz"},
    };
    Seite s;
    s.lauf.beenden();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.abschnitt);
        Mit_Einstellungen_starten(s, f.abschnitt);
        EXPECT_EQ(s.art(), f.art);
        EXPECT_EQ(s.text("C_E_Wert"), QString::fromUtf8(f.feld));
        EXPECT_EQ(s.text("C_E_U"), QString::fromUtf8(f.spannung));
        EXPECT_EQ(s.ringe(), f.ringe);
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
        s.lauf.beenden();
    }
    // The second ceramic voltage is kept for files of other versions.
    std::ifstream ini(s.lauf.ordner() / "OhmexV121.ini", std::ios::binary);
    const std::string inhalt((std::istreambuf_iterator<char>(ini)), {});
    EXPECT_NE(inhalt.find("U-O10=10\r\n"), std::string::npos);
    EXPECT_NE(inhalt.find("U-Tan=25\r\n"), std::string::npos);
}

TEST(KondensatorSeite, RingeInDerReiheDerSpaltenUndNichtsIstAbgeschnitten)
{
    Seite s;
    QWidget* innen = s.lauf.finde<QWidget>("TabSheet3_Innen");
    const auto inInnen = [&](QWidget* w) { return QRect(w->mapTo(innen, QPoint(0, 0)), w->size()); };
    const struct {
        int art;
        const char *wert, *bild;
        int ringe;
    } ansichten[] = {
        {Kerko, "47p", "kondensator_kerko_ueber_10p", 5},
        {Kerko, "4,7p", "kondensator_kerko_bis_10p", 5},
        {Tan, "4,7µ", "kondensator_tantal", 4},
    };
    for (const auto& a : ansichten) {
        SCOPED_TRACE(a.bild);
        if (s.art() != a.art)
            s.waehlen(a.art);
        s.lauf.eingeben("C_E_Wert", QString::fromUtf8(a.wert));
        QCoreApplication::processEvents();
        Bild_speichern(s.lauf.finde<QWidget>("TabSheet3"), a.bild);

        // The rings stand in the order of their columns, each with its caption underneath.
        int vorigeMitte = -1, gezeigt = 0;
        for (const char* r : Ringnamen) {
            QWidget* ring = s.lauf.finde<QWidget>(r);
            if (!ring->isVisible())
                continue;
            ++gezeigt;
            const int mitte = inInnen(ring).center().x();
            EXPECT_LT(vorigeMitte, mitte) << r;
            EXPECT_LE(std::abs(inInnen(s.lauf.finde<QLabel>(QString(r) + "_Text")).center().x() - mitte), 1) << r;
            vorigeMitte = mitte;
        }
        EXPECT_EQ(gezeigt, a.ringe);
        Seitenlayout_pruefen(s, "TabSheet3", "C");
    }
    EXPECT_EQ(s.lauf.finde<QWidget>("C_Bauteil")->toolTip(), QStringLiteral("Tantalelko"));
    EXPECT_EQ(s.lauf.finde<QWidget>("Shape44")->toolTip(), QStringLiteral("erster Ring"));
}

// The mouse over a ring shows that ring's hint, elsewhere on the body the drawing's.
TEST(KondensatorSeite, HinweisUnterDerMaus)
{
    Seite s;
    const struct {
        const char *ring, *hinweis;
    } ringe[] = {
        {"Shape44", "erster Ring"},    {"Shape45", "zweiter Ring"},  {"Shape46", "Multiplikatorring"},
        {"Shape47", "Toleranzring"},   {"Shape69", "Spannungsring"},
    };
    // The widget under the mouse or, without a hint of its own, its nearest parent with one.
    const auto hinweisBei = [](QWidget* w, QPoint stelle) {
        QWidget* fenster = w->window();
        QWidget* unter = fenster->childAt(fenster->mapFromGlobal(w->mapToGlobal(stelle)));
        while (unter && unter->toolTip().isEmpty())
            unter = unter->parentWidget();
        return unter ? unter->toolTip() : QString();
    };
    for (const auto& r : ringe) {
        QWidget* ring = s.lauf.finde<QWidget>(r.ring);
        EXPECT_EQ(hinweisBei(ring, ring->rect().center()), QString::fromUtf8(r.hinweis)) << r.ring;
    }
    QWidget* zeichnung = s.lauf.finde<QWidget>("C_Bauteil");
    EXPECT_EQ(hinweisBei(zeichnung, QPoint(2, 2)), QStringLiteral("eckiger Kondensator (kann auch rund sein)"));
}

// Up to 10 pF the tolerance field shows "… pF": Enter on that text, or the same typed, is accepted.
TEST(KondensatorSeite, ToleranzInPikofaradNochmalBestaetigt)
{
    for (char d : Separatoren) {
        SCOPED_TRACE(d);
        Seite s(d);
        s.lauf.eingeben("C_E_Wert", "4,7p");
        const struct {
            const char *getippt, *feld, *ring;
        } faelle[] = {
            {"1 pF", "1 pF", "weiß"},        {"0,25 pF", "0,25 pF", "rot"}, {"0,25 pF", "0,25 pF", "rot"},
            {"0,1pF", "0,1 pF", "braun"},    {"20 %", "20 %", "ohne"},      {"0,5", "0,5 pF", "grün"},
        };
        for (const auto& f : faelle) {
            s.lauf.eingeben("C_E_T", mit(f.getippt, d));
            EXPECT_EQ(s.text("C_E_T"), mit(f.feld, d)) << f.getippt;
            EXPECT_EQ(s.ringe({"Shape47"}), f.ring) << f.getippt;
            s.lauf.eingeben("C_E_T", s.text("C_E_T"));
            EXPECT_EQ(s.text("C_E_T"), mit(f.feld, d)) << f.getippt;
        }
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty()) << s.lauf.protokoll.texte().join('|').toStdString();
        // Above 10 pF a capacitance is no tolerance.
        s.lauf.eingeben("C_E_Wert", "47p");
        Abgelehnt_pruefen(s, "C_E_T", "1 pF",
                          QString::fromUtf8("Die eingegebene Zahl %1%  ist außerhalb der möglichen Toleranzwerte\r\r"
                                            "               1, 2, 5, 10 und 20 %."),
                          d);
    }
}
