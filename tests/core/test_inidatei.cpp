#include "core/inidatei.h"
#include "core/zahlen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace ohmex {
namespace {

namespace fs = std::filesystem;

const std::string B = "\xEF\xBB\xBF"; // byte-order mark

std::string Inhalt(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::ostringstream s;
    s << ein.rdbuf();
    return s.str();
}

void Anlegen(const fs::path& datei, const std::string& inhalt) {
    std::ofstream aus(datei, std::ios::binary);
    aus << inhalt;
}

class IniDateiOrdner : public ::testing::Test {
protected:
    void SetUp() override {
        std::string muster = (fs::temp_directory_path() / "ohmex_ini_XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner = muster;
    }
    void TearDown() override { fs::remove_all(ordner); }
    fs::path ordner;
};

// --- format ---

TEST(IniDatei, TextEinerNeuenDatei) {
    IniDatei ini;
    EXPECT_EQ(ini.text(), B);
    ini.schreiben("Widerstand", "4_Ringe", "36500");
    ini.schreiben("Drossel", "IEC", "1E-5");
    ini.schreiben("Widerstand", "Ringzahl", "1");
    EXPECT_EQ(ini.text(), B + "[Widerstand]\r\n4_Ringe=36500\r\nRingzahl=1\r\n\r\n"
                              "[Drossel]\r\nIEC=1E-5\r\n\r\n");
}

TEST(IniDatei, UnbekanntesUeberstehtLadenSchreibenSpeichern) {
    const std::string alt = "; Kopfkommentar\r\nlose=Zeile\r\n\r\n"
                            "[Widerstand]\r\n"
                            "; Kommentar im Abschnitt\r\n"
                            "4_Ringe=100\r\n"
                            "Fremd = bleibt  so \r\n"
                            "keine Zuweisung\r\n"
                            "\r\n"
                            "Zweiter=2\r\n"
                            "\r\n"
                            "[Eigenes]\r\nA=1\r\n";
    IniDatei ini = IniDatei::ausBytes(alt);
    ini.schreiben("Widerstand", "4_Ringe", "4700");
    ini.schreiben("Widerstand", "Ringzahl", "0");
    ini.schreiben("Register", "Karte", "3");
    EXPECT_EQ(ini.text(), B + "; Kopfkommentar\r\nlose=Zeile\r\n\r\n"
                              "[Widerstand]\r\n"
                              "; Kommentar im Abschnitt\r\n"
                              "4_Ringe=4700\r\n"
                              "Fremd = bleibt  so \r\n"
                              "keine Zuweisung\r\n"
                              "\r\n"
                              "Zweiter=2\r\n"
                              "Ringzahl=0\r\n"
                              "\r\n"
                              "[Eigenes]\r\nA=1\r\n\r\n"
                              "[Register]\r\nKarte=3\r\n\r\n");
    EXPECT_EQ(ini.lesen("Widerstand", "Fremd"), "bleibt  so");
    EXPECT_EQ(ini.lesen("Widerstand", "keine Zuweisung"), std::nullopt);
    EXPECT_EQ(ini.lesen("Widerstand", "; Kommentar im Abschnitt"), std::nullopt);
}

TEST(IniDatei, WiederholtesSpeichernIstStabil) {
    const std::string alt = "[A]\r\nx=1\r\n\r\n\r\n[B]\r\ny=2\r\n\r\n";
    const std::string einmal = IniDatei::ausBytes(alt).text();
    EXPECT_EQ(einmal, B + "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n\r\n");
    EXPECT_EQ(IniDatei::ausBytes(einmal).text(), einmal);
}

TEST(IniDatei, VorhandenerSchluesselBehaeltPlatzUndSchreibweise) {
    IniDatei ini = IniDatei::ausBytes("[widerstand]\r\n4_RINGE = 1\r\nx=2\r\n");
    ini.schreiben("Widerstand", "4_Ringe", "5");
    EXPECT_EQ(ini.text(), B + "[widerstand]\r\n4_RINGE=5\r\nx=2\r\n\r\n");
}

TEST(IniDatei, NamenOhneUnterschiedDerGrossschreibung) {
    const IniDatei ini = IniDatei::ausBytes("[LED-Vorwiderstand]\nEingabe_U=12,00 V\n[\xC3\x84nderung]\nGr\xC3\xB6\xC3\x9F" "e=1\n");
    struct Fall {
        const char* abschnitt;
        const char* schluessel;
        std::optional<std::string> wert;
    };
    const Fall faelle[] = {
        {"LED-Vorwiderstand", "Eingabe_U", "12,00 V"},
        {"led-vorwiderstand", "EINGABE_U", "12,00 V"},
        {"LED-VORWIDERSTAND", "eingabe_u", "12,00 V"},
        {"\xC3\xA4NDERUNG", "GR\xC3\x96\xC3\x9F" "E", "1"}, // ä/Ä, ö/Ö fold; ß stays
        {"LED-Vorwiderstand", "Eingabe_I", std::nullopt},
        {"LED Vorwiderstand", "Eingabe_U", std::nullopt},
    };
    for (const Fall& f : faelle) EXPECT_EQ(ini.lesen(f.abschnitt, f.schluessel), f.wert) << f.abschnitt << " " << f.schluessel;
}

TEST(IniDatei, DoppelteAbschnitteUndSchluessel) {
    IniDatei ini = IniDatei::ausBytes("[A]\nx=1\nx=2\n[B]\n[a]\ny=3\n");
    EXPECT_EQ(ini.lesen("A", "x"), "1");
    EXPECT_EQ(ini.lesen("A", "y"), "3");
    ini.schreiben("A", "y", "4");
    ini.schreiben("A", "z", "5");
    EXPECT_EQ(ini.text(), B + "[A]\r\nx=1\r\nx=2\r\n\r\n[B]\r\n\r\n[a]\r\ny=4\r\nz=5\r\n\r\n");
}

TEST(IniDatei, WertOhneRandleerzeichen) {
    IniDatei ini = IniDatei::ausBytes("  [Stern-Dreieck]  \r\n  Eingabe_Rs1 =  6,80 \t\r\nleer=\r\n");
    EXPECT_EQ(ini.lesen("Stern-Dreieck", "Eingabe_Rs1"), "6,80");
    EXPECT_EQ(ini.lesen("Stern-Dreieck", "leer"), "");
    ini.schreiben("Stern-Dreieck", "Eingabe_Rs1", " 6,80");
    EXPECT_EQ(ini.lesen("Stern-Dreieck", "Eingabe_Rs1"), " 6,80");
    EXPECT_EQ(ini.text(), B + "  [Stern-Dreieck]  \r\nEingabe_Rs1= 6,80\r\nleer=\r\n\r\n");
}

// --- encodings and line ends ---

TEST(IniDatei, Zeichenkodierungen) {
    struct Fall {
        const char* name;
        std::string bytes;
        std::string wert;
    };
    const Fall faelle[] = {
        {"UTF-8 mit BOM", B + "[A]\r\nx=10 k\xE2\x84\xA6\r\n", "10 k\xE2\x84\xA6"},
        {"UTF-8 ohne BOM", "[A]\r\nx=10 k\xE2\x84\xA6\r\n", "10 k\xE2\x84\xA6"},
        {"Windows-1252", "[A]\r\nx=4,7 \xB5" "F \x80 \xE4\r\n", "4,7 \xC2\xB5" "F \xE2\x82\xAC \xC3\xA4"},
        {"1252 mittlerer Bereich", "[A]\r\nx=\x81\x8A\x8D\x9F\r\n", "\xC2\x81\xC5\xA0\xC2\x8D\xC5\xB8"},
        {"1252 statt kaputtem UTF-8", "[A]\r\nx=\xC3\r\n", "\xC3\x83"},
        {"kaputtes UTF-8 nach BOM", B + "[A]\r\nx=a\xFF" "b\r\n", "a\xEF\xBF\xBD" "b"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(IniDatei::ausBytes(f.bytes).lesen("A", "x"), f.wert) << f.name;

    const IniDatei ini = IniDatei::ausBytes("[Spannungsteiler]\r\nEingabe_U=12,00 V\r\nEingabe_RL=10,00 k\xE2\x84\xA6\r\n");
    EXPECT_EQ(ini.lesen("Spannungsteiler", "Eingabe_U"), "12,00 V");
    EXPECT_EQ(ini.text(), B + "[Spannungsteiler]\r\nEingabe_U=12,00 V\r\nEingabe_RL=10,00 k\xE2\x84\xA6\r\n\r\n");
}

TEST(IniDatei, Zeilenenden) {
    for (const std::string ende : {"\r\n", "\n", "\r"}) {
        const IniDatei ini = IniDatei::ausBytes("[A]" + ende + "x=1" + ende + ende + "[B]" + ende + "y=2");
        EXPECT_EQ(ini.lesen("A", "x"), "1");
        EXPECT_EQ(ini.lesen("B", "y"), "2");
        EXPECT_EQ(ini.text(), B + "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n\r\n");
    }
}

// --- value kinds ---

TEST(IniDatei, GespeichertesTrennzeichen) {
    struct Fall {
        const char* datei;
        char erwartet;
    };
    const Fall faelle[] = {
        {"", ','},
        {"[Dezimalseparator]\nDezimals=,\n", ','},
        {"[Dezimalseparator]\nDezimals=.\n", '.'},
        {"[Dezimalseparator]\nDezimals= . \n", '.'},
        {"[Dezimalseparator]\nDezimals=\n", ','},
        {"[Dezimalseparator]\nDezimals=..\n", ','},
        {"[Dezimalseparator]\nDezimals=;\n", ','},
        {"[Dezimalseparator]\nDezimals=0\n", ','},
    };
    for (const Fall& f : faelle) EXPECT_EQ(IniDatei::ausBytes(f.datei).gespeichertesTrennzeichen(), f.erwartet) << f.datei;
}

TEST(IniDatei, TrennzeichenWirdUmgesetzt) {
    for (const auto& [geschrieben, gelesen] :
         std::initializer_list<std::pair<char, char>>{{',', '.'}, {'.', ','}, {',', ','}, {'.', '.'}}) {
        const std::string g(1, geschrieben), l(1, gelesen);
        IniDatei ini;
        ini.Zahl_schreiben("Toleranz", "Eingabe_R", 2.6, geschrieben);
        ini.Zahl_schreiben("Drossel", "IEC", 1e-5, geschrieben);
        ini.schreiben("Spannungsteiler", "Eingabe_U", "12" + g + "00 V");
        ini.schreiben("LED-Vorwiderstand", "User", "6" + g + "5");
        ini.Trennzeichen_schreiben(geschrieben);
        EXPECT_EQ(ini.lesen("Toleranz", "Eingabe_R"), "2" + g + "6");
        EXPECT_EQ(ini.lesen("Drossel", "IEC"), "1E-5");

        const IniDatei neu = IniDatei::ausBytes(ini.text());
        EXPECT_EQ(neu.Zahl_lesen("Toleranz", "Eingabe_R", "130", gelesen), 2.6);
        EXPECT_EQ(neu.Zahl_lesen("Drossel", "IEC", "1", gelesen), 1e-5);
        EXPECT_EQ(neu.Text_lesen("Spannungsteiler", "Eingabe_U", "12,00", gelesen), "12" + l + "00 V");
        EXPECT_EQ(neu.Rohtext_lesen("LED-Vorwiderstand", "User", "6"), "6" + g + "5");
        // A missing key: number defaults convert with either separator, text defaults are written with ",".
        EXPECT_EQ(neu.Zahl_lesen("NE555", "astabil_C", "82e-10", gelesen), 82e-10);
        EXPECT_EQ(neu.Text_lesen("kStrom", "Eingabe_I", "0,01", gelesen), "0" + l + "01");
        EXPECT_EQ(neu.Rohtext_lesen("LED-Vorwiderstand", "Fehlt", "6"), "6");
    }
}

TEST(IniDatei, ZahlMitVorgabe) {
    const IniDatei ini = IniDatei::ausBytes("[Widerstand]\n5_Ringe=  4,7 \n");
    EXPECT_EQ(ini.Zahl_lesen("Widerstand", "4_Ringe", "36500", ','), 36500.0);
    EXPECT_EQ(ini.Zahl_lesen("Widerstand", "5_Ringe", "36500", ','), 4.7);
    EXPECT_EQ(ini.Zahl_lesen("Kondensator", "Ker", "1e-8", '.'), 1e-8);
}

TEST(IniDatei, ZahlUnlesbarMeldetWertUndSchluessel) {
    const IniDatei ini = IniDatei::ausBytes("[Widerstand]\n4_Ringe=abc\n5_Ringe=\n");
    try {
        ini.Zahl_lesen("Widerstand", "4_Ringe", "36500", ',');
        FAIL() << "keine Ausnahme";
    } catch (const Umwandlungsfehler& e) {
        EXPECT_STREQ(e.what(), "\"abc\" ist kein g\u00FCltiger Gleitkommawert ([Widerstand] 4_Ringe)");
    }
    EXPECT_THROW(ini.Zahl_lesen("Widerstand", "5_Ringe", "36500", ','), Umwandlungsfehler);
}

TEST(IniDatei, EinfacheZahl) {
    const IniDatei ini = IniDatei::ausBytes("[Dezimalseparator]\nDezimals=,\n[Widerstand]\n"
                                            "a=50\nb=2,5\nc=2.5\nd=abc\ne=\n");
    struct Fall {
        const char* schluessel;
        char aktuell;
        double erwartet;
    };
    const Fall faelle[] = {
        {"a", ',', 50}, {"b", ',', 2.5}, {"b", '.', 100}, // no separator replacement
        {"c", '.', 2.5}, {"c", ',', 100}, {"d", ',', 100}, {"e", ',', 100}, {"fehlt", ',', 100},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ini.EinfacheZahl_lesen("Widerstand", f.schluessel, 100, f.aktuell), f.erwartet)
            << f.schluessel << " " << f.aktuell;
    }
}

TEST(IniDatei, Ganzzahl) {
    struct Fall {
        const char* wert; // nullptr: key missing
        int vorgabe;
        std::optional<int> beiNegativ;
        int erwartet;
    };
    const Fall faelle[] = {
        {"3", 0, 0, 3},     {"-3", 0, 0, 0},         {"-1", 2, 2, 2},    {"-1", 1, 0, 0},
        {"-1", 0, std::nullopt, -1},                 {"abc", 2, 0, 2},   {nullptr, 1, 0, 1},
        {"", 1, 0, 1},      {"+4", 0, 0, 4},         {"1.5", 7, 0, 7},   {"12abc", 7, 0, 7},
        {"99999999999", 5, 0, 5},                    {"-99999999999", 5, 0, 5},
    };
    for (const Fall& f : faelle) {
        const IniDatei ini = IniDatei::ausBytes(f.wert ? std::string("[A]\nk=") + f.wert + "\n" : "[A]\n");
        EXPECT_EQ(ini.Ganzzahl_lesen("A", "k", f.vorgabe, f.beiNegativ), f.erwartet) << (f.wert ? f.wert : "fehlt");
    }
    IniDatei ini;
    ini.Ganzzahl_schreiben("A", "k", -12);
    EXPECT_EQ(ini.lesen("A", "k"), "-12");
}

TEST(IniDatei, Wahrheit) {
    struct Fall {
        const char* wert;
        bool vorgabe;
        bool erwartet;
    };
    const Fall faelle[] = {
        {"1", false, true}, {"0", true, false}, {"-1", false, true}, {"2", false, true},
        {"abc", true, true}, {"abc", false, false}, {nullptr, true, true}, {nullptr, false, false},
    };
    for (const Fall& f : faelle) {
        const IniDatei ini = IniDatei::ausBytes(f.wert ? std::string("[Optionen]\nAutoUpdate=") + f.wert : "");
        EXPECT_EQ(ini.Wahrheit_lesen("Optionen", "AutoUpdate", f.vorgabe), f.erwartet) << (f.wert ? f.wert : "fehlt");
    }
    IniDatei ini;
    ini.Wahrheit_schreiben("Optionen", "AutoUpdate", true);
    ini.Wahrheit_schreiben("Optionen", "Vordergrund", false);
    EXPECT_EQ(ini.text(), B + "[Optionen]\r\nAutoUpdate=1\r\nVordergrund=0\r\n\r\n");
}

TEST(IniDatei, GeprueftenTextDenDasFeldNichtNimmtMeldetWertUndSchluessel) {
    const IniDatei ini = IniDatei::ausBytes("[LED-Vorwiderstand]\nEingabe_U=+-1\nEingabe_I=20.5 mA\n[Dezimalseparator]\nDezimals=.\n");
    auto zahlAmAnfang = [](std::string_view t) { return !t.empty() && (t.front() >= '0' && t.front() <= '9'); };
    EXPECT_EQ(ini.Text_lesen("LED-Vorwiderstand", "Eingabe_I", "1", ',', zahlAmAnfang), "20,5 mA");
    // A missing key takes the default as it stands.
    EXPECT_EQ(ini.Text_lesen("LED-Vorwiderstand", "Fehlt", "x,5", ',', zahlAmAnfang), "x,5");
    try {
        ini.Text_lesen("LED-Vorwiderstand", "Eingabe_U", "12", ',', zahlAmAnfang);
        FAIL() << "keine Ausnahme";
    } catch (const Umwandlungsfehler& e) {
        EXPECT_STREQ(e.what(), "\"+-1\" ist kein brauchbarer Wert ([LED-Vorwiderstand] Eingabe_U)");
    }
}

// --- files ---

TEST_F(IniDateiOrdner, SpeichernLegtOrdnerAnUndLadenLiestZurueck) {
    const fs::path datei = ordner / "a" / "b" / "c" / std::string(IniDateiName);
    IniDatei ini;
    ini.schreiben("Register", "Karte", "1");
    ini.speichern(datei);
    EXPECT_EQ(Inhalt(datei), B + "[Register]\r\nKarte=1\r\n\r\n");
    EXPECT_FALSE(fs::exists(datei.string() + ".tmp"));

    IniDatei geladen = IniDatei::laden(datei);
    EXPECT_EQ(geladen.lesen("register", "karte"), "1");
    geladen.schreiben("Register2", "Karte", "0");
    geladen.speichern(datei);
    EXPECT_EQ(Inhalt(datei), B + "[Register]\r\nKarte=1\r\n\r\n[Register2]\r\nKarte=0\r\n\r\n");
}

TEST_F(IniDateiOrdner, FehlendeDateiIstLeer) {
    EXPECT_EQ(IniDatei::laden(ordner / std::string(IniDateiName)).text(), B);
    EXPECT_EQ(IniDatei::laden(ordner / "fehlt" / std::string(IniDateiName)).text(), B);
}

TEST_F(IniDateiOrdner, UnlesbareDateiWirftEinstellungsfehler) {
    const fs::path datei = ordner / std::string(IniDateiName);
    fs::create_directory(datei);
    try {
        IniDatei::laden(datei);
        FAIL() << "keine Ausnahme";
    } catch (const Einstellungsfehler& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Die Einstellungsdatei \"" + datei.string() + "\" konnte nicht gelesen werden: Das ist keine gew\u00F6hnliche Datei, sondern ein Ordner");
    }
}

TEST_F(IniDateiOrdner, OrdnerUnterEinerDateiWirftUndLaesstSieStehen) {
    const fs::path sperre = ordner / "datei";
    Anlegen(sperre, "bleibt");
    const fs::path datei = sperre / "Ohmex" / std::string(IniDateiName);
    try {
        IniDatei().speichern(datei);
        FAIL() << "keine Ausnahme";
    } catch (const Einstellungsfehler& e) {
        EXPECT_EQ(std::string(e.what()), "Die Einstellungsdatei \"" + datei.string() +
                                             "\" konnte nicht geschrieben werden: Der Ordner \"" +
                                             datei.parent_path().string() +
                                             "\" l\u00E4sst sich nicht anlegen (Ein Teil des Pfades ist kein Ordner)");
    }
    EXPECT_EQ(Inhalt(sperre), "bleibt");
}

TEST_F(IniDateiOrdner, WasDerLeserAblehntWirdNichtGeschrieben) {
    // Just under the limit with LF line ends: read; written back with a byte-order mark and
    // CR LF it would be over it, and the next start would refuse it.
    const fs::path datei = ordner / std::string(IniDateiName);
    std::string alt = "[Unbekannt]\n";
    for (int i = 0; alt.size() < IniDateiHoechstgroesse - 1 - 20; ++i) alt += "k" + std::to_string(i) + "=wert\n";
    alt += std::string(IniDateiHoechstgroesse - 1 - alt.size(), ';');
    ASSERT_EQ(alt.size(), IniDateiHoechstgroesse - 1);
    Anlegen(datei, alt);
    IniDatei ini = IniDatei::laden(datei);
    ini.schreiben("Register", "Karte", "5");
    try {
        ini.speichern(datei);
        FAIL() << "keine Ausnahme";
    } catch (const Einstellungsfehler& e) {
        EXPECT_EQ(std::string(e.what()), "Die Einstellungsdatei \"" + datei.string() +
                                             "\" konnte nicht geschrieben werden: Sie w\u00FCrde gr\u00F6\u00DFer als "
                                             "1 MiB, mehr liest das Programm nicht wieder ein");
    }
    EXPECT_EQ(Inhalt(datei), alt);
    EXPECT_NO_THROW(IniDatei::laden(datei));
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
}

} // namespace
} // namespace ohmex
