// What a screen reader and a keyboard user meet on every page: each field, list and result
// named by its visible caption (plain text, unique on the page), results read with their
// unit, pictures described, and Tab going through a page in reading order.

#include "harness.h"

#include "ui/bilder.h"
#include "ui/farbcode/bauteilzeichnung.h"
#include "ui/farbcode/farbring.h"
#include "ui/farbcode/smdzeichnung.h"
#include "ui/eingabefeld.h"
#include "ui/rechnerseite.h"
#include "ui/seitenreiter.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QLabel>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <map>

namespace {

QString zugaenglich(QWidget* w, QAccessible::Text art)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(art) : QString();
}

// The captions that label `w` for a screen reader.
QStringList beschriftungen(QWidget* w)
{
    QStringList texte;
    for (const auto& [andere, art] : QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label))
        if (!andere->text(QAccessible::Name).trimmed().isEmpty())
            texte << andere->text(QAccessible::Name).trimmed();
    return texte;
}

// Every page with the page control that holds it, in tab order.
std::vector<std::pair<Seitenreiter*, int>> alleSeiten(TForm1* f)
{
    std::vector<std::pair<Seitenreiter*, int>> seiten;
    for (int i = 0; i < f->PageControl2->count(); ++i)
        seiten.push_back({f->PageControl2, i});
    for (int i = 1; i < f->PageControl1->count(); ++i)
        seiten.push_back({f->PageControl1, i});
    return seiten;
}

Rechnerseite* zeigen(TForm1* f, Seitenreiter* reiter, int index)
{
    f->PageControl1->setCurrentIndex(reiter == f->PageControl2 ? TForm1::Farbcode : index);
    reiter->setCurrentIndex(index);
    QCoreApplication::processEvents();
    return qobject_cast<Rechnerseite*>(reiter->widget(index));
}

std::vector<QWidget*> felderUndListen(Rechnerseite* seite)
{
    std::vector<QWidget*> w;
    for (auto* e : seite->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget()))
            w.push_back(e);
    for (auto* c : seite->findChildren<QComboBox*>())
        w.push_back(c);
    for (auto* t : seite->findChildren<QTextEdit*>())
        w.push_back(t);
    return w;
}

} // namespace

TEST(Rechnerseite, JedesFeldHeisstNachSeinerBeschriftungEindeutigAufDerSeite)
{
    Programmlauf lauf;
    for (const auto& [reiter, index] : alleSeiten(lauf.fenster())) {
        Rechnerseite* seite = zeigen(lauf.fenster(), reiter, index);
        ASSERT_NE(seite, nullptr);
        SCOPED_TRACE(seite->objectName().toStdString());
        std::map<QString, QString> namen;
        for (QWidget* w : felderUndListen(seite)) {
            const QString name = zugaenglich(w, QAccessible::Name);
            EXPECT_FALSE(name.trimmed().isEmpty()) << w->objectName().toStdString();
            EXPECT_FALSE(name.contains('<')) << name.toStdString();
            const auto [vorhanden, neu] = namen.emplace(name, w->objectName());
            EXPECT_TRUE(neu) << name.toStdString() << ": " << w->objectName().toStdString() << " and "
                             << vorhanden->second.toStdString();
            // A list is named by its chosen entry; its caption comes through the label relation.
            if (qobject_cast<QComboBox*>(w))
                EXPECT_FALSE(beschriftungen(w).isEmpty()) << w->objectName().toStdString();
        }
    }
    // Named by the row's own caption, also where captions carry markup or share a group title.
    for (const auto& [feld, name] : {std::pair{"LM317ner_E_Rthjc", "Rth jc"}, {"LM317ner_E_Tu", "Umgebungstemp."},
                                     {"kStrom_E_Iq", "Querstrom Iq"}, {"kStrom_E_Uf", "Spannung UBE"},
                                     {"NE555_E_R2", "Widerstand R2"},
                                     {"LM317_E_P", "Verlustleistung P"}, {"Toleranz_E_Wert", nullptr}}) {
        auto* w = lauf.finde<QWidget>(feld);
        ASSERT_NE(w, nullptr) << feld;
        if (name)
            EXPECT_EQ(zugaenglich(w, QAccessible::Name).toStdString(), name) << feld;
        EXPECT_NE(zugaenglich(w, QAccessible::Name), "Eingaben") << feld;
    }
    EXPECT_TRUE(beschriftungen(lauf.finde<QWidget>("LM317ner_C_Iso")).contains("Isolierscheibe"));
    // A caption that follows the circuit renames its field.
    lauf.fenster()->PageControl1->setCurrentIndex(TForm1::KonstStrom);
    lauf.klicken("RG_kStrom_Schaltung_3");
    EXPECT_EQ(zugaenglich(lauf.finde<QWidget>("kStrom_E_Uf"), QAccessible::Name),
              lauf.finde<QLabel>("Label176")->text().trimmed() + lauf.finde<QLabel>("Label162")->text());
}

TEST(Rechnerseite, ErgebnisseWerdenMitIhrerEinheitGelesen)
{
    Programmlauf lauf;
    int geprueft = 0;
    for (const auto& [reiter, index] : alleSeiten(lauf.fenster())) {
        Rechnerseite* seite = zeigen(lauf.fenster(), reiter, index);
        SCOPED_TRACE(seite->objectName().toStdString());
        // A result line with its unit label right beside it.
        for (auto* e : seite->findChildren<QLineEdit*>()) {
            if (!e->isReadOnly() || qobject_cast<Eingabefeld*>(e))
                continue;
            for (auto* l : e->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                const int abstand = l->x() - e->geometry().right();
                if (l->y() != e->y() || abstand < 0 || abstand > 6 || l->text().isEmpty())
                    continue;
                EXPECT_EQ(zugaenglich(e, QAccessible::Description).toStdString(), l->text().trimmed().toStdString())
                    << e->objectName().toStdString();
                ++geprueft;
            }
        }
    }
    EXPECT_GE(geprueft, 9);

    // A new prefix is read at once.
    zeigen(lauf.fenster(), lauf.fenster()->PageControl1, TForm1::KonstStrom);
    auto* r1 = lauf.finde<QLineEdit>("kStrom_E_R1");
    ASSERT_NE(r1, nullptr);
    const QString vorher = zugaenglich(r1, QAccessible::Description);
    lauf.eingeben("kStrom_E_I", "10u");
    EXPECT_NE(zugaenglich(r1, QAccessible::Description), vorher);
    EXPECT_EQ(zugaenglich(r1, QAccessible::Description), lauf.finde<QLabel>("kStrom_C_R1")->text());
}

TEST(Rechnerseite, JedesBildIstBeschrieben)
{
    Programmlauf lauf;
    for (const auto& [reiter, index] : alleSeiten(lauf.fenster())) {
        Rechnerseite* seite = zeigen(lauf.fenster(), reiter, index);
        SCOPED_TRACE(seite->objectName().toStdString());
        std::vector<QWidget*> bilder;
        for (auto* b : seite->findChildren<SvgBildfeld*>())
            bilder.push_back(b);
        for (auto* l : seite->findChildren<QLabel*>())
            if (!l->pixmap().isNull())
                bilder.push_back(l);
        for (auto* z : seite->findChildren<Bauteilzeichnung*>())
            bilder.push_back(z);
        for (auto* z : seite->findChildren<SmdZeichnung*>())
            bilder.push_back(z);
        for (auto* z : seite->findChildren<Farbring*>())
            bilder.push_back(z);
        for (QWidget* b : bilder) {
            const QString text = zugaenglich(b, QAccessible::Name) + zugaenglich(b, QAccessible::Description);
            EXPECT_FALSE(text.trimmed().isEmpty()) << b->objectName().toStdString();
        }
    }
}

namespace {

// Where a control stands in reading order: its block (a group box or a control of its own
// on the inner panel), then its row and its place in the row.
struct Stelle {
    QRect block;
    QPoint ort;
};

Stelle stelle(QWidget* w, QWidget* innen)
{
    QWidget* block = w;
    while (block->parentWidget() && block->parentWidget() != innen)
        block = block->parentWidget();
    return {block->geometry(), w->mapTo(innen, QPoint(0, 0))};
}

// The colour-code pages are read in two columns: the drawing with its colour columns,
// then the choices and fields on the right (from x = 496 on the inner panel).
int rechteSpalte(const Rechnerseite* seite)
{
    const QStringList spaltenweise = {"TabSheet1", "TabSheet2", "TabSheet3"};
    return spaltenweise.contains(seite->objectName()) ? 496 : -1;
}

bool vorOderGleich(const Stelle& a, const Stelle& b, int rechts)
{
    constexpr int Toleranz = 8;
    if (rechts >= 0 && (a.block.left() >= rechts) != (b.block.left() >= rechts))
        return b.block.left() >= rechts;
    if (a.block != b.block) {
        if (std::abs(a.block.top() - b.block.top()) > Toleranz)
            return a.block.top() < b.block.top();
        return a.block.left() < b.block.left();
    }
    if (std::abs(a.ort.y() - b.ort.y()) > Toleranz)
        return a.ort.y() < b.ort.y();
    return a.ort.x() <= b.ort.x();
}

// The controls Tab reaches on the visible page, from its first one until Tab leaves it.
std::vector<QWidget*> tabFolge(Rechnerseite* seite)
{
    QWidget* erster = seite;
    do
        erster = erster->nextInFocusChain();
    while (erster != seite
           && !(seite->isAncestorOf(erster) && erster->isVisible() && erster->isEnabled()
                && (erster->focusPolicy() & Qt::TabFocus)));
    std::vector<QWidget*> folge;
    if (erster == seite)
        return folge;
    erster->setFocus(Qt::TabFocusReason);
    while (QWidget* jetzt = QApplication::focusWidget()) {
        if (!seite->isAncestorOf(jetzt) || std::find(folge.begin(), folge.end(), jetzt) != folge.end())
            break;
        folge.push_back(jetzt);
        QTest::keyClick(jetzt, Qt::Key_Tab);
    }
    return folge;
}

} // namespace

TEST(Rechnerseite, TabFolgtDerLesereihenfolge)
{
    Programmlauf lauf;
    QApplication::setActiveWindow(lauf.fenster());
    for (const auto& [reiter, index] : alleSeiten(lauf.fenster())) {
        Rechnerseite* seite = zeigen(lauf.fenster(), reiter, index);
        SCOPED_TRACE(seite->objectName().toStdString());
        const auto folge = tabFolge(seite);
        EXPECT_GE(folge.size(), 3u);
        for (std::size_t i = 1; i < folge.size(); ++i)
            EXPECT_TRUE(vorOderGleich(stelle(folge[i - 1], seite->innen()), stelle(folge[i], seite->innen()),
                                      rechteSpalte(seite)))
                << folge[i - 1]->objectName().toStdString() << " before " << folge[i]->objectName().toStdString();
    }

    // The regulator: the washer between the temperature and the thermal resistances, the
    // package list before the results.
    zeigen(lauf.fenster(), lauf.fenster()->PageControl1, TForm1::Lm317);
    QStringList namen;
    for (QWidget* w : tabFolge(lauf.finde<Rechnerseite>("TabSheet8")))
        namen << w->objectName();
    const auto vor = [&](const char* a, const char* b) {
        EXPECT_LT(namen.indexOf(a), namen.indexOf(b)) << a << " / " << b << ": " << namen.join(' ').toStdString();
        EXPECT_GE(namen.indexOf(a), 0) << a;
    };
    vor("LM317ner_E_Tu", "LM317ner_C_Iso");
    vor("LM317ner_C_Iso", "LM317ner_E_Rthjc");
    vor("LM317ner_E_Rthja", "LM317_CB_Gehaeuse");
    vor("LM317_CB_Gehaeuse", "BitBtn3");
}

// The divider's total resistance shows a result but keeps its Enter: it copies as a result
// line does, value and unit, and Enter in it still recalculates.
TEST(Eingabefeld, SchreibgeschuetztKopiertWieEineErgebniszeile)
{
    Programmlauf lauf;
    QApplication::setActiveWindow(lauf.fenster());
    lauf.fenster()->PageControl1->setCurrentIndex(TForm1::Teiler);
    QCoreApplication::processEvents();
    auto* gesamt = lauf.finde<QLineEdit>("SpT_E_GR");
    ASSERT_NE(gesamt, nullptr);
    ASSERT_TRUE(gesamt->isReadOnly());
    EXPECT_TRUE(gesamt->focusPolicy() & Qt::TabFocus);
    const QString text = gesamt->text().trimmed();
    ASSERT_TRUE(text.endsWith(QString::fromUtf8("\u2126"))) << text.toStdString();

    QGuiApplication::clipboard()->clear();
    gesamt->setFocus(Qt::TabFocusReason);
    gesamt->deselect();
    QTest::keyClick(gesamt, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);

    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, QPoint(5, 5), gesamt->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(gesamt, &ereignis);
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menue, nullptr);
    EXPECT_EQ(menue->actions().first()->objectName(), "Ergebnis_Kopieren");
    menue->close();

    QTest::keyClick(gesamt, Qt::Key_Return);
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join('|').toStdString();
    EXPECT_EQ(gesamt->text().trimmed(), text);
}
