// The options dialog: its window and switches, the junction-temperature field and the
// settings section [Optionen].

#include "harness.h"
#include "texte.h"

#include "core/inidatei.h"
#include "ui/hinweisanzeige.h"
#include "ui/seiten/lm317seite.h"
#include "ui/tform2.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <fstream>
#include <gtest/gtest.h>

namespace {

struct Optionen {
    explicit Optionen(Programmlauf& lauf) : lauf(lauf) {}
    Programmlauf& lauf;

    TForm2* dialog() const { return lauf.finde<TForm2>("TForm2"); }
    template <class T>
    T* im(const char* name) const
    {
        return dialog()->findChild<T*>(QString::fromLatin1(name));
    }
    QCheckBox* kasten(const char* name) const { return im<QCheckBox>(name); }
    QLineEdit* tjmaxFeld() const { return im<QLineEdit>("Optionen_E_Tjmax"); }
    double tjmax() const { return lauf.finde<Lm317Seite>("TabSheet8")->LM317_Berechnungen.Tjmax; }
    bool hinweiseAn() const { return lauf.fenster()->findChild<Hinweisanzeige*>()->an(); }
    bool vordergrund() const { return lauf.fenster()->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

    void oeffnen() const { lauf.klicken("Button1"); }
    void umschalten(const char* name) const { QTest::mouseClick(kasten(name), Qt::LeftButton, {}, QPoint(6, 8)); }
};

// The tip a widget would show now: empty when the hint display holds it back.
QString gezeigterTipp(QWidget* w)
{
    struct Beobachter : QObject {
        bool gesehen = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            gesehen |= e->type() == QEvent::ToolTip;
            return false;
        }
    } beobachter;
    w->installEventFilter(&beobachter);
    QHelpEvent e(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(w, &e);
    QToolTip::hideText();
    w->removeEventFilter(&beobachter);
    return beobachter.gesehen ? w->toolTip() : QString();
}

} // namespace

TEST(TForm2, FensterMitSeinenSchaltern)
{
    Programmlauf lauf;
    Optionen o(lauf);
    ASSERT_NE(o.dialog(), nullptr);
    EXPECT_FALSE(o.dialog()->isVisible());
    o.oeffnen();
    EXPECT_TRUE(o.dialog()->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // not modal: the main window stays usable
    EXPECT_EQ(o.dialog()->windowTitle(), " Optionen    Ohmex V1.2");
    EXPECT_EQ(o.dialog()->size(), QSize(410, 280));
    EXPECT_EQ(o.dialog()->minimumSize(), o.dialog()->maximumSize());

    EXPECT_EQ(o.im<QGroupBox>("GroupBox1")->title(), " Allgemein ");
    EXPECT_EQ(o.im<QGroupBox>("GroupBox1")->geometry(), QRect(16, 8, 377, 113));
    EXPECT_EQ(o.im<QGroupBox>("GroupBox2")->title(), " LM317 Berechnung ");
    EXPECT_EQ(o.im<QGroupBox>("GroupBox2")->geometry(), QRect(16, 151, 377, 81));
    struct Kasten {
        const char* name;
        const char* text;
        QPoint lage;
    };
    for (const Kasten& k : {Kasten{"Optionen_CB_Kurzhinweise", "Kurzhinweise anzeigen", {22, 30}},
                            Kasten{"Optionen_CB_AutoUpdate", "automatisch nach Updates sehen", {22, 55}},
                            Kasten{"Optionen_CB_Vordergrund", "immer im Vordergrund", {22, 80}}}) {
        auto* c = o.kasten(k.name);
        ASSERT_NE(c, nullptr) << k.name;
        EXPECT_EQ(c->text(), k.text);
        EXPECT_EQ(c->pos(), k.lage) << k.name;
        EXPECT_FALSE(c->isChecked()) << k.name;
        EXPECT_EQ(c->parentWidget()->objectName(), "GroupBox1");
        // The caption must fit inside the group.
        EXPECT_LE(c->geometry().right(), 377 - 2) << k.name;
        EXPECT_GE(c->width(), c->sizeHint().width()) << k.name;
    }
    EXPECT_EQ(o.im<QLabel>("Label1")->text(), "maximale Sperrschichtemperatur");
    EXPECT_LE(o.im<QLabel>("Label1")->geometry().right(), 271);
    EXPECT_EQ(o.im<QLabel>("Label2")->text(), QString::fromUtf8("°C"));
    EXPECT_EQ(o.tjmaxFeld()->text(), " 125");
    EXPECT_EQ(o.tjmaxFeld()->geometry(), QRect(272, 30, 49, 22));
    EXPECT_DOUBLE_EQ(o.tjmax(), 125);
    auto* ok = o.im<QPushButton>("Button1");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(ok->geometry(), QRect(318, 247, 75, 25));
    Bild_speichern(o.dialog(), "optionen");

    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(o.dialog()->isVisible());
    EXPECT_TRUE(lauf.fenster()->isVisible());
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
}

TEST(TForm2, SperrschichttemperaturNimmtWerteVon50Bis175)
{
    const QString parse = QStringLiteral("Die eingegebene Zahl %1  ist keine Gleitkommazahl !");
    const QString bereich = QString::fromUtf8(
        "Die Eingabe %1 °C   ist außerhalb\r\rdes gültigen Wertebereiches: 50 bis +175 °C");
    struct Fall {
        const char* getippt; // "," stands for the separator of the run
        const char* feld;    // after Enter; nullptr: refused
        double wert;
        bool bereichsfehler;
    };
    const Fall faelle[] = {
        {"150", " 150,00", 150, false},
        {"175", " 175,00", 175, false},
        {"50", " 50,00", 50, false},
        {"99,126", " 99,13", 99.126, false},
        {"  130 ", " 130,00", 130, false},
        {"1,5e2", " 150,00", 150, false},
        {"175,5", nullptr, 0, true},
        {"49", nullptr, 0, true},
        {"49,999", nullptr, 0, true},
        {"-150", nullptr, 0, true},
        {"abc", nullptr, 0, false},
        {"", nullptr, 0, false},
        {"150 \xC2\xB0" "C", nullptr, 0, false},
        {"1,5k", nullptr, 0, false},
    };
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Optionen o(lauf);
        o.oeffnen();
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(1, dezimal) + " " + f.getippt);
            lauf.eingeben("Optionen_E_Tjmax", mit(dezimal, "120"));
            ASSERT_EQ(o.tjmaxFeld()->text(), mit(dezimal, " 120,00"));
            lauf.protokoll.leeren();

            // The other separator is typed as the regional one.
            QString getippt = QString::fromUtf8(f.getippt);
            getippt.replace(',', dezimal == ',' ? '.' : ',');
            lauf.eingeben(o.tjmaxFeld(), getippt);
            const QString gesehen = mit(dezimal, f.getippt);
            if (f.feld) {
                EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
                EXPECT_EQ(o.tjmaxFeld()->text(), mit(dezimal, f.feld));
                EXPECT_DOUBLE_EQ(o.tjmax(), f.wert);
            } else {
                EXPECT_EQ(lauf.protokoll.texte(), QStringList({(f.bereichsfehler ? bereich : parse).arg(gesehen)}));
                ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
                EXPECT_EQ(lauf.protokoll.meldungen[0].titel, "Fehler");
                EXPECT_EQ(o.tjmaxFeld()->text(), mit(dezimal, " 120,00"));
                EXPECT_DOUBLE_EQ(o.tjmax(), 120);
            }
        }
    }
}

TEST(TForm2, EnterImFeldSchliesstDenDialogNicht)
{
    Programmlauf lauf;
    Optionen o(lauf);
    o.oeffnen();
    lauf.eingeben("Optionen_E_Tjmax", "150");
    lauf.eingeben("Optionen_E_Tjmax", "150");
    EXPECT_EQ(o.tjmaxFeld()->text(), " 150,00");
    EXPECT_TRUE(o.dialog()->isVisible());
}

TEST(TForm2, KurzhinweiseSchaltenDieTippsDesHauptfensters)
{
    Programmlauf lauf;
    Optionen o(lauf);
    o.oeffnen();
    struct Tipp {
        const char* name;
        const char* text;
    };
    const Tipp tipps[] = {{"RG_Toleranzen_EReihen_3", "5%"},
                          {"RG_Toleranzen_EReihen_0", ">20%"},
                          {"RG_Toleranzen_Auswahl_1", "Spulen ausw\xC3\xA4hlen"},
                          {"LHilfe_R", "Hilfe anzeigen"}};
    auto alle = [&](bool an) {
        for (const Tipp& t : tipps) {
            auto* w = lauf.finde<QWidget>(t.name);
            ASSERT_NE(w, nullptr) << t.name;
            EXPECT_EQ(gezeigterTipp(w), an ? QString::fromUtf8(t.text) : QString()) << t.name;
        }
    };
    alle(false);
    o.umschalten("Optionen_CB_Kurzhinweise");
    EXPECT_TRUE(o.kasten("Optionen_CB_Kurzhinweise")->isChecked());
    EXPECT_TRUE(o.hinweiseAn());
    alle(true);
    o.umschalten("Optionen_CB_Kurzhinweise");
    EXPECT_FALSE(o.hinweiseAn());
    alle(false);
}

TEST(TForm2, VordergrundGiltNurFuerDasHauptfenster)
{
    Programmlauf lauf;
    Optionen o(lauf);
    o.oeffnen();
    o.umschalten("Optionen_CB_Vordergrund");
    EXPECT_TRUE(o.vordergrund());
    EXPECT_TRUE(lauf.fenster()->isVisible());
    EXPECT_TRUE(o.dialog()->isVisible());
    EXPECT_FALSE(o.dialog()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The main window keeps its fixed frame.
    EXPECT_EQ(lauf.fenster()->size(), QSize(670, 617));
    EXPECT_FALSE(lauf.fenster()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    o.umschalten("Optionen_CB_Vordergrund");
    EXPECT_FALSE(o.vordergrund());
    EXPECT_TRUE(lauf.fenster()->isVisible());
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
}

TEST(TForm2, EinstellungenUeberstehenDenNeustart)
{
    Programmlauf lauf;
    {
        Optionen o(lauf);
        o.oeffnen();
        o.umschalten("Optionen_CB_Kurzhinweise");
        o.umschalten("Optionen_CB_AutoUpdate");
        o.umschalten("Optionen_CB_Vordergrund");
        lauf.eingeben("Optionen_E_Tjmax", "150");
    }
    lauf.beenden();
    const auto datei = lauf.ordner() / "OhmexV121.ini";
    std::ifstream f(datei, std::ios::binary);
    const std::string inhalt{std::istreambuf_iterator<char>(f), {}};
    EXPECT_NE(inhalt.find("[Optionen]\r\nAutoUpdate=1\r\nKurzhinweise=1\r\nVordergrund=1\r\n"
                          "LM317Berechnung_Tjmax= 150,00\r\n"),
              std::string::npos)
        << inhalt;

    // With the update check on, the start asks the server: a closed local port answers at once.
    auto ini = ohmex::IniDatei::laden(datei);
    ini.schreiben("Update", "Server", "127.0.0.1:9");
    ini.speichern(datei);
    lauf.starten();
    Optionen o(lauf);
    EXPECT_TRUE(o.kasten("Optionen_CB_Kurzhinweise")->isChecked());
    EXPECT_TRUE(o.kasten("Optionen_CB_AutoUpdate")->isChecked());
    EXPECT_TRUE(o.kasten("Optionen_CB_Vordergrund")->isChecked());
    EXPECT_TRUE(o.dialog()->automatischNachUpdatesSehen());
    // Reading the boxes ran their handlers.
    EXPECT_TRUE(o.hinweiseAn());
    EXPECT_TRUE(o.vordergrund());
    EXPECT_TRUE(lauf.fenster()->isVisible());
    EXPECT_FALSE(o.dialog()->isVisible());
    EXPECT_EQ(o.tjmaxFeld()->text(), " 150,00");

    // All off again, and off stays off.
    o.oeffnen();
    for (const char* k : {"Optionen_CB_Kurzhinweise", "Optionen_CB_AutoUpdate", "Optionen_CB_Vordergrund"})
        o.umschalten(k);
    lauf.neuStarten();
    Optionen n(lauf);
    for (const char* k : {"Optionen_CB_Kurzhinweise", "Optionen_CB_AutoUpdate", "Optionen_CB_Vordergrund"})
        EXPECT_FALSE(n.kasten(k)->isChecked()) << k;
    EXPECT_FALSE(n.hinweiseAn());
    EXPECT_FALSE(n.vordergrund());
}

TEST(TForm2, FeldtextBehaeltGenauEinLeerzeichenUndDasTrennzeichen)
{
    struct Fall {
        const char* gespeichert; // the file's line, written with ","
        char dezimal;
        const char* feld;
    };
    for (const Fall& f : {Fall{"LM317Berechnung_Tjmax=   160,5", '.', " 160.5"},
                          Fall{"LM317Berechnung_Tjmax=160,50", ',', " 160,50"},
                          Fall{"LM317Berechnung_Tjmax= 140,00", '.', " 140.00"},
                          Fall{"", ',', " 120,00"}}) {
        SCOPED_TRACE(f.gespeichert);
        Programmlauf lauf(f.dezimal);
        lauf.beenden();
        std::ofstream(lauf.ordner() / "OhmexV121.ini", std::ios::binary)
            << "[Optionen]\r\n" << f.gespeichert << "\r\n[Dezimalseparator]\r\nDezimals=,\r\n";
        lauf.starten();
        Optionen o(lauf);
        EXPECT_EQ(o.tjmaxFeld()->text(), f.feld);
        // Saving and reading again and again leaves it as it is.
        lauf.neuStarten();
        lauf.neuStarten();
        EXPECT_EQ(Optionen(lauf).tjmaxFeld()->text(), f.feld);
    }
}

TEST(TForm2, NeuerWertGehtAnDieLm317Seite)
{
    Programmlauf lauf;
    Optionen o(lauf);
    EXPECT_DOUBLE_EQ(o.tjmax(), 125);
    o.oeffnen();
    lauf.eingeben("Optionen_E_Tjmax", "150");
    EXPECT_DOUBLE_EQ(o.tjmax(), 150);
    lauf.eingeben("Optionen_E_Tjmax", "200");
    EXPECT_DOUBLE_EQ(o.tjmax(), 150);
}
