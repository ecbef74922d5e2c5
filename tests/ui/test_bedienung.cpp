// Keyboard use, accessibility and standard texts of the shared controls and dialogs:
// tab rows, radio groups, links, push buttons, result lines, the help contents, the
// colour legend and Esc in the secondary windows.

#include "harness.h"

#include "platform/hilfefenster.h"
#include "ui/farbcode/farbring.h"
#include "ui/radiogruppe.h"
#include "ui/seitenreiter.h"
#include "ui/tform2.h"
#include "ui/tform3.h"
#include "ui/tform4.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Index of the tab, page and colour page of the pages used below.
constexpr int Farbcode = 0, Toleranz = 1, Led = 3, Ne555 = 5, SternDreieck = 7;

void aktivieren(QWidget* fenster)
{
    // Without a window manager nothing activates a window by itself. A window tied to
    // another counts as active with it, so wait for this very one.
    fenster->activateWindow();
    (void)QTest::qWaitFor([fenster] { return QApplication::activeWindow() == fenster; }, 1000);
}

Seitenreiter* haupt(const Programmlauf& lauf) { return lauf.finde<Seitenreiter>("PageControl1"); }
Seitenreiter* farben(const Programmlauf& lauf) { return lauf.finde<Seitenreiter>("PageControl2"); }

// The widget before `w` in the focus chain that Tab would leave from.
QWidget* vorgaenger(QWidget* w)
{
    for (QWidget* v = w->previousInFocusChain(); v && v != w; v = v->previousInFocusChain())
        if ((v->focusPolicy() & Qt::TabFocus) && v->isVisible() && v->isEnabled())
            return v;
    return nullptr;
}

} // namespace

TEST(Seitenreiter, ReiterzeileNimmtDenFokusUndPfeileWaehlen)
{
    Programmlauf lauf;
    aktivieren(lauf.fenster());
    Seitenreiter* reiter = haupt(lauf);
    QWidget* davor = vorgaenger(reiter);
    ASSERT_NE(davor, nullptr);
    davor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(davor, Qt::Key_Tab);
    ASSERT_TRUE(reiter->hasFocus());
    const int start = reiter->currentIndex();
    QTest::keyClick(reiter, Qt::Key_Right);
    EXPECT_EQ(reiter->currentIndex(), start + 1);
    QTest::keyClick(reiter, Qt::Key_Left);
    QTest::keyClick(reiter, Qt::Key_Left);
    EXPECT_EQ(reiter->currentIndex(), start - 1);
    QTest::keyClick(reiter, Qt::Key_Home);
    EXPECT_EQ(reiter->currentIndex(), 0);
    QTest::keyClick(reiter, Qt::Key_Left); // no step past the first tab
    EXPECT_EQ(reiter->currentIndex(), 0);
    QTest::keyClick(reiter, Qt::Key_End);
    EXPECT_EQ(reiter->currentIndex(), reiter->count() - 1);
    EXPECT_TRUE(reiter->hasFocus());
    Bild_speichern(lauf.fenster(), "reiter_fokus");

    // From the tab row Tab goes into the shown page; on "Farbcode" first to its own tab row.
    for (int seite : {Led, Farbcode}) {
        reiter->setCurrentIndex(seite);
        reiter->setFocus(Qt::TabFocusReason);
        QTest::keyClick(reiter, Qt::Key_Tab);
        EXPECT_TRUE(reiter->currentWidget()->isAncestorOf(QApplication::focusWidget())) << seite;
    }
    EXPECT_EQ(QApplication::focusWidget(), farben(lauf));
}

TEST(Seitenreiter, StrgTabBlaettertDenInnerstenReiterMitDemFokus)
{
    Programmlauf lauf;
    aktivieren(lauf.fenster());
    haupt(lauf)->setCurrentIndex(Farbcode);
    farben(lauf)->setCurrentIndex(0);
    lauf.finde<QLineEdit>("R_E_Wert")->setFocus();
    // The focus in the colour pages: the inner control turns, round its end.
    const struct {
        Qt::Key taste;
        Qt::KeyboardModifiers mods;
        int innen;
    } schritte[] = {{Qt::Key_Tab, Qt::ControlModifier, 1},
                    {Qt::Key_PageDown, Qt::ControlModifier, 2},
                    {Qt::Key_PageDown, Qt::ControlModifier, 3},
                    {Qt::Key_Tab, Qt::ControlModifier, 0},
                    {Qt::Key_PageUp, Qt::ControlModifier, 3},
                    {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2}};
    for (const auto& s : schritte) {
        QTest::keyClick(QApplication::focusWidget(), s.taste, s.mods);
        EXPECT_EQ(farben(lauf)->currentIndex(), s.innen) << s.taste;
        EXPECT_EQ(haupt(lauf)->currentIndex(), Farbcode);
    }
    EXPECT_TRUE(farben(lauf)->hasFocus());

    // The focus in a page of the main control only: the main control turns.
    haupt(lauf)->setCurrentIndex(Led);
    lauf.finde<QLineEdit>("LED_E_U")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(haupt(lauf)->currentIndex(), Led + 1);
    EXPECT_EQ(farben(lauf)->currentIndex(), 2);
}

TEST(Seitenreiter, ZugangNenntDieReiter)
{
    Programmlauf lauf;
    haupt(lauf)->setCurrentIndex(Farbcode);
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(farben(lauf));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->role(), QAccessible::PageTabList);
    ASSERT_GE(liste->childCount(), 4);
    const QStringList namen = {QString::fromUtf8("Widerstände"), "Drosseln", "Kondensatore", "SMD-Codes"};
    for (int i = 0; i < namen.size(); ++i) {
        QAccessibleInterface* reiter = liste->child(i);
        ASSERT_NE(reiter, nullptr);
        EXPECT_EQ(reiter->role(), QAccessible::PageTab);
        EXPECT_EQ(reiter->text(QAccessible::Name), namen[i]);
        EXPECT_EQ(reiter->state().selected, i == farben(lauf)->currentIndex()) << i;
        EXPECT_EQ(reiter->parent(), liste);
        EXPECT_EQ(liste->indexOfChild(reiter), i);
        EXPECT_TRUE(reiter->rect().isValid());
    }
    // The shown page comes after the tabs.
    EXPECT_NE(liste->child(namen.size()), nullptr);
    // A screen reader's "press" chooses the tab.
    QAccessibleActionInterface* aktion = liste->child(2)->actionInterface();
    ASSERT_NE(aktion, nullptr);
    aktion->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(farben(lauf)->currentIndex(), 2);
    EXPECT_TRUE(liste->child(2)->state().selected);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(haupt(lauf))->child(Toleranz)->text(QAccessible::Name),
              "Toleranz (E-Reihen)");
}

TEST(RadioGruppe, TabLandetAufDemGewaehltenEintragUndPfeileGehenVonDort)
{
    Programmlauf lauf;
    aktivieren(lauf.fenster());
    haupt(lauf)->setCurrentIndex(Farbcode);
    farben(lauf)->setCurrentIndex(0);
    auto* spalte = lauf.finde<RadioGruppe>("RG_R_2");
    spalte->setItemIndex(4);
    QWidget* davor = vorgaenger(spalte->eintrag(0));
    ASSERT_NE(davor, nullptr);
    davor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(davor, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), spalte->eintrag(4));

    int klicks = 0;
    QObject::connect(spalte, &RadioGruppe::Click, [&klicks] { ++klicks; });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(spalte->ItemIndex(), 5);
    EXPECT_EQ(QApplication::focusWidget(), spalte->eintrag(5));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(spalte->ItemIndex(), 3);
    EXPECT_EQ(klicks, 3);
    // Only the chosen item is a Tab stop, so Tab leaves the group.
    for (int i = 0; i < spalte->anzahl(); ++i)
        EXPECT_EQ(bool(spalte->eintrag(i)->focusPolicy() & Qt::TabFocus), i == 3) << i;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget()->parentWidget(), spalte);
}

TEST(RadioGruppe, OhneWahlIstDerErsteNutzbareEintragDerTabHalt)
{
    RadioGruppe g("G", " G ", {"a", "b", "c"}, 1, nullptr);
    g.setEintragAktiv(0, false);
    EXPECT_FALSE(g.eintrag(0)->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(g.eintrag(1)->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(g.eintrag(2)->focusPolicy() & Qt::TabFocus);
    g.stillSetzen(2);
    EXPECT_FALSE(g.eintrag(1)->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(g.eintrag(2)->focusPolicy() & Qt::TabFocus);
    // A hidden chosen item hands the stop to the first usable one, and takes it back.
    g.eintrag(2)->hide();
    EXPECT_TRUE(g.eintrag(1)->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(g.eintrag(2)->focusPolicy() & Qt::TabFocus);
    g.eintrag(2)->show();
    EXPECT_TRUE(g.eintrag(2)->focusPolicy() & Qt::TabFocus);
    g.setEintragAktiv(0, true);
    g.stillSetzen(-1);
    EXPECT_TRUE(g.eintrag(0)->focusPolicy() & Qt::TabFocus);
}

TEST(RadioGruppe, EintragNimmtKlicksImGanzenFeldUndReichtNichtInDenNaechsten)
{
    Programmlauf lauf;
    haupt(lauf)->setCurrentIndex(Ne555);
    for (const char* name : {"RG_NE555_Multiart", "RG_NE555_Tast", "SpT_RG_unbel_bel", "RG_317ner_Reglerart"}) {
        SCOPED_TRACE(name);
        auto* gruppe = lauf.finde<RadioGruppe>(name);
        ASSERT_NE(gruppe, nullptr);
        haupt(lauf)->setCurrentIndex(haupt(lauf)->count() - 1);
        for (int i = 0; i < haupt(lauf)->count(); ++i)
            if (haupt(lauf)->widget(i)->isAncestorOf(gruppe))
                haupt(lauf)->setCurrentIndex(i);
        QRadioButton* erster = gruppe->eintrag(0);
        QRadioButton* zweiter = gruppe->eintrag(1);
        EXPECT_LT(erster->geometry().right(), zweiter->geometry().left());
        // The right edge of the first slot, far from its mark and caption.
        QTest::mouseClick(zweiter, Qt::LeftButton, {}, QPoint(zweiter->width() - 3, zweiter->height() / 2));
        EXPECT_EQ(gruppe->ItemIndex(), 1);
        QTest::mouseClick(erster, Qt::LeftButton, {}, QPoint(erster->width() - 3, erster->height() - 2));
        EXPECT_EQ(gruppe->ItemIndex(), 0);
    }
}

TEST(Verweis, NimmtDenFokusUndOeffnetMitEnterUndLeertaste)
{
    Programmlauf lauf;
    aktivieren(lauf.fenster());
    haupt(lauf)->setCurrentIndex(SternDreieck);
    auto* bilder = lauf.finde<TForm4>("TForm4");
    auto* link = lauf.finde<QLabel>("Stern_aD");
    // Reached with Tab like any other control, and shown with the focus frame.
    QWidget* davor = vorgaenger(link);
    ASSERT_NE(davor, nullptr);
    davor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(davor, Qt::Key_Tab);
    EXPECT_TRUE(link->hasFocus());
    Bild_speichern(lauf.fenster(), "verweis_fokus");
    for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        link->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(link->hasFocus()) << taste;
        QTest::keyClick(link, taste);
        EXPECT_TRUE(bilder->isVisible()) << taste;
        bilder->close();
    }
    QTest::keyClick(link, Qt::Key_A);
    EXPECT_FALSE(bilder->isVisible());

    // The help link of a page, and the two links of the info window.
    haupt(lauf)->setCurrentIndex(Toleranz);
    auto* hilfe = lauf.finde<QLabel>("LHilfe_Toleranz");
    hilfe->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(hilfe->hasFocus());
    QTest::keyClick(hilfe, Qt::Key_Return);
    auto* fenster = lauf.fenster()->findChild<ohmex::plattform::Hilfefenster*>();
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->kontext(), 120);
    fenster->close();
    for (const char* name : {"Info_L_WebSeite", "Info_L_EMail"})
        EXPECT_TRUE(lauf.finde<QLabel>(name)->focusPolicy() & Qt::TabFocus) << name;
}

TEST(Tastenbedienung, EscSchliesstDieFensterUndReturnDruecktDenKnopf)
{
    Programmlauf lauf;
    const struct {
        const char* fenster;
        const char* oeffnen;
        const char* knopf;
    } faelle[] = {{"TForm2", "Button1", "Button1"}, {"TForm3", "Button2", "OK"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fenster);
        auto* fenster = lauf.finde<QWidget>(f.fenster);
        for (bool mitEsc : {true, false}) {
            lauf.klicken(f.oeffnen);
            ASSERT_TRUE(fenster->isVisible());
            aktivieren(fenster);
            if (mitEsc) {
                QTest::keyClick(fenster, Qt::Key_Escape);
            } else {
                auto* knopf = fenster->findChild<QPushButton*>(f.knopf);
                knopf->setFocus(Qt::TabFocusReason);
                QTest::keyClick(knopf, Qt::Key_Return);
            }
            EXPECT_FALSE(fenster->isVisible()) << mitEsc;
        }
    }
    auto* bilder = lauf.finde<TForm4>("TForm4");
    bilder->zeigen(true);
    aktivieren(bilder);
    QTest::keyClick(bilder, Qt::Key_Escape);
    EXPECT_FALSE(bilder->isVisible());

    // A transfer button pressed with Return hands its value over, as a click does.
    aktivieren(lauf.fenster());
    haupt(lauf)->setCurrentIndex(Led);
    auto* uebergabe = lauf.finde<QPushButton>("BitBtn4");
    ASSERT_TRUE(uebergabe->isEnabled());
    uebergabe->setFocus(Qt::TabFocusReason);
    QTest::keyClick(uebergabe, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(haupt(lauf)->currentIndex(), Toleranz);
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
}

TEST(TForm2, BleibtVorDemHauptfensterAuchImVordergrund)
{
    Programmlauf lauf;
    lauf.klicken("Button1");
    auto* optionen = lauf.finde<TForm2>("TForm2");
    ASSERT_TRUE(optionen->isVisible());
    ASSERT_NE(optionen->windowHandle(), nullptr);
    EXPECT_EQ(optionen->windowHandle()->transientParent(), lauf.fenster()->windowHandle());
    EXPECT_EQ(optionen->windowType(), Qt::Dialog);
    auto* vordergrund = optionen->findChild<QCheckBox*>("Optionen_CB_Vordergrund");
    for (bool an : {true, false}) {
        vordergrund->setChecked(an);
        QCoreApplication::processEvents();
        EXPECT_TRUE(optionen->isVisible());
        EXPECT_EQ(optionen->windowHandle()->transientParent(), lauf.fenster()->windowHandle()) << an;
    }
}

TEST(Tastenbedienung, QtsStandardtexteSindDeutschUnterJederSprache)
{
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        GTEST_SKIP() << "qt6-translations-l10n is not installed";
    for (char dezimal : {'.', ','}) { // English and German locale
        Programmlauf lauf(dezimal);
        auto* feld = lauf.finde<QLineEdit>("LED_E_U");
        std::unique_ptr<QMenu> menue(feld->createStandardContextMenu());
        QStringList texte;
        for (QAction* a : menue->actions())
            if (!a->isSeparator())
                texte << a->text().section('\t', 0, 0);
        EXPECT_TRUE(texte.contains(QString::fromUtf8("&Rückgängig"))) << texte.join('|').toStdString();
        EXPECT_FALSE(texte.contains("&Undo"));
        EXPECT_FALSE(texte.contains("Cu&t"));
    }
    // Gone with the program.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), "&Undo");
}

TEST(Ergebnisanzeige, NimmtDenFokusUndKopiertDenWertMitEinheit)
{
    Programmlauf lauf;
    aktivieren(lauf.fenster());
    haupt(lauf)->setCurrentIndex(Led);
    auto* feld = lauf.finde<QLineEdit>("LED_E_R");
    const QString erwartet = feld->text().trimmed() + " " + lauf.finde<QLabel>("LED_C_R")->text();
    ASSERT_TRUE(erwartet.startsWith("340,00 ")) << erwartet.toStdString();
    EXPECT_TRUE(feld->focusPolicy() & Qt::TabFocus);
    QGuiApplication::clipboard()->clear();
    feld->setFocus(Qt::MouseFocusReason);
    feld->deselect();
    QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), erwartet);
    // A selected part is copied as it is.
    feld->setSelection(0, 3);
    QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "340");

    // The context menu: its first entry copies value and unit.
    QGuiApplication::clipboard()->clear();
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, QPoint(5, 5), feld->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(feld, &ereignis);
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menue, nullptr);
    QAction* kopieren = menue->findChild<QAction*>("Ergebnis_Kopieren");
    ASSERT_NE(kopieren, nullptr);
    EXPECT_EQ(menue->actions().first(), kopieren);
    EXPECT_EQ(kopieren->text(), "Wert mit Einheit kopieren");
    kopieren->trigger();
    menue->close();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), erwartet);
}

TEST(EReihenkasten, NimmtDenFokusUndTabGehtWeiter)
{
    Programmlauf lauf;
    aktivieren(lauf.fenster());
    haupt(lauf)->setCurrentIndex(Farbcode);
    farben(lauf)->setCurrentIndex(0);
    auto* kasten = lauf.finde<QTextEdit>("E_Reihe_R");
    EXPECT_TRUE(kasten->focusPolicy() & Qt::TabFocus);
    kasten->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(kasten->hasFocus());
    const QString vorher = kasten->toPlainText();
    QTest::keyClick(kasten, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(kasten, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), vorher);
    QTest::keyClick(kasten, Qt::Key_X);
    EXPECT_EQ(kasten->toPlainText(), vorher);
    QTest::keyClick(kasten, Qt::Key_Tab);
    EXPECT_FALSE(kasten->hasFocus());
}

TEST(Hilfefenster, InhaltSpringtMitPfeilenUndEnterUndKnoepfeNehmenDenFokus)
{
    Programmlauf lauf;
    std::filesystem::copy_file(std::filesystem::path(__FILE__).parent_path() / "../../resources/hilfe/OhmexV121.html",
                               lauf.ordner() / "OhmexV121.html", std::filesystem::copy_options::overwrite_existing);
    haupt(lauf)->setCurrentIndex(Toleranz);
    lauf.finde<QLabel>("LHilfe_Toleranz")->setFocus();
    QTest::keyClick(lauf.finde<QLabel>("LHilfe_Toleranz"), Qt::Key_Space);
    auto* fenster = lauf.fenster()->findChild<ohmex::plattform::Hilfefenster*>();
    ASSERT_NE(fenster, nullptr);
    auto* inhalt = fenster->findChild<QListWidget*>("Hilfe_Inhalt");
    ASSERT_GT(inhalt->count(), 3);
    aktivieren(fenster);
    inhalt->setFocus(Qt::TabFocusReason);
    const int start = inhalt->currentRow();
    QTest::keyClick(inhalt, Qt::Key_Down);
    EXPECT_EQ(inhalt->currentRow(), start + 1);
    EXPECT_EQ(fenster->browser()->source().fragment(), inhalt->item(start + 1)->data(Qt::UserRole).toString());
    QTest::keyClick(inhalt, Qt::Key_Home);
    EXPECT_EQ(fenster->browser()->source().fragment(), inhalt->item(0)->data(Qt::UserRole).toString());
    // Enter on an entry shows it again from its start.
    fenster->browser()->setSource(QUrl(fenster->browser()->source().toString(QUrl::RemoveFragment)));
    QTest::keyClick(inhalt, Qt::Key_Return);
    EXPECT_EQ(fenster->browser()->source().fragment(), inhalt->item(0)->data(Qt::UserRole).toString());
    for (const char* name : {"Hilfe_B_Zurueck", "Hilfe_B_Vor", "Hilfe_B_Anfang"})
        EXPECT_TRUE(fenster->findChild<QPushButton*>(name)->focusPolicy() & Qt::TabFocus) << name;
    fenster->close();
}

TEST(Farblegende, FarbeUndNameWaehlenInDerZuletztBenutztenSpalte)
{
    Programmlauf lauf;
    haupt(lauf)->setCurrentIndex(Farbcode);
    farben(lauf)->setCurrentIndex(0);
    auto* erste = lauf.finde<RadioGruppe>("RG_R_1");
    auto* zweite = lauf.finde<RadioGruppe>("RG_R_2");
    auto* ring = lauf.finde<Farbring>("Shape1");
    const auto klick = [&lauf](const QString& name) {
        auto* w = lauf.finde<QWidget>(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    };
    // At start the first digit column.
    klick("R_Farben_2");
    EXPECT_EQ(erste->ItemIndex(), 2);
    const QColor rot = ring->property("farbe").value<QColor>();
    klick("R_Farben_Text_5");
    EXPECT_EQ(erste->ItemIndex(), 5);
    EXPECT_NE(ring->property("farbe").value<QColor>(), rot);
    EXPECT_EQ(lauf.finde<QLineEdit>("R_E_Wert")->text().left(1), "5");

    // After a choice in another column, that column.
    lauf.klicken("RG_R_2_1");
    const QColor braun = lauf.finde<Farbring>("Shape2")->property("farbe").value<QColor>();
    klick("R_Farben_Text_7");
    EXPECT_EQ(zweite->ItemIndex(), 7);
    EXPECT_EQ(erste->ItemIndex(), 5);
    EXPECT_NE(lauf.finde<Farbring>("Shape2")->property("farbe").value<QColor>(), braun);
    EXPECT_EQ(lauf.finde<QLineEdit>("R_E_Wert")->text().left(2), "57");
    // A colour without meaning in that column changes nothing (gold is no digit).
    klick("R_Farben_10");
    EXPECT_EQ(zweite->ItemIndex(), 7);
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
}
