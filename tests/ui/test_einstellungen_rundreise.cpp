// Every key of the settings file makes the round trip: every page set away from its
// first-start values, closed, started again — and every field, result, choice, list,
// page and option is as it was. Also across the decimal separators: written with ","
// and read with "." (and the other way round) the same values show.

#include "dateiinhalt.h"
#include "harness.h"

#include "ui/radiogruppe.h"
#include "ui/rechnerseite.h"
#include "ui/seitenreiter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>

namespace {

// What a user sees of the persistent state: texts of every shown field and result line on
// the pages and in the options dialog, every choice with its captions, lists, boxes and
// tabs. The star-delta and junction-temperature fields come back with one leading blank
// by design, so their blanks in front do not count.
std::map<QString, QString> Zustand(const Programmlauf& lauf)
{
    std::map<QString, QString> z;
    TForm1* f = lauf.fenster();
    QList<QWidget*> bereiche;
    for (auto* seite : f->findChildren<Rechnerseite*>())
        bereiche << seite;
    bereiche << f->findChild<QWidget*>("TForm2");
    for (QWidget* bereich : bereiche) {
        for (auto* e : bereich->findChildren<QLineEdit*>()) {
            if (e->objectName().isEmpty() || qobject_cast<QComboBox*>(e->parentWidget()) || !e->isVisibleTo(bereich))
                continue;
            QString t = e->text();
            if (e->objectName().startsWith("SD_E_") || e->objectName() == "Optionen_E_Tjmax")
                while (t.startsWith(' '))
                    t.remove(0, 1);
            z[e->objectName()] = t;
        }
        for (auto* g : bereich->findChildren<RadioGruppe*>()) {
            if (!g->isVisibleTo(bereich))
                continue;
            QString t = QString::number(g->ItemIndex());
            for (int i = 0; i < g->anzahl(); ++i)
                t += " | " + g->eintrag(i)->text();
            z[g->objectName()] = t;
        }
        for (auto* c : bereich->findChildren<QComboBox*>())
            z[c->objectName()] = QString::number(c->currentIndex());
        for (auto* c : bereich->findChildren<QCheckBox*>())
            z[c->objectName()] = c->isChecked() ? "an" : "aus";
    }
    z["PageControl1"] = QString::number(f->PageControl1->currentIndex());
    z["PageControl2"] = QString::number(f->PageControl2->currentIndex());
    return z;
}

void zeigen(Programmlauf& lauf, int haupt, int farbe = 0)
{
    lauf.fenster()->PageControl1->setCurrentIndex(haupt);
    lauf.fenster()->PageControl2->setCurrentIndex(farbe);
    QCoreApplication::processEvents();
}

void waehlen(Programmlauf& lauf, const char* liste, int index)
{
    auto* c = lauf.finde<QComboBox>(liste);
    ASSERT_NE(c, nullptr) << liste;
    c->setCurrentIndex(index);
    emit c->activated(index);
}

// Every page away from its first start, as a user would do it.
void AllesVerstellen(Programmlauf& lauf)
{
    zeigen(lauf, 0, 0);
    lauf.klicken("RG_Widerstand_1");
    lauf.eingeben("R_E_Wert", "12,1k");
    lauf.klicken("RG_R_T_1");
    zeigen(lauf, 0, 1);
    lauf.klicken("RG_Drossel_2");
    lauf.eingeben("L_E_Wert", "47u");
    lauf.klicken("RG_Drossel_1");
    lauf.eingeben("L_E_Wert", "4,7u");
    zeigen(lauf, 0, 2);
    lauf.eingeben("C_E_Wert", "4,7p");
    lauf.klicken("RG_Kondensatore_1");
    lauf.eingeben("C_E_Wert", "47u");
    lauf.eingeben("C_E_U", "35");
    zeigen(lauf, 0, 3);
    lauf.eingeben("SMD_E_Code", "01C");
    lauf.klicken("SMD_RG_Bauteil_1");
    lauf.eingeben("SMD_E_Code", "223K");

    zeigen(lauf, 1);
    lauf.klicken("RG_Toleranzen_Auswahl_2");
    lauf.klicken("RG_Toleranzen_EReihen_4");
    lauf.eingeben("Toleranz_E_Wert", "3,3n");

    zeigen(lauf, 2);
    lauf.klicken("SpT_RG_unbel_bel_1");
    lauf.eingeben("SpT_E_U", "15");
    lauf.eingeben("SpT_E_U2", "6");

    zeigen(lauf, 3);
    lauf.klicken("RG_LED_Farbe_2");
    lauf.klicken("RG_LED_Anzahl_1");
    lauf.eingeben("LED_E_U", "9");
    lauf.eingeben("LED_E_I", "15m");

    // Before the regulator, whose next calculation takes the new junction limit.
    auto* optionen = lauf.finde<QWidget>("TForm2");
    optionen->findChild<QCheckBox*>("Optionen_CB_Kurzhinweise")->setChecked(true);
    lauf.eingeben("Optionen_E_Tjmax", "150");

    zeigen(lauf, 4);
    waehlen(lauf, "LM317_CB_Gehaeuse", 3);
    waehlen(lauf, "LM317ner_C_Iso", 2);
    lauf.eingeben("LM317ner_E_U1", "15");
    lauf.eingeben("LM317ner_E_Tu", "40");
    lauf.klicken("RG_317ner_Reglerart_1");

    zeigen(lauf, 5);
    lauf.eingeben("NE555_E_R2", "22k");
    lauf.klicken("RG_NE555_Multiart_1");
    lauf.eingeben("NE555_E_R1", "33k");

    zeigen(lauf, 6);
    lauf.klicken("RG_kStrom_Schaltung_3");
    lauf.klicken("RG_kStrom_npnpnp_1");
    lauf.eingeben("kStrom_E_U", "15");

    zeigen(lauf, 7);
    lauf.eingeben("SD_E_Rs1", "1k");
    lauf.eingeben("SD_E_Rd2", "22k");

    // A text typed without Enter is kept as it stands.
    lauf.tippen(lauf.finde<QLineEdit>("SD_E_Rs3"), "4,7 k");

    zeigen(lauf, 4);
}

QString umgeschrieben(QString text, char von, char nach)
{
    return text.replace(QLatin1Char(von), QLatin1Char(nach));
}

} // namespace

TEST(Sitzung, JederSchluesselUeberstehtDenNeustart)
{
    for (char d : {',', '.'}) {
        SCOPED_TRACE(d);
        Programmlauf lauf(d);
        const auto erster = Zustand(lauf);
        AllesVerstellen(lauf);
        ASSERT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join(" | ").toStdString();
        const auto vorher = Zustand(lauf);
        int verstellt = 0;
        for (const auto& [name, wert] : vorher)
            verstellt += erster.count(name) && erster.at(name) != wert;
        EXPECT_GT(verstellt, 40) << "the test must change the state it checks";

        lauf.neuStarten();
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join(" | ").toStdString();
        const auto nachher = Zustand(lauf);
        for (const auto& [name, wert] : vorher) {
            ASSERT_TRUE(nachher.count(name)) << name.toStdString();
            EXPECT_EQ(nachher.at(name).toStdString(), wert.toStdString()) << name.toStdString();
        }
    }
}

TEST(Sitzung, GeschriebenMitEinemTrennerGelesenMitDemAnderen)
{
    for (const auto& [schreiben, lesen] : {std::pair{',', '.'}, std::pair{'.', ','}}) {
        SCOPED_TRACE(std::string(1, schreiben) + " -> " + lesen);
        Programmlauf lauf(schreiben);
        AllesVerstellen(lauf);
        const auto vorher = Zustand(lauf);
        lauf.beenden();
        QLocale::setDefault(lesen == ',' ? QLocale(QLocale::German, QLocale::Germany)
                                         : QLocale(QLocale::English, QLocale::UnitedStates));
        lauf.starten();
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join(" | ").toStdString();
        const auto nachher = Zustand(lauf);
        for (const auto& [name, wert] : vorher) {
            ASSERT_TRUE(nachher.count(name)) << name.toStdString();
            // Fixed captions keep their "," (x 0,01); the stored duty-ratio caption follows the separator.
            const bool festeBeschriftungen = wert.contains(" | ") && name != "RG_NE555_Tast";
            if (festeBeschriftungen)
                EXPECT_EQ(nachher.at(name).toStdString(), wert.toStdString()) << name.toStdString();
            else
                EXPECT_EQ(nachher.at(name).toStdString(), umgeschrieben(wert, schreiben, lesen).toStdString())
                    << name.toStdString();
        }
    }
}

namespace {

void Ablegen(const std::filesystem::path& datei, const std::string& inhalt)
{
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus << inhalt;
}

const std::filesystem::path Vorlagen = std::filesystem::path(__FILE__).parent_path() / "daten";


} // namespace

// Files written by an earlier build with every page away from its first start: read and
// written back, they come out byte for byte as they went in.
TEST(Sitzung, GespeicherteDateiBleibtByteGleich)
{
    for (const auto& [d, name] : {std::pair{',', "komma"}, std::pair{'.', "punkt"}}) {
        SCOPED_TRACE(d);
        const auto ini = Vorlagen / (std::string("alle_seiten_") + name + ".ini");
        const auto dat = Vorlagen / (std::string("alle_seiten_") + name + ".dat");
        const std::string iniVorher = Inhalt(ini);
        const std::string datVorher = Inhalt(dat);
        ASSERT_FALSE(iniVorher.empty()) << ini;
        ASSERT_FALSE(datVorher.empty()) << dat;
        Programmlauf lauf(d);
        lauf.beenden();
        Ablegen(lauf.ordner() / "OhmexV121.ini", iniVorher);
        Ablegen(lauf.ordner() / "OhmexV121.dat", datVorher);
        lauf.starten();
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join(" | ").toStdString();
        lauf.beenden();
        // An earlier build's file gains the window's place, and nothing else changes.
        EXPECT_EQ(ohneFensterlage(Inhalt(lauf.ordner() / "OhmexV121.ini")), iniVorher);
        EXPECT_EQ(Inhalt(lauf.ordner() / "OhmexV121.dat"), datVorher);
    }
}

// A first start writes every section in the order files have always had.
TEST(Sitzung, ErsterStartSchreibtDieBekannteDatei)
{
    for (const auto& [d, name] : {std::pair{',', "komma"}, std::pair{'.', "punkt"}}) {
        SCOPED_TRACE(d);
        Programmlauf lauf(d);
        lauf.beenden();
        EXPECT_EQ(ohneFensterlage(Inhalt(lauf.ordner() / "OhmexV121.ini")),
                  Inhalt(Vorlagen / (std::string("erster_start_") + name + ".ini")));
        EXPECT_EQ(Inhalt(lauf.ordner() / "OhmexV121.dat"),
                  Inhalt(Vorlagen / (std::string("erster_start_") + name + ".dat")));
    }
}
