// The page "Drosseln": the three marking kinds, rings from typed values, values from
// clicked colours, tolerance rings and messages, the settings and the look.

#include "farbseite.h"

#include "ui/seiten/drosselseite.h"

#include <QLabel>

using namespace pruefung;

namespace {

const QString E3bisE24 = QStringLiteral(" E 3    -  >20%\n E 6    -  20%\n E 12  -  10%\n E 24  -    5%");
// 4,7 is also an E192 value; 2,2 is not.
const QString E3bisE24undE192 = E3bisE24 + QStringLiteral("\n E 192 -  0,5%");
const QString AlleReihen = E3bisE24 + QStringLiteral("\n E 48  -    2%\n E 96  -    1%\n E 192 -  0,5%");

const char* const Ringnamen[] = {"Shape62", "Shape24", "Shape25", "Shape28", "Shape26", "Shape68", "Shape27", "Shape63"};
const char* const Spaltennamen[] = {"RG_L_Kennung", "RG_L_1",     "RG_L_2",     "RG_L_3",
                                    "RG_L_M_IEC",   "RG_L_M_Jahre", "RG_L_T_IEC", "RG_L_T_Jahre"};

enum Art { IEC, Dezi, Multi };

struct Seite : Farbseitenlauf {
    explicit Seite(char dezimal = ',') : Farbseitenlauf(dezimal, 1, ohmex::FarbenDrossel, "L") {}

    DrosselSeite* seite() const { return lauf.finde<DrosselSeite>("TabSheet2"); }
    const DrosselSeite::Daten& daten() const { return seite()->Drossel; }
    using Farbseitenlauf::ringe;
    // The rings of the chosen kind, left to right.
    QString ringe() const
    {
        switch (art()) {
        case Dezi: return ringe({"Shape62", "Shape24", "Shape25", "Shape28", "Shape63"});
        case Multi: return ringe({"Shape62", "Shape24", "Shape25", "Shape68", "Shape63"});
        default: return ringe({"Shape24", "Shape25", "Shape26", "Shape27"});
        }
    }
    int art() const { return gruppe("RG_Drossel")->ItemIndex(); }
    void waehlen(int a) { lauf.klicken(QStringLiteral("RG_Drossel_%1").arg(a)); }

    // Everything a rejected entry must leave as it was.
    QString zustand() const
    {
        const auto& d = daten();
        return QStringLiteral("%1 %2 %3 %4 %5 %6|")
                   .arg(d.Wert_IEC).arg(d.Wert_Dezi).arg(d.Wert_Multi)
                   .arg(d.Toleranz_IEC).arg(d.Toleranz_Dezi).arg(d.Toleranz_Multi) +
               anzeige({"Shape62", "Shape24", "Shape25", "Shape28", "Shape26", "Shape68", "Shape27", "Shape63"},
                       {"RG_L_Kennung", "RG_L_1", "RG_L_2", "RG_L_3", "RG_L_M_IEC", "RG_L_M_Jahre", "RG_L_T_IEC",
                        "RG_L_T_Jahre"},
                       {"L_E_Wert", "L_E_T", "L_Tol_max", "L_Tol_min"});
    }
};

} // namespace

TEST(DrosselSeite, ErsterStartUndArtwechsel)
{
    for (char d : Separatoren) {
        SCOPED_TRACE(d);
        Seite s(d);
        EXPECT_EQ(s.art(), IEC);
        EXPECT_EQ(s.text("L_E_Wert"), mit("10,00 µH", d));
        EXPECT_EQ(s.ringe(), "braun schwarz schwarz silver");
        EXPECT_EQ(s.text("L_E_T"), "10 %");
        EXPECT_EQ(s.text("L_Tol_max"), mit("11,00 µH", d));
        EXPECT_EQ(s.text("L_Tol_min"), mit("9,00 µH", d));
        EXPECT_EQ(s.ereihe(), AlleReihen);
        EXPECT_FALSE(s.lauf.finde<QWidget>("Shape62")->isVisible());
        EXPECT_EQ(s.gruppe("RG_L_1")->title(), " 1. ");

        s.waehlen(Dezi);
        EXPECT_EQ(s.ringe(), "silver braun schwarz gold silver");
        EXPECT_EQ(s.gruppe("RG_L_1")->title(), " 2. ");
        EXPECT_EQ(s.gruppe("RG_L_2")->title(), " 3. ");
        EXPECT_TRUE(s.gruppe("RG_L_3")->isVisible());
        EXPECT_FALSE(s.gruppe("RG_L_M_IEC")->isVisible());
        EXPECT_FALSE(s.gruppe("RG_L_M_Jahre")->isVisible());
        EXPECT_EQ(s.lauf.finde<QLabel>("Shape28_Text")->text(), "4");
        EXPECT_TRUE(s.gruppe("RG_L_2")->eintrag(10)->isEnabled());
        EXPECT_FALSE(s.gruppe("RG_L_2")->eintrag(11)->isEnabled());

        s.waehlen(Multi);
        EXPECT_EQ(s.ringe(), "silver braun schwarz schwarz silver");
        EXPECT_EQ(s.lauf.finde<QLabel>("Shape25_Text")->text(), "3");
        EXPECT_EQ(s.lauf.finde<QLabel>("Shape68_Text")->text(), "M");
        EXPECT_FALSE(s.gruppe("RG_L_2")->eintrag(10)->isEnabled());
        EXPECT_FALSE(s.gruppe("RG_L_3")->isVisible());
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(DrosselSeite, ErsteWerteSchreibenDieFeldtexteVorDerAuswahl)
{
    Seite s('.');
    s.seite()->ersteWerte();
    EXPECT_EQ(s.text("L_E_Wert"), QString::fromUtf8("50.00 µH"));
    EXPECT_EQ(s.text("L_E_T"), "10.00 %");
    s.waehlen(IEC);
    EXPECT_EQ(s.text("L_E_Wert"), QString::fromUtf8("10.00 µH"));
}

TEST(DrosselSeite, EingetippteWerteGebenDieRingeJeArt)
{
    const struct {
        int art;
        const char *getippt, *feld, *ringe;
    } faelle[] = {
        {IEC, "47µ", "47,00 µH", "gelb violett schwarz silver"},
        {IEC, "4,7u", "4,70 µH", "gelb violett gold silver"},
        {IEC, "0,47µ", "470,00 nH", "gelb violett silver silver"},
        {IEC, "1m", "1,00 mH", "braun schwarz rot silver"},
        {IEC, "10m", "10,00 mH", "braun schwarz rot silver"}, // beyond × 100 µH: the ring stays
        {Multi, "10m", "10,00 mH", "silver braun schwarz orange silver"},
        {Multi, "100m", "100,00 mH", "silver braun schwarz gelb silver"},
        {Multi, "4,7µ", "4,70 µH", "silver gelb violett gold silver"},
        {Dezi, "4,7µ", "4,70 µH", "silver gelb gold violett silver"},
        {Dezi, "0,33µ", "330,00 nH", "silver orange orange schwarz silver"},
        {Dezi, "2,2m", "2,20 mH", "silver rot gold rot silver"},
    };
    for (char d : Separatoren) {
        Seite s(d);
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << f.getippt << ", Art " << f.art << ", '" << d << "'");
            if (s.art() != f.art)
                s.waehlen(f.art);
            s.lauf.eingeben("L_E_Wert", QString::fromUtf8(f.getippt));
            EXPECT_EQ(s.text("L_E_Wert"), mit(f.feld, d));
            EXPECT_EQ(s.ringe(), f.ringe);
        }
        s.waehlen(IEC);
        s.lauf.eingeben("L_E_Wert", QString::fromUtf8("47µ"));
        EXPECT_EQ(s.ereihe(), E3bisE24undE192);
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(DrosselSeite, KlicksAufZiffernUndMultiplikator)
{
    for (char d : Separatoren) {
        SCOPED_TRACE(d);
        Seite s(d);
        s.lauf.eingeben("L_E_Wert", QString::fromUtf8("47µ"));
        s.lauf.klicken("RG_L_M_IEC_10");
        EXPECT_EQ(s.text("L_E_Wert"), mit("4,70 µH", d));
        EXPECT_EQ(s.ringe(), "gelb violett gold silver");
        EXPECT_EQ(s.text("L_Tol_max"), mit("5,17 µH", d));
        s.lauf.klicken("RG_L_2_2");
        EXPECT_DOUBLE_EQ(s.daten().Wert_IEC, 4.2e-6);
        s.lauf.klicken("RG_L_M_IEC_2");
        EXPECT_DOUBLE_EQ(s.daten().Wert_IEC, 4.2e-3);
        EXPECT_EQ(s.ereihe(), QStringLiteral("    Wert ist in\n    k e i n e r\n    E-Reihe\n    enthalten"));

        s.waehlen(Multi);
        s.lauf.eingeben("L_E_Wert", "15u");
        s.lauf.klicken("RG_L_M_Jahre_4");
        EXPECT_EQ(s.text("L_E_Wert"), mit("150,00 mH", d));
        EXPECT_EQ(s.ringe(), "silver braun grün gelb silver");

        // Jahre Dezi: a click edits the characters the rings show; the rings always read the text.
        s.waehlen(Dezi);
        s.lauf.eingeben("L_E_Wert", QString::fromUtf8("4,7µ"));
        s.lauf.klicken("RG_L_3_6");
        EXPECT_EQ(s.text("L_E_Wert"), mit("4,60 µH", d));
        EXPECT_EQ(s.ringe(), "silver gelb gold blau silver");
        s.lauf.klicken("RG_L_2_1");
        EXPECT_EQ(s.text("L_E_Wert"), mit("416,00 µH", d));
        EXPECT_EQ(s.ringe(), "silver gelb braun blau silver");
        s.lauf.klicken("RG_L_3_10");
        EXPECT_EQ(s.text("L_E_Wert"), mit("41,00 µH", d));
        EXPECT_EQ(s.ringe(), "silver gelb braun gold silver");
        EXPECT_EQ(s.gruppe("RG_L_3")->ItemIndex(), 10);
        // A second decimal point is no number: value and rings stay.
        s.lauf.klicken("RG_L_2_10");
        EXPECT_EQ(s.text("L_E_Wert"), mit("41,00 µH", d));
        EXPECT_EQ(s.ringe(), "silver gelb braun gold silver");
        EXPECT_DOUBLE_EQ(s.daten().Wert_IEC, 4.2e-3);
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(DrosselSeite, ToleranzGetipptUndGeklickt)
{
    for (char d : Separatoren) {
        SCOPED_TRACE(d);
        Seite s(d);
        s.lauf.eingeben("L_E_T", "20");
        EXPECT_EQ(s.ringe({"Shape27"}), "ohne");
        EXPECT_EQ(s.text("L_E_T"), mit("20,00 %", d));
        s.lauf.klicken("RG_L_T_IEC_10");
        EXPECT_EQ(s.ringe({"Shape27"}), "gold");
        EXPECT_EQ(s.text("L_E_T"), "5 %");
        EXPECT_EQ(s.text("L_Tol_max"), mit("10,50 µH", d));

        s.lauf.eingeben("L_E_Wert", "1");
        s.lauf.eingeben("L_E_T", "20");
        EXPECT_EQ(s.text("L_Tol_max"), mit("1,20 H", d));
        EXPECT_EQ(s.text("L_Tol_min"), mit("800,00 mH", d));

        s.waehlen(Multi);
        s.lauf.eingeben("L_E_T", "0,5");
        EXPECT_EQ(s.ringe({"Shape63"}), "grün");
        EXPECT_EQ(s.text("L_E_T"), mit("0,5", d)); // the Jahre kinds keep the text as typed
        EXPECT_DOUBLE_EQ(s.daten().Toleranz_Multi, 0.5);
        s.lauf.klicken("RG_L_T_Jahre_2");
        EXPECT_EQ(s.ringe({"Shape63"}), "rot");
        EXPECT_EQ(s.text("L_E_T"), "2 %");
        s.waehlen(Dezi);
        EXPECT_EQ(s.ringe({"Shape63"}), "silver");
        EXPECT_DOUBLE_EQ(s.daten().Toleranz_Dezi, 10);
        EXPECT_DOUBLE_EQ(s.daten().Toleranz_IEC, 20);
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(DrosselSeite, AbgelehnteEingabeMeldetUndAendertNichts)
{
    const QString keineZahl = QStringLiteral("Die eingegebene Zahl %1  ist keine Gleitkommazahl !");
    const QString bereich = QString::fromUtf8("Die Eingabe %1  ist außerhalb\r\rdes gültigen Wertebereiches: 100pH bis 100H");
    const QString iec = QString::fromUtf8("Die eingegebene Zahl %1%   ist außerhalb\r\r der möglichen Toleranzwerte 5; 10 oder 20% ");
    const QString jahre = QString::fromUtf8("Die eingegebene Zahl %1%   ist außerhalb der möglichen Toleranzwerte\r\r"
                                            "                    0.5,  1,  2,  5,  10  und  20% ");
    const struct {
        int art;
        const char *feld, *getippt;
        const QString& meldung;
    } faelle[] = {
        {IEC, "L_E_Wert", "150", bereich},  {IEC, "L_E_Wert", "0,05n", bereich}, {IEC, "L_E_Wert", "abc", keineZahl},
        {IEC, "L_E_T", "15", iec},          {IEC, "L_E_T", "0,5", iec},          {IEC, "L_E_T", "", keineZahl},
        {Dezi, "L_E_T", "15", jahre},       {Multi, "L_E_T", "3", jahre},        {Multi, "L_E_Wert", "-1", bereich},
    };
    for (char d : Separatoren) {
        Seite s(d);
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << f.feld << " '" << f.getippt << "', Art " << f.art << ", '" << d << "'");
            if (s.art() != f.art)
                s.waehlen(f.art);
            Abgelehnt_pruefen(s, f.feld, f.getippt, f.meldung, d);
        }
        // The limits themselves are accepted.
        s.lauf.protokoll.leeren();
        s.lauf.eingeben("L_E_Wert", "100");
        s.lauf.eingeben("L_E_Wert", "0,1n");
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(DrosselSeite, WerteAmRandUndKlicksAufJedenPunkt)
{
    const char* const werte[] = {"0,1n", "1,5n", "4,75n", "99n", "100", "99,9", "1234,5n"};
    Seite s;
    for (int a : {IEC, Dezi, Multi}) {
        s.waehlen(a);
        for (const char* wert : werte) {
            SCOPED_TRACE(testing::Message() << wert << ", Art " << a);
            s.lauf.eingeben("L_E_Wert", wert);
            EXPECT_FALSE(s.ringe().contains('?')) << s.ringe().toStdString();
            Alle_Punkte_klicken(s, {"RG_L_1", "RG_L_2", "RG_L_3", "RG_L_M_IEC", "RG_L_M_Jahre", "RG_L_T_IEC", "RG_L_T_Jahre"},
                                {"Shape62", "Shape24", "Shape25", "Shape28", "Shape26", "Shape68", "Shape27", "Shape63"},
                                "L_E_Wert");
        }
    }
    EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
}

TEST(DrosselSeite, JedeArtBehaeltIhreWerteUndUebersteht_denNeustart)
{
    Seite s;
    s.lauf.eingeben("L_E_Wert", QString::fromUtf8("47µ"));
    s.lauf.klicken("RG_L_T_IEC_12");
    s.waehlen(Dezi);
    s.lauf.eingeben("L_E_Wert", QString::fromUtf8("4,7µ"));
    s.lauf.klicken("RG_L_T_Jahre_1");
    s.waehlen(Multi);
    s.lauf.eingeben("L_E_Wert", "2,2m");
    s.lauf.klicken("RG_L_T_Jahre_5");

    const auto pruefen = [](Seite& t, char d) {
        SCOPED_TRACE(d);
        t.zeigen();
        EXPECT_EQ(t.art(), Multi);
        EXPECT_EQ(t.text("L_E_Wert"), mit("2,20 mH", d));
        EXPECT_EQ(t.text("L_E_T"), mit("0,5 %", d));
        EXPECT_EQ(t.ringe(), "silver rot rot rot grün");
        t.waehlen(IEC);
        EXPECT_EQ(t.text("L_E_Wert"), mit("47,00 µH", d));
        EXPECT_EQ(t.text("L_E_T"), "20 %");
        EXPECT_EQ(t.ringe(), "gelb violett schwarz ohne");
        t.waehlen(Dezi);
        EXPECT_EQ(t.text("L_E_Wert"), mit("4,70 µH", d));
        EXPECT_EQ(t.ringe(), "silver gelb gold violett braun");
        const auto& w = t.daten();
        EXPECT_EQ(w.Wert_IEC, 47e-6);
        EXPECT_EQ(w.Wert_Multi, 2.2e-3);
        EXPECT_EQ(w.Toleranz_Dezi, 1);
        t.waehlen(Multi);
    };
    for (int runde = 0; runde < 2; ++runde)
        pruefen(s, ',');
    Neustart_pruefen(s, pruefen);
}

TEST(DrosselSeite, EinstellungenMitFehlendenOderUngueltigenSchluesseln)
{
    const struct {
        const char* abschnitt;
        int art;
        const char *feld, *ringe;
    } faelle[] = {
        {"", IEC, "10,00 µH", "braun schwarz schwarz silver"},
        {"[Drossel]\r\nTyp=-2\r\nIEC=2,2E-5\r\nTol-IEC=5\r\n", IEC, "22,00 µH", "rot rot schwarz gold"},
        {"[Drossel]\r\nTyp=9\r\nJ-Multi=0,001\r\n", Multi, "1,00 mH", "silver braun schwarz rot silver"},
        {"[Drossel]\r\nTyp=1\r\nJ-Dezi=0\r\nTol-Dezi=7\r\n", Dezi, "0,00 H", "silver ohne gold schwarz ohne"},
    };
    Seite s;
    s.lauf.beenden();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.abschnitt);
        Mit_Einstellungen_starten(s, f.abschnitt);
        EXPECT_EQ(s.art(), f.art);
        EXPECT_EQ(s.text("L_E_Wert"), QString::fromUtf8(f.feld));
        EXPECT_EQ(s.ringe(), f.ringe);
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(DrosselSeite, JedeSpalteStehtUnterIhremRingUndNichtsIstAbgeschnitten)
{
    Seite s;
    QWidget* innen = s.lauf.finde<QWidget>("TabSheet2_Innen");
    const auto inInnen = [&](QWidget* w) { return QRect(w->mapTo(innen, QPoint(0, 0)), w->size()); };
    const char* const bilder[] = {"drossel_iec", "drossel_jahre_dezi", "drossel_jahre_multi"};

    for (int a : {IEC, Dezi, Multi}) {
        SCOPED_TRACE(a);
        s.waehlen(a);
        QCoreApplication::processEvents();
        Bild_speichern(s.lauf.finde<QWidget>("TabSheet2"), bilder[a]);

        int vorigeMitte = -1, gezeigt = 0;
        for (int i = 0; i < 8; ++i) {
            QWidget* ring = s.lauf.finde<QWidget>(Ringnamen[i]);
            RadioGruppe* spalte = s.gruppe(Spaltennamen[i]);
            ASSERT_EQ(ring->isVisible(), spalte->isVisible()) << Ringnamen[i];
            if (!ring->isVisible())
                continue;
            ++gezeigt;
            const int mitte = inInnen(ring).center().x();
            EXPECT_LT(vorigeMitte, mitte) << Ringnamen[i];
            EXPECT_LE(std::abs(mitte - inInnen(spalte).center().x()), 1) << Ringnamen[i];
            vorigeMitte = mitte;
        }
        EXPECT_EQ(gezeigt, a == IEC ? 4 : 5);
        Seitenlayout_pruefen(s, "TabSheet2", "L");
        for (int i = 0; i < 13; ++i) {
            QWidget* feld = s.lauf.finde<QWidget>(QStringLiteral("L_Farben_%1").arg(i));
            EXPECT_EQ(inInnen(feld).center().y(), inInnen(s.gruppe("RG_L_2")->eintrag(i)).center().y()) << i;
        }
    }
    EXPECT_EQ(s.lauf.finde<QLabel>("L_Farben_Text_11")->text(), "silver");
    EXPECT_EQ(s.farbe("L_Farben_12"), QColor(216, 233, 216));
}
