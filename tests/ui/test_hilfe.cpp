// Context help: the help links of every page, F1 by the visible page, the help viewer,
// the missing help file, and the help file itself.

#include "harness.h"

#include "platform/hilfefenster.h"
#include "ui/seitenreiter.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QXmlStreamReader>

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using ohmex::plattform::Hilfefenster;

// The help file as the build installs it beside the program.
std::filesystem::path Quelldatei()
{
    return std::filesystem::path(__FILE__).parent_path() / "../../resources/hilfe/OhmexV121.html";
}

QString Quelltext()
{
    QFile f(QString::fromStdString(Quelldatei().string()));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

void echteHilfeHinlegen(const Programmlauf& lauf)
{
    const auto ziel = lauf.ordner() / "OhmexV121.html";
    std::filesystem::copy_file(Quelldatei(), ziel, std::filesystem::copy_options::overwrite_existing);
}

struct Verweis {
    const char* label;
    const char* bild;
    int haupt, farbe; // tabs that show the page
    int kontext;
};

const Verweis Verweise[] = {
    {"LHilfe_R", "IHilfe_R", 0, 0, 90},
    {"LHilfe_L", "IHilfe_L", 0, 1, 100},
    {"LHilfe_C", "IHilfe_C", 0, 2, 110},
    {"LHilfe_Toleranz", "IHilfe_Toleranz", 1, 0, 120},
    {"LHilfe_SpannTeiler", "IHilfe_SpannTeiler", 2, 0, 130},
    {"LHilfe_LED", "IHilfe_LED", 3, 0, 140},
    {"LHilfe_LM317", "ILHilfe_LM317", 4, 0, 150},
    {"LHilfe_NE555", "IHilfe_NE555", 5, 0, 160},
    {"LHilfe_konstStrom", "IHilfe_konstStrom", 6, 0, 170},
    {"LHilfe_SternDreieck", "IHilfe_SternDreieck", 7, 0, 180},
    {"LHilfe_SMD", "IHilfe_SMD", 0, 3, 190},
    {"LHilfe_Normwerte", "IHilfe_Normwerte", 8, 0, 200},
};

struct Hilfe {
    explicit Hilfe(Programmlauf& lauf) : lauf(lauf) {}
    Programmlauf& lauf;

    Hilfefenster* fenster() const { return lauf.fenster()->findChild<Hilfefenster*>(); }
    bool offen() const { return fenster() && fenster()->isVisible(); }

    void zeigen(const Verweis& v) const
    {
        lauf.fenster()->PageControl1->setCurrentIndex(v.haupt);
        if (v.haupt == 0)
            lauf.fenster()->PageControl2->setCurrentIndex(v.farbe);
    }
    void klicken(const char* name) const
    {
        auto* ziel = lauf.finde<QLabel>(name);
        ASSERT_NE(ziel, nullptr) << name;
        QTest::mouseClick(ziel, Qt::LeftButton);
    }
    void f1() const
    {
        // Without a window manager nothing hands the focus back after a message box.
        lauf.fenster()->activateWindow();
        (void)QTest::qWaitForWindowActive(lauf.fenster(), 1000);
        QTest::keyClick(lauf.fenster(), Qt::Key_F1);
    }
    void schliessen() const
    {
        if (fenster())
            fenster()->close();
    }
};

} // namespace

TEST(Hilfe, LabelUndSymbolJederSeiteOeffnenIhrThema)
{
    Programmlauf lauf;
    echteHilfeHinlegen(lauf);
    Hilfe h(lauf);
    EXPECT_EQ(h.fenster(), nullptr); // the viewer is made at the first request only
    int vorher = -1;
    for (const Verweis& v : Verweise) {
        SCOPED_TRACE(v.label);
        h.zeigen(v);
        for (const char* name : {v.label, v.bild}) {
            h.schliessen();
            h.klicken(name);
            ASSERT_TRUE(h.offen()) << name;
            EXPECT_EQ(h.fenster()->kontext(), v.kontext);
            EXPECT_TRUE(h.fenster()->themaGefunden());
            EXPECT_EQ(h.fenster()->browser()->source().fragment(), QStringLiteral("kontext%1").arg(v.kontext));
        }
        // The topics follow each other in the file, so each one lies further down.
        const int stelle = h.fenster()->browser()->verticalScrollBar()->value();
        EXPECT_GT(stelle, vorher);
        vorher = stelle;
    }
    EXPECT_GT(vorher, 0);
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
}

TEST(Hilfe, F1OeffnetDasThemaDerSichtbarenSeite)
{
    Programmlauf lauf;
    echteHilfeHinlegen(lauf);
    Hilfe h(lauf);
    for (const Verweis& v : Verweise) {
        SCOPED_TRACE(v.kontext);
        h.zeigen(v);
        h.schliessen();
        h.f1();
        ASSERT_TRUE(h.offen());
        EXPECT_EQ(h.fenster()->kontext(), v.kontext);
        EXPECT_TRUE(h.fenster()->themaGefunden());
    }
    // F1 while a field has the focus works the same.
    h.zeigen(Verweise[6]);
    h.schliessen();
    auto* feld = lauf.fenster()->PageControl1->currentWidget()->findChild<QLineEdit*>();
    if (feld) {
        lauf.fenster()->activateWindow();
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_F1);
        EXPECT_TRUE(h.offen());
        EXPECT_EQ(h.fenster()->kontext(), 150);
    }
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
}

TEST(Hilfe, OhneHilfedateiMeldenDieVerweiseUndF1FragtDenBetrachter)
{
    Programmlauf lauf(',', false);
    Hilfe h(lauf);
    lauf.protokoll.leeren();
    const QString verweis = QStringLiteral(
        "Die Hilfe-Datei  \"OhmexV121.html\"  konnte leider nicht gefunden werden. Es kann keine Hilfe angezeigt "
        "werden.\r\rBitte die Datei \"OhmexV121.html\" in den Programmordner kopieren und das Programm neu starten.");
    for (const Verweis& v : {Verweise[0], Verweise[6], Verweise[9]}) {
        h.zeigen(v);
        h.klicken(v.label);
        h.klicken(v.bild);
    }
    EXPECT_EQ(lauf.protokoll.texte(), QStringList(6, verweis));
    EXPECT_FALSE(h.offen());

    lauf.protokoll.leeren();
    const QString pfad = QString::fromStdString((lauf.ordner() / "OhmexV121.html").string());
    const QString betrachter = QStringLiteral("Die Hilfe-Datei \"%1\" kann nicht ge\u00F6ffnet werden.").arg(pfad);
    h.zeigen(Verweise[3]);
    h.f1();
    h.f1();
    EXPECT_EQ(lauf.protokoll.texte(), QStringList({betrachter, betrachter}));
    EXPECT_FALSE(h.offen());

    // Copied in while the program runs: F1 finds it, the links keep the state of the start.
    echteHilfeHinlegen(lauf);
    lauf.protokoll.leeren();
    h.f1();
    EXPECT_TRUE(h.offen());
    EXPECT_EQ(h.fenster()->kontext(), 120);
    h.klicken("LHilfe_Toleranz");
    EXPECT_EQ(lauf.protokoll.texte(), QStringList({verweis}));
}

TEST(Hilfe, FehlendesThemaOeffnetDieDateiVonAnfangAnMitHinweis)
{
    Programmlauf lauf; // the harness's help file holds no topic
    Hilfe h(lauf);
    h.zeigen(Verweise[4]);
    h.f1();
    ASSERT_TRUE(h.offen());
    EXPECT_FALSE(h.fenster()->themaGefunden());
    auto* notiz = h.fenster()->findChild<QLabel*>("Hilfe_L_Notiz");
    ASSERT_NE(notiz, nullptr);
    EXPECT_TRUE(notiz->isVisible());
    EXPECT_TRUE(notiz->text().contains("130"));
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());

    // The file changes while the viewer is open: the next request reads it anew.
    echteHilfeHinlegen(lauf);
    QFile::setPermissions(QString::fromStdString((lauf.ordner() / "OhmexV121.html").string()),
                          QFile::ReadOwner | QFile::WriteOwner);
    std::filesystem::last_write_time(lauf.ordner() / "OhmexV121.html",
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    h.f1();
    EXPECT_TRUE(h.fenster()->themaGefunden());
    EXPECT_FALSE(notiz->isVisible());
}

TEST(Hilfe, InhaltslisteUndZurueck)
{
    Programmlauf lauf;
    echteHilfeHinlegen(lauf);
    Hilfe h(lauf);
    h.zeigen(Verweise[7]);
    h.f1();
    auto* inhalt = h.fenster()->findChild<QListWidget*>("Hilfe_Inhalt");
    ASSERT_NE(inhalt, nullptr);
    ASSERT_EQ(inhalt->count(), 16); // introduction, three general sections, twelve pages
    ASSERT_NE(inhalt->currentItem(), nullptr);
    EXPECT_EQ(inhalt->currentItem()->text(), QString::fromUtf8("Zeitgeber NE555"));
    Bild_speichern(h.fenster(), "hilfe_ne555");

    QTest::mouseClick(inhalt->viewport(), Qt::LeftButton, {}, inhalt->visualItemRect(inhalt->item(1)).center());
    EXPECT_EQ(h.fenster()->browser()->source().fragment(), "eingabe");
    EXPECT_EQ(inhalt->currentRow(), 1);
    Bild_speichern(h.fenster(), "hilfe_eingabe");
    h.fenster()->findChild<QPushButton*>("Hilfe_B_Zurueck")->click();
    EXPECT_EQ(h.fenster()->browser()->source().fragment(), "kontext160");
    EXPECT_EQ(inhalt->currentItem()->text(), QString::fromUtf8("Zeitgeber NE555"));

    h.fenster()->findChild<QPushButton*>("Hilfe_B_Anfang")->click();
    EXPECT_EQ(h.fenster()->browser()->source().fragment(), "einfuehrung");
    EXPECT_EQ(inhalt->currentRow(), 0);
    QTest::keyClick(h.fenster()->browser(), Qt::Key_Escape);
    EXPECT_FALSE(h.offen());

    for (const Verweis& v : Verweise) {
        h.zeigen(v);
        h.f1();
        Bild_speichern(h.fenster(), QStringLiteral("hilfe_%1").arg(v.kontext));
    }
}

TEST(Hilfedatei, EinAbschnittJeThemaInDeutschUndWohlgeformt)
{
    const QString text = Quelltext();
    QXmlStreamReader xml(text);
    // Every section opens with a heading that carries the section's anchor.
    QStringList sektionen;
    QString sprache;
    bool sektionBeginnt = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"html")
            sprache = xml.attributes().value("lang").toString();
        else if (xml.name() == u"section")
            sektionBeginnt = true;
        else if (sektionBeginnt) {
            EXPECT_TRUE(xml.name() == u"h1" || xml.name() == u"h2") << xml.name().toString().toStdString();
            sektionen << xml.attributes().value("id").toString();
            sektionBeginnt = false;
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " line " << xml.lineNumber();
    EXPECT_EQ(sprache, "de");
    QStringList erwartet = {"einfuehrung", "eingabe", "einstellungen", "optionen"};
    for (int k = 90; k <= 200; k += 10)
        erwartet << QStringLiteral("kontext%1").arg(k);
    EXPECT_EQ(sektionen, erwartet);

    // Each page topic explains the computation, the fields and works an example.
    for (int k = 90; k <= 200; k += 10) {
        const qsizetype anfang = text.indexOf(QStringLiteral("id=\"kontext%1\"").arg(k));
        ASSERT_GE(anfang, 0) << k;
        const qsizetype ende = text.indexOf(QStringLiteral("</section>"), anfang);
        const QString abschnitt = text.mid(anfang, ende - anfang);
        for (const char* teil : {"<h3>Formeln", "<h3>Eingabefelder", "<h3>Beispiel</h3>"})
            EXPECT_TRUE(abschnitt.contains(QString::fromLatin1(teil))) << k << " " << teil;
    }
    for (const char* wort : {"OhmexV121.ini", "OhmexV121.dat", "/opt/Varnok Software/Ohmex",
                             "~/.config/Varnok_Software/Ohmex", "Enter"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(wort))) << wort;
    for (const char* wort : {".chm", "Windows"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(wort), Qt::CaseInsensitive)) << wort;
}
