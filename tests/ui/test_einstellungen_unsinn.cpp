// Settings files that no exit ever wrote: extreme, zero and negative numbers must give a
// running program with rings from the colour table, never a crash or a hang.

#include "dateiinhalt.h"
#include "harness.h"
#include "texte.h"

#include "core/farbcode.h"

#include <QTextEdit>

#include <fstream>
#include <map>
#include <gtest/gtest.h>
#include <vector>

namespace {

bool inFarbtabelle(const QColor& c)
{
    for (const auto& zeile : ohmex::FarbenWiderstand)
        if (QColor(zeile.ring.r, zeile.ring.g, zeile.ring.b) == c)
            return true;
    return false;
}

} // namespace

TEST(Sitzung, UnsinnigeZahlenStartenTrotzdem)
{
    const char* werte[][4] = {
        {"1e300", "-1e300", "1e-300", "0"},
        {"1E308", "5E-324", "-0", "99999999999999999999"},
        {"-1", "1e-9", "1e12", "3"},
    };
    for (const auto& w : werte) {
        for (int ringzahl : {0, 1}) {
            Programmlauf lauf;
            lauf.beenden();
            std::ofstream(lauf.ordner() / "OhmexV121.ini", std::ios::binary)
                << "\xEF\xBB\xBF[Widerstand]\r\n4_Ringe=" << w[0] << "\r\n5_Ringe=" << w[1] << "\r\n4_Toleranz=" << w[2]
                << "\r\n5_Toleranz=" << w[3] << "\r\n4_Spannung=" << w[0] << "\r\nRingzahl=" << ringzahl
                << "\r\n[Toleranz]\r\nEingabe_R=" << w[1] << "\r\nEingabe_L=" << w[2] << "\r\nEingabe_C=" << w[3]
                << "\r\nAuswahl=" << ringzahl << "\r\nE-Reihe=99\r\n[Register]\r\nKarte=1\r\n";
            lauf.protokoll.leeren();
            lauf.starten();
            SCOPED_TRACE(std::string(w[0]) + " " + w[1] + " " + std::to_string(ringzahl));
            EXPECT_EQ(lauf.fenster()->windowTitle(), "  Ohmex Version 1.2      by  Varnok") << "start-up ran through";
            for (const char* ring : {"Shape1", "Shape2", "Shape3", "Shape4", "Shape19", "Shape20"}) {
                const QColor c = lauf.finde<QWidget>(ring)->property("farbe").value<QColor>();
                EXPECT_TRUE(inFarbtabelle(c)) << ring << " " << c.name().toStdString();
            }
            // The page still takes a value afterwards.
            lauf.eingeben("R_E_Wert", "4,7k");
            EXPECT_EQ(lauf.finde<QLineEdit>("R_E_Wert")->text(), QString::fromUtf8("4,70 k\u2126"));
        }
    }
}

namespace {

void schreibe(const std::filesystem::path& p, const std::string& inhalt)
{
    std::ofstream(p, std::ios::binary) << inhalt;
}

} // namespace

// A file that could not be read at start is not lost at exit: one error box at start, a
// copy beside it afterwards, and a new file that the next start reads without complaint.
TEST(Sitzung, BeschaedigteDateiBleibtAlsKopieErhalten)
{
    std::string muell;
    for (int i = 0; i < 4096; ++i)
        muell += static_cast<char>((i * 7919) % 256);
    const struct {
        const char* was;
        std::string inhalt;
    } faelle[] = {
        {"binary garbage", "[Widerstand]\r\n4_Ringe=" + muell},
        {"truncated line", "\xEF\xBB\xBF[Widerstand]\r\n4_Ringe=39000\r\n5_Ringe=4,7E"},
        {"number that does not convert", "[Widerstand]\r\n4_Ringe=12abc\r\n[Register]\r\nKarte=3\r\n"},
        {"enormous file", "[Widerstand]\r\n4_Ringe=1000\r\n" + std::string(3 << 20, ';')},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        Programmlauf lauf;
        lauf.beenden();
        const auto ini = lauf.ordner() / "OhmexV121.ini";
        schreibe(ini, fall.inhalt);
        lauf.protokoll.leeren();
        lauf.starten();
        ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
        EXPECT_EQ(lauf.protokoll.meldungen[0].titel, "Fehler");
        EXPECT_TRUE(lauf.protokoll.meldungen[0].text.contains("OhmexV121.ini"));
        EXPECT_TRUE(lauf.protokoll.meldungen[0].text.contains(".bak"));

        lauf.beenden();
        EXPECT_EQ(Inhalt(lauf.ordner() / "OhmexV121.ini.bak"), fall.inhalt);
        EXPECT_LT(std::filesystem::file_size(ini), 64 * 1024u);

        lauf.protokoll.leeren();
        lauf.starten();
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join(" | ").toStdString();
        EXPECT_EQ(lauf.fenster()->windowTitle(), "  Ohmex Version 1.2      by  Varnok");
    }
}

// A broken data file ends the start before the settings are read; their file must survive
// the exit too, and an older copy is never replaced.
TEST(Sitzung, UngelesenWegenDatenfileWirdGesichertOhneAlteKopieZuErsetzen)
{
    Programmlauf lauf;
    lauf.eingeben("R_E_Wert", "4,7k");
    lauf.beenden();
    const auto ini = lauf.ordner() / "OhmexV121.ini";
    const std::string gut = Inhalt(ini);
    ASSERT_NE(gut.find("4_Ringe=4700"), std::string::npos);
    schreibe(lauf.ordner() / "OhmexV121.ini.bak", "older copy");
    schreibe(lauf.ordner() / "OhmexV121.dat", ",\r\n1,6\r\n");

    lauf.protokoll.leeren();
    lauf.starten();
    ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
    EXPECT_TRUE(lauf.protokoll.meldungen[0].text.contains("OhmexV121.dat"));
    lauf.beenden();

    EXPECT_EQ(Inhalt(lauf.ordner() / "OhmexV121.ini.bak"), "older copy");
    EXPECT_EQ(Inhalt(lauf.ordner() / "OhmexV121.ini.bak2"), gut);
    EXPECT_EQ(Inhalt(lauf.ordner() / "OhmexV121.dat.bak"), ",\r\n1,6\r\n");

    // Nothing is copied when both files were read.
    lauf.starten();
    lauf.beenden();
    EXPECT_FALSE(std::filesystem::exists(lauf.ordner() / "OhmexV121.ini.bak3"));
    EXPECT_FALSE(std::filesystem::exists(lauf.ordner() / "OhmexV121.dat.bak2"));
}

// Reading stops at a key that does not convert: what the page read before it stays, and the
// pages after it start with their first-start values rather than empty fields.
TEST(Sitzung, GelesenesBleibtUndDerRestBekommtErststartwerte)
{
    Programmlauf lauf;
    lauf.beenden();
    std::ofstream(lauf.ordner() / "OhmexV121.ini", std::ios::binary)
        << "\xEF\xBB\xBF[Spannungsteiler]\r\nEingabe_U=30,00 V\r\nEingabe_U2=10,00 V\r\n"
           "[Stromteiler]\r\nRatio1=abc\r\n[LED-Vorwiderstand]\r\nEingabe_U=9,00 V\r\n";
    lauf.protokoll.leeren();
    lauf.starten();
    ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
    EXPECT_TRUE(lauf.protokoll.meldungen[0].text.contains("[Stromteiler] Ratio1"));
    EXPECT_EQ(lauf.finde<QLineEdit>("SpT_E_U")->text(), "30,00 V");
    EXPECT_EQ(lauf.finde<QLineEdit>("SpT_E_U2")->text(), "10,00 V");
    EXPECT_EQ(lauf.finde<QLineEdit>("LED_E_U")->text(), "5,00 V") << "not reached: first-start value";
    EXPECT_EQ(lauf.finde<QLineEdit>("SD_E_Rs1")->text(), QString::fromUtf8("5,00 k\u2126"));

    // The next start reads the file the exit wrote without a complaint.
    lauf.neuStarten();
    EXPECT_EQ(lauf.protokoll.meldungen.size(), 1);
    EXPECT_EQ(lauf.finde<QLineEdit>("SpT_E_U")->text(), "30,00 V");
}

// A start that fails before every page got its values fills the rest with first-start
// values, but never at the cost of what the data file gave: the exit would write it back.
TEST(Sitzung, ErsteWerteNachFehlerLassenDieDatenfileWerte)
{
    std::string gutesDatenfile = ",\r\n";
    std::vector<double> guteWerte;
    for (int i = 0; i < 30; ++i) {
        gutesDatenfile += std::to_string(i + 1) + ",5\r\n";
        guteWerte.push_back(i + 1.5);
    }
    struct Fall {
        const char* was;
        std::string dat;
        const char* ini;                // nullptr: no settings file
        std::vector<double> gelesen;    // what the data file gave, from the first parameter on
        std::vector<const char*> felder; // fields of pages the reading did not reach
    };
    const std::vector<const char*> alle = {"R_E_Wert", "LED_E_U", "kStrom_E_U", "SD_E_Rs1"};
    const Fall faelle[] = {
        {"damaged settings file", gutesDatenfile, "[Widerstand]\r\n4_Ringe=abc\r\n", guteWerte, alle},
        {"settings file failing on a later page", gutesDatenfile, "[NE555]\r\nastabil_R1=x\r\n", guteWerte,
         {"kStrom_E_U", "SD_E_Rs1"}},
        {"damaged data file, no settings file", ",\r\n1,7\r\nabc\r\n", nullptr, {1.7}, alle},
        {"damaged data file and a settings file", ",\r\n1,7\r\n2,7\r\n", "[Register]\r\nKarte=2\r\n", {1.7, 2.7},
         alle},
    };
    const std::map<std::string, QString> ersteWerte = {{"R_E_Wert", QString::fromUtf8("39,00 k\u2126")},
                                                       {"LED_E_U", "5,00 V"},
                                                       {"kStrom_E_U", "12,00 V"},
                                                       {"SD_E_Rs1", QString::fromUtf8("5,00 k\u2126")}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Programmlauf lauf;
        lauf.beenden();
        std::filesystem::remove(lauf.ordner() / "OhmexV121.ini");
        schreibe(lauf.ordner() / "OhmexV121.dat", f.dat);
        if (f.ini)
            schreibe(lauf.ordner() / "OhmexV121.ini", f.ini);
        lauf.protokoll.leeren();
        lauf.starten();
        ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
        for (std::size_t i = 0; i < f.gelesen.size(); ++i)
            EXPECT_DOUBLE_EQ(*lauf.fenster()->datenparameter()[i], f.gelesen[i]) << i;
        for (const char* feld : f.felder)
            EXPECT_EQ(lauf.finde<QLineEdit>(feld)->text(), ersteWerte.at(feld)) << feld;

        lauf.protokoll.leeren();
        lauf.neuStarten();
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join('|').toStdString();
        for (std::size_t i = 0; i < f.gelesen.size(); ++i)
            EXPECT_DOUBLE_EQ(*lauf.fenster()->datenparameter()[i], f.gelesen[i]) << i;
        // Read back, the star-delta field has its one leading blank.
        for (const char* feld : f.felder)
            EXPECT_EQ(lauf.finde<QLineEdit>(feld)->text().trimmed(), ersteWerte.at(feld)) << feld;
    }
}

// A field text no field could take is a damaged file like a number that does not convert:
// one box naming the file, the section and the key, the file kept as a copy, and what the
// reading reached stays while the rest gets first-start values.
TEST(Sitzung, UnbrauchbarerFeldtextIstEineBeschaedigteDatei)
{
    const struct {
        char dezimal;
        const char* inhalt;
        const char* stelle; // section and key as the box names them
        const char* feld;   // a field read before the key, or the failed key's field
        const char* feldtext;
        bool kStromErreicht = false; // the constant-current page comes before the key
    } faelle[] = {
        {',', "[Spannungsteiler]\r\nEingabe_U=+-1\r\n", "[Spannungsteiler] Eingabe_U", "SpT_E_U", "12,00 V"},
        {',', "[Spannungsteiler]\r\nEingabe_U=20,00 V\r\nEingabe_QF=viel\r\n", "[Spannungsteiler] Eingabe_QF",
         "SpT_E_U", "20,00 V"},
        {'.', "[Stromteiler]\r\nEingabe_UL=1,2,3 mV\r\n", "[Stromteiler] Eingabe_UL", "SpT_E_Strom_UL", "10.00 mV"},
        {',', "[LED-Vorwiderstand]\r\nEingabe_U=9,00 V\r\nEingabe_I=+-1\r\n[kStrom]\r\nEingabe_U=15,00 V\r\n",
         "[LED-Vorwiderstand] Eingabe_I", "LED_E_U", "9,00 V"},
        {',', "[LED-Vorwiderstand]\r\nEingabe_Uf=\r\n", "[LED-Vorwiderstand] Eingabe_Uf", "LED_E_Uf", "1,60 V"},
        {',', "[LM317-Berechnung]\r\nEingabe_R1=\u2014\r\n", "[LM317-Berechnung] Eingabe_R1", "LM317ner_E_R1",
         "240,00 \u2126"},
        {',', "[LM317-Berechnung]\r\nEingabe_Rthja=K/W\r\n", "[LM317-Berechnung] Eingabe_Rthja", nullptr, nullptr},
        {',', "[NE555]\r\nEingabe_R2=zwei k\r\n", "[NE555] Eingabe_R2", "NE555_E_R2", "47,00 \u2126"},
        {'.', "[kStrom]\r\nEingabe_Iq=1E999 A\r\n", "[kStrom] Eingabe_Iq", "kStrom_E_Iq", "1.00 mA", true},
        {',', "[Stern-Dreieck]\r\nEingabe_Rs1=6,8\r\nEingabe_Rd2=  drei\r\n", "[Stern-Dreieck] Eingabe_Rd2",
         "SD_E_Rs1", "6,8", true},
        {',', "[Widerstand]\r\n4_Ringe=+-1\r\n", "[Widerstand] 4_Ringe", "R_E_Wert", "39,00 k\u2126"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        Programmlauf lauf(f.dezimal);
        lauf.beenden();
        const auto ini = lauf.ordner() / "OhmexV121.ini";
        schreibe(ini, f.inhalt);
        lauf.protokoll.leeren();
        lauf.starten();
        ASSERT_EQ(lauf.protokoll.meldungen.size(), 1) << lauf.protokoll.texte().join(" | ").toStdString();
        const QString text = lauf.protokoll.meldungen[0].text;
        EXPECT_EQ(lauf.protokoll.meldungen[0].titel, "Fehler");
        EXPECT_TRUE(text.contains(QString::fromStdString(ini.string()))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(f.stelle))) << text.toStdString();
        EXPECT_TRUE(text.contains("OhmexV121.ini.bak")) << text.toStdString();
        if (f.feld)
            EXPECT_EQ(lauf.finde<QLineEdit>(f.feld)->text(), QString::fromUtf8(f.feldtext));
        // Not reached: first-start values, whatever the file says further down.
        if (!f.kStromErreicht)
            EXPECT_EQ(lauf.finde<QLineEdit>("kStrom_E_U")->text(), mit(f.dezimal, "12,00 V"));

        lauf.beenden();
        EXPECT_EQ(Inhalt(lauf.ordner() / "OhmexV121.ini.bak"), f.inhalt);
        lauf.protokoll.leeren();
        lauf.starten();
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join(" | ").toStdString();
    }
}

// Texts the program itself writes into its fields come back without a word about the file:
// units and blanks, a value typed without Enter, one beyond the field's range, the divider's
// notes instead of a value, and the free LED count left empty.
TEST(Sitzung, EigeneFeldtexteSindBrauchbar)
{
    const char* faelle[] = {
        "[Spannungsteiler]\r\nEingabe_U=15,00 V\r\nEingabe_U2=6\r\nEingabe_IR1=7 \u00B5\r\nEingabe_QF=\u2014\r\n"
        "Eingabe_IL=unendlich\r\nEingabe_RL=negativ\r\nunbelbel=0\r\n",
        "[Stromteiler]\r\nEingabe_UL=unendlich\r\nEingabe_RL=\u2014\r\n",
        "[LED-Vorwiderstand]\r\nEingabe_U=   9,00 V\r\nEingabe_I=15m\r\nEingabe_Uf=99,00 V\r\nUser=\r\n",
        "[LM317-Berechnung]\r\nEingabe_Tu=40,00 \u00B0C\r\nEingabe_Rthjc=25,00  K/W\r\nEingabe_R1=1E-3 k\u2126\r\n",
        "[NE555]\r\nEingabe_R1=noch nicht\r\nEingabe_R2=22,00 k\u2126\r\nEingabe_C=x\r\n",
        "[kStrom]\r\nEingabe_Uf=2,50  V\r\n",
        "[Stern-Dreieck]\r\nEingabe_Rs1=   2,41 k\u2126\r\nEingabe_Rs3= 4,7 k\r\nEingabe_Rd1=1E30\r\n",
        "[Dezimalseparator]\r\nDezimals=.\r\n[Spannungsteiler]\r\nEingabe_U=15.00 V\r\n",
    };
    for (const char* inhalt : faelle) {
        SCOPED_TRACE(inhalt);
        Programmlauf lauf;
        lauf.beenden();
        schreibe(lauf.ordner() / "OhmexV121.ini", inhalt);
        lauf.protokoll.leeren();
        lauf.starten();
        for (const QString& text : lauf.protokoll.texte())
            EXPECT_FALSE(text.contains("OhmexV121.ini")) << text.toStdString();
        lauf.beenden();
        EXPECT_FALSE(std::filesystem::exists(lauf.ordner() / "OhmexV121.ini.bak"));
    }

    // The file a first start writes, on either separator.
    for (const auto& [d, name] : {std::pair{',', "komma"}, std::pair{'.', "punkt"}}) {
        Programmlauf lauf(d);
        lauf.beenden();
        const std::string vorlage = Inhalt(std::filesystem::path(__FILE__).parent_path() / "daten"
                                                / (std::string("erster_start_") + name + ".ini"));
        ASSERT_FALSE(vorlage.empty()) << name;
        schreibe(lauf.ordner() / "OhmexV121.ini", vorlage);
        lauf.protokoll.leeren();
        lauf.starten();
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << name << lauf.protokoll.texte().join(" | ").toStdString();
    }
}
