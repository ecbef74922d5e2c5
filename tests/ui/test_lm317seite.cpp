// The page "LM317 Berechnung": circuit and package choice, the seven fields with their
// checks, the results, the transfer of R2 and the settings section [LM317-Berechnung].

#include "harness.h"
#include "texte.h"

#include <QPushButton>

#include "ui/bilder.h"
#include "ui/radiogruppe.h"
#include "ui/seiten/lm317seite.h"
#include "ui/seitenreiter.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <fstream>
#include <gtest/gtest.h>

namespace {

const QString Ohm = QString::fromUtf8("\u2126");

// A text written with "," in the separator of the run.

const char* const Gehaeusebilder[] = {"ImageTO220", "ImageTO247", "ImageTO3",   "ImageTO92",   "ImageTO39",
                                      "ImagePS",    "ImageD_PW",  "ImageTO263", "ImageSOT252", "ImageSOT223"};

// Everything the page shows as results.
struct Ergebnis {
    QString R2, C_R2, P, C_P, KK, urteil;
    bool operator==(const Ergebnis&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Ergebnis& e)
{
    const QString t = QStringList{e.R2, e.C_R2, e.P, e.C_P, e.KK, e.urteil}.join(" | ");
    return os << t.toStdString();
}

struct Lm317seite {
    explicit Lm317seite(Programmlauf& lauf) : lauf(lauf) {}
    Programmlauf& lauf;

    Lm317Seite* seite() const { return lauf.finde<Lm317Seite>("TabSheet8"); }
    QLineEdit* feld(const char* name) const { return lauf.finde<QLineEdit>(name); }
    QString text(const char* name) const
    {
        if (auto* l = lauf.finde<QLabel>(name))
            return l->text();
        return feld(name)->text();
    }
    QComboBox* gehaeuse() const { return lauf.finde<QComboBox>("LM317_CB_Gehaeuse"); }
    QComboBox* scheibe() const { return lauf.finde<QComboBox>("LM317ner_C_Iso"); }
    RadioGruppe* reglerart() const { return lauf.finde<RadioGruppe>("RG_317ner_Reglerart"); }
    Seitenreiter* reiter() const { return lauf.finde<Seitenreiter>("PageControl1"); }
    SvgBildfeld* bild(const char* name) const { return dynamic_cast<SvgBildfeld*>(lauf.finde<QWidget>(name)); }
    bool sichtbar(const char* name) const { return !lauf.finde<QWidget>(name)->isHidden(); }

    void zeigen() const
    {
        reiter()->setCurrentIndex(4);
        QCoreApplication::processEvents();
    }

    // Picks an entry of a list with the arrow keys, as a user does.
    void waehlen(QComboBox* liste, int index) const
    {
        liste->setFocus();
        while (liste->currentIndex() < index)
            QTest::keyClick(liste, Qt::Key_Down);
        while (liste->currentIndex() > index)
            QTest::keyClick(liste, Qt::Key_Up);
    }

    Ergebnis ergebnis() const
    {
        return {text("LM317_E_R2"), text("LM317_C_R2"), text("LM317_E_P"),
                text("LM317_C_P"),  text("LM317_E_KK"), text("Label138")};
    }

    // The only package picture not hidden; empty when there is none.
    QString sichtbaresBild() const
    {
        QString s;
        for (const char* b : Gehaeusebilder)
            if (sichtbar(b))
                s += QString::fromLatin1(b);
        return s;
    }
};

const QString KeinKK = QString::fromUtf8("Es ist kein K\u00FChlk\u00F6rper n\u00F6tig!");
const QString MitKK = QString::fromUtf8("Montage auf K\u00FChlk\u00F6rper erforderlich!");
const QString ZuHoch = QString::fromUtf8("Strom ist f\u00FCr dieses Geh\u00E4use zu hoch!");

} // namespace

TEST(Lm317Seite, ErsterStart)
{
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Lm317seite s(lauf);
        EXPECT_EQ(s.text("LM317ner_E_U1"), mit(dezimal, "12,00 V"));
        EXPECT_EQ(s.text("LM317ner_E_U2"), mit(dezimal, "5,00 V"));
        EXPECT_EQ(s.text("LM317ner_E_I"), mit(dezimal, "150,00 mA"));
        EXPECT_EQ(s.text("LM317ner_E_R1"), mit(dezimal, "240,00 ") + Ohm);
        EXPECT_EQ(s.text("LM317ner_E_Tu"), mit(dezimal, "5,00 \u00B0C"));
        // The package switch writes a blank more before the unit than the fields do.
        EXPECT_EQ(s.text("LM317ner_E_Rthjc"), mit(dezimal, "3,00  K/W"));
        EXPECT_EQ(s.text("LM317ner_E_Rthja"), mit(dezimal, "50,00  K/W"));
        EXPECT_EQ(s.reglerart()->ItemIndex(), 0);
        EXPECT_EQ(s.gehaeuse()->currentIndex(), 0);
        EXPECT_EQ(s.gehaeuse()->currentText(), QString::fromUtf8(" Geh\u00E4use TO 220"));
        EXPECT_EQ(s.scheibe()->currentIndex(), 0);
        EXPECT_EQ(s.scheibe()->currentText(), QStringLiteral("     direkt          0"));
        EXPECT_EQ(s.sichtbaresBild(), "ImageTO220");
        EXPECT_EQ(s.text("LM317ner_L_Ansicht"), "Draufsicht");
        EXPECT_TRUE(s.sichtbar("LM317ner_I_Spannung"));
        EXPECT_FALSE(s.sichtbar("LM317ner_I_Strom"));
        EXPECT_EQ(s.seite()->LM317_Berechnungen.Tjmax, 125);
        // 5 °C ambient: Tj = 57,5 °C, RthKK = 120 / 1,05 − 3.
        EXPECT_EQ(s.ergebnis(), (Ergebnis{mit(dezimal, "720,00"), Ohm, mit(dezimal, " 1,05"), "W",
                                          mit(dezimal, " 111,29"), KeinKK}));
        EXPECT_EQ(s.text("LM317_C_KK"), "K/W");
        EXPECT_EQ(s.reglerart()->eintrag(0)->toolTip(), "Regler als Spannungsstabilisator");
        EXPECT_EQ(s.reglerart()->eintrag(1)->toolTip(), "Regler als Stromstabilisator");
        EXPECT_EQ(s.reglerart()->title(), " Auswahl Reglerart ");
        EXPECT_EQ(lauf.finde<QWidget>("BitBtn3")->toolTip(),
                  QString::fromUtf8("\u00DCbernahme des Wertes von R2 auf die Seite Toleranz"));
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(Lm317Seite, RechenbeispieleDerSeite)
{
    struct Schritt {
        const char* feld; // a field, or "Iso<n>", "Art<n>", "Tjmax<n>"
        const char* eingabe;
        const char* R2;
        const char* C_R2;
        const char* P;
        const char* C_P;
        const char* KK;
        const QString* urteil;
    };
    // One run through the page; each step changes one thing and shows the whole result.
    const Schritt schritte[] = {
        {"LM317ner_E_Tu", "50", "720,00", "\u2126", " 1,05", "W", " 68,43", &KeinKK},
        {"LM317ner_E_Tu", "80", "720,00", "\u2126", " 1,05", "W", " 39,86", &MitKK},
        {"Iso", "1", "720,00", "\u2126", " 1,05", "W", " 40,16", &MitKK},   // 0,3 K/W more
        {"Iso", "2", "720,00", "\u2126", " 1,05", "W", " 39,96", &MitKK},   // 0,1 K/W more
        {"Iso", "0", "720,00", "\u2126", " 1,05", "W", " 39,86", &MitKK},
        {"Tjmax", "150", "720,00", "\u2126", " 1,05", "W", " 63,67", &KeinKK}, // read at the next calculation
        {"Tjmax", "125", "720,00", "\u2126", " 1,05", "W", " 39,86", &MitKK},
        {"LM317ner_E_Tu", "125", "720,00", "\u2126", " 1,05", "W", " -3,00", &ZuHoch},
        {"LM317ner_E_Tu", "50", "720,00", "\u2126", " 1,05", "W", " 68,43", &KeinKK},
        {"LM317ner_E_U2", "1,25", "0,00", "  \u2126", " 1,61", "W", " 43,51", &MitKK},
        {"LM317ner_E_U1", "40", "0,00", "  \u2126", " 5,81", "W", " 9,90", &MitKK},
        {"LM317ner_E_U2", "30", "5,52", "k\u2126", " 1,50", "W", " 47,00", &KeinKK}, // Tj just 125 °C
        {"LM317ner_E_U1", "12", "5,52", "k\u2126", " 1,50", "W", " 47,00", nullptr}, // cross check refuses
        {"LM317ner_E_U2", "5", "720,00", "\u2126", " 5,25", "W", " 11,29", &MitKK},
        {"LM317ner_E_U1", "12", "720,00", "\u2126", " 1,05", "W", " 68,43", &KeinKK},
        {"LM317ner_E_R1", "120", "360,00", "\u2126", " 1,05", "W", " 68,43", &KeinKK},
        {"Art", "1", "8,33", "\u2126", " 1,24", "W", " 57,61", &KeinKK}, // current regulator, 150 mA
        {"LM317ner_E_I", "0,1", "12,50", "\u2126", " 825,00", "mW", " 87,91", &KeinKK},
        {"Art", "0", "360,00", "\u2126", " 700,00", "mW", " 104,14", &KeinKK},
    };
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Lm317seite s(lauf);
        s.zeigen();
        for (const Schritt& st : schritte) {
            const QString feld = QString::fromLatin1(st.feld);
            SCOPED_TRACE(qPrintable(feld + " " + st.eingabe));
            const Ergebnis vorher = s.ergebnis();
            lauf.protokoll.leeren();
            if (feld == "Iso")
                s.waehlen(s.scheibe(), QString(st.eingabe).toInt());
            else if (feld == "Art")
                lauf.klicken(QStringLiteral("RG_317ner_Reglerart_") + st.eingabe);
            else if (feld == "Tjmax") {
                s.seite()->LM317_Berechnungen.Tjmax = QString(st.eingabe).toDouble();
                // Nothing changes until the page computes again.
                EXPECT_EQ(s.ergebnis(), vorher);
                lauf.eingeben("LM317ner_E_I", mit(dezimal, "150m"));
            } else
                lauf.eingeben(feld, mit(dezimal, st.eingabe));
            if (!st.urteil) {
                EXPECT_EQ(lauf.protokoll.meldungen.size(), 1);
                EXPECT_EQ(s.ergebnis(), vorher);
                continue;
            }
            EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << qPrintable(lauf.protokoll.texte().join("\n"));
            EXPECT_EQ(s.ergebnis(), (Ergebnis{mit(dezimal, st.R2), QString::fromUtf8(st.C_R2), mit(dezimal, st.P),
                                              QString::fromUtf8(st.C_P), mit(dezimal, st.KK), *st.urteil}));
        }
        EXPECT_EQ(s.seite()->LM317_Berechnungen.Tu, 50);
        EXPECT_EQ(s.seite()->LM317_Berechnungen.Iso, 0);
        EXPECT_EQ(s.seite()->LM317_Berechnungen.Rthjc, 3);
        EXPECT_EQ(s.seite()->LM317_Berechnungen.Rthja, 50);
    }
}

TEST(Lm317Seite, EingabenWerdenGeprueftUndAngenommen)
{
    struct Fall {
        const char* feld;
        const char* eingabe;
        const char* meldung; // nullptr: accepted with the text `angenommen`
        const char* angenommen;
    };
    const char* const U1klein = "Die eingegebene Spannung U1 muß größer sein als die Spannung U2 plus\rder minimalen "
                                "Spannung zwischen dem Ein- und Ausgang des Regler-IC.\r(mehr Infos - siehe Hilfe)";
    const char* const U2gross = "Die eingegebene Spannung U2 muß kleiner sein als die Spannung U1 abzüglich\rder "
                                "minimalen Spannung zwischen dem Ein- und Ausgang des Regler-IC.\r(mehr Infos - siehe "
                                "Hilfe)";
    // U1 12 V and U2 5 V around every case; each accepted case is set back after it.
    const Fall faelle[] = {
        {"LM317ner_E_U1", "5,05", U1klein, nullptr},
        {"LM317ner_E_U1", "1", U1klein, nullptr}, // the cross check comes before the range
        {"LM317ner_E_U1", "5,1", nullptr, "5,10 V"},
        {"LM317ner_E_U1", "41", "Die Eingabe 41V  ist außerhalb\r\rdes gültigen Wertebereiches: 1,3V bis 40V", nullptr},
        {"LM317ner_E_U1", "40", nullptr, "40,00 V"},
        {"LM317ner_E_U1", "12 V", nullptr, "12,00 V"},
        {"LM317ner_E_U2", "11,95", U2gross, nullptr},
        {"LM317ner_E_U2", "11,9", nullptr, "11,90 V"},
        {"LM317ner_E_U2", "1,2", "Die Eingabe 1,2V  ist außerhalb\r\rdes gültigen Wertebereiches: 1,25V bis 38V",
         nullptr},
        {"LM317ner_E_U2", "1,25", nullptr, "1,25 V"},
        {"LM317ner_E_U2", "5", nullptr, "5,00 V"},
        {"LM317ner_E_I", "20", "Die Eingabe 20  ist außerhalb\r\rdes gültigen Wertebereiches: 1mA bis 10A", nullptr},
        {"LM317ner_E_I", "0,5m", "Die Eingabe 0,5m  ist außerhalb\r\rdes gültigen Wertebereiches: 1mA bis 10A",
         nullptr},
        {"LM317ner_E_I", "1m", nullptr, "1,00 mA"},
        {"LM317ner_E_I", "10", nullptr, "10,00 A"},
        {"LM317ner_E_I", "abc", "Die eingegebene Zahl abc  ist keine Gleitkommazahl !", nullptr},
        {"LM317ner_E_I", "", "Die eingegebene Zahl   ist keine Gleitkommazahl !", nullptr},
        {"LM317ner_E_R1", "99", "Die Eingabe 99  ist außerhalb\r\rdes gültigen Wertebereiches: 100\u2126 bis 10k\u2126",
         nullptr},
        {"LM317ner_E_R1", "10,1k", "Die Eingabe 10,1k  ist außerhalb\r\rdes gültigen Wertebereiches: 100\u2126 bis "
                                   "10k\u2126",
         nullptr},
        {"LM317ner_E_R1", "10k", nullptr, "10,00 k\u2126"},
        {"LM317ner_E_Tu", "-41", "Die Eingabe -41 °C  ist außerhalb\r\rdes gültigen Wertebereiches: -40°C bis 125 °C",
         nullptr},
        {"LM317ner_E_Tu", "126", "Die Eingabe 126 °C  ist außerhalb\r\rdes gültigen Wertebereiches: -40°C bis 125 °C",
         nullptr},
        {"LM317ner_E_Tu", "-40", nullptr, "-40,00 °C"},
        {"LM317ner_E_Tu", "125 °C", nullptr, "125,00 °C"},
        {"LM317ner_E_Rthjc", "0,005", "Die Eingabe 0,005 K/W  ist außerhalb\r\rdes gültigen Wertebereiches: 1E-2 bis "
                                      "100 K/W",
         nullptr},
        {"LM317ner_E_Rthjc", "101", "Die Eingabe 101 K/W  ist außerhalb\r\rdes gültigen Wertebereiches: 1E-2 bis 100 "
                                    "K/W",
         nullptr},
        {"LM317ner_E_Rthjc", "0,01", nullptr, "10,00 mK/W"},
        {"LM317ner_E_Rthjc", "4,5", nullptr, "4,50 K/W"},
        {"LM317ner_E_Rthja", "0,9", "Die Eingabe 0,9 K/W  ist außerhalb\r\rdes gültigen Wertebereiches: 1 bis 250 K/W",
         nullptr},
        {"LM317ner_E_Rthja", "250", nullptr, "250,00 K/W"},
        {"LM317ner_E_Rthja", "1", nullptr, "1,00 K/W"},
    };
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Lm317seite s(lauf);
        s.zeigen();
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.feld) + " " + f.eingabe);
            QLineEdit* feld = s.feld(f.feld);
            const QString vorher = feld->text();
            const Ergebnis ergebnisVorher = s.ergebnis();
            const auto tabelle = s.seite()->LM317_Rthjc.TO220;
            lauf.protokoll.leeren();
            lauf.eingeben(feld, mit(dezimal, f.eingabe));
            if (f.meldung) {
                EXPECT_EQ(lauf.protokoll.texte(), QStringList{mit(dezimal, f.meldung)});
                EXPECT_EQ(lauf.protokoll.meldungen.value(0).titel, "Fehler");
                EXPECT_EQ(feld->text(), vorher);
                EXPECT_EQ(s.ergebnis(), ergebnisVorher);
                EXPECT_EQ(s.seite()->LM317_Rthjc.TO220, tabelle);
            } else {
                EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << qPrintable(lauf.protokoll.texte().join("\n"));
                EXPECT_EQ(feld->text(), mit(dezimal, f.angenommen));
            }
        }
        // What the typed thermal resistances left in the table of TO 220.
        EXPECT_EQ(s.seite()->LM317_Rthjc.TO220, 4.5);
        EXPECT_EQ(s.seite()->LM317_Rthja.TO220, 1);
        EXPECT_EQ(s.seite()->LM317_Rthjc.TO247, 2.6);
    }
}

TEST(Lm317Seite, GehaeusewechselZeigtBildAnsichtUndTabellenwerte)
{
    const char* const ansichten[] = {"Draufsicht",        "Draufsicht", "Ansicht von unten", "Ansicht von unten",
                                     "Ansicht von unten", "Draufsicht", "Draufsicht",        "Draufsicht",
                                     "Draufsicht",        "Draufsicht"};
    const char* const jc[] = {"3,00", "2,60", "3,00", "25,00", "15,00", "30,00", "30,00", "3,00", "23,50", "3,00"};
    const char* const ja[] = {"50,00", "35,00", "35,00", "110,00", "140,00", "110,00", "110,00", "50,00", "92,00", "3,00"};
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Lm317seite s(lauf);
        // Nothing is drawn before the page is shown, then only what it shows.
        for (const char* b : Gehaeusebilder)
            EXPECT_FALSE(s.bild(b)->gezeichnet()) << b;
        EXPECT_FALSE(s.bild("LM317ner_I_Spannung")->gezeichnet());
        s.zeigen();
        s.seite()->grab();
        EXPECT_TRUE(s.bild("ImageTO220")->gezeichnet());
        EXPECT_TRUE(s.bild("LM317ner_I_Spannung")->gezeichnet());
        EXPECT_FALSE(s.bild("LM317ner_I_Strom")->gezeichnet());
        EXPECT_FALSE(s.bild("ImageSOT223")->gezeichnet());

        for (int i = 0; i < 10; ++i) {
            s.waehlen(s.gehaeuse(), i);
            SCOPED_TRACE(i);
            EXPECT_EQ(s.sichtbaresBild(), Gehaeusebilder[i]);
            EXPECT_EQ(s.text("LM317ner_L_Ansicht"), ansichten[i]);
            EXPECT_EQ(s.text("LM317ner_E_Rthjc"), mit(dezimal, jc[i]) + "  K/W");
            EXPECT_EQ(s.text("LM317ner_E_Rthja"), mit(dezimal, ja[i]) + "  K/W");
        }
        // SOT 223 with 3 K/W to ambient: Tj = 1,05 W × 3 K/W + 5 °C.
        EXPECT_EQ(s.ergebnis().urteil, KeinKK);
        EXPECT_EQ(s.ergebnis().KK, mit(dezimal, " 111,29"));
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(Lm317Seite, GetippterWaermewiderstandGehoertZumGehaeuse)
{
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Lm317seite s(lauf);
        s.zeigen();
        s.waehlen(s.gehaeuse(), 3); // TO 92
        lauf.eingeben("LM317ner_E_Rthja", mit(dezimal, "80"));
        EXPECT_EQ(s.text("LM317ner_E_Rthja"), mit(dezimal, "80,00 K/W"));
        lauf.eingeben("LM317ner_E_Rthjc", mit(dezimal, "20"));
        EXPECT_EQ(s.seite()->LM317_Rthja.TO92, 80);
        EXPECT_EQ(s.seite()->LM317_Rthjc.TO92, 20);
        EXPECT_EQ(s.seite()->LM317_Berechnungen.Rthja, 80);

        s.waehlen(s.gehaeuse(), 0);
        EXPECT_EQ(s.text("LM317ner_E_Rthja"), mit(dezimal, "50,00  K/W"));
        EXPECT_EQ(s.text("LM317ner_E_Rthjc"), mit(dezimal, "3,00  K/W"));
        s.waehlen(s.gehaeuse(), 3);
        EXPECT_EQ(s.text("LM317ner_E_Rthja"), mit(dezimal, "80,00  K/W"));
        EXPECT_EQ(s.text("LM317ner_E_Rthjc"), mit(dezimal, "20,00  K/W"));
        EXPECT_EQ(s.seite()->LM317_Rthja.TO220, 50);
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());

        // The data file keeps the table: line 21 is Rthja of TO 92.
        lauf.neuStarten();
        std::ifstream datei(lauf.ordner() / "OhmexV121.dat", std::ios::binary);
        const std::string dat{std::istreambuf_iterator<char>(datei), {}};
        EXPECT_NE(dat.find("\r\n3\r\n2" + std::string(1, dezimal) + "6\r\n3\r\n20\r\n15\r\n"), std::string::npos)
            << dat;
        EXPECT_NE(dat.find("\r\n50\r\n35\r\n35\r\n80\r\n140\r\n"), std::string::npos) << dat;
        EXPECT_EQ(s.gehaeuse()->currentIndex(), 3);
        EXPECT_EQ(s.text("LM317ner_E_Rthja"), mit(dezimal, "80,00  K/W"));
    }
}

TEST(Lm317Seite, SchaltungswechselZeigtBildUndR1)
{
    Programmlauf lauf(',');
    Lm317seite s(lauf);
    s.zeigen();
    lauf.klicken("RG_317ner_Reglerart_1");
    EXPECT_FALSE(s.sichtbar("LM317ner_I_Spannung"));
    EXPECT_TRUE(s.sichtbar("LM317ner_I_Strom"));
    EXPECT_FALSE(s.sichtbar("LM317ner_E_R1"));
    EXPECT_FALSE(s.sichtbar("Label128"));
    lauf.klicken("RG_317ner_Reglerart_0");
    EXPECT_TRUE(s.sichtbar("LM317ner_I_Spannung"));
    EXPECT_FALSE(s.sichtbar("LM317ner_I_Strom"));
    EXPECT_TRUE(s.sichtbar("LM317ner_E_R1"));
    EXPECT_TRUE(s.sichtbar("Label128"));
    EXPECT_EQ(s.text("Label128"), "Widerstand R1");
}

TEST(Lm317Seite, UnbestaetigterTextInEinemAnderenFeld)
{
    const QString hinweis = QString::fromUtf8("und das ist keine Zahl.\r\rBitte den Wert korrigieren und mit der "
                                              "Enter-Taste best\u00E4tigen.");
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Lm317seite s(lauf);
        s.zeigen();
        const Ergebnis vorher = s.ergebnis();
        lauf.tippen(s.feld("LM317ner_E_U2"), "abc");

        // Every way into the calculation: one box naming U2, the results as they were.
        const std::function<void()> wege[] = {
            [&] { lauf.eingeben("LM317ner_E_I", mit(dezimal, "0,2")); },
            [&] { lauf.eingeben("LM317ner_E_Tu", mit(dezimal, "60")); },
            [&] { s.waehlen(s.scheibe(), 1); },
            [&] { s.waehlen(s.gehaeuse(), 1); },
            [&] { lauf.klicken("RG_317ner_Reglerart_1"); },
        };
        for (const auto& weg : wege) {
            lauf.protokoll.leeren();
            weg();
            ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
            EXPECT_EQ(lauf.protokoll.texte().value(0),
                      QString::fromUtf8("Die Berechnung ist nicht möglich: Im Feld \"U2\" steht \"abc\", ") + hinweis);
            EXPECT_EQ(s.ergebnis(), vorher);
        }
        EXPECT_EQ(s.seite()->LM317_Berechnungen.Tu, 5);
        EXPECT_EQ(s.seite()->LM317_Berechnungen.Iso, 0);

        // U1 compares with U2 first: the same box, and U1 goes back to its text.
        lauf.protokoll.leeren();
        lauf.eingeben("LM317ner_E_U1", mit(dezimal, "15"));
        ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
        EXPECT_TRUE(lauf.protokoll.texte().value(0).contains("\"U2\""));
        EXPECT_EQ(s.text("LM317ner_E_U1"), mit(dezimal, "12,00 V"));

        // Confirmed, the page computes with everything set meanwhile.
        lauf.protokoll.leeren();
        lauf.eingeben("LM317ner_E_U2", mit(dezimal, "5"));
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
        EXPECT_EQ(s.ergebnis().R2, mit(dezimal, "6,25")); // current regulator at 200 mA
        EXPECT_EQ(s.seite()->LM317_Berechnungen.Tu, 60);
        EXPECT_EQ(s.seite()->LM317_Berechnungen.Iso, 0.3);
        EXPECT_EQ(s.seite()->LM317_Berechnungen.Rthja, 35);
    }
}

TEST(Lm317Seite, UebernahmeVonR2)
{
    struct Fall {
        const char* art;
        const char* feld;
        const char* eingabe;
        const char* toleranz;
    };
    const Fall faelle[] = {
        {"RG_317ner_Reglerart_0", "LM317ner_E_U2", "5", "720,00 \u2126"},
        {"RG_317ner_Reglerart_0", "LM317ner_E_U2", "10", "1,68 k\u2126"},
        {"RG_317ner_Reglerart_1", "LM317ner_E_I", "0,1", "12,50 \u2126"},
        {"RG_317ner_Reglerart_1", "LM317ner_E_I", "1m", "1,25 k\u2126"},
    };
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Lm317seite s(lauf);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.eingabe);
            s.zeigen();
            lauf.klicken(f.art);
            lauf.eingeben(f.feld, mit(dezimal, f.eingabe));
            lauf.klicken("BitBtn3");
            EXPECT_EQ(s.reiter()->currentIndex(), 1);
            EXPECT_EQ(lauf.finde<QLineEdit>("Toleranz_E_Wert")->text(), mit(dezimal, f.toleranz));
            EXPECT_EQ(lauf.finde<RadioGruppe>("RG_Toleranzen_Auswahl")->ItemIndex(), 0);
        }
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(Lm317Seite, EingabenUndAuswahlUeberlebenDenNeustart)
{
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Lm317seite s(lauf);
        s.zeigen();
        lauf.eingeben("LM317ner_E_U1", mit(dezimal, "15"));
        lauf.eingeben("LM317ner_E_U2", mit(dezimal, "9"));
        lauf.eingeben("LM317ner_E_I", mit(dezimal, "0,5"));
        lauf.eingeben("LM317ner_E_Tu", mit(dezimal, "40"));
        s.waehlen(s.scheibe(), 2);
        s.waehlen(s.gehaeuse(), 1);
        lauf.eingeben("LM317ner_E_Rthja", mit(dezimal, "30"));
        lauf.eingeben("LM317ner_E_Rthjc", mit(dezimal, "2,5"));
        lauf.tippen(s.feld("LM317ner_E_R1"), "330"); // no Enter: kept as typed
        lauf.klicken("RG_317ner_Reglerart_1");
        const Ergebnis vorher = s.ergebnis();
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
        lauf.neuStarten();

        std::ifstream datei(lauf.ordner() / "OhmexV121.ini", std::ios::binary);
        const std::string ini{std::istreambuf_iterator<char>(datei), {}};
        const std::string abschnitt =
            mit(dezimal, "[LM317-Berechnung]\r\nEingabe_U1=15,00 V\r\nEingabe_U2=9,00 V\r\nEingabe_I=500,00 mA\r\n"
                         "Eingabe_R1=330\r\nEingabe_Tu=40,00 °C\r\nIsoliersch=2\r\nEingabe_Rthjc=2,50 K/W\r\n"
                         "Eingabe_Rthja=30,00 K/W\r\nReglerart=1\r\nGehaeuse=1\r\n")
                .toStdString();
        EXPECT_NE(ini.find(abschnitt), std::string::npos) << ini;

        EXPECT_EQ(s.text("LM317ner_E_U1"), mit(dezimal, "15,00 V"));
        EXPECT_EQ(s.text("LM317ner_E_R1"), "330");
        EXPECT_EQ(s.text("LM317ner_E_Tu"), mit(dezimal, "40,00 °C"));
        EXPECT_EQ(s.scheibe()->currentIndex(), 2);
        EXPECT_EQ(s.gehaeuse()->currentIndex(), 1);
        EXPECT_EQ(s.reglerart()->ItemIndex(), 1);
        EXPECT_TRUE(s.sichtbar("LM317ner_I_Strom"));
        EXPECT_FALSE(s.sichtbar("LM317ner_E_R1"));
        EXPECT_EQ(s.sichtbaresBild(), "ImageTO247");
        // The fields show the table values again, in the package switch's form.
        EXPECT_EQ(s.text("LM317ner_E_Rthja"), mit(dezimal, "30,00  K/W"));
        EXPECT_EQ(s.text("LM317ner_E_Rthjc"), mit(dezimal, "2,50  K/W"));
        EXPECT_EQ(s.ergebnis(), vorher);
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(Lm317Seite, EinstellungenMitFehlendenOderUnpassendenWerten)
{
    struct Fall {
        const char* text;
        int scheibe, art, gehaeuse;
        double Tjmax;
        const char* Tu;
        const char* KK;
    };
    // Written with ","; the stored separator converts for a "." run.
    const Fall faelle[] = {
        {"", 0, 0, 0, 125, "50,00", " 68,43"},
        {"[LM317-Berechnung]\r\nIsoliersch=1\r\nReglerart=-2\r\nGehaeuse=-1\r\n"
         "[Optionen]\r\nLM317Berechnung_Tjmax= 150,00\r\n",
         1, 0, 0, 150, "50,00", " 92,54"},
        {"[LM317-Berechnung]\r\nEingabe_Tu=80,00 °C\r\nIsoliersch=9\r\nReglerart=5\r\nGehaeuse=3\r\n", -1, 1, 3,
         125, "80,00 °C", " 11,36"},
        {"[LM317-Berechnung]\r\nIsoliersch=x\r\nReglerart=\r\nGehaeuse=12\r\n", 0, 0, -1, 125, "50,00", ""},
    };
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Lm317seite s(lauf);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.text);
            lauf.beenden();
            std::ofstream(lauf.ordner() / "OhmexV121.ini", std::ios::binary)
                << "\xEF\xBB\xBF" << f.text << "[Register]\r\nKarte=4\r\n[Dezimalseparator]\r\nDezimals=,\r\n";
            lauf.protokoll.leeren();
            lauf.starten();
            EXPECT_EQ(s.scheibe()->currentIndex(), f.scheibe);
            EXPECT_EQ(s.reglerart()->ItemIndex(), f.art);
            EXPECT_EQ(s.gehaeuse()->currentIndex(), f.gehaeuse);
            EXPECT_EQ(s.seite()->LM317_Berechnungen.Tjmax, f.Tjmax);
            EXPECT_EQ(s.text("LM317ner_E_Tu"), mit(dezimal, f.Tu));
            if (!*f.text) {
                EXPECT_EQ(s.text("LM317ner_E_I"), mit(dezimal, "150,00 mA"));
            }
            if (*f.KK) {
                EXPECT_EQ(s.text("LM317_E_KK"), mit(dezimal, f.KK));
            } else { // no package: nothing shown, both thermal resistances 0
                EXPECT_EQ(s.sichtbaresBild(), "");
                EXPECT_EQ(s.text("LM317ner_E_Rthjc"), mit(dezimal, "0,00  K/W"));
            }
            EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << qPrintable(lauf.protokoll.texte().join("\n"));
        }
    }
}

TEST(Lm317Seite, AnsichtenAlsBilder)
{
    Programmlauf lauf(',');
    Lm317seite s(lauf);
    s.zeigen();
    Bild_speichern(s.seite(), "lm317_spannung_to220");
    lauf.eingeben("LM317ner_E_Tu", "80");
    for (int i = 1; i < 10; ++i) {
        s.waehlen(s.gehaeuse(), i);
        Bild_speichern(s.seite(), QStringLiteral("lm317_gehaeuse_%1").arg(i));
    }
    lauf.klicken("RG_317ner_Reglerart_1");
    s.waehlen(s.gehaeuse(), 3);
    lauf.eingeben("LM317ner_E_I", "1,5");
    Bild_speichern(s.seite(), "lm317_strom");
    EXPECT_EQ(s.ergebnis().urteil, ZuHoch);
}

TEST(Lm317Seite, ErgebnisOhneSinnWirdNichtUebernommen)
{
    Programmlauf lauf(',');
    Lm317seite s(lauf);
    s.zeigen();
    // An unconfirmed U2 below the reference voltage would make R2 negative.
    lauf.tippen(s.feld("LM317ner_E_U2"), "1");
    lauf.eingeben("LM317ner_E_I", "0,2");
    EXPECT_EQ(s.text("LM317_E_R2"), QString::fromUtf8("ung\u00FCltig"));
    EXPECT_EQ(s.text("LM317_C_R2"), "");
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
    // While R2 shows a note its transfer button cannot be used.
    EXPECT_FALSE(lauf.finde<QPushButton>("BitBtn3")->isEnabled());
    lauf.klicken("BitBtn3");
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
    EXPECT_EQ(s.reiter()->currentIndex(), 4);
    EXPECT_EQ(lauf.finde<QLineEdit>("Toleranz_E_Wert")->text(), QString::fromUtf8("150,00 \u2126"));
}

TEST(Lm317Seite, UnbestaetigteTexteOhneSinnZeigenKeineZahl)
{
    const QString ungueltig = QString::fromUtf8("ung\u00FCltig");
    struct Fall {
        const char* art;
        const char* feld;
        const char* text; // typed without Enter
        const char* R2;
        const char* P;
        const char* KK; // nullptr: "ungültig" for R2, P or the bound
    };
    const Fall faelle[] = {
        // U1 = U2: no power, so no bound for the heat sink.
        {"RG_317ner_Reglerart_0", "LM317ner_E_U1", "5", "720,00", " 0,00", nullptr},
        // No current: neither R2 nor P nor the bound mean anything.
        {"RG_317ner_Reglerart_1", "LM317ner_E_I", "0", nullptr, nullptr, nullptr},
        {"RG_317ner_Reglerart_0", "LM317ner_E_U1", "11", "720,00", " 900,00", " 80,33"},
    };
    for (char dezimal : {',', '.'}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.feld) + " " + f.text + " " + dezimal);
            Programmlauf lauf(dezimal);
            Lm317seite s(lauf);
            s.zeigen();
            lauf.klicken(f.art);
            lauf.tippen(s.feld(f.feld), mit(dezimal, f.text));
            lauf.eingeben("LM317ner_E_Tu", mit(dezimal, "50"));
            EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << qPrintable(lauf.protokoll.texte().join("\n"));
            EXPECT_EQ(s.text("LM317_E_R2"), f.R2 ? mit(dezimal, f.R2) : ungueltig);
            EXPECT_EQ(s.text("LM317_E_P"), f.P ? mit(dezimal, f.P) : ungueltig);
            EXPECT_EQ(s.text("LM317_E_KK"), f.KK ? mit(dezimal, f.KK) : ungueltig);
        }
    }
}
