// The page "Spannungs-/ Stromteiler": both modes with and without load, every field as
// input and result, the cross checks, the resistor and total entries, the transfer
// buttons and the settings sections [Spannungsteiler] and [Stromteiler].

#include "harness.h"
#include "texte.h"

#include "ui/bilder.h"
#include "ui/radiogruppe.h"
#include "ui/seiten/teilerseite.h"
#include "ui/seitenreiter.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// A text written with "," in the separator of the run.

struct Teiler {
    explicit Teiler(char dezimal = ',') : lauf(dezimal), d(dezimal) { zeigen(); }
    Programmlauf lauf;
    char d;

    void zeigen() { lauf.finde<Seitenreiter>("PageControl1")->setCurrentIndex(2); }
    QString text(const char* name) const
    {
        if (auto* e = lauf.finde<QLineEdit>(name))
            return e->text();
        return lauf.finde<QLabel>(name)->text();
    }
    QString soll(const char* text) const { return mit(d, text); }
    void eingeben(const char* feld, const char* text) { lauf.eingeben(feld, QString::fromUtf8(text)); }
    RadioGruppe* gruppe(const char* name) const { return lauf.finde<RadioGruppe>(name); }
    void modus(bool strom, bool last)
    {
        lauf.klicken(QString("SpT_RG_SpannungStrom_%1").arg(strom ? 1 : 0));
        lauf.klicken(QString("SpT_RG_unbel_bel_%1").arg(last ? 1 : 0));
    }
    bool gezeigt(const char* name) const { return !lauf.finde<QWidget>(name)->isHidden(); }
    QStringList meldungen() const { return lauf.protokoll.texte(); }
};

const char* const Alle[] = {"SpT_E_U",       "SpT_E_U2",       "SpT_E_IR1",      "SpT_E_QF",
                            "SpT_E_IL",      "SpT_E_RL",       "SpT_E_Strom_I",  "SpT_E_Strom_I2",
                            "SpT_E_Strom_U", "SpT_E_Strom_UL", "SpT_E_Strom_RL", "SpT_E_R1",
                            "SpT_E_R2",      "SpT_E_GR",       "Label100",       "SpT_L_Verhaeltnis"};

QStringList alleTexte(const Teiler& t)
{
    QStringList s;
    for (const char* n : Alle)
        s << t.text(n);
    return s;
}

} // namespace

TEST(TeilerSeite, ErsterStart)
{
    for (char d : {',', '.'}) {
        Teiler t(d);
        const struct {
            const char* feld;
            const char* text;
        } faelle[] = {
            {"SpT_E_U", "12,00 V"},          {"SpT_E_U2", "5,00 V"},        {"SpT_E_IR1", "12,00 mA"},
            {"SpT_E_QF", "12"},              {"SpT_E_IL", "1,00 mA"},       {"SpT_E_RL", "5,00 kΩ"},
            {"SpT_E_Strom_I", "3,00 mA"},    {"SpT_E_Strom_I2", "1,00 mA"}, {"SpT_E_Strom_U", "12,00 V"},
            {"SpT_E_Strom_UL", "10,00 mV"},  {"SpT_E_Strom_RL", "10,00 Ω"}, {"SpT_E_R1", "583,33 Ω"},
            {"SpT_E_R2", "416,67 Ω"},        {"SpT_E_GR", "1,00 kΩ"},       {"SpT_L_Verhaeltnis", "U : U2"},
            {"Label100", "    1  : 0,4"},    {"SpT_L_RG", "R1 + R2"},
        };
        for (const auto& f : faelle)
            EXPECT_EQ(t.text(f.feld), t.soll(f.text)) << f.feld;
        EXPECT_EQ(t.gruppe("SpT_RG_SpannungStrom")->ItemIndex(), 0);
        EXPECT_EQ(t.gruppe("SpT_RG_unbel_bel")->ItemIndex(), 0);
        auto* seite = t.lauf.finde<TeilerSeite>("TabSheet6");
        EXPECT_DOUBLE_EQ(seite->Spannungsteiler.Ratio1, 1.5);
        EXPECT_DOUBLE_EQ(seite->Spannungsteiler.Ratio2, 3);
        EXPECT_TRUE(t.meldungen().isEmpty()) << t.meldungen().join("|").toStdString();
    }
}

TEST(TeilerSeite, BeschriftungenUndHinweise)
{
    Teiler t;
    EXPECT_EQ(t.gruppe("SpT_RG_SpannungStrom")->title(), " Spannungs- / Stromteiler ");
    EXPECT_EQ(t.gruppe("SpT_RG_unbel_bel")->title(), " Lastwiderstand ");
    EXPECT_EQ(t.gruppe("SpT_RG_SpannungStrom")->eintrag(0)->text(), "Spannungst.");
    EXPECT_EQ(t.gruppe("SpT_RG_SpannungStrom")->eintrag(1)->text(), "Stromt.");
    EXPECT_EQ(t.gruppe("SpT_RG_unbel_bel")->eintrag(0)->text(), "ohne Last-R");
    EXPECT_EQ(t.gruppe("SpT_RG_unbel_bel")->eintrag(1)->text(), "mit Last-R ");
    EXPECT_EQ(t.lauf.finde<QGroupBox>("SpT_GB_Spannung")->title(), " Spannungen und Lastwiderstand ");
    EXPECT_EQ(t.lauf.finde<QGroupBox>("SpT_GB_Strom")->title(), " Eingaben ");
    EXPECT_EQ(t.text("SpT_L_R1"), "R1");
    EXPECT_TRUE(t.lauf.finde<QLineEdit>("SpT_E_GR")->isReadOnly());
    const struct {
        const char* name;
        const char* hinweis;
    } hinweise[] = {
        {"SpT_E_IR1", "Eingabe des Stromes I (IQuer + ILast wenn Last vorhanden)"},
        {"BitBtn1", "Übernahme des Wertes von R1 auf die Seite Toleranz"},
        {"BitBtn2", "Übernahme des Wertes von R2 auf die Seite Toleranz"},
        {"I_Spannung_unbelastet", "Schaltbild des Spannungsteilers ohne Lastwiderstand"},
        {"I_Spannung_belastet", "Schaltbild des Spannungsteilers mit Lastwiderstand"},
        {"I_Strom_unbelastet", "Schaltbild des Stromteilers ohne Lastwiderstand"},
        {"I_Strom_belastet", "Schaltbild des Stromteilers mit Lastwiderstand"},
        {"SpT_RG_unbel_bel_0", "ohne Last"},
        {"SpT_RG_unbel_bel_1", "mit Last"},
    };
    for (const auto& h : hinweise)
        EXPECT_EQ(t.lauf.finde<QWidget>(h.name)->toolTip(), QString::fromUtf8(h.hinweis)) << h.name;
}

TEST(TeilerSeite, AnsichtJeModusUndLast)
{
    const struct {
        bool strom, last;
        const char* bild;
        const char* kasten;
        const char* formel;
        const char* verhaeltnis;
    } faelle[] = {
        {false, false, "I_Spannung_unbelastet", "SpT_GB_Spannung", "R1 + R2", "U : U2"},
        {false, true, "I_Spannung_belastet", "SpT_GB_Spannung", "R1 + (R2 | | RL)", "U : U2"},
        {true, false, "I_Strom_unbelastet", "SpT_GB_Strom", "R1 | | R2", "I : I2"},
        {true, true, "I_Strom_belastet", "SpT_GB_Strom", "R1 | | (R2 + RL)", "I : I2"},
    };
    const char* bilder[] = {"I_Spannung_unbelastet", "I_Spannung_belastet", "I_Strom_unbelastet", "I_Strom_belastet"};
    Teiler t;
    // Each picture is drawn when its view is first shown.
    EXPECT_FALSE(t.lauf.finde<SvgBildfeld>("I_Strom_belastet")->gezeichnet());
    QWidget* seite = t.lauf.finde<QWidget>("TabSheet6");
    const QRect bildLage = t.lauf.finde<QWidget>(bilder[0])->geometry();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bild);
        t.modus(f.strom, f.last);
        for (const char* b : bilder) {
            EXPECT_EQ(t.gezeigt(b), b == std::string(f.bild)) << b;
            EXPECT_EQ(t.lauf.finde<QWidget>(b)->geometry(), bildLage) << b;
        }
        QCoreApplication::processEvents(); // the picture is drawn when it is painted
        EXPECT_TRUE(t.lauf.finde<SvgBildfeld>(f.bild)->gezeichnet());
        EXPECT_EQ(t.gezeigt("SpT_GB_Spannung"), !f.strom);
        EXPECT_EQ(t.gezeigt("SpT_GB_Strom"), f.strom);
        EXPECT_EQ(t.lauf.finde<QWidget>(f.kasten)->geometry(), t.lauf.finde<QWidget>("SpT_GB_Spannung")->geometry());
        EXPECT_EQ(t.gezeigt(f.strom ? "SpT_P_Strom_Last" : "SpT_P_Spannung_Last"), f.last);
        EXPECT_EQ(t.gezeigt("SpT_L_R1"), f.last);
        EXPECT_EQ(t.text("SpT_L_RG"), f.formel);
        // The calculation of the chosen mode ran.
        EXPECT_EQ(t.text("SpT_L_Verhaeltnis"), f.verhaeltnis);
        QCoreApplication::processEvents();
        Bild_speichern(seite, QString("teiler_%1_%2").arg(f.strom ? "strom" : "spannung", f.last ? "mit" : "ohne"));
    }
    EXPECT_TRUE(t.meldungen().isEmpty()) << t.meldungen().join("|").toStdString();
}

TEST(TeilerSeite, SpannungsteilerOhneLast)
{
    for (char d : {',', '.'}) {
        Teiler t(d);
        t.eingeben("SpT_E_IR1", "1m");
        EXPECT_EQ(t.text("SpT_E_IR1"), t.soll("1,00 mA"));
        EXPECT_EQ(t.text("SpT_E_R1"), t.soll("7,00 kΩ"));
        EXPECT_EQ(t.text("SpT_E_R2"), t.soll("5,00 kΩ"));
        EXPECT_EQ(t.text("SpT_E_GR"), t.soll("12,00 kΩ"));
        EXPECT_EQ(t.text("Label100"), t.soll("    1  : 0,4"));
        // I rewrote QF from IL: (1 mA - 1 mA) / 1 mA.
        EXPECT_EQ(t.text("SpT_E_QF"), t.soll("0,00"));

        t.eingeben("SpT_E_U", "24");
        EXPECT_EQ(t.text("SpT_E_U"), t.soll("24,00 V"));
        EXPECT_EQ(t.text("SpT_E_R1"), t.soll("19,00 kΩ"));
        EXPECT_EQ(t.text("Label100"), t.soll("    1  : 0,2"));
        t.eingeben("SpT_E_U2", "12.5");
        EXPECT_EQ(t.text("SpT_E_U2"), t.soll("12,50 V"));
        EXPECT_EQ(t.text("SpT_E_R2"), t.soll("12,50 kΩ"));
        EXPECT_EQ(t.text("SpT_E_GR"), t.soll("24,00 kΩ"));
        EXPECT_EQ(t.text("Label100"), t.soll("    1  : 0,5"));
        EXPECT_TRUE(t.meldungen().isEmpty()) << t.meldungen().join("|").toStdString();
    }
}

TEST(TeilerSeite, SpannungenPruefenEinanderUndIhrenBereich)
{
    Teiler t;
    const struct {
        const char* feld;
        const char* getippt;
        const char* meldung;
    } faelle[] = {
        {"SpT_E_U", "5 V", "Die eingegebene Spannung U = 5 V muß größer sein als die Spannung U2 = 5,00 V sein."},
        {"SpT_E_U", "4", "Die eingegebene Spannung U = 4 muß größer sein als die Spannung U2 = 5,00 V sein."},
        {"SpT_E_U2", "12", "Die eingegebene Spannung U2 = 12 muß kleiner sein als die Spannung U = 12,00 V sein."},
        {"SpT_E_U", "2G", "Die Eingabe 2G   ist außerhalb\r\rdes gültigen Wertebereiches: 999p bis 1GV"},
        {"SpT_E_U2", "0", "Die Eingabe 0  ist außerhalb\r\rdes gültigen Wertebereiches: 999fV bis 1GV"},
        {"SpT_E_U2", "abc", "Die eingegebene Zahl abc  ist keine Gleitkommazahl !"},
        {"SpT_E_IR1", "2G", "Die Eingabe 2G  ist außerhalb\r\rdes gültigen Wertebereiches: 999pA bis 1GA"},
        {"SpT_E_RL", "1m", "Die Eingabe 1m  ist außerhalb\r\rdes gültigen Wertebereiches: 10mΩ bis 1TΩ"},
        {"SpT_E_R1", "-1", "Die Eingabe -1  ist außerhalb\r\rdes gültigen Wertebereiches: 0  Ω bis 1TΩ"},
        {"SpT_E_QF", "1,99", "Der eingegebene Querstromfaktor = 1,99 muß größer 2 sein."},
        {"SpT_E_QF", "-5", "Der eingegebene Querstromfaktor = -5 muß größer 2 sein."},
    };
    t.modus(false, true);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        const QStringList vorher = alleTexte(t);
        t.lauf.protokoll.leeren();
        t.eingeben(f.feld, f.getippt);
        EXPECT_EQ(t.meldungen(), QStringList{QString::fromUtf8(f.meldung)});
        // The field is back at its text, nothing else changed.
        EXPECT_EQ(alleTexte(t), vorher);
    }
    // The limits themselves are accepted.
    t.lauf.protokoll.leeren();
    t.eingeben("SpT_E_QF", "2");
    EXPECT_EQ(t.text("SpT_E_QF"), "2,00");
    EXPECT_EQ(t.text("SpT_E_IR1"), "3,00 mA");
    t.eingeben("SpT_E_R1", "0");
    EXPECT_EQ(t.text("SpT_E_R1"), "0,00 Ω");
    EXPECT_TRUE(t.meldungen().isEmpty()) << t.meldungen().join("|").toStdString();
}

TEST(TeilerSeite, SpannungsteilerMitLast)
{
    for (char d : {',', '.'}) {
        Teiler t(d);
        t.modus(false, true);
        t.eingeben("SpT_E_IL", "1m");
        EXPECT_EQ(t.text("SpT_E_RL"), t.soll("5,00 kΩ"));
        t.eingeben("SpT_E_QF", "5");
        EXPECT_EQ(t.text("SpT_E_QF"), t.soll("5,00"));
        EXPECT_EQ(t.text("SpT_E_IR1"), t.soll("6,00 mA"));
        EXPECT_EQ(t.text("SpT_E_R2"), t.soll("1,00 kΩ"));
        EXPECT_EQ(t.text("SpT_E_R1"), t.soll("1,17 kΩ"));
        EXPECT_EQ(t.text("SpT_E_GR"), t.soll("2,00 kΩ"));

        // RL and IL follow each other through U2.
        t.eingeben("SpT_E_RL", "10k");
        EXPECT_EQ(t.text("SpT_E_IL"), t.soll("500,00 µA"));
        t.eingeben("SpT_E_IL", "2m");
        EXPECT_EQ(t.text("SpT_E_RL"), t.soll("2,50 kΩ"));
        // I and QF follow each other through IL.
        t.eingeben("SpT_E_IR1", "12m");
        EXPECT_EQ(t.text("SpT_E_QF"), t.soll("5,00"));
        t.eingeben("SpT_E_QF", "3");
        EXPECT_EQ(t.text("SpT_E_IR1"), t.soll("8,00 mA"));
        EXPECT_EQ(t.text("SpT_E_R2"), t.soll("833,33 Ω"));
        EXPECT_TRUE(t.meldungen().isEmpty()) << t.meldungen().join("|").toStdString();
    }
}

TEST(TeilerSeite, LastPruefungen)
{
    Teiler t;
    t.modus(false, true);
    const QStringList vorher = alleTexte(t);
    t.eingeben("SpT_E_IL", "12m");
    t.eingeben("SpT_E_RL", "416");
    EXPECT_EQ(t.meldungen(), (QStringList{"Der Strom durch die Last muß kleiner sein\r\rals der Strom durch R1",
                                           "Der Lastwiderstand muß größer sein\r\rals der Widerstand R2"}));
    EXPECT_EQ(alleTexte(t), vorher);
    // A partner text that does not convert refuses too and names the field.
    t.lauf.protokoll.leeren();
    t.lauf.tippen(t.lauf.finde<QLineEdit>("SpT_E_U2"), "x");
    t.eingeben("SpT_E_U", "20");
    ASSERT_EQ(t.meldungen().size(), 1);
    EXPECT_TRUE(t.meldungen()[0].contains("\"U2\"")) << t.meldungen()[0].toStdString();
    EXPECT_EQ(t.text("SpT_E_U"), "12,00 V");
}

TEST(TeilerSeite, Stromteiler)
{
    for (char d : {',', '.'}) {
        Teiler t(d);
        t.modus(true, false);
        EXPECT_EQ(t.text("SpT_L_Verhaeltnis"), "I : I2");
        t.eingeben("SpT_E_Strom_U", "5");
        t.eingeben("SpT_E_Strom_I", "15m");
        t.eingeben("SpT_E_Strom_I2", "5m");
        EXPECT_EQ(t.text("SpT_E_R1"), t.soll("500,00 Ω"));
        EXPECT_EQ(t.text("SpT_E_R2"), t.soll("1,00 kΩ"));
        EXPECT_EQ(t.text("SpT_E_GR"), t.soll("333,33 Ω"));
        EXPECT_EQ(t.text("Label100"), t.soll("   1  : 0,3"));

        t.modus(true, true);
        t.eingeben("SpT_E_Strom_RL", "200");
        EXPECT_EQ(t.text("SpT_E_Strom_UL"), t.soll("1,00 V"));
        EXPECT_EQ(t.text("SpT_E_R1"), t.soll("500,00 Ω"));
        EXPECT_EQ(t.text("SpT_E_R2"), t.soll("800,00 Ω"));
        EXPECT_EQ(t.text("SpT_E_GR"), t.soll("333,33 Ω"));
        t.eingeben("SpT_E_Strom_UL", "2");
        EXPECT_EQ(t.text("SpT_E_Strom_RL"), t.soll("400,00 Ω"));
        EXPECT_EQ(t.text("SpT_E_Strom_UL"), t.soll("2,00 V"));
        EXPECT_EQ(t.text("SpT_E_R2"), t.soll("600,00 Ω"));
        EXPECT_TRUE(t.meldungen().isEmpty()) << t.meldungen().join("|").toStdString();

        const QStringList vorher = alleTexte(t);
        t.eingeben("SpT_E_Strom_UL", "5");
        t.eingeben("SpT_E_Strom_RL", "1k");
        EXPECT_EQ(t.meldungen(),
                  (QStringList{"Die eingegebene Spannung muß kleiner als die Spannung U sein.",
                               "Der Produktwert: eingegebener Widerstand RL * Strom I2  \r\rmuß kleiner als die "
                               "Spannung U sein."}));
        EXPECT_EQ(alleTexte(t), vorher);
    }
}

TEST(TeilerSeite, WiderstandEingeben)
{
    Teiler t;
    // Voltage divider: R1 and R2 give U2, I and the total; the ratio stays.
    t.eingeben("SpT_E_R1", "7k");
    t.eingeben("SpT_E_R2", "5k");
    EXPECT_EQ(t.text("SpT_E_R1"), "7,00 kΩ");
    EXPECT_EQ(t.text("SpT_E_U2"), "5,00 V");
    EXPECT_EQ(t.text("SpT_E_IR1"), "1,00 mA");
    EXPECT_EQ(t.text("SpT_E_GR"), "12,00 kΩ");
    EXPECT_EQ(t.text("Label100"), "    1  : 0,4");
    // Enter in the total gives I, R1 and R2 back.
    t.eingeben("SpT_E_GR", "");
    EXPECT_EQ(t.text("SpT_E_GR"), "12,00 kΩ");
    EXPECT_EQ(t.text("SpT_E_IR1"), "1,00 mA");
    EXPECT_EQ(t.text("SpT_E_R1"), "7,00 kΩ");
    EXPECT_EQ(t.text("SpT_E_R2"), "5,00 kΩ");

    // With load: RL 5 kΩ parallel to R2.
    t.modus(false, true);
    t.eingeben("SpT_E_R2", "1k");
    t.eingeben("SpT_E_R1", "1k");
    EXPECT_EQ(t.text("SpT_E_U2"), "5,45 V");
    EXPECT_EQ(t.text("SpT_E_GR"), "1,83 kΩ");
    EXPECT_EQ(t.text("SpT_E_IR1"), "6,55 mA");

    // Current divider: its own U of 12 V, never the 5 V of the voltage divider.
    t.modus(false, false);
    t.eingeben("SpT_E_U2", "1");
    t.eingeben("SpT_E_U", "5");
    t.modus(true, false);
    t.eingeben("SpT_E_R1", "500");
    t.eingeben("SpT_E_R2", "1k");
    EXPECT_EQ(t.text("SpT_E_Strom_I"), "36,00 mA");
    EXPECT_EQ(t.text("SpT_E_Strom_I2"), "12,00 mA");
    EXPECT_EQ(t.text("SpT_E_GR"), "333,33 Ω");
    t.modus(true, true);
    t.eingeben("SpT_E_R2", "990");
    EXPECT_EQ(t.text("SpT_E_Strom_I2"), "12,00 mA");
    EXPECT_EQ(t.text("SpT_E_Strom_UL"), "120,00 mV");
    EXPECT_EQ(t.text("SpT_E_Strom_I"), "36,00 mA");
    // The total-resistance entry of the current divider only rewrites its field.
    const QStringList vorher = alleTexte(t);
    t.eingeben("SpT_E_GR", "");
    EXPECT_EQ(alleTexte(t), vorher);
    EXPECT_TRUE(t.meldungen().isEmpty()) << t.meldungen().join("|").toStdString();
}

TEST(TeilerSeite, WerteOhneSinnZeigenEinenHinweis)
{
    Teiler t;
    t.modus(true, false);
    t.eingeben("SpT_E_Strom_I", "1m");
    EXPECT_EQ(t.text("SpT_E_R1"), "unendlich");
    EXPECT_EQ(t.text("SpT_E_GR"), "—");
    t.eingeben("SpT_E_Strom_I2", "2m");
    EXPECT_EQ(t.text("SpT_E_R1"), "negativ");
    EXPECT_EQ(t.text("SpT_E_R2"), "6,00 kΩ");
    EXPECT_EQ(t.text("SpT_E_GR"), "—");
    EXPECT_EQ(t.text("Label100"), "   1  : 2,0");
    EXPECT_TRUE(t.meldungen().isEmpty());

    // Nothing is handed over from a note; the page stays.
    auto* reiter = t.lauf.finde<Seitenreiter>("PageControl1");
    const QString toleranz = t.text("Toleranz_E_Wert");
    t.lauf.klicken("BitBtn1");
    EXPECT_EQ(reiter->currentIndex(), 2);
    EXPECT_EQ(t.text("Toleranz_E_Wert"), toleranz);
    EXPECT_EQ(t.meldungen(),
              QStringList{"Im Feld R1 steht \"negativ\", kein Widerstandswert, der übernommen werden kann."});

    // A resistor of 0 in the current divider: an infinite current.
    t.lauf.protokoll.leeren();
    t.eingeben("SpT_E_R1", "0");
    EXPECT_EQ(t.text("SpT_E_Strom_I"), "unendlich");
    EXPECT_EQ(t.text("SpT_E_GR"), "0,00 Ω");
    // A calculation that meets the note names the field.
    t.eingeben("SpT_E_Strom_U", "5");
    ASSERT_EQ(t.meldungen().size(), 1);
    EXPECT_TRUE(t.meldungen()[0].contains("\"I\"")) << t.meldungen()[0].toStdString();

    // Voltage divider: I equal to IL leaves no current for R2.
    t.lauf.protokoll.leeren();
    t.modus(false, true);
    t.eingeben("SpT_E_IL", "1m");
    t.eingeben("SpT_E_IR1", "1m");
    EXPECT_EQ(t.text("SpT_E_QF"), "0,00");
    EXPECT_EQ(t.text("SpT_E_R2"), "unendlich");
    EXPECT_EQ(t.text("SpT_E_GR"), "—");
    EXPECT_TRUE(t.meldungen().isEmpty()) << t.meldungen().join("|").toStdString();
}

TEST(TeilerSeite, UebergabeAnDieToleranzseite)
{
    Teiler t;
    auto* reiter = t.lauf.finde<Seitenreiter>("PageControl1");
    t.eingeben("SpT_E_IR1", "1m");
    t.lauf.klicken("BitBtn1");
    EXPECT_EQ(reiter->currentIndex(), 1);
    EXPECT_EQ(t.text("Toleranz_E_Wert"), "7,00 kΩ");
    EXPECT_EQ(t.gruppe("RG_Toleranzen_Auswahl")->ItemIndex(), 0);

    // Whatever the mode: the value R2 shows.
    t.zeigen();
    t.modus(true, false);
    t.lauf.klicken("BitBtn2");
    EXPECT_EQ(reiter->currentIndex(), 1);
    EXPECT_EQ(t.text("Toleranz_E_Wert"), t.text("SpT_E_R2"));
    EXPECT_EQ(t.text("Toleranz_E_Wert"), "12,00 kΩ");
    EXPECT_TRUE(t.meldungen().isEmpty()) << t.meldungen().join("|").toStdString();
}

TEST(TeilerSeite, EinstellungenUeberNeustart)
{
    Teiler t;
    t.eingeben("SpT_E_U", "9");
    t.modus(false, true);
    t.lauf.tippen(t.lauf.finde<QLineEdit>("SpT_E_IL"), "7 µ"); // not confirmed: kept as typed
    t.modus(true, true);
    t.eingeben("SpT_E_Strom_U", "5");
    t.eingeben("SpT_E_Strom_RL", "20");
    const QStringList vorher = alleTexte(t);
    t.lauf.neuStarten();
    t.zeigen();
    EXPECT_EQ(t.gruppe("SpT_RG_SpannungStrom")->ItemIndex(), 1);
    EXPECT_EQ(t.gruppe("SpT_RG_unbel_bel")->ItemIndex(), 1);
    EXPECT_EQ(alleTexte(t), vorher);
    EXPECT_TRUE(t.gezeigt("I_Strom_belastet"));
    auto* seite = t.lauf.finde<TeilerSeite>("TabSheet6");
    EXPECT_DOUBLE_EQ(seite->Spannungsteiler.Ratio1, 1.5);
    EXPECT_DOUBLE_EQ(seite->Spannungsteiler.Ratio2, 3);

    std::ifstream datei(t.lauf.ordner() / "OhmexV121.ini", std::ios::binary);
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    const std::string s = inhalt.str();
    for (const char* zeile :
         {"[Spannungsteiler]\r\nEingabe_U=9,00 V\r\nEingabe_U2=5,00 V\r\nEingabe_IR1=12,00 mA\r\nEingabe_QF=12\r\n"
          "Eingabe_IL=7 µ\r\nEingabe_RL=5,00 kΩ\r\nSpannungStrom=1\r\nunbelbel=1\r\n",
          "[Stromteiler]\r\nEingabe_I=3,00 mA\r\nEingabe_I2=1,00 mA\r\nEingabe_U=5,00 V\r\nEingabe_UL=20,00 mV\r\n"
          "Eingabe_RL=20,00 Ω\r\nLast=1\r\nRatio1=1,5\r\nRatio2=3\r\n"})
        EXPECT_NE(s.find(zeile), std::string::npos) << zeile;
    EXPECT_TRUE(t.meldungen().isEmpty()) << t.meldungen().join("|").toStdString();
}

TEST(TeilerSeite, EinstellungenLesen)
{
    const struct {
        const char* inhalt;
        int modus, last;
        const char* R1;
        const char* U;
    } faelle[] = {
        // Missing keys: the defaults, voltage divider without load from 12 V, 5 V, 15 A.
        {"", 0, 0, "466,67 m", "12,00"},
        {"[Spannungsteiler]\r\nSpannungStrom=-2\r\nunbelbel=-1\r\nEingabe_U=24 V\r\n", 0, 0, "1,27 ", "24 V"},
        // Current divider with load from its defaults 12 / 15 / 5 / RL 5: I below I2.
        {"[Spannungsteiler]\r\nSpannungStrom=9\r\nunbelbel=1\r\n", 1, 1, "negativ", "12,00"},
        // Written with "." and read with ",".
        {"[Dezimalseparator]\r\nDezimals=.\r\n[Stromteiler]\r\nEingabe_I=20.00 mA\r\nEingabe_I2=10.00 mA\r\n"
         "Eingabe_U=5.00 V\r\nRatio1=2.5\r\n[Spannungsteiler]\r\nSpannungStrom=1\r\n",
         1, 0, "500,00 ", "12,00"},
    };
    Teiler t;
    t.lauf.beenden();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        std::ofstream(t.lauf.ordner() / "OhmexV121.ini", std::ios::binary) << f.inhalt;
        t.lauf.protokoll.leeren();
        t.lauf.starten();
        EXPECT_EQ(t.gruppe("SpT_RG_SpannungStrom")->ItemIndex(), f.modus);
        EXPECT_EQ(t.gruppe("SpT_RG_unbel_bel")->ItemIndex(), f.last);
        QString R1 = QString::fromUtf8(f.R1);
        if (R1 != "negativ")
            R1 += "Ω";
        EXPECT_EQ(t.text("SpT_E_R1"), R1);
        EXPECT_EQ(t.text("SpT_E_U"), QString::fromUtf8(f.U));
        EXPECT_TRUE(t.meldungen().isEmpty()) << t.meldungen().join("|").toStdString();
    }
    EXPECT_DOUBLE_EQ(t.lauf.finde<TeilerSeite>("TabSheet6")->Spannungsteiler.Ratio1, 2.5);

    // A stored text that does not convert: a damaged file, one message naming the key; the
    // program runs, and what follows the key is not read.
    std::ofstream(t.lauf.ordner() / "OhmexV121.ini", std::ios::binary)
        << "[Spannungsteiler]\r\nEingabe_U2=fünf\r\nunbelbel=1\r\n";
    t.lauf.protokoll.leeren();
    t.lauf.starten();
    ASSERT_EQ(t.meldungen().size(), 1);
    EXPECT_TRUE(t.meldungen()[0].contains("[Spannungsteiler] Eingabe_U2")) << t.meldungen()[0].toStdString();
    EXPECT_EQ(t.gruppe("SpT_RG_unbel_bel")->ItemIndex(), 0);
}

TEST(TeilerSeite, EinstellungenNichtErreicht)
{
    // Reading stops at an earlier page: the divider gets its first-start values and still calculates.
    Teiler t;
    t.lauf.beenden();
    std::ofstream(t.lauf.ordner() / "OhmexV121.ini", std::ios::binary)
        << "[Widerstand]\r\n4_Ringe=abc\r\n[Spannungsteiler]\r\nEingabe_U=30 V\r\nSpannungStrom=1\r\n";
    t.lauf.protokoll.leeren();
    t.lauf.starten();
    t.zeigen();
    EXPECT_EQ(t.meldungen().size(), 1);
    EXPECT_EQ(t.gruppe("SpT_RG_SpannungStrom")->ItemIndex(), 0);
    EXPECT_TRUE(t.gezeigt("SpT_GB_Spannung"));
    EXPECT_TRUE(t.gezeigt("I_Spannung_unbelastet"));
    EXPECT_EQ(t.text("SpT_E_U"), "12,00 V");
    EXPECT_EQ(t.text("SpT_E_QF"), "12");
    t.lauf.protokoll.leeren();
    t.eingeben("SpT_E_U", "20");
    EXPECT_EQ(t.text("SpT_E_R1"), "1,25 k\u2126");
    EXPECT_EQ(t.text("SpT_E_R2"), "416,67 \u2126");
    EXPECT_TRUE(t.meldungen().isEmpty()) << t.meldungen().join("|").toStdString();
}
