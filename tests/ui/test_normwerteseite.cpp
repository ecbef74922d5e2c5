// The page "Normwerte": first start, the transfers from and back to the divider, LM317 and
// NE555 pages, the stock with a bad entry, the section [Normwerte] over a restart.

#include "dateiinhalt.h"
#include "harness.h"
#include "texte.h"

#include "core/ereihen.h"
#include "core/normwerte.h"
#include "core/toleranzsuche.h"
#include "core/zahlen.h"
#include "ui/eingabefeld.h"
#include "ui/radiogruppe.h"
#include "ui/seiten/normwerteseite.h"
#include "ui/seitenreiter.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <gtest/gtest.h>

namespace {

constexpr int SeiteNormwerte = TForm1::Normwerte;

NormwerteSeite* seite(const Programmlauf& lauf) { return lauf.finde<NormwerteSeite>("TabSheet12"); }

// Waits for the search on its thread and returns the lines shown.
QStringList ergebnisse(const Programmlauf& lauf)
{
    auto* s = seite(lauf);
    EXPECT_TRUE(QTest::qWaitFor([s] { return !s->sucheLaeuft(); }, 10000));
    QCoreApplication::processEvents();
    QStringList zeilen;
    auto* liste = lauf.finde<QListWidget>("NW_L_Ergebnisse");
    for (int i = 0; i < liste->count(); ++i)
        zeilen << liste->item(i)->text();
    return zeilen;
}

QString text(const Programmlauf& lauf, const char* feld) { return lauf.finde<QLineEdit>(feld)->text(); }

int index(const Programmlauf& lauf, const char* gruppe) { return lauf.finde<RadioGruppe>(gruppe)->ItemIndex(); }

QStringList kernzeilen(const std::vector<ohmex::Normloesung>& l, ohmex::Normaufgabe a, int art, char d)
{
    QStringList z;
    for (const auto& zeile : ohmex::Normwert_Liste(l, a, art, d))
        z << QString::fromStdString(zeile);
    return z;
}

} // namespace

TEST(NormwerteSeite, ErsterStartSuchtVierKommaSiebenKiloOhm)
{
    for (char d : {',', '.'}) {
        SCOPED_TRACE(d);
        Programmlauf lauf(d);
        EXPECT_EQ(index(lauf, "NW_RG_Aufgabe"), 0);
        EXPECT_EQ(index(lauf, "NW_RG_Bauteil"), 0);
        EXPECT_EQ(index(lauf, "NW_RG_Reihe"), 3);
        EXPECT_EQ(index(lauf, "NW_RG_Anzahl"), 1);
        EXPECT_EQ(text(lauf, "NW_E_Wert"), mit(d, "4,70 k\u2126"));
        EXPECT_EQ(text(lauf, "NW_E_U"), mit(d, "12,00 V"));
        EXPECT_EQ(text(lauf, "NW_E_U2"), mit(d, "5,00 V"));
        EXPECT_EQ(text(lauf, "NW_E_Rmin"), mit(d, "1,00 k\u2126"));
        EXPECT_EQ(text(lauf, "NW_E_Rmax"), mit(d, "1,00 M\u2126"));
        EXPECT_EQ(text(lauf, "NW_E_Cmin"), mit(d, "1,00 nF"));
        EXPECT_EQ(text(lauf, "NW_E_Cmax"), mit(d, "100,00 \u00B5F"));
        EXPECT_TRUE(lauf.finde<QPlainTextEdit>("NW_E_Vorrat")->toPlainText().isEmpty());
        const QStringList zeilen = ergebnisse(lauf);
        ASSERT_EQ(zeilen.size(), 20);
        EXPECT_TRUE(zeilen[0].startsWith("4" + QString(QChar(d)) + "7k ")) << zeilen[0].toStdString();
        EXPECT_TRUE(zeilen[0].endsWith(mit(d, "+0,00 %")));
        // A value on its own answers no other page.
        EXPECT_FALSE(lauf.finde<QPushButton>("NW_B_Uebernehmen")->isEnabled());
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());

        // Enter in the value field searches again, three parts with E192.
        lauf.klicken("NW_RG_Reihe_6");
        lauf.klicken("NW_RG_Anzahl_2");
        lauf.eingeben("NW_E_Wert", mit(d, "1,234k"));
        EXPECT_EQ(text(lauf, "NW_E_Wert"), mit(d, "1,23 k\u2126"));
        const auto menge = ohmex::Normwerte_Dekaden(6, 1234);
        EXPECT_EQ(ergebnisse(lauf),
                  kernzeilen(ohmex::Normwert_Wert(menge, ohmex::ArtR, 3, 1234), ohmex::Normaufgabe::Wert, 0, d));
    }
}

TEST(NormwerteSeite, TeilerHinUndZurueck)
{
    Programmlauf lauf;
    auto* haupt = lauf.finde<Seitenreiter>("PageControl1");
    haupt->setCurrentIndex(TForm1::Teiler);
    lauf.eingeben("SpT_E_U", "9");
    lauf.eingeben("SpT_E_U2", "3,3");
    lauf.klicken("SpT_B_Normwerte");
    EXPECT_EQ(haupt->currentIndex(), SeiteNormwerte);
    EXPECT_EQ(index(lauf, "NW_RG_Aufgabe"), 1);
    EXPECT_EQ(text(lauf, "NW_E_U"), "9,00 V");
    EXPECT_EQ(text(lauf, "NW_E_U2"), "3,30 V");
    EXPECT_TRUE(lauf.finde<QLineEdit>("NW_E_U")->isVisible());
    EXPECT_FALSE(lauf.finde<QLineEdit>("NW_E_Wert")->isVisible());
    const auto e24 = ohmex::Normwerte_Bereich(3, 1e3, 1e6);
    const auto loesungen = ohmex::Normwert_Teiler(e24, 9, 3.3);
    EXPECT_EQ(ergebnisse(lauf), kernzeilen(loesungen, ohmex::Normaufgabe::Teiler, 0, ','));

    // The second line back: the divider shows its parts and computes its real U2.
    lauf.finde<QListWidget>("NW_L_Ergebnisse")->setCurrentRow(1);
    lauf.klicken("NW_B_Uebernehmen");
    EXPECT_EQ(haupt->currentIndex(), TForm1::Teiler);
    EXPECT_EQ(text(lauf, "SpT_E_R1"), QString::fromStdString(ohmex::Zahlenausgabe(loesungen[1].teile[0], ',')) + "\u2126");
    EXPECT_EQ(text(lauf, "SpT_E_R2"), QString::fromStdString(ohmex::Zahlenausgabe(loesungen[1].teile[1], ',')) + "\u2126");
    EXPECT_EQ(text(lauf, "SpT_E_U2"), QString::fromStdString(ohmex::Zahlenausgabe(loesungen[1].wert, ',')) + "V");
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
}

TEST(NormwerteSeite, LM317HinUndZurueck)
{
    Programmlauf lauf;
    auto* haupt = lauf.finde<Seitenreiter>("PageControl1");
    haupt->setCurrentIndex(TForm1::Lm317);
    lauf.eingeben("LM317ner_E_U1", "15");
    lauf.eingeben("LM317ner_E_U2", "9,5");
    lauf.klicken("LM317_B_Normwerte");
    EXPECT_EQ(haupt->currentIndex(), SeiteNormwerte);
    EXPECT_EQ(index(lauf, "NW_RG_Aufgabe"), 2);
    EXPECT_EQ(text(lauf, "NW_E_U2"), "9,50 V");
    // R1 only in the range the LM317 page takes.
    const auto loesungen =
        ohmex::Normwert_LM317(ohmex::Normwerte_Bereich(3, 1e3, 1e4), ohmex::Normwerte_Bereich(3, 1e3, 1e6), 9.5);
    EXPECT_EQ(ergebnisse(lauf), kernzeilen(loesungen, ohmex::Normaufgabe::LM317, 0, ','));

    lauf.klicken("NW_B_Uebernehmen");
    EXPECT_EQ(haupt->currentIndex(), TForm1::Lm317);
    const auto& l = loesungen[0];
    EXPECT_EQ(text(lauf, "LM317ner_E_R1"), QString::fromStdString(ohmex::Zahlenausgabe(l.teile[0], ',')) + "\u2126");
    // R2 is an output of the page: it shows the chosen value.
    const QString r2 = text(lauf, "LM317_E_R2").trimmed() + " " + lauf.finde<QLabel>("LM317_C_R2")->text();
    EXPECT_EQ(r2, QString::fromStdString(ohmex::Zahlenausgabe(l.teile[1], ',')).trimmed() + "\u2126")
        << r2.toStdString();
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
}

TEST(NormwerteSeite, NE555HinUndZurueck)
{
    Programmlauf lauf;
    auto* haupt = lauf.finde<Seitenreiter>("PageControl1");
    haupt->setCurrentIndex(TForm1::Ne555);
    lauf.eingeben("NE555_E_R1", "10k");
    lauf.eingeben("NE555_E_R2", "20k");
    lauf.eingeben("NE555_E_C", "100n");
    lauf.klicken("NE555_B_Normwerte");
    EXPECT_EQ(haupt->currentIndex(), SeiteNormwerte);
    EXPECT_EQ(index(lauf, "NW_RG_Aufgabe"), 3);
    // f = 1 / (0,694 · 100 n · 50 k) = 288,18 Hz, d = 30 / 50 = 60 %.
    EXPECT_EQ(text(lauf, "NW_E_F"), "288,18 Hz");
    EXPECT_EQ(text(lauf, "NW_E_Tast"), "60,00 %");
    // The page's own parts meet both exactly; scaled copies with a smaller sum come first.
    const QStringList zeilen = ergebnisse(lauf);
    ASSERT_FALSE(zeilen.isEmpty());
    EXPECT_TRUE(zeilen[0].endsWith("+0,00 %  +0,00 %")) << zeilen[0].toStdString();
    EXPECT_TRUE(std::any_of(zeilen.begin(), zeilen.end(), [](const QString& z) {
        return z.startsWith("R1 10k  R2 20k  C 100n") && z.endsWith("+0,00 %  +0,00 %");
    })) << zeilen.join('\n').toStdString();

    // Another choice back; the page of origin computes with it.
    lauf.eingeben("NW_E_F", "1k");
    const QStringList neu = ergebnisse(lauf);
    ASSERT_FALSE(neu.isEmpty());
    lauf.klicken("NW_B_Uebernehmen");
    EXPECT_EQ(haupt->currentIndex(), TForm1::Ne555);
    const QString anfang = neu[0].left(neu[0].indexOf("  f ="));
    EXPECT_TRUE(anfang.startsWith("R1 ")) << anfang.toStdString();
    EXPECT_EQ(text(lauf, "NE555_E_F").trimmed(), "1,00");
    EXPECT_EQ(lauf.finde<QLabel>("NE555_C_F")->text(), "kHz");
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
}

TEST(NormwerteSeite, VorratMitFalschemEintrag)
{
    Programmlauf lauf;
    lauf.finde<Seitenreiter>("PageControl1")->setCurrentIndex(SeiteNormwerte);
    lauf.klicken("NW_RG_Reihe_7");
    lauf.eingeben("NW_E_Wert", "5k");
    auto* vorrat = lauf.finde<QPlainTextEdit>("NW_E_Vorrat");
    vorrat->setFocus();
    QTest::keyClicks(vorrat, "10k; abc");
    // Shift+Enter makes a new line; Enter confirms.
    QTest::keyClick(vorrat, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(vorrat, "4,7 k");
    vorrat->insertPlainText(QString::fromUtf8("\u2126 330"));
    EXPECT_EQ(vorrat->toPlainText(), QString::fromUtf8("10k; abc\n4,7 k\u2126 330"));
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
    QTest::keyClick(vorrat, Qt::Key_Return);
    ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
    EXPECT_EQ(lauf.protokoll.meldungen[0].text,
              QString::fromUtf8("Dieser Eintrag des Vorrats ist kein g\u00FCltiger Wert und bleibt unbeachtet:\r\r"
                                "\u201Eabc\u201C"));
    const QStringList zeilen = ergebnisse(lauf);
    ASSERT_FALSE(zeilen.isEmpty());
    EXPECT_TRUE(zeilen[0].startsWith(QString::fromUtf8("10k \u2225 10k"))) << zeilen[0].toStdString();
    EXPECT_EQ(vorrat->toPlainText(), QString::fromUtf8("10k; abc\n4,7 k\u2126 330"));

    // Each kind keeps its own list.
    lauf.klicken("NW_RG_Bauteil_2");
    EXPECT_TRUE(vorrat->toPlainText().isEmpty());
    EXPECT_TRUE(ergebnisse(lauf).isEmpty());
    EXPECT_FALSE(lauf.finde<QLabel>("NW_L_Status")->text().isEmpty());
    lauf.klicken("NW_RG_Bauteil_0");
    EXPECT_EQ(vorrat->toPlainText(), QString::fromUtf8("10k; abc\n4,7 k\u2126 330"));
}

TEST(NormwerteSeite, NeustartBehaeltAufgabeFelderUndVorrat)
{
    Programmlauf lauf('.');
    auto* haupt = lauf.finde<Seitenreiter>("PageControl1");
    haupt->setCurrentIndex(SeiteNormwerte);
    lauf.klicken("NW_RG_Bauteil_2");
    auto* vorrat = lauf.finde<QPlainTextEdit>("NW_E_Vorrat");
    vorrat->setPlainText(QString::fromUtf8("100n; 220n\n4.7 \u00B5F \\ 1n"));
    QTest::keyClick(vorrat, Qt::Key_Return);
    lauf.protokoll.leeren();
    lauf.klicken("NW_RG_Bauteil_0");
    vorrat->setPlainText("1k 2k");
    lauf.klicken("NW_RG_Aufgabe_3");
    lauf.klicken("NW_RG_Reihe_5");
    lauf.eingeben("NW_E_F", "440");
    lauf.eingeben("NW_E_Tast", "75");
    lauf.eingeben("NW_E_Rmin", "10k");
    lauf.eingeben("NW_E_Cmax", "1u");
    const QStringList vorher = ergebnisse(lauf);
    lauf.neuStarten();
    haupt = lauf.finde<Seitenreiter>("PageControl1");
    EXPECT_EQ(haupt->currentIndex(), SeiteNormwerte);
    EXPECT_EQ(index(lauf, "NW_RG_Aufgabe"), 3);
    EXPECT_EQ(index(lauf, "NW_RG_Reihe"), 5);
    EXPECT_EQ(text(lauf, "NW_E_F"), "440.00 Hz");
    EXPECT_EQ(text(lauf, "NW_E_Tast"), "75.00 %");
    EXPECT_EQ(text(lauf, "NW_E_Rmin"), QString::fromUtf8("10.00 k\u2126"));
    EXPECT_EQ(text(lauf, "NW_E_Cmax"), QString::fromUtf8("1.00 \u00B5F"));
    EXPECT_EQ(ergebnisse(lauf), vorher);
    vorrat = lauf.finde<QPlainTextEdit>("NW_E_Vorrat");
    EXPECT_EQ(vorrat->toPlainText(), "1k 2k");
    lauf.klicken("NW_RG_Bauteil_2");
    EXPECT_EQ(vorrat->toPlainText(), QString::fromUtf8("100n; 220n\n4.7 \u00B5F \\ 1n"));
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
}

TEST(NormwerteSeite, DateiOhneAbschnittGibtErsteWerte)
{
    Programmlauf lauf;
    lauf.beenden();
    std::ofstream(lauf.ordner() / ohmex::IniDateiName, std::ios::binary)
        << "\xEF\xBB\xBF[Register]\r\nKarte=" << SeiteNormwerte << "\r\n[Dezimalseparator]\r\nDezimals=,\r\n";
    lauf.starten();
    EXPECT_EQ(lauf.finde<Seitenreiter>("PageControl1")->currentIndex(), SeiteNormwerte);
    EXPECT_EQ(index(lauf, "NW_RG_Aufgabe"), 0);
    EXPECT_EQ(index(lauf, "NW_RG_Reihe"), 3);
    EXPECT_EQ(index(lauf, "NW_RG_Anzahl"), 1);
    EXPECT_EQ(text(lauf, "NW_E_Wert"), QString::fromUtf8("4,70 k\u2126"));
    EXPECT_EQ(text(lauf, "NW_E_U"), "12,00 V");
    EXPECT_EQ(ergebnisse(lauf).size(), 20);
}

TEST(NormwerteSeite, NeueEingabeErsetztLaufendeSuche)
{
    Programmlauf lauf;
    lauf.klicken("NW_RG_Reihe_6");
    lauf.klicken("NW_RG_Anzahl_2");
    // Two searches one after the other without waiting: only the second one shows.
    lauf.eingeben("NW_E_Wert", "1,234k");
    lauf.eingeben("NW_E_Wert", "8,2k");
    const auto l = ohmex::Normwert_Wert(ohmex::Normwerte_Dekaden(6, 8200), ohmex::ArtR, 3, 8200);
    EXPECT_EQ(ergebnisse(lauf), kernzeilen(l, ohmex::Normaufgabe::Wert, 0, ','));
}

TEST(NormwerteSeite, BildJederAufgabe)
{
    // For a person to look at: every task, the stock and the pages that hand values over,
    // under a light and a dark desktop palette, into the pictures folder below the build.
    Programmlauf lauf;
    auto* haupt = lauf.finde<Seitenreiter>("PageControl1");
    const QPalette hell = QApplication::palette();
    QPalette dunkel;
    dunkel.setColor(QPalette::Window, QColor(45, 45, 48));
    dunkel.setColor(QPalette::WindowText, Qt::white);
    dunkel.setColor(QPalette::Base, QColor(30, 30, 30));
    dunkel.setColor(QPalette::Text, Qt::white);
    dunkel.setColor(QPalette::Button, QColor(60, 60, 63));
    dunkel.setColor(QPalette::ButtonText, Qt::white);
    for (const auto& [palette, name] : {std::pair{hell, "hell"}, std::pair{dunkel, "dunkel"}}) {
        QApplication::setPalette(palette);
        for (int a = 0; a < 4; ++a) {
            haupt->setCurrentIndex(SeiteNormwerte);
            lauf.klicken(QStringLiteral("NW_RG_Aufgabe_%1").arg(a));
            ergebnisse(lauf);
            Bild_speichern(lauf.fenster(), QStringLiteral("normwerte_%1_%2").arg(a).arg(QLatin1String(name)));
        }
        lauf.klicken("NW_RG_Aufgabe_0");
        lauf.klicken("NW_RG_Reihe_7");
        lauf.finde<QPlainTextEdit>("NW_E_Vorrat")->setPlainText("1k; 2k2; 3,3k\n4k7 10k 22k");
        QTest::keyClick(lauf.finde<QPlainTextEdit>("NW_E_Vorrat"), Qt::Key_Return);
        ergebnisse(lauf);
        Bild_speichern(lauf.fenster(), QStringLiteral("normwerte_vorrat_%1").arg(QLatin1String(name)));
        lauf.klicken("NW_RG_Reihe_3");
        for (int s : {TForm1::Toleranz, TForm1::Teiler, TForm1::Lm317, TForm1::Ne555}) {
            haupt->setCurrentIndex(s);
            QCoreApplication::processEvents();
            Bild_speichern(lauf.fenster(), QStringLiteral("seite_%1_%2").arg(s).arg(QLatin1String(name)));
        }
    }
    QApplication::setPalette(hell);
}

TEST(NormwerteSeite, UnsinnImAbschnittGibtGueltigeAuswahl)
{
    Programmlauf lauf;
    lauf.beenden();
    std::ofstream(lauf.ordner() / ohmex::IniDateiName, std::ios::binary)
        << "\xEF\xBB\xBF[Normwerte]\r\nAufgabe=9\r\nBauteil=-1\r\nReihe=x\r\nAnzahl=2\r\nWert_R=0\r\n"
           "Vorrat_R=1k\\n2,2k\\\\\r\n[Register]\r\nKarte=8\r\n[Dezimalseparator]\r\nDezimals=,\r\n";
    lauf.starten();
    EXPECT_EQ(index(lauf, "NW_RG_Aufgabe"), 3);
    EXPECT_EQ(index(lauf, "NW_RG_Bauteil"), 0);
    EXPECT_EQ(index(lauf, "NW_RG_Reihe"), 3);
    EXPECT_EQ(index(lauf, "NW_RG_Anzahl"), 2);
    EXPECT_EQ(lauf.finde<QPlainTextEdit>("NW_E_Vorrat")->toPlainText(), "1k\n2,2k\\");
    EXPECT_FALSE(ergebnisse(lauf).isEmpty());
    // A value outside the field's limits is not shown.
    lauf.klicken("NW_RG_Aufgabe_0");
    EXPECT_EQ(text(lauf, "NW_E_Wert"), QString::fromUtf8("1,00 \u2126"));
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
}

// The stock reads the letter code printed on parts; the fields keep the one parser.
TEST(NormwerteSeite, VorratLiestKenncode)
{
    Programmlauf lauf;
    lauf.finde<Seitenreiter>("PageControl1")->setCurrentIndex(SeiteNormwerte);
    lauf.klicken("NW_RG_Reihe_7");
    lauf.klicken("NW_RG_Anzahl_0");
    auto* vorrat = lauf.finde<QPlainTextEdit>("NW_E_Vorrat");
    vorrat->setPlainText("4k7 10k; 2M2\nR47");
    QTest::keyClick(vorrat, Qt::Key_Return);
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join(" | ").toStdString();
    const QStringList zeilen = ergebnisse(lauf);
    ASSERT_EQ(zeilen.size(), 4);
    EXPECT_TRUE(zeilen[0].startsWith("4,7k ")) << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[0].endsWith("+0,00 %")) << zeilen[0].toStdString();
    lauf.eingeben("NW_E_Wert", "4k7");
    EXPECT_EQ(text(lauf, "NW_E_Wert"), QString::fromUtf8("47,00 \u2126"));
}

namespace {

} // namespace

// A file from before the page keeps its layout; the page's section is appended after the rest.
TEST(NormwerteSeite, AeltereDateiBekommtDenAbschnittAmEnde)
{
    const auto daten = std::filesystem::path(__FILE__).parent_path() / "daten";
    for (const auto& [d, name] : {std::pair{',', "komma"}, std::pair{'.', "punkt"}}) {
        SCOPED_TRACE(d);
        const std::string neu = Inhalt(daten / (std::string("alle_seiten_") + name + ".ini"));
        const auto abschnitt = neu.find("[Normwerte]\r\n");
        ASSERT_NE(abschnitt, std::string::npos);
        Programmlauf lauf(d);
        lauf.beenden();
        std::ofstream(lauf.ordner() / ohmex::IniDateiName, std::ios::binary) << neu.substr(0, abschnitt);
        std::ofstream(lauf.ordner() / ohmex::DatenfileName, std::ios::binary)
            << Inhalt(daten / (std::string("alle_seiten_") + name + ".dat"));
        lauf.starten();
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join(" | ").toStdString();
        lauf.beenden();
        EXPECT_EQ(ohneFensterlage(Inhalt(lauf.ordner() / ohmex::IniDateiName)), neu);
    }
}

// Tab walks the page as it reads: the choices, the shown fields, the stock, the list, the
// button and the help link; every field row has a caption in plain text.
TEST(NormwerteSeite, TabFolgtDerSeiteUndJedeZeileHatIhreBeschriftung)
{
    Programmlauf lauf;
    lauf.fenster()->activateWindow();
    (void)QTest::qWaitFor([&] { return QApplication::activeWindow() == lauf.fenster(); }, 1000);
    lauf.finde<Seitenreiter>("PageControl1")->setCurrentIndex(SeiteNormwerte);
    lauf.klicken("NW_RG_Aufgabe_1");
    ergebnisse(lauf);
    const QStringList erwartet = {"NW_RG_Aufgabe_1", "NW_RG_Bauteil_0", "NW_RG_Reihe_3",  "NW_E_U",
                                  "NW_E_U2",         "NW_E_Rmin",       "NW_E_Rmax",      "NW_E_Vorrat",
                                  "NW_L_Ergebnisse", "NW_B_Uebernehmen", "LHilfe_Normwerte"};
    auto* start = lauf.finde<QWidget>("NW_RG_Aufgabe_1");
    start->setFocus(Qt::TabFocusReason);
    QStringList gegangen = {QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()};
    for (qsizetype i = 1; i < erwartet.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        gegangen << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    EXPECT_EQ(gegangen, erwartet);

    for (auto* f : seite(lauf)->findChildren<Eingabefeld*>()) {
        const QString b = f->beschreibung().beschriftung;
        EXPECT_FALSE(b.isEmpty()) << f->objectName().toStdString();
        EXPECT_FALSE(b.contains('<')) << f->objectName().toStdString();
    }
    EXPECT_FALSE(lauf.finde<QWidget>("NW_E_Vorrat")->accessibleName().isEmpty());
    EXPECT_FALSE(lauf.finde<QWidget>("NW_L_Ergebnisse")->accessibleName().isEmpty());
}
