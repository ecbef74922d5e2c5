// Every text of the pages and dialogs stays readable under a light and under a dark
// desktop palette: the contrast of its pixels against its background, as drawn.

#include "harness.h"

#include "platform/hilfefenster.h"
#include "ui/bedienung.h"
#include "ui/seitenreiter.h"
#include "ui/tform4.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

namespace {

// A dark desktop theme as it reaches the program: light text on dark ground.
QPalette dunklePalette()
{
    QPalette p;
    const QColor fenster(45, 45, 48), feld(30, 30, 32), text(235, 235, 235);
    for (auto [rolle, farbe] : {std::pair{QPalette::Window, fenster}, {QPalette::WindowText, text},
                                {QPalette::Base, feld}, {QPalette::AlternateBase, QColor(40, 40, 44)},
                                {QPalette::Text, text}, {QPalette::Button, QColor(60, 60, 64)},
                                {QPalette::ButtonText, text}, {QPalette::BrightText, QColor(255, 80, 80)},
                                {QPalette::Light, QColor(90, 90, 95)}, {QPalette::Midlight, QColor(70, 70, 75)},
                                {QPalette::Mid, QColor(50, 50, 54)}, {QPalette::Dark, QColor(25, 25, 27)},
                                {QPalette::Shadow, QColor(0, 0, 0)}, {QPalette::Highlight, QColor(42, 130, 218)},
                                {QPalette::HighlightedText, QColor(255, 255, 255)},
                                {QPalette::Link, QColor(138, 180, 248)}, {QPalette::LinkVisited, QColor(200, 150, 255)},
                                {QPalette::ToolTipBase, QColor(60, 60, 64)}, {QPalette::ToolTipText, text},
                                {QPalette::PlaceholderText, QColor(150, 150, 150)}})
        p.setColor(rolle, farbe);
    for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rolle, QColor(130, 130, 130));
    return p;
}

// The desktop palette for the life of a test.
struct Desktoppalette {
    explicit Desktoppalette(const QPalette& p) : vorher(QApplication::palette()) { QApplication::setPalette(p); }
    ~Desktoppalette() { QApplication::setPalette(vorher); }
    QPalette vorher;
};

double leuchtdichte(QRgb c)
{
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double kontrast(QRgb a, QRgb b)
{
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ground is the most frequent colour of the text's area, the text its pixel that
// stands out most from it.
struct Messung {
    QRgb grund = 0;
    QRgb schrift = 0;
    double verhaeltnis = 0;
};

Messung messen(const QImage& bild, const QRect& flaeche)
{
    QHash<QRgb, int> anzahl;
    const QRect r = flaeche & bild.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++anzahl[bild.pixel(x, y) | 0xff000000u];
    Messung m;
    int meiste = 0;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        if (it.value() > meiste) {
            meiste = it.value();
            m.grund = it.key();
        }
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        if (const double k = kontrast(it.key(), m.grund); k > m.verhaeltnis) {
            m.verhaeltnis = k;
            m.schrift = it.key();
        }
    return m;
}

// Where a control draws its text, in its own coordinates; empty for one without text.
QRect textflaeche(QWidget* w)
{
    if (auto* k = qobject_cast<QGroupBox*>(w)) {
        if (k->title().trimmed().isEmpty())
            return {};
        QStyleOptionGroupBox opt;
        opt.initFrom(k);
        opt.text = k->title();
        opt.textAlignment = k->alignment();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        opt.features = k->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        return k->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, k);
    }
    if (auto* k = qobject_cast<QRadioButton*>(w); k || qobject_cast<QCheckBox*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        if (b->text().trimmed().isEmpty())
            return {};
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const auto element = k ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
        return b->style()->subElementRect(element, &opt, b)
            & QRect(0, 0, b->width(), b->height()).adjusted(0, 1, 0, -1);
    }
    if (auto* b = qobject_cast<QPushButton*>(w))
        return b->text().trimmed().isEmpty() ? QRect() : b->rect().adjusted(6, 5, -6, -5);
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().trimmed().isEmpty() || !l->pixmap().isNull())
            return {};
        const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        return l->fontMetrics().boundingRect(l->contentsRect(), flags, l->text()).adjusted(-1, -1, 1, 1)
            & l->rect();
    }
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text().trimmed().isEmpty() ? QRect() : e->rect().adjusted(3, 3, -3, -3);
    return {};
}

// Every visible, usable text of the window; a control hidden under another one is left out.
void texteMessen(QWidget* fenster, const QString& bildname)
{
    Bild_speichern(fenster, bildname);
    const QImage bild = fenster->grab().toImage();
    const qreal skala = bild.devicePixelRatio();
    int gemessen = 0;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled())
            continue; // switched-off controls need no contrast
        const QRect innen = textflaeche(w);
        if (innen.isEmpty())
            continue;
        const QRect lage(w->mapTo(fenster, innen.topLeft()), innen.size());
        QWidget* oben = fenster->childAt(lage.center());
        if (oben != w && !w->isAncestorOf(oben))
            continue;
        const QRect pixel(QPoint(qRound(lage.left() * skala), qRound(lage.top() * skala)),
                          QSize(qRound(lage.width() * skala), qRound(lage.height() * skala)));
        const Messung m = messen(bild, pixel);
        ++gemessen;
        EXPECT_GE(m.verhaeltnis, 4.5) << bildname.toStdString() << ": " << w->objectName().toStdString() << " ("
                                      << w->metaObject()->className() << ") text "
                                      << QColor(m.schrift).name().toStdString() << " on "
                                      << QColor(m.grund).name().toStdString();
    }
    EXPECT_GT(gemessen, 0) << bildname.toStdString();

    // Lists hold lines of their own colours (green and dark red on the E-series page):
    // each colour against the list's ground.
    for (QTextEdit* liste : fenster->findChildren<QTextEdit*>()) {
        if (!liste->isVisible())
            continue;
        const QColor grund = liste->viewport()->palette().color(liste->viewport()->backgroundRole());
        for (QTextBlock b = liste->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                const QColor farbe = f.hasProperty(QTextFormat::ForegroundBrush)
                                         ? f.foreground().color()
                                         : liste->palette().color(QPalette::Text);
                EXPECT_GE(kontrast(farbe.rgb(), grund.rgb()), 4.5)
                    << bildname.toStdString() << ": " << liste->objectName().toStdString() << " "
                    << farbe.name().toStdString() << " on " << grund.name().toStdString();
            }
    }
}

void alleSeitenMessen(Programmlauf& lauf, const QString& schema)
{
    auto* haupt = lauf.finde<Seitenreiter>("PageControl1");
    auto* farben = lauf.finde<Seitenreiter>("PageControl2");
    for (int i = 0; i < haupt->count(); ++i) {
        haupt->setCurrentIndex(i);
        const int unter = i == 0 ? farben->count() : 1;
        for (int j = 0; j < unter; ++j) {
            farben->setCurrentIndex(j);
            QCoreApplication::processEvents();
            texteMessen(lauf.fenster(), QStringLiteral("%1_seite_%2_%3").arg(schema).arg(i).arg(j));
        }
    }
}

} // namespace

TEST(Seitenpalette, TexteSindUnterHellerUndDunklerPaletteLesbar)
{
    const QPalette hell = QApplication::style()->standardPalette();
    for (const auto& [schema, palette] : {std::pair{QStringLiteral("hell"), hell},
                                          std::pair{QStringLiteral("dunkel"), dunklePalette()}}) {
        SCOPED_TRACE(schema.toStdString());
        Desktoppalette desktop(palette);
        Programmlauf lauf;
        alleSeitenMessen(lauf, schema);

        lauf.klicken("Button1");
        texteMessen(lauf.finde<QWidget>("TForm2"), schema + "_optionen");
        lauf.klicken("Button2");
        texteMessen(lauf.finde<QWidget>("TForm3"), schema + "_info");
        auto* bilder = lauf.finde<TForm4>("TForm4");
        bilder->zeigen(false);
        texteMessen(bilder, schema + "_bilder");

        // The help contents: its entries against the list.
        std::filesystem::copy_file(std::filesystem::path(__FILE__).parent_path()
                                       / "../../resources/hilfe/OhmexV121.html",
                                   lauf.ordner() / "OhmexV121.html", std::filesystem::copy_options::overwrite_existing);
        lauf.finde<Seitenreiter>("PageControl1")->setCurrentIndex(1);
        QTest::mouseClick(lauf.finde<QLabel>("LHilfe_Toleranz"), Qt::LeftButton);
        auto* hilfe = lauf.fenster()->findChild<ohmex::plattform::Hilfefenster*>();
        ASSERT_NE(hilfe, nullptr);
        auto* inhalt = hilfe->findChild<QListWidget*>("Hilfe_Inhalt");
        Bild_speichern(hilfe, schema + "_hilfe");
        const QImage bild = inhalt->viewport()->grab().toImage();
        for (int i = 0; i < inhalt->count(); ++i) {
            if (inhalt->item(i)->isSelected())
                continue;
            const QRect r = inhalt->visualItemRect(inhalt->item(i)).adjusted(4, 3, -4, -3);
            const qreal s = bild.devicePixelRatio();
            const Messung m = messen(bild, QRect(r.topLeft() * s, r.size() * s));
            EXPECT_GE(m.verhaeltnis, 4.5) << inhalt->item(i)->text().toStdString();
        }
        hilfe->close();
    }
}

TEST(Seitenpalette, SetztJedeRolleSodassKeineDesktopfarbeDurchscheint)
{
    const QPalette p = Seitenpalette();
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const auto rolle = static_cast<QPalette::ColorRole>(r);
        if (rolle == QPalette::NoRole)
            continue;
        EXPECT_TRUE(p.isBrushSet(QPalette::Active, rolle)) << r;
        EXPECT_TRUE(p.isBrushSet(QPalette::Disabled, rolle)) << r;
    }
    EXPECT_GE(kontrast(p.color(QPalette::WindowText).rgb(), p.color(QPalette::Window).rgb()), 4.5);
    EXPECT_GE(kontrast(p.color(QPalette::Link).rgb(), p.color(QPalette::Window).rgb()), 4.5);
    EXPECT_GE(kontrast(p.color(QPalette::Text).rgb(), p.color(QPalette::Base).rgb()), 4.5);
}
