// What the start and the exit do when the settings or the data file is damaged, taken
// over by a link or a FIFO, or has no name left for its copy.

#include "dateiinhalt.h"
#include "harness.h"

#include <QString>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

void anlegen(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

const std::string Kaputt = "[Widerstand]\r\n4_Ringe=12abc\r\n";

} // namespace

TEST(Einstellungsdatei, StartmeldungNenntDieKopieDieEsWirklichGibt)
{
    Programmlauf lauf;
    lauf.beenden();
    const fs::path ini = lauf.ordner() / "OhmexV121.ini";
    anlegen(ini, Kaputt);
    anlegen(lauf.ordner() / "OhmexV121.ini.bak", "ältere Kopie");
    lauf.protokoll.leeren();
    lauf.starten();
    ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
    EXPECT_TRUE(lauf.protokoll.meldungen[0].text.endsWith(
        QStringLiteral("Die Datei \u201EOhmexV121.ini\u201C wird beim Beenden nicht einfach \u00FCberschrieben: Ihr "
                       "bisheriger Inhalt bleibt als Kopie \u201EOhmexV121.ini.bak2\u201C im selben Ordner erhalten.")))
        << lauf.protokoll.meldungen[0].text.toStdString();
    lauf.beenden();
    EXPECT_EQ(Inhalt(lauf.ordner() / "OhmexV121.ini.bak2"), Kaputt);
    EXPECT_EQ(Inhalt(lauf.ordner() / "OhmexV121.ini.bak"), "ältere Kopie");
}

TEST(Einstellungsdatei, OhneFreienNamenKeineKopieUndNichtUeberschrieben)
{
    Programmlauf lauf;
    lauf.beenden();
    const fs::path ini = lauf.ordner() / "OhmexV121.ini";
    anlegen(ini, Kaputt);
    for (int n = 1; n <= 99; ++n)
        anlegen(lauf.ordner() / ("OhmexV121.ini.bak" + (n == 1 ? std::string() : std::to_string(n))), "alt");
    lauf.protokoll.leeren();
    lauf.starten();
    ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
    EXPECT_TRUE(lauf.protokoll.meldungen[0].text.contains(
        QStringLiteral("F\u00FCr \u201EOhmexV121.ini\u201C ist kein Name f\u00FCr eine Sicherungskopie mehr frei")))
        << lauf.protokoll.meldungen[0].text.toStdString();
    lauf.protokoll.leeren();
    lauf.beenden();
    ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
    EXPECT_TRUE(lauf.protokoll.meldungen[0].text.contains(QStringLiteral("nicht \u00FCberschrieben")));
    EXPECT_EQ(Inhalt(ini), Kaputt);
}

TEST(Einstellungsdatei, FifoStattDateiHaeltDenStartNichtAnUndBleibt)
{
    for (const char* name : {"OhmexV121.ini", "OhmexV121.dat"}) {
        SCOPED_TRACE(name);
        Programmlauf lauf;
        lauf.beenden();
        const fs::path fifo = lauf.ordner() / name;
        fs::remove(fifo);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        lauf.protokoll.leeren();
        const auto anfang = std::chrono::steady_clock::now();
        lauf.starten();
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(10));
        ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
        const QString text = lauf.protokoll.meldungen[0].text;
        EXPECT_TRUE(text.contains(QStringLiteral("keine gew\u00F6hnliche Datei, sondern eine Pipe (FIFO)"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\u201E%1\u201C ist keine gew\u00F6hnliche Datei und bleibt beim "
                                                 "Beenden unver\u00E4ndert.").arg(name)))
            << text.toStdString();
        lauf.beenden();
        EXPECT_TRUE(fs::is_fifo(fifo));
        EXPECT_FALSE(fs::exists(fs::path(fifo) += ".bak"));
    }
}

TEST(Einstellungsdatei, GepflanzterVerweisWirdNichtBeschrieben)
{
    Programmlauf lauf;
    lauf.beenden();
    const fs::path fremd = lauf.ordner() / "fremd.txt";
    anlegen(fremd, "fremd");
    for (const char* name : {"OhmexV121.ini", "OhmexV121.dat"}) {
        fs::remove(lauf.ordner() / name);
        fs::create_symlink(lauf.ordner() / "gibt_es_nicht", lauf.ordner() / name);
        // Where the old fixed temporary name was.
        fs::create_symlink(fremd, lauf.ordner() / (std::string(name) + ".tmp"));
    }
    lauf.starten();
    lauf.protokoll.leeren();
    lauf.beenden();
    // Each file refused on its own, with the cause.
    ASSERT_EQ(lauf.protokoll.meldungen.size(), 2) << lauf.protokoll.texte().join('|').toStdString();
    for (const auto& m : lauf.protokoll.meldungen)
        EXPECT_TRUE(m.text.contains(QStringLiteral("keine gew\u00F6hnliche Datei, sondern eine Verkn\u00FCpfung; sie "
                                                   "bleibt unver\u00E4ndert")))
            << m.text.toStdString();
    EXPECT_EQ(Inhalt(fremd), "fremd");
    EXPECT_FALSE(fs::exists(lauf.ordner() / "gibt_es_nicht"));
    EXPECT_TRUE(fs::is_symlink(lauf.ordner() / "OhmexV121.ini"));
    EXPECT_TRUE(fs::is_symlink(lauf.ordner() / "OhmexV121.dat"));
}
