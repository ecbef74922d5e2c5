// The page "LED-Vorwiderstand": colour and count choices with their checks, the three
// input fields with their cross checks, R and P, the transfer to the E-series page and
// the settings section [LED-Vorwiderstand].

#include "harness.h"
#include "texte.h"

#include "core/led.h"
#include "ui/radiogruppe.h"
#include "ui/seiten/ledseite.h"
#include "ui/seitenreiter.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <fstream>
#include <gtest/gtest.h>

namespace {

const QString Ohm = QString::fromUtf8("\u2126");
const QString Strich = QString::fromUtf8("\u2014");

struct Ledseite {
    explicit Ledseite(Programmlauf& lauf) : lauf(lauf) { zeigen(); }
    Programmlauf& lauf;

    LedSeite* seite() const { return lauf.finde<LedSeite>("TabSheet7"); }
    QLineEdit* feld(const char* name) const { return lauf.finde<QLineEdit>(name); }
    QString text(const char* name) const
    {
        if (auto* e = lauf.finde<QLineEdit>(name))
            return e->text();
        return lauf.finde<QLabel>(name)->text();
    }
    RadioGruppe* farbe() const { return lauf.finde<RadioGruppe>("RG_LED_Farbe"); }
    RadioGruppe* anzahl() const { return lauf.finde<RadioGruppe>("RG_LED_Anzahl"); }
    Seitenreiter* reiter() const { return lauf.finde<Seitenreiter>("PageControl1"); }
    void zeigen() const { reiter()->setCurrentIndex(3); }

    // Mantissa and label of R and of P, as one text each: "340,00|Ω".
    QString R() const { return text("LED_E_R") + "|" + text("LED_C_R"); }
    QString P() const { return text("LED_E_R_P") + "|" + text("LED_C_R_P"); }
    bool eineLED() const
    {
        return lauf.finde<QWidget>("Image_eineLED")->isVisibleTo(seite())
               && !lauf.finde<QWidget>("Image_vieleLED")->isVisibleTo(seite());
    }
};

QString anzahlMeldung() { return QString::fromUtf8(ohmex::Meldung_LED_Anzahl.data(), ohmex::Meldung_LED_Anzahl.size()); }
QString farbMeldung() { return QString::fromUtf8(ohmex::Meldung_LED_Farbe.data(), ohmex::Meldung_LED_Farbe.size()); }

} // namespace

TEST(LedSeite, ErsterStartRotEineLedAnFuenfVolt)
{
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Ledseite t(lauf);
        EXPECT_EQ(t.text("LED_E_U"), mit(dezimal, "5,00 V"));
        EXPECT_EQ(t.text("LED_E_I"), mit(dezimal, "10,00 mA"));
        EXPECT_EQ(t.text("LED_E_Uf"), mit(dezimal, "1,60 V"));
        EXPECT_EQ(t.text("User_Leds"), "6");
        EXPECT_EQ(t.farbe()->ItemIndex(), 0);
        EXPECT_EQ(t.anzahl()->ItemIndex(), 0);
        EXPECT_EQ(t.R(), mit(dezimal, "340,00|") + Ohm);
        EXPECT_EQ(t.P(), mit(dezimal, "34,00|mW"));
        EXPECT_TRUE(t.eineLED());
        const auto& d = t.seite()->LED_Vorwiderstand;
        EXPECT_EQ(d.Anzahl_LED, 1);
        EXPECT_EQ(d.LED_Rot, 1.6);
        EXPECT_EQ(d.LED_Gruen, 2.2);
        EXPECT_EQ(d.LED_Gelb, 2.4);
        EXPECT_EQ(d.LED_Weiss, 3.8);
        EXPECT_EQ(d.LED_Blau, 4.0);
        EXPECT_EQ(d.LED_User, 4.2);
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
        Bild_speichern(t.seite(), QStringLiteral("led_erster_start_%1").arg(dezimal == ',' ? "komma" : "punkt"));
    }
}

TEST(LedSeite, HinweiseUndBeschriftungen)
{
    Programmlauf lauf;
    Ledseite t(lauf);
    struct Hinweis {
        const char* name;
        const char* text;
    };
    for (const Hinweis& h : {
             Hinweis{"RG_LED_Farbe", "Auswahl der Farbe der LED (Uf siehe in der Hilfe)"},
             {"RG_LED_Anzahl", "Zahl der LEDs auswählen"},
             {"RG_LED_Anzahl_0", "1 LED"},
             {"RG_LED_Anzahl_4", "5 LEDs"},
             {"RG_LED_Anzahl_5", "beliebig viele LEDs"},
             {"User_Leds", "Anzahl von LEDs eingeben"},
             {"LED_GB_Eingaben", "Eingabe der Werte zur Berechnung"},
             {"LED_GB_Ausgaben", "Ausgabe der berechneten Werte"},
             {"LED_E_U", "Eingabe der Spannung U"},
             {"LED_E_I", "Eingabe des Stromes (in mA) durch die LED"},
             {"LED_E_Uf", "Anzeige (Eingabe bei Auswahl User) der Flußspannung Uf der LED"},
             {"LED_E_R_P", "Leistung des Widerstandes (setzt dieser in Wärme um)"},
             {"Image_eineLED", "Schaltbild der LED(s)"},
             {"Image_vieleLED", "Schaltbild der LED(s)"},
             {"Image15", "Anschlußbild der LED - von unten und von der Seite gesehen"},
             {"BitBtn4", "Übernahme des Wertes von R auf die Seite Toleranz"},
         }) {
        auto* w = lauf.finde<QWidget>(h.name);
        ASSERT_NE(w, nullptr) << h.name;
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(h.text)) << h.name;
    }
    EXPECT_EQ(t.farbe()->title(), " LED-Farbe ");
    EXPECT_EQ(t.anzahl()->title(), " Anzahl ");
    EXPECT_EQ(lauf.finde<QGroupBox>("LED_GB_Eingaben")->title(), " Eingaben ");
    EXPECT_EQ(lauf.finde<QGroupBox>("LED_GB_Ausgaben")->title(), " Ausgaben ");
    const QStringList farben = {"Rot", "Blau", "Grün", "Weiß ", "Gelb", "User"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(t.farbe()->eintrag(i)->text(), farben[i]);
    EXPECT_EQ(t.anzahl()->eintrag(1)->text(), "2 LEDs");
    EXPECT_TRUE(t.anzahl()->eintrag(5)->text().trimmed() == "LEDs");
    EXPECT_TRUE(t.anzahl()->eintrag(5)->text().startsWith("  "));
    EXPECT_EQ(lauf.finde<QLineEdit>("User_Leds")->maxLength(), 2);
    EXPECT_TRUE(lauf.finde<QLineEdit>("LED_E_R")->isReadOnly());
    EXPECT_TRUE(lauf.finde<QLineEdit>("LED_E_R_P")->isReadOnly());
    // The count field lies over the blank part of the last count item.
    const QRect knopf = t.anzahl()->eintrag(5)->geometry();
    const QRect frei = t.feld("User_Leds")->geometry();
    EXPECT_TRUE(knopf.contains(frei.center()));
    EXPECT_GE(frei.left(), knopf.left() + 14);
}

TEST(LedSeite, DreiLedsPassenVierWerdenAufDreiVerringert)
{
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Ledseite t(lauf);
        lauf.klicken("RG_LED_Anzahl_2");
        EXPECT_EQ(t.anzahl()->ItemIndex(), 2);
        EXPECT_EQ(t.R(), mit(dezimal, "20,00|") + Ohm);
        EXPECT_EQ(t.P(), mit(dezimal, "2,00|mW"));
        EXPECT_FALSE(t.eineLED());
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());

        lauf.klicken("RG_LED_Anzahl_3");
        ASSERT_EQ(lauf.protokoll.texte(), QStringList{anzahlMeldung()});
        EXPECT_EQ(lauf.protokoll.meldungen[0].titel, "Fehler");
        EXPECT_EQ(lauf.protokoll.meldungen[0].symbol, QMessageBox::Critical);
        EXPECT_EQ(t.anzahl()->ItemIndex(), 2);
        EXPECT_EQ(t.seite()->LED_Vorwiderstand.Anzahl_LED, 3);
        EXPECT_EQ(t.seite()->LED_alt, 4);
        EXPECT_EQ(t.seite()->LED_neu, 3);
        EXPECT_EQ(t.R(), mit(dezimal, "20,00|") + Ohm);
        Bild_speichern(t.seite(), QStringLiteral("led_drei_leds"));

        lauf.klicken("RG_LED_Anzahl_0");
        EXPECT_TRUE(t.eineLED());
        EXPECT_EQ(t.R(), mit(dezimal, "340,00|") + Ohm);
    }
}

TEST(LedSeite, SpannungGleichSummeDerFlussspannungenGibtNullOhm)
{
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Ledseite t(lauf);
        lauf.klicken("RG_LED_Anzahl_2");
        // 3 · 1.6 is a hair above 4.8 in binary; the entry must still be taken.
        lauf.eingeben("LED_E_U", mit(dezimal, "4,8"));
        EXPECT_EQ(t.text("LED_E_U"), mit(dezimal, "4,80 V"));
        EXPECT_EQ(t.text("LED_E_R"), mit(dezimal, "0,00"));
        EXPECT_EQ(t.text("LED_E_R_P"), mit(dezimal, "0,00"));
        EXPECT_EQ(t.anzahl()->ItemIndex(), 2);
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join("|").toStdString();
        Bild_speichern(t.seite(), QStringLiteral("led_null_ohm"));
    }
}

TEST(LedSeite, BlauAnZweiVoltHebtDieSpannungAn)
{
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Ledseite t(lauf);
        lauf.eingeben("LED_E_U", "2");
        EXPECT_EQ(t.R(), mit(dezimal, "40,00|") + Ohm);
        lauf.klicken("RG_LED_Farbe_1");
        EXPECT_EQ(lauf.protokoll.texte(), QStringList{farbMeldung()});
        EXPECT_EQ(t.text("LED_E_Uf"), mit(dezimal, "4,00 V"));
        EXPECT_EQ(t.text("LED_E_U"), mit(dezimal, "4,00 "));
        EXPECT_EQ(t.text("LED_E_R"), mit(dezimal, "0,00"));
        EXPECT_EQ(t.text("LED_E_R_P"), mit(dezimal, "0,00"));
        EXPECT_EQ(t.anzahl()->ItemIndex(), 0);
        // With two LEDs the voltage is not raised; the count goes down instead.
        lauf.protokoll.leeren();
        lauf.eingeben("LED_E_U", "6");
        lauf.klicken("RG_LED_Farbe_0");
        lauf.klicken("RG_LED_Anzahl_1");
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
        lauf.klicken("RG_LED_Farbe_1");
        EXPECT_EQ(lauf.protokoll.texte(), QStringList{anzahlMeldung()});
        EXPECT_EQ(t.anzahl()->ItemIndex(), 0);
        EXPECT_EQ(t.text("LED_E_U"), mit(dezimal, "6,00 V"));
        EXPECT_EQ(t.R(), mit(dezimal, "200,00|") + Ohm);
    }
}

TEST(LedSeite, VierzigLedsAnZwoelfVoltGruenWerdenFuenf)
{
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Ledseite t(lauf);
        lauf.eingeben("LED_E_U", "12");
        lauf.klicken("RG_LED_Farbe_2");
        EXPECT_EQ(t.text("LED_E_Uf"), mit(dezimal, "2,20 V"));
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
        lauf.eingeben("User_Leds", "40");
        // One message for the whole step down.
        EXPECT_EQ(lauf.protokoll.texte(), QStringList{anzahlMeldung()});
        EXPECT_EQ(t.anzahl()->ItemIndex(), 4);
        EXPECT_EQ(t.seite()->LED_Vorwiderstand.Anzahl_LED, 5);
        EXPECT_EQ(t.R(), mit(dezimal, "100,00|") + Ohm);
        EXPECT_EQ(t.P(), mit(dezimal, "10,00|mW"));
    }
}

TEST(LedSeite, FreieAnzahlUnterSechsWirdSechs)
{
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Ledseite t(lauf);
        lauf.eingeben("LED_E_U", "24");
        lauf.klicken("RG_LED_Farbe_2");
        lauf.eingeben("User_Leds", "3");
        EXPECT_EQ(t.text("User_Leds"), "6");
        EXPECT_EQ(t.anzahl()->ItemIndex(), 5);
        EXPECT_EQ(t.seite()->LED_Vorwiderstand.Anzahl_LED, 6);
        EXPECT_EQ(t.R(), mit(dezimal, "1,08|k") + Ohm);
        EXPECT_EQ(t.P(), mit(dezimal, "108,00|mW"));
        EXPECT_FALSE(t.eineLED());
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());

        // Nine fit into 24 V at 2.2 V; a typed separator or letter never enters the field.
        lauf.eingeben("User_Leds", "9.");
        EXPECT_EQ(t.text("User_Leds"), "9");
        EXPECT_EQ(t.seite()->LED_Vorwiderstand.Anzahl_LED, 9);
        // Eleven do not: lowered to ten, which is written back.
        lauf.eingeben("User_Leds", "11");
        EXPECT_EQ(lauf.protokoll.texte(), QStringList{anzahlMeldung()});
        EXPECT_EQ(t.text("User_Leds"), "10");
        EXPECT_EQ(t.anzahl()->ItemIndex(), 5);
        EXPECT_EQ(t.R(), mit(dezimal, "200,00|") + Ohm);
        Bild_speichern(t.seite(), QStringLiteral("led_zehn_leds"));
    }
}

TEST(LedSeite, LeereFreieAnzahl)
{
    Programmlauf lauf;
    Ledseite t(lauf);
    lauf.eingeben("LED_E_U", "24");
    lauf.klicken("RG_LED_Farbe_2");
    lauf.eingeben("User_Leds", "7");
    lauf.klicken("RG_LED_Anzahl_1");
    EXPECT_EQ(t.seite()->LED_Vorwiderstand.Anzahl_LED, 2);

    // Enter on an empty field: the parse message, and the text from before comes back.
    lauf.eingeben("User_Leds", "");
    EXPECT_EQ(lauf.protokoll.texte(), QStringList{"Die eingegebene Zahl   ist keine Gleitkommazahl !"});
    EXPECT_EQ(t.text("User_Leds"), "7");
    EXPECT_EQ(t.anzahl()->ItemIndex(), 1);

    // Emptied without Enter, then the item chosen: the last number counts and shows again.
    lauf.protokoll.leeren();
    lauf.tippen(t.feld("User_Leds"), "");
    lauf.klicken("RG_LED_Anzahl_5");
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
    EXPECT_EQ(t.anzahl()->ItemIndex(), 5);
    EXPECT_EQ(t.seite()->LED_Vorwiderstand.Anzahl_LED, 7);
    EXPECT_EQ(t.text("User_Leds"), "7");
    EXPECT_EQ(t.R(), QString::fromUtf8("860,00|") + Ohm);
}

TEST(LedSeite, KlickInDieFreieAnzahlWaehltIhrenEintrag)
{
    Programmlauf lauf;
    Ledseite t(lauf);
    lauf.eingeben("LED_E_U", "24");
    QTest::mouseClick(t.feld("User_Leds"), Qt::LeftButton);
    EXPECT_EQ(t.anzahl()->ItemIndex(), 5);
    EXPECT_TRUE(t.feld("User_Leds")->hasFocus());
    EXPECT_EQ(t.seite()->LED_Vorwiderstand.Anzahl_LED, 6);
    EXPECT_EQ(t.R(), QString::fromUtf8("1,44|k") + Ohm);
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
}

TEST(LedSeite, EingabenMitKreuzpruefungUndBereich)
{
    struct Fall {
        const char* feld;
        const char* getippt;
        const char* meldung; // empty: accepted
        const char* danach;
    };
    // Three red LEDs on 5 V; "," stands for the separator of the run.
    const Fall faelle[] = {
        {"LED_E_U", "4", "Die eingestellte Spannung 4V ist für die Anzahl der LEDs mit Uf = 1,6V zu gering.\r\r"
                         "Entweder die Zahl der LEDs verringern oder die Spannung Uf reduzieren!", "5,00 V"},
        {"LED_E_U", "2e12", "Die Eingabe 2e12  ist außerhalb\r\rdes gültigen Wertebereiches: 1V bis 1TV", "5,00 V"},
        {"LED_E_U", "abc", "Die eingegebene Zahl abc  ist keine Gleitkommazahl !", "5,00 V"},
        {"LED_E_U", "1T", "", "1,00 TV"},
        {"LED_E_U", "5", "", "5,00 V"},
        {"LED_E_I", "20", "Die Eingabe 20A  ist außerhalb\r\rdes gültigen Wertebereiches: 1mA bis 10A", "10,00 mA"},
        {"LED_E_I", "0,5m", "Die Eingabe 0,5mA  ist außerhalb\r\rdes gültigen Wertebereiches: 1mA bis 10A", "10,00 mA"},
        {"LED_E_I", "1m", "", "1,00 mA"},
        {"LED_E_I", "10m", "", "10,00 mA"},
        {"LED_E_Uf", "1,7", "Die eingegebene Flußspannung 1,7V ist für die Anzahl der LEDs und die vorgegebene "
                            "Spannung 5V zu hoch.\r\rEntweder die Zahl der LEDs verringern oder die Flußspannung "
                            "Uf reduzieren!", "1,60 V"},
        // The cross check comes before the range check.
        {"LED_E_Uf", "2,5", "Die eingegebene Flußspannung 2,5V ist für die Anzahl der LEDs und die vorgegebene "
                            "Spannung 5V zu hoch.\r\rEntweder die Zahl der LEDs verringern oder die Flußspannung "
                            "Uf reduzieren!", "1,60 V"},
        {"LED_E_Uf", "1", "Die Eingabe 1V   ist außerhalb\r\rdes gültigen Wertebereiches: 1,1V bis 2V", "1,60 V"},
        {"LED_E_Uf", "x", "Die eingegebene Zahl xV  ist keine Gleitkommazahl !", "1,60 V"},
        {"LED_E_Uf", "1,1", "", "1,10 V"},
    };
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Ledseite t(lauf);
        lauf.klicken("RG_LED_Anzahl_2");
        for (const Fall& f : faelle) {
            lauf.protokoll.leeren();
            lauf.eingeben(f.feld, mit(dezimal, f.getippt));
            const QString m = QString::fromUtf8(f.meldung);
            EXPECT_EQ(lauf.protokoll.texte(), m.isEmpty() ? QStringList{} : QStringList{mit(dezimal, f.meldung)})
                << f.feld << " " << f.getippt;
            EXPECT_EQ(t.text(f.feld), mit(dezimal, f.danach)) << f.feld << " " << f.getippt;
            EXPECT_EQ(t.anzahl()->ItemIndex(), 2) << f.getippt;
        }
        // 3 · 1.1 V on 5 V at 10 mA.
        EXPECT_EQ(t.R(), mit(dezimal, "170,00|") + Ohm);
        EXPECT_EQ(t.seite()->LED_Vorwiderstand.LED_Rot, 1.1);
    }
}

TEST(LedSeite, FlussspannungGiltFuerDieGewaehlteFarbeUndBleibtErhalten)
{
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Ledseite t(lauf);
        lauf.klicken("RG_LED_Farbe_2");
        // Green takes 1.8 ... 2.4 V.
        lauf.eingeben("LED_E_Uf", "2,5");
        EXPECT_EQ(lauf.protokoll.texte(),
                  QStringList{mit(dezimal, "Die Eingabe 2,5V   ist außerhalb\r\rdes gültigen Wertebereiches: 1,8V bis 2,4V")});
        lauf.eingeben("LED_E_Uf", "2,35");
        EXPECT_EQ(t.seite()->LED_Vorwiderstand.LED_Gruen, 2.35);
        lauf.klicken("RG_LED_Farbe_0");
        EXPECT_EQ(t.text("LED_E_Uf"), mit(dezimal, "1,60 V"));
        lauf.klicken("RG_LED_Farbe_5");
        lauf.eingeben("LED_E_Uf", "4,9");
        EXPECT_EQ(t.R(), mit(dezimal, "10,00|") + Ohm);
        lauf.klicken("RG_LED_Farbe_2");
        EXPECT_EQ(t.text("LED_E_Uf"), mit(dezimal, "2,35 V"));
        lauf.neuStarten();
        Ledseite n(lauf);
        EXPECT_EQ(n.seite()->LED_Vorwiderstand.LED_Gruen, 2.35);
        EXPECT_EQ(n.seite()->LED_Vorwiderstand.LED_User, 4.9);
        EXPECT_EQ(n.farbe()->ItemIndex(), 2);
        EXPECT_EQ(n.text("LED_E_Uf"), mit(dezimal, "2,35 V"));
        EXPECT_EQ(lauf.protokoll.meldungen.size(), 1);
    }
}

TEST(LedSeite, UebergabeAnDieToleranzseite)
{
    struct Fall {
        const char* U;
        double ohm;
        const char* feld;
    };
    const Fall faelle[] = {{"5", 340, "340,00 "}, {"13,6", 1200, "1,20 k"}, {"1,61", 1, "1,00 "}};
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Ledseite t(lauf);
        for (const Fall& f : faelle) {
            t.zeigen();
            lauf.eingeben("LED_E_U", mit(dezimal, f.U));
            lauf.klicken("BitBtn4");
            EXPECT_EQ(t.reiter()->currentIndex(), 1) << f.U;
            EXPECT_EQ(lauf.finde<QLineEdit>("Toleranz_E_Wert")->text(), mit(dezimal, f.feld) + Ohm) << f.U;
            EXPECT_EQ(lauf.finde<RadioGruppe>("RG_Toleranzen_Auswahl")->ItemIndex(), 0);
        }
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(LedSeite, OhneStromOderMitZuWenigSpannungEinHinweisUndKeineUebergabe)
{
    Programmlauf lauf;
    Ledseite t(lauf);
    // A current typed without Enter is what the calculation reads.
    lauf.tippen(t.feld("LED_E_I"), "0");
    lauf.eingeben("LED_E_U", "6");
    EXPECT_EQ(t.text("LED_E_R"), Strich);
    EXPECT_EQ(t.text("LED_C_R"), "");
    EXPECT_EQ(t.text("LED_E_R_P"), Strich);
    const QString toleranzVorher = lauf.finde<QLineEdit>("Toleranz_E_Wert")->text();
    lauf.klicken("BitBtn4");
    EXPECT_EQ(t.reiter()->currentIndex(), 3);
    EXPECT_EQ(lauf.finde<QLineEdit>("Toleranz_E_Wert")->text(), toleranzVorher);
    Bild_speichern(t.seite(), QStringLiteral("led_kein_strom"));

    lauf.eingeben("LED_E_I", "10m");
    lauf.klicken("RG_LED_Anzahl_2");
    lauf.tippen(t.feld("LED_E_U"), "3");
    lauf.eingeben("LED_E_I", "20m");
    EXPECT_EQ(t.text("LED_E_R"), "U zu gering");
    EXPECT_EQ(t.text("LED_E_R_P"), Strich);
    lauf.klicken("BitBtn4");
    EXPECT_EQ(t.reiter()->currentIndex(), 3);
    Bild_speichern(t.seite(), QStringLiteral("led_zu_wenig_spannung"));

    // A text that is no number: one box naming the field, results as they were.
    lauf.tippen(t.feld("LED_E_U"), "abc");
    lauf.eingeben("LED_E_I", "10m");
    ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
    EXPECT_TRUE(lauf.protokoll.texte()[0].contains("Spannung U")) << lauf.protokoll.texte()[0].toStdString();
    EXPECT_EQ(t.text("LED_E_R"), "U zu gering");
}

TEST(LedSeite, EinstellungenUeberstehenDenNeustart)
{
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Ledseite t(lauf);
        lauf.eingeben("LED_E_U", "24");
        lauf.eingeben("LED_E_I", "20m");
        lauf.klicken("RG_LED_Farbe_4");
        lauf.eingeben("User_Leds", "8");
        // Typed without Enter: kept as it stands.
        lauf.tippen(t.feld("LED_E_I"), "15m");
        const QString R = t.R(), P = t.P();
        lauf.neuStarten();
        Ledseite n(lauf);
        EXPECT_EQ(n.text("LED_E_U"), mit(dezimal, "24,00 V"));
        EXPECT_EQ(n.text("LED_E_I"), "15m");
        EXPECT_EQ(n.text("LED_E_Uf"), mit(dezimal, "2,40 V"));
        EXPECT_EQ(n.text("User_Leds"), "8");
        EXPECT_EQ(n.farbe()->ItemIndex(), 4);
        EXPECT_EQ(n.anzahl()->ItemIndex(), 5);
        EXPECT_EQ(n.seite()->LED_Vorwiderstand.Anzahl_LED, 8);
        // The calculation reads the unconfirmed 15 mA now.
        EXPECT_EQ(R, mit(dezimal, "240,00|") + Ohm);
        EXPECT_EQ(n.R(), mit(dezimal, "320,00|") + Ohm);
        EXPECT_NE(n.P(), P);
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());

        std::ifstream ini(lauf.ordner() / "OhmexV121.ini", std::ios::binary);
        const std::string inhalt((std::istreambuf_iterator<char>(ini)), {});
        EXPECT_NE(inhalt.find("[LED-Vorwiderstand]\r\nEingabe_U=" + mit(dezimal, "24,00 V").toStdString()
                              + "\r\nEingabe_I=15m\r\nEingabe_Uf=" + mit(dezimal, "2,40 V").toStdString()
                              + "\r\nLED-Anzahl=5\r\nUser=8\r\nLED-Farbe=4\r\n"),
                  std::string::npos)
            << inhalt;
    }
}

TEST(LedSeite, AbschnittVonHandGeschrieben)
{
    struct Fall {
        const char* abschnitt;
        int farbe, anzahl, n;
        const char *U, *Uf, *R, *user;
        int meldungen;
    };
    // Written with ","; the stored separator converts for a "." run. No data file: the
    // forward voltages stay 0 until a value is entered. The missing current's default
    // "10,00" carries no prefix and means 10 A.
    const Fall faelle[] = {
        {"", 0, 0, 1, "12,00", "0,00 V", "1,20|", "6", 0},
        {"[LED-Vorwiderstand]\r\nLED-Farbe=-2\r\nLED-Anzahl=-3\r\n", 0, 0, 1, "12,00", "0,00 V", "1,20|", "6", 0},
        {"[LED-Vorwiderstand]\r\nEingabe_U=5,00 V\r\nLED-Anzahl=9\r\nUser=abc\r\n", 0, 5, 6, "5,00 V", "0,00 V",
         "500,00|m", "6", 0},
        {"[LED-Vorwiderstand]\r\nEingabe_Uf=3,00 V\r\nLED-Farbe=7\r\nLED-Anzahl=5\r\nUser=12\r\n", 5, 5, 12,
         "12,00", "0,00 V", "1,20|", "12", 0},
    };
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Ledseite t(lauf);
        for (const Fall& f : faelle) {
            lauf.beenden();
            std::filesystem::remove(lauf.ordner() / "OhmexV121.dat");
            std::ofstream(lauf.ordner() / "OhmexV121.ini", std::ios::binary)
                << "\xEF\xBB\xBF" << f.abschnitt << "[Dezimalseparator]\r\nDezimals=,\r\n";
            lauf.protokoll.leeren();
            lauf.starten();
            EXPECT_EQ(t.farbe()->ItemIndex(), f.farbe) << f.abschnitt;
            EXPECT_EQ(t.anzahl()->ItemIndex(), f.anzahl) << f.abschnitt;
            EXPECT_EQ(t.seite()->LED_Vorwiderstand.Anzahl_LED, f.n) << f.abschnitt;
            EXPECT_EQ(t.text("LED_E_U"), mit(dezimal, f.U)) << f.abschnitt;
            EXPECT_EQ(t.text("LED_E_I"), mit(dezimal, "10,00")) << f.abschnitt;
            EXPECT_EQ(t.text("LED_E_Uf"), mit(dezimal, f.Uf)) << f.abschnitt;
            EXPECT_EQ(t.text("User_Leds"), f.user) << f.abschnitt;
            EXPECT_EQ(t.R(), mit(dezimal, f.R) + Ohm) << f.abschnitt;
            EXPECT_EQ(lauf.protokoll.meldungen.size(), f.meldungen) << f.abschnitt;
        }
    }
}

TEST(LedSeite, KeineLedPasstDieAuswahlBleibtUndRIstUDurchI)
{
    Programmlauf lauf;
    Ledseite t(lauf);
    // Less than 1 mV short of 4.2 V (typed without Enter, the field would round it):
    // U is not raised, and the one LED does not fit.
    lauf.tippen(t.feld("LED_E_U"), "4,1995");
    lauf.klicken("RG_LED_Farbe_5");
    EXPECT_EQ(lauf.protokoll.texte(), QStringList{anzahlMeldung()});
    EXPECT_EQ(t.anzahl()->ItemIndex(), 0);
    EXPECT_EQ(t.seite()->LED_Vorwiderstand.Anzahl_LED, 0);
    EXPECT_EQ(t.R(), QString::fromUtf8("419,95|") + Ohm);
}

TEST(LedSeite, GespeicherterTextOhneZahlGibtBeimLadenEineMeldung)
{
    // A text saved without Enter that does not convert makes the file a damaged one: one box
    // naming the key, and the page keeps only what it read before it.
    struct Fall {
        const char* abschnitt;
        const char* feld;
        const char* U;
    };
    const Fall faelle[] = {
        {"[LED-Vorwiderstand]\r\nEingabe_U=zw\u00F6lf\r\nLED-Farbe=1\r\nLED-Anzahl=2\r\n",
         "[LED-Vorwiderstand] Eingabe_U", "5,00 V"},
        {"[LED-Vorwiderstand]\r\nEingabe_U=24,00 V\r\nEingabe_I=\r\nLED-Farbe=1\r\nLED-Anzahl=2\r\n",
         "[LED-Vorwiderstand] Eingabe_I", "24,00 V"},
    };
    Programmlauf lauf;
    Ledseite t(lauf);
    for (const Fall& f : faelle) {
        lauf.beenden();
        std::ofstream(lauf.ordner() / "OhmexV121.ini", std::ios::binary) << f.abschnitt;
        lauf.protokoll.leeren();
        lauf.starten();
        ASSERT_EQ(lauf.protokoll.texte().size(), 1) << lauf.protokoll.texte().join("|").toStdString();
        EXPECT_TRUE(lauf.protokoll.texte()[0].contains(QString::fromUtf8(f.feld)))
            << lauf.protokoll.texte()[0].toStdString();
        EXPECT_EQ(t.text("LED_E_U"), QString::fromUtf8(f.U));
        EXPECT_EQ(t.farbe()->ItemIndex(), 0);
        EXPECT_EQ(t.anzahl()->ItemIndex(), 0);
    }
}

TEST(LedSeite, AnzahlOhneLesbareSpannungGiltTrotzdem)
{
    // U emptied without Enter, then three LEDs chosen: the count cannot be checked, but the
    // next entry is checked and computed for the three LEDs the page shows. (Saved so, the
    // empty U makes a damaged file at the next start: GespeicherterTextOhneZahl...)
    Programmlauf lauf;
    Ledseite t(lauf);
    lauf.tippen(t.feld("LED_E_U"), "");
    lauf.klicken("RG_LED_Anzahl_2");
    ASSERT_GE(lauf.protokoll.texte().size(), 1);
    EXPECT_EQ(t.anzahl()->ItemIndex(), 2);
    EXPECT_EQ(t.seite()->LED_Vorwiderstand.Anzahl_LED, 3);
    lauf.protokoll.leeren();
    lauf.eingeben("LED_E_U", "12");
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join("|").toStdString();
    EXPECT_EQ(t.R(), QString::fromUtf8("720,00|") + Ohm);
    lauf.eingeben("LED_E_U", "4");
    EXPECT_EQ(lauf.protokoll.meldungen.size(), 1);
    EXPECT_EQ(t.text("LED_E_U"), QString::fromUtf8("12,00 V"));
}
