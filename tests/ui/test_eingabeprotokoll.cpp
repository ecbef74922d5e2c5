// The input protocol every field follows, shown on a sample field on a real page,
// and the radio group's meaning of ItemIndex and Click.

#include "harness.h"

#include "ui/eingabefeld.h"
#include "ui/radiogruppe.h"
#include "ui/seitenreiter.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString Ohm = QString::fromUtf8("\u2126");

// A voltage field 1 nV … 1 GV on the tolerance page, canonical text "<Zahlenausgabe>V".
struct Beispielfeld {
    explicit Beispielfeld(Programmlauf& lauf) : lauf(lauf)
    {
        Feldbeschreibung b;
        b.name = "Test_E_U";
        b.unten = 1e-9;
        b.oben = 1e9;
        b.einheit = [] { return QStringLiteral("V"); };
        b.uebernehmen = [this](double w) {
            werte.push_back(w);
            feld->setText(QString::number(w) + " V");
        };
        lauf.finde<Seitenreiter>("PageControl1")->setCurrentIndex(1);
        feld = new Eingabefeld(b, lauf.fenster()->A, lauf.finde<QWidget>("TabSheet5_Innen"));
        feld->setText("5,00 V");
        feld->show();
    }
    Programmlauf& lauf;
    Eingabefeld* feld;
    std::vector<double> werte;
};

} // namespace

TEST(Eingabefeld, BeideTrennzeichenTastenGebenDasRegionale)
{
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Beispielfeld b(lauf);
        for (const char* getippt : {"2.5", "2,5"}) {
            lauf.eingeben(b.feld, getippt);
            ASSERT_FALSE(b.werte.empty()) << getippt;
            EXPECT_DOUBLE_EQ(b.werte.back(), 2.5) << getippt << " " << dezimal;
        }
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(Eingabefeld, TippenOhneEnterAendertNichts)
{
    Programmlauf lauf;
    Beispielfeld b(lauf);
    lauf.tippen(b.feld, "7");
    EXPECT_TRUE(b.werte.empty());
    EXPECT_EQ(b.feld->text(), "7");
}

TEST(Eingabefeld, AblehnungZeigtDieMeldungUndStelltDenTextVorDerBearbeitungWieder)
{
    struct Fall {
        const char* getippt;
        QString meldung;
    };
    const Fall faelle[] = {
        {"abc", "Die eingegebene Zahl abc  ist keine Gleitkommazahl !"},
        {"", "Die eingegebene Zahl   ist keine Gleitkommazahl !"},
        {"2G", QString::fromUtf8("Die Eingabe 2G  ist außerhalb\r\rdes gültigen Wertebereiches: 1nV bis 1GV")},
        {"0,5n", QString::fromUtf8("Die Eingabe 0,5n  ist außerhalb\r\rdes gültigen Wertebereiches: 1nV bis 1GV")},
    };
    Programmlauf lauf;
    Beispielfeld b(lauf);
    for (const Fall& f : faelle) {
        lauf.protokoll.leeren();
        lauf.eingeben(b.feld, f.getippt);
        ASSERT_EQ(lauf.protokoll.meldungen.size(), 1) << f.getippt;
        EXPECT_EQ(lauf.protokoll.meldungen[0].text, f.meldung);
        EXPECT_EQ(lauf.protokoll.meldungen[0].titel, "Fehler");
        EXPECT_EQ(lauf.protokoll.meldungen[0].symbol, QMessageBox::Critical);
        EXPECT_EQ(b.feld->text(), "5,00 V") << f.getippt;
    }
    EXPECT_TRUE(b.werte.empty());
}

TEST(Eingabefeld, GrenzenGehoerenZumBereichUndAnnahmeSchreibtDenText)
{
    Programmlauf lauf;
    Beispielfeld b(lauf);
    lauf.eingeben(b.feld, "1n");
    lauf.eingeben(b.feld, "1G");
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
    EXPECT_EQ(b.werte, (std::vector<double>{1e-9, 1e9}));
    EXPECT_EQ(b.feld->text(), "1e+09 V");

    // After an accepted value the undo goes back to the accepted text, not further.
    lauf.eingeben(b.feld, "x");
    EXPECT_EQ(b.feld->text(), "1e+09 V");
}

TEST(Eingabefeld, QuerpruefungenVorUndNachDemBereich)
{
    Programmlauf lauf;
    lauf.finde<Seitenreiter>("PageControl1")->setCurrentIndex(1);
    std::vector<QString> reihenfolge;
    Feldbeschreibung b;
    b.name = "Test_E_QF";
    b.unten = 0;
    b.oben = 10;
    b.vorBereich = [&](double w, const QString&) {
        reihenfolge.push_back("vor");
        return w == 3 ? QStringLiteral("vorher falsch") : QString();
    };
    b.nachBereich = [&](double w, const QString& text) {
        reihenfolge.push_back("nach");
        return w == 4 ? "nachher falsch: " + text : QString();
    };
    auto* feld = new Eingabefeld(b, lauf.fenster()->A, lauf.finde<QWidget>("TabSheet5_Innen"));
    for (const char* t : {"3", "4", "20"})
        lauf.eingeben(feld, t);
    EXPECT_EQ(lauf.protokoll.texte(),
              QStringList({"vorher falsch", "nachher falsch: 4",
                           QString::fromUtf8("Die Eingabe 20  ist außerhalb\r\rdes gültigen Wertebereiches: 0   bis 10")}));
    EXPECT_EQ(reihenfolge, (std::vector<QString>{"vor", "vor", "nach", "vor"}));
}

TEST(RadioGruppe, ItemIndexUndClickWieEntworfen)
{
    Programmlauf lauf;
    auto* g = new RadioGruppe("RG_Test", " Test ", {"a", "b", "c"}, 3, lauf.finde<QWidget>("TabSheet5_Innen"));
    g->setGeometry(10, 10, 300, 40);
    g->show();
    QSignalSpy klicks(g, &RadioGruppe::Click);
    EXPECT_EQ(g->property("ItemIndex").toInt(), -1);

    g->setProperty("ItemIndex", 1);
    EXPECT_EQ(klicks.count(), 1);
    g->setProperty("ItemIndex", 1);
    EXPECT_EQ(klicks.count(), 1) << "the same index runs no handler";

    g->stillSetzen(2);
    EXPECT_EQ(klicks.count(), 1);
    EXPECT_EQ(g->ItemIndex(), 2);
    EXPECT_TRUE(g->findChild<QRadioButton*>("RG_Test_2")->isChecked());

    lauf.klicken("RG_Test_2");
    EXPECT_EQ(klicks.count(), 2) << "a click on the item shown chosen still runs";
    lauf.klicken("RG_Test_0");
    EXPECT_EQ(klicks.count(), 3);
    EXPECT_EQ(g->ItemIndex(), 0);

    g->setItemIndex(-1);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(g->eintrag(i)->isChecked());
}
