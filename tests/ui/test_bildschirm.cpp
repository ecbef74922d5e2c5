// The main window on the screen: fully inside the free area, its place kept across
// restarts, and on a screen too small for it the pages scroll while the buttons stay.
// Run on the usual screen and, through ctest, on a netbook screen and at scale factor 2.

#include "dateiinhalt.h"
#include "harness.h"

#include "ui/seitenreiter.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

QRect freierBereich(const QWidget* w)
{
    return w->screen()->availableGeometry();
}

void ablegen(const std::filesystem::path& datei, const std::string& inhalt)
{
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << inhalt;
}

// Where a widget shows inside the visible part of the window.
bool ganzSichtbar(const QWidget* w)
{
    const QWidget* fenster = w->window();
    QRect sichtbar = fenster->rect();
    auto* bereich = fenster->findChild<QScrollArea*>("Seitenbereich");
    if (bereich->isAncestorOf(w))
        sichtbar = QRect(bereich->viewport()->mapTo(fenster, QPoint()), bereich->viewport()->size());
    return sichtbar.contains(QRect(w->mapTo(fenster, QPoint()), w->size()));
}

} // namespace

TEST(TForm1, BildschirmFensterLiegtGanzImFreienBereich)
{
    Programmlauf lauf;
    TForm1* f = lauf.fenster();
    QCoreApplication::processEvents();
    const QRect frei = freierBereich(f);
    SCOPED_TRACE(QString("%1x%2").arg(frei.width()).arg(frei.height()).toStdString());
    EXPECT_TRUE(frei.contains(f->frameGeometry()));
    EXPECT_EQ(f->minimumSize(), f->maximumSize());

    auto* bereich = lauf.finde<QScrollArea>("Seitenbereich");
    ASSERT_NE(bereich, nullptr);
    const QSize rahmen = f->frameGeometry().size() - f->size();
    const bool passt = frei.width() >= 670 + rahmen.width() && frei.height() >= 617 + rahmen.height();
    if (passt) {
        EXPECT_EQ(f->size(), QSize(670, 617));
        EXPECT_FALSE(bereich->verticalScrollBar()->isVisible());
        EXPECT_FALSE(bereich->horizontalScrollBar()->isVisible());
    } else {
        EXPECT_LT(f->height(), 617);
        EXPECT_TRUE(bereich->verticalScrollBar()->isVisible());
        // The bar takes no room from the pages' width where the screen has it.
        EXPECT_EQ(bereich->horizontalScrollBar()->isVisible(), frei.width() < 670 + 20 + rahmen.width());
    }
    // The buttons stay in view below the pages.
    for (const char* name : {"Button1", "Button2", "Button3"}) {
        auto* k = lauf.finde<QPushButton>(name);
        EXPECT_TRUE(ganzSichtbar(k)) << name;
        EXPECT_FALSE(bereich->geometry().intersects(k->geometry())) << name;
    }
}

TEST(TForm1, BildschirmTabBringtJedesFeldInSicht)
{
    // With the keyboard alone the bottom of a page comes into view.
    Programmlauf lauf;
    TForm1* f = lauf.fenster();
    f->PageControl1->setCurrentIndex(TForm1::KonstStrom);
    QApplication::setActiveWindow(f);
    auto* hilfe = lauf.finde<QWidget>("LHilfe_konstStrom");
    ASSERT_NE(hilfe, nullptr);
    lauf.finde<QWidget>("kStrom_E_U")->setFocus();
    for (int i = 0; i < 60 && QApplication::focusWidget() != hilfe; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), hilfe);
    EXPECT_TRUE(ganzSichtbar(hilfe));
}

TEST(TForm1, BildschirmLageUeberstehtDenNeustart)
{
    Programmlauf lauf;
    TForm1* f = lauf.fenster();
    QCoreApplication::processEvents();
    const QRect frei = freierBereich(f);
    const QSize aussen = f->frameGeometry().size();
    const QPoint ziel(frei.x() + std::min(37, frei.width() - aussen.width()),
                      frei.y() + std::min(23, frei.height() - aussen.height()));
    f->move(ziel);
    QCoreApplication::processEvents();
    lauf.neuStarten();
    QCoreApplication::processEvents();
    EXPECT_EQ(lauf.fenster()->pos(), ziel);
    const std::string ini = Inhalt(lauf.ordner() / "OhmexV121.ini");
    EXPECT_NE(ini.find("[Fenster]\r\nLinks=" + std::to_string(ziel.x()) + "\r\nOben=" + std::to_string(ziel.y())
                       + "\r\n\r\n"),
              std::string::npos);
    // On the larger screen beside the first one (where there is one), the place is kept too,
    // and the window gets its designed size there.
    if (QGuiApplication::screens().size() > 1) {
        QScreen* zweiter = QGuiApplication::screens().at(1);
        const QPoint dort = zweiter->availableGeometry().topLeft() + QPoint(50, 40);
        lauf.fenster()->move(dort);
        QCoreApplication::processEvents();
        lauf.neuStarten();
        QCoreApplication::processEvents();
        EXPECT_EQ(lauf.fenster()->pos(), dort);
        EXPECT_EQ(lauf.fenster()->screen(), zweiter);
        EXPECT_EQ(lauf.fenster()->size(), QSize(670, 617));
        // Taken back to the small screen, it fits that one again.
        lauf.fenster()->move(QGuiApplication::screens().at(0)->availableGeometry().topLeft());
        QCoreApplication::processEvents();
        EXPECT_EQ(lauf.fenster()->screen(), QGuiApplication::screens().at(0));
        EXPECT_TRUE(freierBereich(lauf.fenster()).contains(lauf.fenster()->frameGeometry()))
            << lauf.fenster()->frameGeometry().width() << "x" << lauf.fenster()->frameGeometry().height() << "+"
            << lauf.fenster()->frameGeometry().x() << "+" << lauf.fenster()->frameGeometry().y();
    }
    // Written last, after the separator and the late pages.
    EXPECT_GT(ini.find("[Fenster]"), ini.find("[SMD]"));
}

TEST(TForm1, BildschirmLageAufKeinemBildschirmWirdHineingeschoben)
{
    for (const auto& [links, oben] : {std::pair{5000, -3000}, std::pair{-4000, 200}, std::pair{300, 9000}}) {
        SCOPED_TRACE(std::to_string(links) + ", " + std::to_string(oben));
        Programmlauf lauf;
        lauf.beenden();
        std::string ini = Inhalt(lauf.ordner() / "OhmexV121.ini");
        const auto anfang = ini.find("[Fenster]");
        ASSERT_NE(anfang, std::string::npos);
        ini = ini.substr(0, anfang) + "[Fenster]\r\nLinks=" + std::to_string(links) + "\r\nOben="
              + std::to_string(oben) + "\r\n\r\n";
        ablegen(lauf.ordner() / "OhmexV121.ini", ini);
        lauf.starten();
        QCoreApplication::processEvents();
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
        EXPECT_TRUE(freierBereich(lauf.fenster()).contains(lauf.fenster()->frameGeometry()));
    }
}
