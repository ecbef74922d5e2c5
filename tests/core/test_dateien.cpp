#include "core/dateien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ohmex;
namespace fs = std::filesystem;

namespace {

std::string Inhalt(const fs::path& datei) {
    std::ifstream f(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Schreiben(const fs::path& datei, const std::string& inhalt) {
    std::ofstream(datei, std::ios::binary) << inhalt;
}

// Names in a folder, to see that nothing was left behind.
std::vector<std::string> Namen(const fs::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

class Dateien : public testing::Test {
protected:
    void SetUp() override {
        std::string muster = (fs::temp_directory_path() / "ohmex_dateien_XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner = muster;
        datei = ordner / "OhmexV121.ini";
    }
    void TearDown() override {
        if (eingehaengt) ::umount2(ordner.c_str(), MNT_DETACH);
        fs::remove_all(ordner);
    }

    // A tmpfs of that many KiB over the folder; false where the user may not mount.
    bool kleinerDatentraeger(int kib) {
        const std::string optionen = "size=" + std::to_string(kib) + "k";
        eingehaengt = ::mount("tmpfs", ordner.c_str(), "tmpfs", 0, optionen.c_str()) == 0;
        return eingehaengt;
    }

    fs::path ordner;
    fs::path datei;
    bool eingehaengt = false;
};

TEST_F(Dateien, ErsetzenLaesstNurDieDateiZurueck) {
    Schreiben(datei, "alt");
    Datei_ersetzen(datei, "neu");
    EXPECT_EQ(Inhalt(datei), "neu");
    Datei_ersetzen(datei, "noch neuer");
    EXPECT_EQ(Inhalt(datei), "noch neuer");
    EXPECT_EQ(Namen(ordner), std::vector<std::string>{"OhmexV121.ini"});
}

TEST_F(Dateien, GepflanzterVerweisAufDemAltenTemporaerenNamenWirdNichtBeschrieben) {
    const fs::path fremd = ordner / "fremd.txt";
    Schreiben(fremd, "fremd");
    fs::path tmp = datei;
    tmp += ".tmp";
    fs::create_symlink(fremd, tmp);
    fs::path haengend = ordner / "OhmexV121.dat.tmp";
    fs::create_symlink(ordner / "gibt_es_nicht", haengend);

    Datei_ersetzen(datei, "neu");
    Datei_ersetzen(ordner / "OhmexV121.dat", "daten");
    EXPECT_EQ(Inhalt(fremd), "fremd");
    EXPECT_FALSE(fs::exists(ordner / "gibt_es_nicht"));
    EXPECT_FALSE(fs::is_symlink(datei));
    EXPECT_EQ(Inhalt(datei), "neu");
    EXPECT_EQ(Inhalt(ordner / "OhmexV121.dat"), "daten");
}

TEST_F(Dateien, VerweisOderOrdnerAmZielWirdAbgelehntUndBleibt) {
    const fs::path fremd = ordner / "fremd.txt";
    Schreiben(fremd, "fremd");
    struct Fall {
        const char* name;
        std::function<void()> anlegen;
    };
    const std::vector<Fall> faelle = {
        {"Verweis", [&] { fs::create_symlink(fremd, datei); }},
        {"haengender Verweis", [&] { fs::create_symlink(ordner / "gibt_es_nicht", datei); }},
        {"Ordner", [&] { fs::create_directory(datei); }},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(datei.c_str(), 0600), 0); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fall.anlegen();
        struct stat vorher {};
        ASSERT_EQ(::lstat(datei.c_str(), &vorher), 0);
        try {
            Datei_ersetzen(datei, "neu");
            ADD_FAILURE() << "nicht abgelehnt";
        } catch (const Dateizugriffsfehler& f) {
            EXPECT_EQ(f.fehler, KeineGewoehnlicheDatei);
            EXPECT_NE(std::string(f.what()).find("keine gew\u00F6hnliche Datei"), std::string::npos) << f.what();
            EXPECT_NE(std::string(f.what()).find("bleibt unver\u00E4ndert"), std::string::npos) << f.what();
        }
        struct stat nachher {};
        ASSERT_EQ(::lstat(datei.c_str(), &nachher), 0);
        EXPECT_EQ(nachher.st_ino, vorher.st_ino);
        EXPECT_EQ(Inhalt(fremd), "fremd");
        EXPECT_FALSE(fs::exists(ordner / "gibt_es_nicht"));
        fs::remove(datei);
        EXPECT_EQ(Namen(ordner), std::vector<std::string>{"fremd.txt"});
    }
}

TEST_F(Dateien, ZuVielInhaltWirdNichtGeschrieben) {
    Schreiben(datei, "alt");
    EXPECT_THROW(Datei_ersetzen(datei, std::string(11, 'x'), 10), Dateizugriffsfehler);
    EXPECT_EQ(Inhalt(datei), "alt");
    Datei_ersetzen(datei, std::string(10, 'x'), 10);
    EXPECT_EQ(Datei_lesen(datei, 10), std::string(10, 'x'));
}

TEST_F(Dateien, LesenVerlangtEineGewoehnlicheDateiUndWartetNicht) {
    const fs::path fifo = ordner / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path geraet = ordner / "geraet";
    fs::create_symlink("/dev/zero", geraet);
    const fs::path unter = ordner / "unter";
    fs::create_directory(unter);
    const fs::path verweis = ordner / "verweis";
    Schreiben(ordner / "echt", "echt");
    fs::create_symlink(ordner / "echt", verweis);

    EXPECT_EQ(Datei_lesen(verweis), "echt"); // a link to a regular file is read
    for (const auto& [pfad, art] : {std::pair{fifo, "eine Pipe (FIFO)"}, std::pair{geraet, "ein Ger\u00E4t"},
                                     std::pair{unter, "ein Ordner"}}) {
        SCOPED_TRACE(pfad.string());
        const auto anfang = std::chrono::steady_clock::now();
        try {
            Datei_lesen(pfad, 1000);
            ADD_FAILURE() << "gelesen";
        } catch (const Dateizugriffsfehler& f) {
            EXPECT_EQ(f.fehler, KeineGewoehnlicheDatei);
            EXPECT_EQ(std::string(f.what()), std::string("Das ist keine gew\u00F6hnliche Datei, sondern ") + art);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(2));
        try {
            Sicherungskopie_anlegen(pfad);
            ADD_FAILURE() << "kopiert";
        } catch (const Dateizugriffsfehler& f) {
            EXPECT_EQ(f.fehler, KeineGewoehnlicheDatei);
        }
    }
    EXPECT_EQ(Namen(ordner), (std::vector<std::string>{"echt", "fifo", "geraet", "unter", "verweis"}));
}

TEST_F(Dateien, SicherungskopieNimmtDenErstenFreienNamen) {
    Schreiben(datei, "kaputt");
    EXPECT_EQ(Sicherungsname(datei), ordner / "OhmexV121.ini.bak");
    EXPECT_EQ(Sicherungskopie_anlegen(datei), ordner / "OhmexV121.ini.bak");
    // A link counts as taken and is neither followed nor replaced.
    fs::create_symlink(ordner / "gibt_es_nicht", ordner / "OhmexV121.ini.bak2");
    EXPECT_EQ(Sicherungsname(datei), ordner / "OhmexV121.ini.bak3");
    Schreiben(datei, "wieder kaputt");
    EXPECT_EQ(Sicherungskopie_anlegen(datei), ordner / "OhmexV121.ini.bak3");
    EXPECT_EQ(Inhalt(ordner / "OhmexV121.ini.bak"), "kaputt");
    EXPECT_EQ(Inhalt(ordner / "OhmexV121.ini.bak3"), "wieder kaputt");
    EXPECT_TRUE(fs::is_symlink(ordner / "OhmexV121.ini.bak2"));
    EXPECT_FALSE(fs::exists(ordner / "gibt_es_nicht"));
    EXPECT_EQ(Namen(ordner).size(), 4u);

    for (int n = 4; n <= 99; ++n) Schreiben(ordner / ("OhmexV121.ini.bak" + std::to_string(n)), "");
    EXPECT_TRUE(Sicherungsname(datei).empty());
    try {
        Sicherungskopie_anlegen(datei);
        ADD_FAILURE() << "kopiert";
    } catch (const Dateizugriffsfehler& f) {
        EXPECT_EQ(f.fehler, EEXIST);
    }
    EXPECT_EQ(Namen(ordner).size(), 100u);
}

TEST_F(Dateien, VollerDatentraegerHinterlaesstKeineHalbeKopie) {
    if (!kleinerDatentraeger(64)) GTEST_SKIP() << "a tmpfs cannot be mounted here (" << std::strerror(errno) << ")";
    const std::string gross(40 * 1024, 'k');
    Schreiben(datei, gross);
    ASSERT_EQ(Inhalt(datei), gross);
    try {
        Sicherungskopie_anlegen(datei);
        ADD_FAILURE() << "kopiert";
    } catch (const Dateizugriffsfehler& f) {
        EXPECT_EQ(f.fehler, ENOSPC);
        EXPECT_STREQ(f.what(), "Auf dem Datentr\u00E4ger ist kein Platz mehr");
    }
    EXPECT_THROW(Datei_ersetzen(datei, gross + "mehr"), Dateizugriffsfehler);
    EXPECT_EQ(Inhalt(datei), gross);
    EXPECT_EQ(Namen(ordner), std::vector<std::string>{"OhmexV121.ini"});
    EXPECT_EQ(Sicherungsname(datei), ordner / "OhmexV121.ini.bak");
}

TEST(Groessentext, GanzeEinheitenOderZehntel) {
    EXPECT_EQ(Groessentext(1000), "1000 Bytes");
    EXPECT_EQ(Groessentext(64 * 1024), "64 KiB");
    EXPECT_EQ(Groessentext(1 << 20), "1 MiB");
    EXPECT_EQ(Groessentext((4 << 20) + 3), "4,0 MiB");
    EXPECT_EQ(Groessentext((4 << 20) + (1 << 19)), "4,5 MiB");
    EXPECT_EQ(Groessentext(1536), "1,5 KiB");
}

TEST(Gekuerzt, LangeNamenEndenMitAuslassungszeichen) {
    EXPECT_EQ(Gekuerzt("kurz"), "kurz");
    EXPECT_EQ(Gekuerzt(std::string(40, 'a')), std::string(40, 'a'));
    EXPECT_EQ(Gekuerzt(std::string(4000, 'a')), std::string(40, 'a') + "\u2026");
    // Not inside a character: "ä" is two bytes.
    EXPECT_EQ(Gekuerzt(std::string(39, 'a') + "\u00E4\u00E4"), std::string(39, 'a') + "\u2026");
}

} // namespace
