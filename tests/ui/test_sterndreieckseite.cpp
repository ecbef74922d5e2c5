// The page "Stern-/Dreieckwandlung": both conversions, the six fields with their fixed
// limits, the picture window and the section [Stern-Dreieck].

#include "harness.h"
#include "texte.h"

#include "ui/bilder.h"
#include "ui/seiten/sterndreieckseite.h"
#include "ui/seitenreiter.h"
#include "ui/tform4.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <gtest/gtest.h>

namespace {

const char* const Sternfelder[] = {"SD_E_Rs1", "SD_E_Rs2", "SD_E_Rs3"};
const char* const Dreieckfelder[] = {"SD_E_Rd1", "SD_E_Rd2", "SD_E_Rd3"};

QStringList texte(const Programmlauf& lauf, const char* const (&felder)[3])
{
    QStringList t;
    for (const char* f : felder)
        t << lauf.finde<QLineEdit>(f)->text();
    return t;
}

QStringList mitAlle(char d, std::initializer_list<const char*> t)
{
    QStringList l;
    for (const char* s : t)
        l << mit(d, s);
    return l;
}

void anklicken(Programmlauf& lauf, const char* label)
{
    auto* l = lauf.finde<QLabel>(label);
    QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
}

} // namespace

TEST(SternDreieckSeite, ErsterStartRechnetFuenfKiloOhmUm)
{
    for (char d : {',', '.'}) {
        SCOPED_TRACE(d);
        Programmlauf lauf(d);
        EXPECT_EQ(texte(lauf, Sternfelder), mitAlle(d, {"5,00 k\u2126", "5,00 k\u2126", "5,00 k\u2126"}));
        EXPECT_EQ(texte(lauf, Dreieckfelder), mitAlle(d, {"15,00 k\u2126", "15,00 k\u2126", "15,00 k\u2126"}));
        EXPECT_FALSE(lauf.finde<SternDreieckSeite>("TabSheet11")->Stern_Dreieck);
    }
}

TEST(SternDreieckSeite, ZeichnungenErstWennDieSeiteErscheint)
{
    Programmlauf lauf(',');
    for (const char* bild : {"Image1", "Image2", "Image3"})
        EXPECT_FALSE(lauf.finde<SvgBildfeld>(bild)->gezeichnet()) << bild;
    lauf.finde<Seitenreiter>("PageControl1")->setCurrentIndex(7);
    QCoreApplication::processEvents(); // the pictures are drawn when they are painted
    for (const char* bild : {"Image1", "Image2", "Image3"})
        EXPECT_TRUE(lauf.finde<SvgBildfeld>(bild)->gezeichnet()) << bild;
    EXPECT_EQ(lauf.finde<QWidget>("Image1")->toolTip(), "Schaltbild der Sternschaltung");
    EXPECT_EQ(lauf.finde<QWidget>("Image2")->toolTip(), "Schaltbild der Dreieckschaltung");
    EXPECT_EQ(lauf.finde<QLabel>("Stern_aD")->text(), "  andere Darstellungen   ");
    EXPECT_EQ(lauf.finde<QLabel>("Dreieck_aD")->text(), "andere Darstellungen");
    Bild_speichern(lauf.fenster(), "sterndreieck");
}

TEST(SternDreieckSeite, HinUndZurueck)
{
    Programmlauf lauf(',');
    lauf.eingeben("SD_E_Rs1", "1k");
    lauf.eingeben("SD_E_Rs2", "2k");
    lauf.eingeben("SD_E_Rs3", "3k");
    EXPECT_EQ(texte(lauf, Sternfelder), mitAlle(',', {"1,00 k\u2126", "2,00 k\u2126", "3,00 k\u2126"}));
    EXPECT_EQ(texte(lauf, Dreieckfelder), mitAlle(',', {"5,50 k\u2126", "3,67 k\u2126", "11,00 k\u2126"}));

    lauf.eingeben("SD_E_Rd1", "5,5k");
    lauf.eingeben("SD_E_Rd2", "3.667k");
    lauf.eingeben("SD_E_Rd3", "11 kOhm");
    EXPECT_EQ(texte(lauf, Sternfelder), mitAlle(',', {"1,00 k\u2126", "2,00 k\u2126", "3,00 k\u2126"}));
    EXPECT_EQ(texte(lauf, Dreieckfelder), mitAlle(',', {"5,50 k\u2126", "3,67 k\u2126", "11,00 k\u2126"}));

    // Equal deltas give equal stars again.
    for (const char* f : Dreieckfelder)
        lauf.eingeben(f, "15k");
    EXPECT_EQ(texte(lauf, Sternfelder), mitAlle(',', {"5,00 k\u2126", "5,00 k\u2126", "5,00 k\u2126"}));
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join("\n").toStdString();
}

TEST(SternDreieckSeite, GrenzenUndFalscheTexte)
{
    Programmlauf lauf('.');
    const struct {
        const char* feld;
        const char* text;
        const char* meldung; // none: accepted, and the field shows:
        const char* danach = nullptr;
    } faelle[] = {
        {"SD_E_Rs1", "0", "Die Eingabe 0  ist au\u00DFerhalb\r\rdes g\u00FCltigen Wertebereiches: 1E-21 bis 1E21 \u2126"},
        {"SD_E_Rd3", "2E21",
         "Die Eingabe 2E21  ist au\u00DFerhalb\r\rdes g\u00FCltigen Wertebereiches: 1E-21 bis 1E21 \u2126"},
        {"SD_E_Rd1", "-1k",
         "Die Eingabe -1k  ist au\u00DFerhalb\r\rdes g\u00FCltigen Wertebereiches: 1E-21 bis 1E21 \u2126"},
        {"SD_E_Rs2", "zwei", "Die eingegebene Zahl zwei  ist keine Gleitkommazahl !"},
        {"SD_E_Rd2", "4,,7k", "Die eingegebene Zahl 4..7k  ist keine Gleitkommazahl !"},
        {"SD_E_Rs2", "1E-21", nullptr, "1.00 z\u2126"},
        {"SD_E_Rd1", "1E21", nullptr, "1.00 Z\u2126"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const QStringList stern = texte(lauf, Sternfelder), dreieck = texte(lauf, Dreieckfelder);
        lauf.protokoll.leeren();
        lauf.eingeben(f.feld, f.text);
        if (f.meldung) {
            EXPECT_EQ(lauf.protokoll.texte(), QStringList{QString::fromUtf8(f.meldung)});
            EXPECT_EQ(texte(lauf, Sternfelder), stern);
            EXPECT_EQ(texte(lauf, Dreieckfelder), dreieck);
        } else {
            EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
            EXPECT_EQ(lauf.finde<QLineEdit>(f.feld)->text(), QString::fromUtf8(f.danach));
        }
    }
}

TEST(SternDreieckSeite, UnbestaetigterTextAufDerGleichenSeite)
{
    Programmlauf lauf(',');
    const QStringList dreieck = texte(lauf, Dreieckfelder);
    lauf.tippen(lauf.finde<QLineEdit>("SD_E_Rs3"), "drei");
    lauf.eingeben("SD_E_Rs1", "1k");
    ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
    EXPECT_TRUE(lauf.protokoll.meldungen[0].text.contains("\"Rs 3\"")) << lauf.protokoll.texte()[0].toStdString();
    EXPECT_TRUE(lauf.protokoll.meldungen[0].text.contains("\"drei\""));
    EXPECT_EQ(texte(lauf, Dreieckfelder), dreieck);
    EXPECT_EQ(lauf.finde<QLineEdit>("SD_E_Rs1")->text(), QString::fromUtf8("1,00 k\u2126"));
}

TEST(SternDreieckSeite, UnbestaetigterTextOhneEndlichesErgebnis)
{
    const QString anfang = QString::fromUtf8("Die Berechnung ist nicht m\u00F6glich: Mit diesen Werten der ");
    const QString ende = QString::fromUtf8(" ergibt sich kein endlicher Widerstand.\r\rBitte die Werte korrigieren "
                                           "und mit der Enter-Taste best\u00E4tigen.");
    const struct {
        const char* ungetippt; // typed without Enter
        const char* text;
        const char* feld; // then confirmed with Enter
        const char* eingabe;
        const char* quelle; // the side named in the message; none: computed
    } faelle[] = {
        {"SD_E_Rs2", "0", "SD_E_Rs1", "1k", "Sternschaltung"},      // Rd1 = Rs1 · Rs3 / 0
        {"SD_E_Rd2", "-30k", "SD_E_Rd1", "15k", "Dreieckschaltung"}, // the three deltas add up to 0
        {"SD_E_Rd2", "1E300", "SD_E_Rd1", "1k", nullptr},            // large but finite
        {"SD_E_Rs2", "-1k", "SD_E_Rs1", "1k", nullptr},              // negative but finite
    };
    for (char d : {',', '.'}) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(f.ungetippt) + " " + f.text + " " + d);
            Programmlauf lauf(d);
            const bool stern = f.feld[6] == 's';
            const auto& andereSeite = stern ? Dreieckfelder : Sternfelder;
            const QStringList vorher = texte(lauf, andereSeite);
            lauf.tippen(lauf.finde<QLineEdit>(f.ungetippt), mit(d, f.text));
            lauf.eingeben(f.feld, mit(d, f.eingabe));
            if (f.quelle) {
                EXPECT_EQ(lauf.protokoll.texte(), QStringList{anfang + f.quelle + ende});
                EXPECT_EQ(texte(lauf, andereSeite), vorher);
            } else {
                EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join("\n").toStdString();
                EXPECT_NE(texte(lauf, andereSeite), vorher);
            }
            for (const QString& t : texte(lauf, andereSeite))
                EXPECT_FALSE(t.contains("INF") || t.contains("NAN")) << t.toStdString();
        }
    }
}

TEST(SternDreieckSeite, BildfensterZeigtDieZuletztGewaehlteZeichnung)
{
    Programmlauf lauf(',');
    auto* fenster = lauf.finde<TForm4>("TForm4");
    ASSERT_NE(fenster, nullptr);
    EXPECT_FALSE(fenster->isVisible());
    auto* stern = fenster->findChild<SvgBildfeld*>("SD_I_Stern");
    auto* dreieck = fenster->findChild<SvgBildfeld*>("SD_I_Dreieck");

    anklicken(lauf, "Stern_aD");
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_TRUE(lauf.finde<SternDreieckSeite>("TabSheet11")->Stern_Dreieck);
    EXPECT_TRUE(stern->isVisible());
    EXPECT_FALSE(dreieck->isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(dreieck->gezeichnet()); // drawn only when first asked for
    Bild_speichern(fenster, "sterndreieck_bildfenster_stern");

    QTest::mouseClick(fenster->findChild<QPushButton*>("OK_Button"), Qt::LeftButton);
    EXPECT_FALSE(fenster->isVisible());

    anklicken(lauf, "Dreieck_aD");
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_FALSE(lauf.finde<SternDreieckSeite>("TabSheet11")->Stern_Dreieck);
    EXPECT_FALSE(stern->isVisible());
    EXPECT_TRUE(dreieck->isVisible());
    Bild_speichern(fenster, "sterndreieck_bildfenster_dreieck");

    // A click while the window is open switches it over.
    anklicken(lauf, "Stern_aD");
    EXPECT_TRUE(stern->isVisible());
    EXPECT_FALSE(dreieck->isVisible());
    EXPECT_EQ(fenster->windowTitle(), " Varnoks   Ohmex V1.1");
    EXPECT_EQ(fenster->size(), QSize(660, 311));
}

TEST(SternDreieckSeite, TexteUeberstehenDenNeustartMitEinemLeerzeichen)
{
    Programmlauf lauf(',');
    lauf.eingeben("SD_E_Rs1", "6,8k");
    // Unconfirmed: the loader puts it back as it stood, without a conversion.
    lauf.tippen(lauf.finde<QLineEdit>("SD_E_Rd2"), "  1 M");
    const QStringList stern = texte(lauf, Sternfelder), dreieck = texte(lauf, Dreieckfelder);
    for (int i = 0; i < 3; ++i)
        lauf.neuStarten();
    QStringList s, d;
    for (const QString& t : stern)
        s << " " + t;
    d << " " + dreieck[0] << " 1 M" << " " + dreieck[2];
    EXPECT_EQ(texte(lauf, Sternfelder), s);
    EXPECT_EQ(texte(lauf, Dreieckfelder), d);
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join("\n").toStdString();

    // The texts with their blank still convert.
    lauf.eingeben("SD_E_Rs2", "9,1k");
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());

    std::ifstream datei(lauf.ordner() / "OhmexV121.ini", std::ios::binary);
    const std::string ini{std::istreambuf_iterator<char>(datei), {}};
    EXPECT_NE(ini.find("[Stern-Dreieck]\r\nEingabe_Rs1= 6,80 k\u2126\r\n"), std::string::npos) << ini;
}

TEST(SternDreieckSeite, FehlendeSchluesselGebenDieVorgaben)
{
    Programmlauf lauf('.');
    lauf.beenden();
    std::ofstream(lauf.ordner() / "OhmexV121.ini", std::ios::binary)
        << "[Stern-Dreieck]\r\nEingabe_Rd3=   29,07 k\u2126\r\n[Dezimalseparator]\r\nDezimals=,\r\n";
    lauf.starten();
    EXPECT_EQ(texte(lauf, Sternfelder), (QStringList{" 6.80", " 9.10", " 4.70"}));
    EXPECT_EQ(texte(lauf, Dreieckfelder), (QStringList{" 20.09", " 15.01", QString::fromUtf8(" 29.07 k\u2126")}));
}
