#include "core/dateien.h"
#include "core/datenfile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace ohmex;
namespace fs = std::filesystem;

namespace {

// The 30 first-start values in file order.
constexpr std::array<double, DatenfileAnzahl> Erststart = {
    1.6, 2.2, 2.4, 3.8, 4.0, 4.2,                 // LED
    3, 2.6, 3, 25, 15, 30, 30, 3, 23.5, 3,        // Rthjc
    50, 35, 35, 110, 140, 110, 110, 50, 92, 3,    // Rthja
    1.2, 1.4, 3.2, 2.5,                           // constant current
};

const char* const ErststartText = ",\r\n"
                                  "1,6\r\n2,2\r\n2,4\r\n3,8\r\n4\r\n4,2\r\n"
                                  "3\r\n2,6\r\n3\r\n25\r\n15\r\n30\r\n30\r\n3\r\n23,5\r\n3\r\n"
                                  "50\r\n35\r\n35\r\n110\r\n140\r\n110\r\n110\r\n50\r\n92\r\n3\r\n"
                                  "1,2\r\n1,4\r\n3,2\r\n2,5\r\n";

struct Felder {
    std::array<double, DatenfileAnzahl> werte{};
    Datenparameter zeiger{};
    explicit Felder(double start) {
        werte.fill(start);
        for (std::size_t i = 0; i < werte.size(); ++i) zeiger[i] = &werte[i];
    }
    explicit Felder(const std::array<double, DatenfileAnzahl>& w) : Felder(0.0) { werte = w; }
};

std::string Inhalt(const fs::path& datei) {
    std::ifstream f(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Schreiben(const fs::path& datei, const std::string& inhalt) {
    std::ofstream(datei, std::ios::binary) << inhalt;
}

class Datenfile : public testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> zaehler{0};
        ordner = fs::temp_directory_path() /
                 ("ohmex_datenfile_" + std::to_string(::getpid()) + "_" + std::to_string(zaehler++));
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        datei = ordner / DatenfileName;
    }
    void TearDown() override { fs::remove_all(ordner); }

    fs::path ordner, datei;
};

TEST_F(Datenfile, SchreibtGenauDieseBytes) {
    Felder f(Erststart);
    EXPECT_EQ(Datenfile_text(f.zeiger, ','), ErststartText);
    Datenfile_schreiben(datei, f.zeiger, ',');
    EXPECT_EQ(Inhalt(datei), ErststartText);

    std::string mitPunkt = ErststartText;
    for (char& c : mitPunkt) if (c == ',') c = '.';
    Datenfile_schreiben(datei, f.zeiger, '.');
    EXPECT_EQ(Inhalt(datei), mitPunkt);
    // nothing but the data file is left behind in the folder
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
}

TEST_F(Datenfile, LiestUnterJedemTrennerZurueck) {
    std::array<double, DatenfileAnzahl> werte = Erststart;
    werte[0] = 1e-5;
    werte[1] = 1.5e20;
    werte[2] = -0.125;
    werte[3] = 1.0 / 3; // only 15 digits are stored
    for (char schreib : {',', '.'}) {
        for (char lese : {',', '.'}) {
            SCOPED_TRACE((std::string{schreib, lese}));
            Felder aus(werte), ein(-1.0);
            Datenfile_schreiben(datei, aus.zeiger, schreib);
            Datenfile_lesen(datei, ein.zeiger, lese);
            EXPECT_NEAR(ein.werte[3], werte[3], 1e-15);
            ein.werte[3] = werte[3];
            EXPECT_EQ(ein.werte, werte);
        }
    }
}

TEST_F(Datenfile, ZeilenendeNurLfWirdGelesen) {
    std::string text = ErststartText;
    std::erase(text, '\r');
    Schreiben(datei, text);
    Felder ein(-1.0);
    Datenfile_lesen(datei, ein.zeiger, '.');
    EXPECT_EQ(ein.werte, Erststart);
}

TEST_F(Datenfile, KurzeDateiBehaeltGeleseneWerte) {
    // separator and the first nine values, the last one without line end
    Schreiben(datei, ".\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9");
    Felder ein(-1.0);
    try {
        Datenfile_lesen(datei, ein.zeiger, ',');
        FAIL() << "kein Fehler";
    } catch (const Datenfilefehler& e) {
        EXPECT_NE(std::string(e.what()).find(datei.string()), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Zeile 11"), std::string::npos) << e.what();
    }
    for (int i = 0; i < DatenfileAnzahl; ++i) EXPECT_EQ(ein.werte[static_cast<std::size_t>(i)], i < 9 ? i + 1 : -1.0) << i;

    Schreiben(datei, "");
    EXPECT_THROW(Datenfile_lesen(datei, ein.zeiger, ','), Datenfilefehler);
}

TEST_F(Datenfile, KeineZahlMeldetDieZeile) {
    Schreiben(datei, ",\r\n1,5\r\n2,5\r\n3,5\r\nabc\r\n5\r\n");
    Felder ein(-1.0);
    try {
        Datenfile_lesen(datei, ein.zeiger, '.');
        FAIL() << "kein Fehler";
    } catch (const Datenfilefehler& e) {
        EXPECT_NE(std::string(e.what()).find(datei.string()), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Zeile 5"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ein.werte[0], 1.5);
    EXPECT_EQ(ein.werte[2], 3.5);
    EXPECT_EQ(ein.werte[3], -1.0);
    EXPECT_EQ(ein.werte[29], -1.0);
}

TEST_F(Datenfile, FehlendeDatei) {
    Felder ein(-1.0);
    try {
        Datenfile_lesen(datei, ein.zeiger, ',');
        FAIL() << "kein Fehler";
    } catch (const Datenfilefehler& e) {
        EXPECT_NE(std::string(e.what()).find(datei.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(ein.werte[0], -1.0);
}

TEST_F(Datenfile, MisslungenesSchreibenLaesstAlteDateiStehen) {
    Felder alt(Erststart), neu(7.0);
    Datenfile_schreiben(datei, alt.zeiger, ',');

    // A link planted in place of the file: refused, and neither it nor its target changes.
    const fs::path echt = ordner / "echt.dat";
    fs::rename(datei, echt);
    fs::create_symlink(echt, datei);
    try {
        Datenfile_schreiben(datei, neu.zeiger, ',');
        FAIL() << "kein Fehler";
    } catch (const Datenfilefehler& e) {
        EXPECT_NE(std::string(e.what()).find("keine gew\u00F6hnliche Datei, sondern eine Verkn\u00FCpfung"),
                  std::string::npos) << e.what();
    }
    EXPECT_TRUE(fs::is_symlink(datei));
    EXPECT_EQ(Inhalt(echt), ErststartText);
    fs::remove(datei);
    fs::rename(echt, datei);

    // A folder that cannot exist because a regular file holds its name.
    const fs::path unmoeglich = datei / "unter" / DatenfileName;
    try {
        Datenfile_schreiben(unmoeglich, neu.zeiger, ',');
        FAIL() << "kein Fehler";
    } catch (const Datenfilefehler& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("\"" + unmoeglich.string() + "\" konnte nicht geschrieben werden: "), std::string::npos)
            << text;
    }
    EXPECT_EQ(Inhalt(datei), ErststartText);
}

TEST_F(Datenfile, RiesigeDateiWirdAbgelehntStattGelesen) {
    Schreiben(datei, std::string(DatenfileHoechstgroesse, '1'));
    EXPECT_EQ(Datei_lesen(datei, DatenfileHoechstgroesse).size(), DatenfileHoechstgroesse);
    Schreiben(datei, std::string(DatenfileHoechstgroesse + 1, '1'));
    Felder ein(-1.0);
    try {
        Datenfile_lesen(datei, ein.zeiger, ',');
        FAIL() << "kein Fehler";
    } catch (const Datenfilefehler& e) {
        EXPECT_NE(std::string(e.what()).find("zu gro\u00DF"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ein.werte[0], -1.0);
}

TEST_F(Datenfile, FifoStattDateiWirdGemeldetOhneZuWarten) {
    ASSERT_EQ(::mkfifo(datei.c_str(), 0600), 0);
    Felder ein(-1.0);
    try {
        Datenfile_lesen(datei, ein.zeiger, ',');
        FAIL() << "kein Fehler";
    } catch (const Datenfilefehler& e) {
        EXPECT_EQ(std::string(e.what()), "Die Datei \"" + datei.string() +
                                             "\" konnte nicht gelesen werden: Das ist keine gew\u00F6hnliche Datei, "
                                             "sondern eine Pipe (FIFO)");
    }
    EXPECT_THROW(Datenfile_schreiben(datei, ein.zeiger, ','), Datenfilefehler);
    EXPECT_TRUE(fs::is_fifo(datei));
}

} // namespace
