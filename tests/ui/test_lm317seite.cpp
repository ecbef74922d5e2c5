// The page "LM317 Berechnung": circuit and package choice, the seven fields with their
// checks, the results, the transfer of R2 and the settings section [LM317-Berechnung].

#include "harness.h"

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
QString mit(char dezimal, const char* text)
{
    QString s = QString::fromUtf8(text);
    s.replace(',', QChar(dezimal));
    return s;
}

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

TEST(Lm317seite, ErsterStart)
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

TEST(Lm317seite, RechenbeispieleDerSeite)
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
