// The program shell: windows, main window, start-up and saving at exit.

#include "harness.h"

#include "core/datenfile.h"
#include "platform/ordner.h"
#include "ui/hinweisanzeige.h"
#include "ui/rechnerseite.h"
#include "ui/seitenreiter.h"

#include <QApplication>
#include <QLabel>
#include <QHelpEvent>
#include <QPushButton>
#include <QToolTip>
#include <QTest>

#include <fstream>
#include <gtest/gtest.h>

namespace {

const QString HilfeFehltStart = QStringLiteral(
    "Die Hilfe-Datei  \"OhmexV121.html\"  konnte leider nicht gefunden werden.\r\r"
    "Bitte diese Datei in den Programmordner kopieren und das Programm neu starten.");

std::string lesen(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

} // namespace

TEST(TForm1, FuenfFensterNurDasHauptfensterSichtbar)
{
    Programmlauf lauf;
    TForm1* f = lauf.fenster();
    EXPECT_EQ(f->objectName(), "TForm1");
    EXPECT_TRUE(f->isVisible());
    for (const char* name : {"TForm2", "TForm3", "TForm4", "TForm9"}) {
        auto* dialog = f->findChild<QWidget*>(name);
        ASSERT_NE(dialog, nullptr) << name;
        EXPECT_TRUE(dialog->isWindow()) << name;
        EXPECT_FALSE(dialog->isVisible()) << name;
    }
    EXPECT_EQ(f->windowTitle(), "  Ohmex Version 1.2      by  Varnok");
    EXPECT_EQ(f->size(), QSize(670, 617));
    EXPECT_EQ(f->minimumSize(), f->maximumSize());
    EXPECT_FALSE(f->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
}

TEST(TForm1, ReiterUndKnoepfe)
{
    Programmlauf lauf;
    auto* haupt = lauf.finde<Seitenreiter>("PageControl1");
    auto* farben = lauf.finde<Seitenreiter>("PageControl2");
    ASSERT_TRUE(haupt && farben);
    const QStringList erwartet = {"Farbcode", "Toleranz (E-Reihen)", "Spannungs-/ Stromteiler", "LED-Vorwiderstand",
                                  "LM317 Berechnung", "NE555 Berechnung", "konst. Stromquelle",
                                  "Stern-/Dreieckwandlung", "Normwerte"};
    ASSERT_EQ(haupt->count(), erwartet.size());
    for (int i = 0; i < haupt->count(); ++i)
        EXPECT_EQ(haupt->tabText(i), erwartet[i]);
    EXPECT_EQ(haupt->geometry(), QRect(4, 4, 657, 561));
    ASSERT_EQ(farben->count(), 4);
    EXPECT_EQ(farben->tabText(0), QString::fromUtf8("Widerstände"));
    EXPECT_EQ(farben->tabText(1), "Drosseln");
    EXPECT_EQ(farben->tabText(2), "Kondensatore");
    EXPECT_EQ(farben->tabText(3), "SMD-Codes");

    // No tab may lie outside the control or overlap another.
    for (int i = 0; i < haupt->count(); ++i) {
        EXPECT_TRUE(haupt->rect().contains(haupt->tabRect(i))) << i;
        for (int j = i + 1; j < haupt->count(); ++j)
            EXPECT_FALSE(haupt->tabRect(i).intersects(haupt->tabRect(j))) << i << " " << j;
    }

    struct Knopf {
        const char* name;
        const char* text;
        QRect lage;
    };
    for (const Knopf& k : {Knopf{"Button1", "Optionen", {8, 571, 75, 23}}, Knopf{"Button2", "Info", {89, 571, 75, 23}},
                           Knopf{"Button3", "OK", {573, 576, 89, 33}}}) {
        auto* b = lauf.finde<QPushButton>(k.name);
        ASSERT_NE(b, nullptr) << k.name;
        EXPECT_EQ(b->text(), k.text);
        EXPECT_EQ(b->geometry(), k.lage) << k.name;
    }
    EXPECT_TRUE(lauf.finde<QPushButton>("Button3")->font().bold());
}

TEST(TForm1, JedeRechenseiteHatEnterHinweisUndHilfe)
{
    Programmlauf lauf;
    const QStringList hilfen = {"LHilfe_R",          "LHilfe_L",   "LHilfe_C",     "LHilfe_Toleranz",
                                "LHilfe_SpannTeiler", "LHilfe_LED", "LHilfe_LM317", "LHilfe_NE555",
                                "LHilfe_konstStrom", "LHilfe_SternDreieck", "LHilfe_SMD", "LHilfe_Normwerte"};
    const QStringList bilder = {"IHilfe_R",          "IHilfe_L",   "IHilfe_C",      "IHilfe_Toleranz",
                                "IHilfe_SpannTeiler", "IHilfe_LED", "ILHilfe_LM317", "IHilfe_NE555",
                                "IHilfe_konstStrom", "IHilfe_SternDreieck", "IHilfe_SMD", "IHilfe_Normwerte"};
    const auto seiten = lauf.fenster()->findChildren<Rechnerseite*>();
    EXPECT_EQ(seiten.size(), 12);
    for (int i = 0; i < hilfen.size(); ++i) {
        auto* label = lauf.finde<QLabel>(hilfen[i]);
        ASSERT_NE(label, nullptr) << hilfen[i].toStdString();
        EXPECT_EQ(label->text(), "Hilfe");
        ASSERT_NE(lauf.finde<QLabel>(bilder[i]), nullptr) << bilder[i].toStdString();
        auto* seite = qobject_cast<Rechnerseite*>(label->parentWidget()->parentWidget());
        ASSERT_NE(seite, nullptr);
        bool enter = false;
        for (auto* l : seite->findChildren<QLabel*>())
            enter |= l->text() == QString::fromUtf8("Berechnung nach Drücken der Enter-Taste");
        EXPECT_TRUE(enter) << seite->objectName().toStdString();
    }
}

TEST(TForm1, ErsterStartOeffnetKonstantstromquelle)
{
    Programmlauf lauf;
    EXPECT_EQ(lauf.finde<Seitenreiter>("PageControl1")->currentIndex(), 6);
    EXPECT_EQ(lauf.finde<Seitenreiter>("PageControl2")->currentIndex(), 0);
}

TEST(TForm1, StrgTabBlaettertDurchDieReiter)
{
    Programmlauf lauf;
    auto* haupt = lauf.finde<Seitenreiter>("PageControl1");
    lauf.fenster()->activateWindow();
    QTest::keyClick(lauf.fenster(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(haupt->currentIndex(), 7);
    QTest::keyClick(lauf.fenster(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(haupt->currentIndex(), 8);
    QTest::keyClick(lauf.fenster(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(haupt->currentIndex(), 0);
    QTest::keyClick(lauf.fenster(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(haupt->currentIndex(), 8);
}

TEST(TForm1, FehlendeHilfedateiMeldetSichEinmalUndBeiJedemHilfeKlick)
{
    Programmlauf lauf(',', false);
    ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
    EXPECT_EQ(lauf.protokoll.meldungen[0].text, HilfeFehltStart);
    EXPECT_EQ(lauf.protokoll.meldungen[0].titel, "Fehler");
    EXPECT_EQ(lauf.protokoll.meldungen[0].symbol, QMessageBox::Critical);
    EXPECT_FALSE(lauf.fenster()->Hilfe);

    lauf.protokoll.leeren();
    const QString klick = QStringLiteral(
        "Die Hilfe-Datei  \"OhmexV121.html\"  konnte leider nicht gefunden werden. Es kann keine Hilfe angezeigt "
        "werden.\r\rBitte die Datei \"OhmexV121.html\" in den Programmordner kopieren und das Programm neu starten.");
    for (const char* name : {"LHilfe_Toleranz", "IHilfe_Toleranz"}) {
        auto* ziel = lauf.finde<QLabel>(name);
        ASSERT_NE(ziel, nullptr);
        QTest::mouseClick(ziel, Qt::LeftButton);
    }
    EXPECT_EQ(lauf.protokoll.texte(), QStringList({klick, klick}));
}

TEST(TForm1, OkSchliesstUndSchreibtDasDatenfile)
{
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        lauf.beenden();
        EXPECT_FALSE(lauf.fenster()->isVisible());
        const std::string dat = lesen(lauf.ordner() / "OhmexV121.dat");
        const std::string z = dezimal == ',' ? "1,6" : "1.6";
        EXPECT_EQ(dat.substr(0, 3 + z.size() + 2), std::string(1, dezimal) + "\r\n" + z + "\r\n") << dezimal;
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(TForm1, DatenfileWirdBeimStartGelesen)
{
    Programmlauf lauf('.');
    lauf.beenden(); // a settings file keeps the first-start values from overwriting the data file
    // Written with ",", read back under ".": the separator on line 1 converts.
    std::ofstream(lauf.ordner() / "OhmexV121.dat", std::ios::binary) << [] {
        std::string s = ",\r\n1,7\r\n";
        for (int i = 1; i < 30; ++i)
            s += std::to_string(i) + ",5\r\n";
        return s;
    }();
    lauf.starten();
    EXPECT_DOUBLE_EQ(*lauf.fenster()->datenparameter()[0], 1.7);
    EXPECT_DOUBLE_EQ(*lauf.fenster()->datenparameter()[29], 29.5);
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
}

TEST(TForm1, KaputtesDatenfileBeendetDenStartablauf)
{
    Programmlauf lauf;
    std::ofstream(lauf.ordner() / "OhmexV121.dat", std::ios::binary) << ",\r\n1,7\r\nabc\r\n";
    lauf.protokoll.leeren();
    lauf.starten();
    ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
    EXPECT_TRUE(lauf.protokoll.meldungen[0].text.contains("OhmexV121.dat"))
        << lauf.protokoll.meldungen[0].text.toStdString();
    // The steps after the data file did not run: the caption is still the one of creation.
    EXPECT_EQ(lauf.fenster()->windowTitle(), "  Ohmex V1.2       by  Varnok");
    EXPECT_DOUBLE_EQ(*lauf.fenster()->datenparameter()[0], 1.7);
}

TEST(TForm1, NichtSchreibbarerOrdnerWirdGemeldetUndDasProgrammEndetTrotzdem)
{
    Programmlauf lauf;
    // A file where the data file should go makes the write fail.
    std::filesystem::create_directory(lauf.ordner() / "OhmexV121.dat");
    std::ofstream(lauf.ordner() / "OhmexV121.dat" / "block") << "x";
    lauf.beenden();
    EXPECT_FALSE(lauf.fenster()->isVisible());
    ASSERT_FALSE(lauf.protokoll.meldungen.isEmpty());
    EXPECT_TRUE(lauf.protokoll.meldungen.last().text.contains("OhmexV121.dat"));
}

TEST(Einstellungsordner, NurDerExakteInstallationsordnerZaehltAlsInstalliert)
{
    using ohmex::plattform::Einstellungsordner;
    const std::filesystem::path prog = "/opt", daten = "/home/u/.config";
    EXPECT_EQ(Einstellungsordner("/opt/Varnok Software/Ohmex", prog, daten), "/home/u/.config/Varnok_Software/Ohmex");
    EXPECT_EQ(Einstellungsordner("/opt/Varnok Software/Ohmex/", prog, daten), "/home/u/.config/Varnok_Software/Ohmex");
    EXPECT_EQ(Einstellungsordner("/opt/varnok software/ohmex", prog, daten), "/opt/varnok software/ohmex");
    EXPECT_EQ(Einstellungsordner("/opt/Varnok Software/Ohmex/bin", prog, daten), "/opt/Varnok Software/Ohmex/bin");
    EXPECT_EQ(Einstellungsordner("/home/u/ohmex", prog, daten), "/home/u/ohmex");
}

TEST(TForm1, KurzhinweiseSindAnfangsAusUndLassenSichEinschalten)
{
    Programmlauf lauf;
    auto* knopf = lauf.finde<QPushButton>("Button1");
    knopf->setToolTip("Hinweis");
    auto* schalter = lauf.fenster()->findChild<Hinweisanzeige*>();
    ASSERT_NE(schalter, nullptr);
    // Sees the tip request only when the hint display lets it through to the button.
    struct Beobachter : QObject {
        bool gesehen = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            gesehen |= e->type() == QEvent::ToolTip;
            return false;
        }
    } beobachter;
    knopf->installEventFilter(&beobachter);
    auto gezeigterTipp = [&] {
        beobachter.gesehen = false;
        QHelpEvent e(QEvent::ToolTip, QPoint(2, 2), knopf->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(knopf, &e);
        QToolTip::hideText();
        return beobachter.gesehen ? knopf->toolTip() : QString();
    };
    EXPECT_FALSE(schalter->an());
    EXPECT_EQ(gezeigterTipp(), "");
    schalter->setAn(true);
    EXPECT_EQ(gezeigterTipp(), "Hinweis");
    schalter->setAn(false);
    EXPECT_EQ(gezeigterTipp(), "");
}

// The files know only "," and "."; a regional separator of another script works as ".".
TEST(TForm1, FremdesDezimalzeichenGiltAlsPunkt)
{
    struct Fall {
        QLocale gebiet;
        char trenner;
    };
    for (const Fall& f : {Fall{QLocale(QLocale::Arabic, QLocale::Egypt), '.'},
                          Fall{QLocale(QLocale::Persian, QLocale::Iran), '.'},
                          Fall{QLocale(QLocale::German, QLocale::Germany), ','},
                          Fall{QLocale(QLocale::English, QLocale::UnitedStates), '.'}}) {
        SCOPED_TRACE(f.gebiet.name().toStdString());
        Programmlauf lauf;
        lauf.beenden();
        std::filesystem::remove(lauf.ordner() / "OhmexV121.ini");
        std::filesystem::remove(lauf.ordner() / "OhmexV121.dat");
        QLocale::setDefault(f.gebiet);
        lauf.starten();
        EXPECT_EQ(lauf.fenster()->A, QLatin1Char(f.trenner));
        EXPECT_EQ(lauf.fenster()->PunktKomma, QString(QLatin1Char(f.trenner)));
        EXPECT_EQ(lauf.finde<QLineEdit>("SpT_E_U")->text(), QStringLiteral("12,00 V").replace(',', f.trenner));
        lauf.beenden();
        const std::string ini = lesen(lauf.ordner() / "OhmexV121.ini");
        const std::string dat = lesen(lauf.ordner() / "OhmexV121.dat");
        EXPECT_EQ(ini.find('\0'), std::string::npos);
        EXPECT_EQ(dat.find('\0'), std::string::npos);
        EXPECT_NE(ini.find(std::string("Dezimals=") + f.trenner + "\r\n"), std::string::npos);
        EXPECT_NE(ini.find(std::string("Ratio1=1") + f.trenner + "5\r\n"), std::string::npos);
        // The next start reads both files without complaint.
        lauf.protokoll.leeren();
        lauf.starten();
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join('|').toStdString();
        EXPECT_EQ(lauf.finde<QLineEdit>("SpT_E_U")->text(), QStringLiteral("12,00 V").replace(',', f.trenner));
    }
}
