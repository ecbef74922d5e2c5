#include "core/inidatei.h"
#include "core/update.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace ohmex;

namespace {

TEST(UpdateKern, VersionstextNurAusZiffern)
{
    const struct {
        std::string text;
        std::optional<int> nummer;
    } faelle[] = {
        {"121", 121},         {"122", 122},      {"0", 0},           {"0122", 122},
        {"999999999", 999999999},
        {"", std::nullopt},   {"122\n", std::nullopt}, {"122\r\n", std::nullopt}, {" 122", std::nullopt},
        {"122 ", std::nullopt}, {"+122", std::nullopt}, {"-1", std::nullopt}, {"12a", std::nullopt},
        {"1.22", std::nullopt}, {"1,22", std::nullopt}, {"0x7A", std::nullopt}, {"../1", std::nullopt},
        {"1234567890", std::nullopt}, // more than fits into a number of nine digits
        {std::string("12\0" "2", 4), std::nullopt}, {"\xD9\xA1\xD9\xA2", std::nullopt}, // Arabic-Indic digits
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Versionsnummer(f.text), f.nummer) << '"' << f.text << '"';
        if (f.nummer)
            EXPECT_EQ(Versionsnummer_lesen(f.text), *f.nummer);
        else
            EXPECT_THROW(Versionsnummer_lesen(f.text), Versionsfehler) << '"' << f.text << '"';
    }
}

TEST(UpdateKern, NeuerAlsDieseVersion)
{
    EXPECT_FALSE(UpdateVerfuegbar(0));
    EXPECT_FALSE(UpdateVerfuegbar(120));
    EXPECT_FALSE(UpdateVerfuegbar(121));
    EXPECT_TRUE(UpdateVerfuegbar(122));
    EXPECT_TRUE(UpdateVerfuegbar(1000));
}

TEST(UpdateKern, NamenUndPfade)
{
    EXPECT_EQ(Programmname("122"), "OhmexV122");
    EXPECT_EQ(Archivname("122"), "OhmexV122.zip");
    EXPECT_EQ(Archivpfad("122"), "/Uploads/OhmexV122.zip");
    EXPECT_EQ(VersionsdateiPfad, "/Uploads/Version_Ohmex.txt");
    EXPECT_EQ(Adresse("127.0.0.1:8443", VersionsdateiPfad), "https://127.0.0.1:8443/Uploads/Version_Ohmex.txt");
    EXPECT_EQ(Adresse("www.varnok.de", Archivpfad("122")), "https://www.varnok.de/Uploads/OhmexV122.zip");
    EXPECT_THROW(Adresse("evil.example/x?", "/a"), std::invalid_argument);
}

TEST(UpdateKern, ServerIstRechnerMitPort)
{
    const struct {
        const char* server;
        bool gueltig;
    } faelle[] = {
        {"www.varnok.de", true},     {"localhost", true},          {"127.0.0.1", true},
        {"127.0.0.1:8443", true},    {"update-1.example.org:443", true}, {"[::1]:8443", true},
        {"[::1]", true},             {"", false},                  {"https://www.varnok.de", false},
        {"www.varnok.de/", false},   {"user@www.varnok.de", false}, {"www.varnok.de:0", false},
        {"www.varnok.de:65536", false}, {"www.varnok.de:", false}, {"www.varnok.de:80a", false},
        {"www varnok.de", false},    {"-host.de", false},          {"host..de", false},
        {"host.de?x", false},        {"host.de#x", false},         {"[::1", false},
        {"[::1]x", false},           {"host.de\n", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ServerGueltig(f.server), f.gueltig) << f.server;
}

TEST(UpdateKern, StartfehlerTexte)
{
    const struct {
        int code;
        const char* text;
    } faelle[] = {
        {0, "Zuwenig Speicher, ausf\u00FChrbare Datei war zerst\u00F6rt, Relokationswerte waren ung\u00FCltig"},
        {2, "Datei wurde nicht gefunden."},
        {3, "Verzeichnis wurde nicht gefunden."},
        {5, "Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler beim Zugriff auf eine gesperrte "
            "Datei im Netz."},
        {6, "Bibliothek forderte separate Datensegmente f\u00FCr jede Task an."},
        {8, "Zuwenig Speicher, um die Anwendung zu starten."},
        {10, "Falsche Windows-Version."},
        {11, "Ung\u00FCltige ausf\u00FChrbare Datei. Entweder keine Windows-Anwendung oder Fehler in der EXE-Datei."},
        {12, "Anwendung f\u00FCr ein anderes Betriebssystem."},
        {13, "Anwendung f\u00FCr MS-DOS 4.0."},
        {14, "Typ der ausf\u00FChrbaren Datei unbekannt."},
        {15, "Versuch, eine Real-Mode-Anwendung (f\u00FCr eine fr\u00FChere Windows-Version) zu laden."},
        {16, "Versuch, eine zweite Instanz einer ausf\u00FChrbaren Datei mit mehreren Datensegmenten die nicht als "
             "nur lesbar gekennzeichnet waren, zu laden."},
        {19, "Versuch, eine komprimierte ausf\u00FChrbare Datei zu laden.\r\nDie Datei mu\u00DF dekomprimiert "
             "werden, bevor sie geladen werden kann."},
        {20, "Ung\u00FCltige dynamische Linkbibliothek (DLL).\r\nEine der DLLs, die ben\u00F6tigt wurde, um die "
             "Anwendung auszuf\u00FChren, war besch\u00E4digt."},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ShellExecuteErrorMessage(f.code), f.text) << f.code;
    for (int code : {1, 4, 7, 9, 17, 18, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31})
        EXPECT_EQ(ShellExecuteErrorMessage(code), "Ein Unbekannter Fehler ist aufgetreten. (" + std::to_string(code) + ")");
}

TEST(UpdateKern, ArchiveintraegeOhneAusbruch)
{
    const struct {
        const char* name;
        bool zulaessig;
    } faelle[] = {
        {"OhmexV122", true},      {"OhmexV121.html", true},   {"unter/datei.txt", true},
        {"unter/", true},         {"a..b", true},             {"..datei", true},
        {"./datei", true},        {"", false},                {"/etc/passwd", false},
        {"../evil", false},       {"unter/../../evil", false}, {"unter/..", false},
        {"..", false},            {"..\\evil", false},        {"unter\\..\\evil", false},
        {"\\evil", false},        {"C:evil", false},          {"c:/evil", false},
        {"bell\x07", false},      {"zeile\nneu", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ArchiveintragZulaessig(f.name), f.zulaessig) << f.name;
}

TEST(UpdateKern, ArchivattributeVerweisUndAusfuehrbar)
{
    const struct {
        std::uint8_t system;
        std::uint32_t modus; // Unix file mode in the upper half of the external attributes
        bool verweis, ausfuehrbar;
    } faelle[] = {
        {ZipSystemUnix, 0100644, false, false}, {ZipSystemUnix, 0100755, false, true},
        {ZipSystemUnix, 0100744, false, true},  {ZipSystemUnix, 0120777, true, true},
        {ZipSystemUnix, 0040755, false, true},  {0, 0120777, false, false}, // a DOS entry carries no mode
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ArchiveintragIstVerweis(f.system, f.modus << 16), f.verweis) << std::oct << f.modus;
        EXPECT_EQ(ArchiveintragAusfuehrbar(f.system, f.modus << 16), f.ausfuehrbar) << std::oct << f.modus;
    }
}

TEST(UpdateKern, MailverweisWieGebaut)
{
    EXPECT_EQ(MailURI("ohmex@varnok.de"),
              "mailto:ohmex@varnok.de ?Subject=Ohmex V1.2.1   Build vom:  08.06.2021&Body=Ihre Nachricht:");
    for (const char* gut : {"a@b.de", "vor.name+ohmex@example-mail.org"})
        EXPECT_TRUE(MailadresseGueltig(gut)) << gut;
    for (const char* schlecht : {"", "@b.de", "a@", "ab.de", "a@b@c", "a@b.de?attach=/etc/passwd", "a@b.de&cc=x",
                                 "a b@c.de", "a@b.de\r\n"})
        EXPECT_FALSE(MailadresseGueltig(schlecht)) << schlecht;
}

TEST(UpdateKern, EinstellungenMitVorgaben)
{
    const Updateeinstellungen vorgabe;
    const auto leer = Updateeinstellungen_lesen(IniDatei{});
    EXPECT_EQ(leer.Server, vorgabe.Server);
    EXPECT_EQ(leer.CAFile, "");
    EXPECT_TRUE(ServerGueltig(vorgabe.Server));
    EXPECT_TRUE(MailadresseGueltig(vorgabe.EMail));

    const auto ini = IniDatei::ausBytes("[Update]\r\nServer=127.0.0.1:8443\r\nCAFile=/tmp/ca.pem\r\n"
                                        "[Info]\r\nWebSeite=https://example.org/ohmex\r\nEMail=a@example.org\r\n");
    const auto e = Updateeinstellungen_lesen(ini);
    EXPECT_EQ(e.Server, "127.0.0.1:8443");
    EXPECT_EQ(e.CAFile, "/tmp/ca.pem");
    EXPECT_EQ(e.WebSeite, "https://example.org/ohmex");
    EXPECT_EQ(e.EMail, "a@example.org");

    // Values that could change what the address does keep the built-in ones.
    const auto unsinn = Updateeinstellungen_lesen(IniDatei::ausBytes(
        "[Update]\r\nServer=evil.example/pfad\r\n[Info]\r\nWebSeite=file:///etc/passwd\r\nEMail=a@b.de?attach=x\r\n"));
    EXPECT_EQ(unsinn.Server, "evil.example/pfad");
    EXPECT_THROW(Adresse(unsinn.Server, VersionsdateiPfad), std::invalid_argument);
    EXPECT_EQ(unsinn.WebSeite, vorgabe.WebSeite);
    EXPECT_EQ(unsinn.EMail, vorgabe.EMail);
}

} // namespace
