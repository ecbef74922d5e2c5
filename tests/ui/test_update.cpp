// The update: the update dialog against a real local HTTPS server, the updater program,
// the about dialog and the check at start. The documents folder of every test is a temporary
// one: user-dirs.dirs in the run's XDG_CONFIG_HOME names it, so ~/Documents is never touched.

#include "harness.h"
#include "updateserver.h"

#include "core/dateien.h"
#include "ui/tform3.h"
#include "ui/tform9.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const QString Aktuell = QStringLiteral("Programm ist aktuell");
const QString Verfuegbar = QStringLiteral("Update ist verf\u00FCgbar");
const QString Entwurf = QStringLiteral("           ---");
const QString Unerreichbar = QStringLiteral("Server nicht erreichbar");
const QString Unlesbar = QStringLiteral("Version unlesbar");
const QString KeineAngabe = QStringLiteral("Keine Versionsangabe");

std::string lesen(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void schreiben(const fs::path& p, const std::string& inhalt, fs::perms rechte = fs::perms::owner_read | fs::perms::owner_write)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << inhalt;
    fs::permissions(p, rechte);
}

bool ausfuehrbar(const fs::path& p)
{
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && (st.st_mode & S_IXUSR);
}

const fs::perms Ausfuehrbar = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec;

// The archive of release 122 as the tests build it: the new program writes a mark beside itself.
const QString Release122 = QStringLiteral(R"([
  {"name": "OhmexV122", "inhalt": "#!/bin/sh\necho gestartet > \"$(dirname \"$0\")/gestartet\"\n", "modus": 493},
  {"name": "OhmexV121.html", "inhalt": "<html><body>neu</body></html>", "modus": 420},
  {"name": "liesmich.txt", "inhalt": "Version 122", "modus": 420},
  {"name": "unter/", "modus": 493},
  {"name": "unter/tief.txt", "inhalt": "tief", "modus": 420}
])");

// A program run whose update server is a local test server.
class UpdateTest : public ::testing::Test {
protected:
    explicit UpdateTest(Updateserver::Zertifikat art = Updateserver::Zertifikat::gut) : server(art)
    {
        Dokumente_umleiten(lauf.ordner() / "config", dokumente());
    }

    fs::path dokumente() const { return lauf.ordner() / "Dokumente"; }
    fs::path download() const { return dokumente() / "Ohmex_Update"; }

    // Writes the settings file with the test server (and more lines) and starts the program anew.
    void mitServerStarten(const std::string& mehr = {})
    {
        schreiben(lauf.ordner() / "OhmexV121.ini", "[Update]\r\nServer=" + server.server().toStdString()
                                                       + "\r\nCAFile=" + Updateserver::caDatei().toStdString()
                                                       + "\r\n" + mehr);
        lauf.starten();
        form9()->programmBeenden = [this] { beendet = true; };
    }

    TForm9* form9() const { return lauf.finde<TForm9>("TForm9"); }
    template <class T = QWidget>
    T* im9(const char* name) const { return form9()->findChild<T*>(name); }
    QString status() const { return im9<QLabel>("Update_L_Verfuegbar")->text(); }

    // Opens the update dialog as a user does: "Info", then "nach Updates sehen".
    void dialogOeffnen()
    {
        lauf.klicken("Button2");
        lauf.klicken("Info_B_Updates");
        QCoreApplication::processEvents();
    }

    // "Fertig" of the update dialog (the main window has a "Button1" of its own).
    void fertig()
    {
        auto* knopf = im9<QPushButton>("Button1");
        QTest::mouseClick(knopf, Qt::LeftButton, {}, knopf->rect().center());
    }

    void herunterladen()
    {
        lauf.klicken("Update_B_Download");
        QCoreApplication::processEvents();
    }

    // A server whose certificate does not check out: refused before any request reaches it.
    void ungepruefterServerWirdAbgelehnt()
    {
        server.datei("/Uploads/Version_Ohmex.txt", "122");
        mitServerStarten();
        dialogOeffnen();
        ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
        EXPECT_TRUE(lauf.protokoll.meldungen[0].text.startsWith(
            QStringLiteral("Das Zertifikat des Update-Servers wurde nicht anerkannt (")))
            << lauf.protokoll.meldungen[0].text.toStdString();
        EXPECT_EQ(status(), Unerreichbar);
        EXPECT_FALSE(im9<QPushButton>("Update_B_Download")->isEnabled());
        EXPECT_TRUE(server.anfragen().isEmpty());
    }

    Updateserver server;
    Programmlauf lauf;
    bool beendet = false;
};

class UpdateFalscherName : public UpdateTest {
protected:
    UpdateFalscherName() : UpdateTest(Updateserver::Zertifikat::falscherName) {}
};
class UpdateFremdeAutoritaet : public UpdateTest {
protected:
    UpdateFremdeAutoritaet() : UpdateTest(Updateserver::Zertifikat::fremd) {}
};

} // namespace

TEST_F(UpdateTest, VersionAufDemServer)
{
    const QString keineZahl = QStringLiteral("Die Versionsangabe des Update-Servers ist keine Zahl aus Ziffern.");
    const struct {
        const char* antwort; // nullptr: no version file (404)
        QString status;
        bool downloadMoeglich;
        QString meldung; // error box, empty for none
    } faelle[] = {
        {"121", Aktuell, false, {}},       {"100", Aktuell, false, {}},   {"122", Verfuegbar, true, {}},
        {"122\n", Unlesbar, false, keineZahl}, {" 122", Unlesbar, false, keineZahl},
        {"122 ", Unlesbar, false, keineZahl}, {"1.2.2", Unlesbar, false, keineZahl}, {"", Unlesbar, false, keineZahl},
        {nullptr, KeineAngabe, false,
         "Die Versionsangabe ist auf dem Update-Server nicht abrufbar (HTTP/1.0 404 Not Found)."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.antwort ? f.antwort : "404");
        if (f.antwort)
            server.datei("/Uploads/Version_Ohmex.txt", f.antwort);
        else
            server.entfernen("/Uploads/Version_Ohmex.txt");
        mitServerStarten();
        lauf.protokoll.leeren();
        dialogOeffnen();
        EXPECT_TRUE(form9()->isVisible());
        EXPECT_EQ(status(), f.status);
        EXPECT_EQ(im9<QPushButton>("Update_B_Download")->isEnabled(), f.downloadMoeglich);
        EXPECT_EQ(im9<QCheckBox>("Update_CB_ProgStart")->isEnabled(), f.downloadMoeglich);
        EXPECT_FALSE(im9<QPushButton>("Update_B_Install")->isEnabled());
        if (f.meldung.isEmpty()) {
            EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join('|').toStdString();
        } else {
            ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
            EXPECT_EQ(lauf.protokoll.meldungen[0].text, f.meldung);
            EXPECT_EQ(lauf.protokoll.meldungen[0].titel, "Fehler");
        }
    }
    // Every request asked for the version file with the browser's Accept header.
    ASSERT_FALSE(server.anfragen().isEmpty());
    for (const QString& anfrage : server.anfragen())
        EXPECT_EQ(anfrage, "/Uploads/Version_Ohmex.txt\ttext/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
}

TEST_F(UpdateTest, UmleitungWirdNichtGefolgt)
{
    server.datei("/Uploads/anderswo.txt", "122");
    server.umleitung("/Uploads/Version_Ohmex.txt", "/Uploads/anderswo.txt");
    mitServerStarten();
    dialogOeffnen();
    EXPECT_EQ(lauf.protokoll.texte(),
              QStringList{"Die Versionsangabe ist auf dem Update-Server nicht abrufbar (HTTP/1.0 302 Found)."});
    EXPECT_EQ(status(), KeineAngabe);
    for (const QString& anfrage : server.anfragen())
        EXPECT_FALSE(anfrage.startsWith("/Uploads/anderswo.txt"));
}

TEST_F(UpdateFalscherName, ZertifikatFuerAnderenRechnerWirdAbgelehnt)
{
    ungepruefterServerWirdAbgelehnt();
}

TEST_F(UpdateFremdeAutoritaet, ZertifikatEinerFremdenStelleWirdAbgelehnt)
{
    ungepruefterServerWirdAbgelehnt();
}

TEST_F(UpdateTest, DownloadEntpacktMitAusfuehrbarkeit)
{
    server.datei("/Uploads/Version_Ohmex.txt", "122");
    server.archiv("/Uploads/OhmexV122.zip", Release122);
    mitServerStarten();
    dialogOeffnen();
    Bild_speichern(form9(), "update_verfuegbar");
    // The bar follows the transfer up to the archive's size, then goes back to 0.
    auto* balken = im9<QProgressBar>("Update_PB_Download");
    int hoechsterStand = 0, hoechstesMaximum = 0;
    QObject waechter; // ends the connection with this test's locals
    QObject::connect(balken, &QProgressBar::valueChanged, &waechter, [&](int wert) {
        hoechsterStand = std::max(hoechsterStand, wert);
        hoechstesMaximum = std::max(hoechstesMaximum, balken->maximum());
    });
    herunterladen();
    const auto groesse = static_cast<int>(fs::file_size(download() / "OhmexV122.zip"));
    EXPECT_EQ(hoechstesMaximum, groesse);
    EXPECT_EQ(hoechsterStand, groesse);
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join('|').toStdString();
    EXPECT_TRUE(server.anfragen().contains(
        "/Uploads/OhmexV122.zip\ttext/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"));

    EXPECT_TRUE(fs::is_regular_file(download() / "OhmexV122.zip"));
    EXPECT_EQ(lesen(download() / "liesmich.txt"), "Version 122");
    EXPECT_EQ(lesen(download() / "unter" / "tief.txt"), "tief");
    EXPECT_TRUE(ausfuehrbar(download() / "OhmexV122"));
    EXPECT_FALSE(ausfuehrbar(download() / "liesmich.txt"));

    EXPECT_FALSE(im9("Update_I_Download")->isVisible());
    EXPECT_TRUE(im9("Update_I_DownloadOK")->isVisible());
    EXPECT_TRUE(im9<QPushButton>("Update_B_Install")->isEnabled());
    EXPECT_EQ(im9<QProgressBar>("Update_PB_Download")->value(), 0);
    Bild_speichern(form9(), "update_geladen");

    // Closing the dialog takes the download folder with it.
    fertig();
    EXPECT_FALSE(form9()->isVisible());
    EXPECT_FALSE(fs::exists(download()));
}

TEST_F(UpdateTest, DownloadMitHttpFehler)
{
    server.datei("/Uploads/Version_Ohmex.txt", "122");
    mitServerStarten();
    dialogOeffnen();
    herunterladen();
    // The status alone: no empty archive is left to fail unpacking with a second box.
    ASSERT_EQ(lauf.protokoll.meldungen.size(), 1) << lauf.protokoll.texte().join('|').toStdString();
    EXPECT_EQ(lauf.protokoll.meldungen[0].text, "HTTP-Fehler: 404");
    EXPECT_EQ(lauf.protokoll.meldungen[0].symbol, QMessageBox::NoIcon);
    EXPECT_TRUE(im9("Update_I_Download")->isVisible());
    EXPECT_FALSE(im9("Update_I_DownloadOK")->isVisible());
    EXPECT_FALSE(im9<QPushButton>("Update_B_Install")->isEnabled());
    EXPECT_TRUE(im9<QPushButton>("Update_B_Download")->isEnabled());
    EXPECT_FALSE(fs::exists(download()));
}

TEST_F(UpdateTest, ArchivMitAusbruchOderVerweisWirdAbgelehnt)
{
    const struct {
        const char* fall;
        QString archiv;
        QString eintrag;
    } faelle[] = {
        {"..", R"([{"name": "gut.txt", "inhalt": "gut"}, {"name": "../evil", "inhalt": "boese"}])", "../evil"},
        {"tief ..", R"([{"name": "gut.txt", "inhalt": "gut"}, {"name": "unter/../../evil", "inhalt": "boese"}])",
         "unter/../../evil"},
        {"absolut", R"([{"name": "gut.txt", "inhalt": "gut"}, {"name": "/tmp/evil", "inhalt": "boese"}])", "/tmp/evil"},
        {"Verweis", R"([{"name": "gut.txt", "inhalt": "gut"}, {"name": "evil", "verweis": "/etc/passwd"}])", "evil"},
    };
    server.datei("/Uploads/Version_Ohmex.txt", "122");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        server.archiv("/Uploads/OhmexV122.zip", f.archiv);
        mitServerStarten();
        dialogOeffnen();
        lauf.protokoll.leeren();
        herunterladen();
        EXPECT_EQ(lauf.protokoll.texte(),
                  QStringList{QStringLiteral("Das Archiv enth\u00E4lt den unzul\u00E4ssigen Eintrag \"%1\".").arg(f.eintrag)});
        // Nothing was unpacked, not even the harmless entry.
        EXPECT_FALSE(fs::exists(download() / "gut.txt"));
        EXPECT_FALSE(fs::exists(dokumente() / "evil"));
        EXPECT_FALSE(fs::exists(download() / "evil"));
        EXPECT_FALSE(im9<QPushButton>("Update_B_Install")->isEnabled());
        fertig();
    }
}

TEST_F(UpdateTest, VonDerInstallationBisZumStartDerNeuenVersion)
{
    server.datei("/Uploads/Version_Ohmex.txt", "122");
    server.archiv("/Uploads/OhmexV122.zip", Release122);
    const fs::path programm = lauf.ordner();
    fs::copy_file(NACHLADER_PFAD, programm / "Nachlader1");
    mitServerStarten();
    dialogOeffnen();
    herunterladen();
    im9<QCheckBox>("Update_CB_ProgStart")->setChecked(true);
    lauf.klicken("Update_B_Install");
    // The updater copies; only then the dialog marks the install done and starts the timer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return im9("Update_I_InstallOK")->isVisible(); }, 20000))
        << lauf.protokoll.texte().join('|').toStdString();
    EXPECT_FALSE(im9("Update_I_Install")->isVisible());
    EXPECT_TRUE(im9<QTimer>("Timer1")->isActive());
    Bild_speichern(form9(), "update_installiert");

    EXPECT_TRUE(ausfuehrbar(programm / "OhmexV122"));
    EXPECT_EQ(lesen(programm / "liesmich.txt"), "Version 122");
    EXPECT_FALSE(ausfuehrbar(programm / "liesmich.txt"));
    EXPECT_EQ(lesen(programm / "OhmexV121.html"), "<html><body>neu</body></html>"); // replaced
    EXPECT_TRUE(fs::is_regular_file(programm / "OhmexV122.zip"));
    EXPECT_FALSE(fs::exists(programm / "unter"));

    // 500 ms later the new version starts and the program ends without saving.
    ASSERT_TRUE(QTest::qWaitFor([&] { return beendet; }, 5000)) << lauf.protokoll.texte().join('|').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(programm / "gestartet"); }, 5000));
    EXPECT_FALSE(im9<QTimer>("Timer1")->isActive());
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join('|').toStdString();
}

TEST_F(UpdateTest, UpdaterMisslingtOderFehlt)
{
    server.datei("/Uploads/Version_Ohmex.txt", "122");
    server.archiv("/Uploads/OhmexV122.zip", Release122);
    const fs::path updater = lauf.ordner() / "Nachlader1";
    const struct {
        const char* fall;
        const char* inhalt; // nullptr: no updater
        fs::perms rechte;
        QString meldung;
    } faelle[] = {
        {"Geht nicht", "#!/bin/sh\nexit 1\n", Ausfuehrbar, "Fehler Updater: Geht nicht"},
        {"fehlt", nullptr, Ausfuehrbar, "Fehler Updater: Datei wurde nicht gefunden."},
        {"nicht ausf\u00FChrbar", "#!/bin/sh\nexit 0\n", fs::perms::owner_read | fs::perms::owner_write,
         "Fehler Updater: Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler beim Zugriff auf eine "
         "gesperrte Datei im Netz."},
        {"kein Programm", "nur Text\n", Ausfuehrbar,
         "Fehler Updater: Ung\u00FCltige ausf\u00FChrbare Datei. Entweder keine Windows-Anwendung oder Fehler in der "
         "EXE-Datei."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        fs::remove(updater);
        if (f.inhalt)
            schreiben(updater, f.inhalt, f.rechte);
        mitServerStarten();
        dialogOeffnen();
        herunterladen();
        im9<QCheckBox>("Update_CB_ProgStart")->setChecked(true);
        lauf.protokoll.leeren();
        lauf.klicken("Update_B_Install");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !lauf.protokoll.meldungen.isEmpty(); }, 10000));
        EXPECT_EQ(lauf.protokoll.texte(), QStringList{f.meldung});
        EXPECT_TRUE(im9("Update_I_Install")->isVisible());
        EXPECT_FALSE(im9("Update_I_InstallOK")->isVisible());
        EXPECT_FALSE(im9<QTimer>("Timer1")->isActive());
        EXPECT_TRUE(im9<QPushButton>("Update_B_Install")->isEnabled());
        fertig();
    }
    EXPECT_FALSE(beendet);
}

TEST_F(UpdateTest, NeueVersionFehltOderNichtGewuenscht)
{
    server.datei("/Uploads/Version_Ohmex.txt", "122");
    server.archiv("/Uploads/OhmexV122.zip", R"([{"name": "liesmich.txt", "inhalt": "ohne Programm"}])");
    schreiben(lauf.ordner() / "Nachlader1", "#!/bin/sh\nexit 0\n", Ausfuehrbar);
    for (const bool starten : {false, true}) {
        SCOPED_TRACE(starten);
        mitServerStarten();
        dialogOeffnen();
        herunterladen();
        im9<QCheckBox>("Update_CB_ProgStart")->setChecked(starten);
        lauf.protokoll.leeren();
        lauf.klicken("Update_B_Install");
        ASSERT_TRUE(QTest::qWaitFor([&] { return im9("Update_I_InstallOK")->isVisible(); }, 10000));
        EXPECT_EQ(im9<QTimer>("Timer1")->isActive(), starten);
        // The dialog says what comes next.
        EXPECT_EQ(im9<QLabel>("Update_L_Hinweis")->text(),
                  starten ? QStringLiteral("Installiert. Die neue Version startet gleich.")
                          : QStringLiteral("Installiert. Bitte dieses Programm beenden und \u201EOhmexV122\u201C starten."));
        if (starten) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !lauf.protokoll.meldungen.isEmpty(); }, 5000));
            EXPECT_EQ(lauf.protokoll.texte(), QStringList{"Fehler Start: Datei wurde nicht gefunden."});
        } else {
            EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
        }
        EXPECT_FALSE(beendet);
    }
}

TEST_F(UpdateTest, SchliessenLoeschtDenDownloadOrdnerErstNachDemUpdater)
{
    server.datei("/Uploads/Version_Ohmex.txt", "122");
    server.archiv("/Uploads/OhmexV122.zip", Release122);
    // An updater that still runs when the dialog is closed; the test lets it end.
    const fs::path weiter = lauf.ordner() / "weiter";
    schreiben(lauf.ordner() / "Nachlader1",
              "#!/bin/sh\nwhile [ ! -e \"" + weiter.string() + "\" ]; do sleep 0.05; done\nexit 0\n", Ausfuehrbar);
    mitServerStarten();

    // Closing without a download: nothing there, nothing reported.
    dialogOeffnen();
    fertig();
    EXPECT_FALSE(fs::exists(download()));
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());

    dialogOeffnen();
    herunterladen();
    lauf.klicken("Update_B_Install");
    EXPECT_FALSE(im9<QPushButton>("Update_B_Install")->isEnabled());
    form9()->close();
    EXPECT_TRUE(fs::exists(download() / "OhmexV122"));
    schreiben(weiter, "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fs::exists(download()); }, 10000));
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join('|').toStdString();
}

TEST_F(UpdateTest, UngueltigerServerWirdGemeldet)
{
    schreiben(lauf.ordner() / "OhmexV121.ini", "[Update]\r\nServer=https://127.0.0.1/\r\n");
    lauf.starten();
    dialogOeffnen();
    EXPECT_EQ(lauf.protokoll.texte(),
              QStringList{"Der Update-Server \"https://127.0.0.1/\" in den Einstellungen ist kein Rechnername mit Port."});
    EXPECT_EQ(status(), Unerreichbar);
}

TEST_F(UpdateTest, NichtBeschreibbarerProgrammordnerBrauchtDenAdministrator)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into every folder";
    server.datei("/Uploads/Version_Ohmex.txt", "122");
    server.archiv("/Uploads/OhmexV122.zip", Release122);
    schreiben(lauf.ordner() / "Nachlader1", "#!/bin/sh\nexit 0\n", Ausfuehrbar);
    mitServerStarten();
    dialogOeffnen();
    herunterladen();
    fs::permissions(lauf.ordner(), fs::perms::owner_write, fs::perm_options::remove);
    lauf.protokoll.leeren();
    lauf.klicken("Update_B_Install");
    // Without an administrator who agrees (no pkexec, or no one to ask) the start is refused.
    const bool gemeldet = QTest::qWaitFor([&] { return !lauf.protokoll.meldungen.isEmpty(); }, 20000);
    fs::permissions(lauf.ordner(), fs::perms::owner_write, fs::perm_options::add);
    ASSERT_TRUE(gemeldet);
    EXPECT_EQ(lauf.protokoll.texte(),
              QStringList{"Fehler Updater: Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler beim "
                          "Zugriff auf eine gesperrte Datei im Netz."});
    EXPECT_FALSE(im9("Update_I_InstallOK")->isVisible());
}

TEST_F(UpdateTest, PruefungBeimStart)
{
    if (!lauf.finde<QCheckBox>("Optionen_CB_AutoUpdate"))
        GTEST_SKIP() << "the options dialog has no check box for the update at start yet";
    const struct {
        const char* antwort;
        bool gezeigt;
    } faelle[] = {{"121", false}, {"122", true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.antwort);
        server.datei("/Uploads/Version_Ohmex.txt", f.antwort);
        lauf.protokoll.leeren();
        mitServerStarten("[Optionen]\r\nAutoUpdate=1\r\n");
        EXPECT_EQ(form9()->isVisible(), f.gezeigt);
        if (f.gezeigt) {
            EXPECT_EQ(status(), Verfuegbar);
        }
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join('|').toStdString();
    }
    // Unreachable server: the start-up reports it and goes on without the dialog.
    lauf.protokoll.leeren();
    server.entfernen("/Uploads/Version_Ohmex.txt");
    mitServerStarten("[Optionen]\r\nAutoUpdate=1\r\n");
    EXPECT_FALSE(form9()->isVisible());
    EXPECT_EQ(lauf.protokoll.texte(),
              QStringList{"Die Versionsangabe ist auf dem Update-Server nicht abrufbar (HTTP/1.0 404 Not Found)."});
}

TEST_F(UpdateTest, ServerEinstellungUeberlebtNeustart)
{
    server.datei("/Uploads/Version_Ohmex.txt", "121");
    mitServerStarten();
    lauf.neuStarten();
    form9()->programmBeenden = [this] { beendet = true; };
    const std::string ini = lesen(lauf.ordner() / "OhmexV121.ini");
    EXPECT_NE(ini.find("Server=" + server.server().toStdString()), std::string::npos);
    dialogOeffnen();
    EXPECT_EQ(status(), Aktuell);
}

// ---- Faults and hostile servers ----

TEST_F(UpdateTest, NichtErreichbarerServerSagtWarum)
{
    const struct {
        std::string server;
        QString anfang;
    } faelle[] = {
        {"nicht-da.invalid", QStringLiteral("Der Update-Server \u201Enicht-da.invalid\u201C wurde nicht gefunden (")},
        {"127.0.0.1:1", QStringLiteral("Keine Verbindung zum Update-Server \u201E127.0.0.1:1\u201C (")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.server);
        schreiben(lauf.ordner() / "OhmexV121.ini", "[Update]\r\nServer=" + f.server + "\r\n");
        lauf.starten();
        EXPECT_EQ(status(), Entwurf);
        lauf.protokoll.leeren();
        dialogOeffnen();
        ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
        EXPECT_TRUE(lauf.protokoll.meldungen[0].text.startsWith(f.anfang))
            << lauf.protokoll.meldungen[0].text.toStdString();
        EXPECT_EQ(status(), Unerreichbar);
        EXPECT_FALSE(im9<QPushButton>("Update_B_Download")->isEnabled());
        EXPECT_FALSE(im9<QCheckBox>("Update_CB_ProgStart")->isEnabled());
        fertig();
    }
}

TEST_F(UpdateTest, ZertifikatsdateiAlsFifoHaeltNichtsAn)
{
    const fs::path fifo = lauf.ordner() / "ca.pem";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    server.datei("/Uploads/Version_Ohmex.txt", "122");
    schreiben(lauf.ordner() / "OhmexV121.ini",
              "[Update]\r\nServer=" + server.server().toStdString() + "\r\nCAFile=" + fifo.string() + "\r\n");
    lauf.starten();
    lauf.protokoll.leeren();
    dialogOeffnen();
    EXPECT_EQ(lauf.protokoll.texte(),
              QStringList{QStringLiteral("Die Zertifikatsdatei \"%1\" aus den Einstellungen ist keine lesbare "
                                         "gew\u00F6hnliche Datei.")
                              .arg(QString::fromStdString(ohmex::Gekuerzt(fifo.string(), 80)))});
    EXPECT_EQ(status(), Unerreichbar);
}

TEST_F(UpdateTest, SchweigenderServerHaeltDasFensterNichtAn)
{
    server.datei("/Uploads/Version_Ohmex.txt", "122");
    server.verhalten("/Uploads/Version_Ohmex.txt", R"({"art": "schweigen"})");
    mitServerStarten();
    ohmex::Updategrenzen g;
    g.Textgesamt = 2;
    form9()->setGrenzen(g);
    // While the check waits, the event loop goes on: timers fire and windows paint.
    int takte = 0;
    QTimer takt;
    takt.setInterval(100);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        ++takte;
        lauf.fenster()->repaint();
    });
    takt.start();
    dialogOeffnen();
    takt.stop();
    EXPECT_GE(takte, 5);
    ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
    EXPECT_TRUE(lauf.protokoll.meldungen[0].text.startsWith(
        QStringLiteral("Zeit\u00FCberschreitung: Der Update-Server antwortet nicht oder zu langsam (")))
        << lauf.protokoll.meldungen[0].text.toStdString();
    EXPECT_EQ(status(), Unerreichbar);
    fertig();

    // Closing the dialog while it waits stops the check, without a box.
    g.Textgesamt = 600;
    form9()->setGrenzen(g);
    lauf.protokoll.leeren();
    QTimer::singleShot(300, form9(), [this] { fertig(); });
    dialogOeffnen();
    EXPECT_EQ(status(), QStringLiteral("Abfrage abgebrochen"));
    EXPECT_FALSE(form9()->isVisible());
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join('|').toStdString();
}

TEST_F(UpdateTest, PruefungBeimStartEndetMitDemHauptfenster)
{
    if (!lauf.finde<QCheckBox>("Optionen_CB_AutoUpdate"))
        GTEST_SKIP() << "the options dialog has no check box for the update at start yet";
    server.datei("/Uploads/Version_Ohmex.txt", "122");
    server.verhalten("/Uploads/Version_Ohmex.txt", R"({"art": "schweigen"})");
    // The window is closed while the check at start waits for a silent server.
    QTimer::singleShot(500, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "TForm1" && w->isVisible())
                w->close();
    });
    lauf.protokoll.leeren();
    mitServerStarten("[Optionen]\r\nAutoUpdate=1\r\n");
    EXPECT_FALSE(lauf.fenster()->isVisible());
    EXPECT_FALSE(form9()->isVisible());
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join('|').toStdString();
}

TEST_F(UpdateTest, FeindlicherServerFuelltNichtsUndLaesstNichtsZurueck)
{
    server.datei("/Uploads/Version_Ohmex.txt", "122");
    const struct {
        const char* fall;
        QString verhalten;
        QString anfang;
    } faelle[] = {
        {"troepfelt", R"({"art": "troepfeln", "rate": 20})",
         QStringLiteral("Zeit\u00FCberschreitung: Der Update-Server antwortet nicht oder zu langsam (")},
        {"endlos", R"({"art": "endlos"})",
         QStringLiteral("Die Antwort des Update-Servers ist zu gro\u00DF: mehr als 1 MiB.")},
        {"kuendigt zu viel an", R"({"art": "laenge", "laenge": 10000000000})",
         QStringLiteral("Die Antwort des Update-Servers ist zu gro\u00DF: mehr als 1 MiB angek\u00FCndigt.")},
        {"kuendigt zu wenig an", R"({"art": "laenge", "laenge": 100})",
         QStringLiteral("Das Archiv \"OhmexV122.zip\" kann nicht ge\u00F6ffnet werden (")},
    };
    ohmex::Updategrenzen g;
    g.Archiv = 1 << 20;
    g.Stillstand = 1;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        server.archiv("/Uploads/OhmexV122.zip", Release122);
        server.verhalten("/Uploads/OhmexV122.zip", f.verhalten);
        mitServerStarten();
        form9()->setGrenzen(g);
        dialogOeffnen();
        lauf.protokoll.leeren();
        herunterladen();
        ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
        EXPECT_TRUE(lauf.protokoll.meldungen[0].text.startsWith(f.anfang))
            << lauf.protokoll.meldungen[0].text.toStdString();
        EXPECT_EQ(lauf.protokoll.meldungen[0].titel, "Fehler");
        EXPECT_FALSE(fs::exists(download()));
        EXPECT_FALSE(im9<QPushButton>("Update_B_Install")->isEnabled());
        EXPECT_TRUE(im9<QPushButton>("Update_B_Download")->isEnabled()); // it may be tried again
        EXPECT_EQ(im9<QLabel>("Update_L_Hinweis")->text(), QStringLiteral("Download fehlgeschlagen."));
        fertig();
    }
}

TEST_F(UpdateTest, EndloseFehlerseiteWirdNichtBisZumEndeGelesen)
{
    server.datei("/Uploads/Version_Ohmex.txt", "122");
    server.verhalten("/Uploads/OhmexV122.zip", R"({"art": "endlos", "status": 500})");
    mitServerStarten();
    dialogOeffnen();
    lauf.protokoll.leeren();
    herunterladen();
    EXPECT_EQ(lauf.protokoll.texte(), QStringList{"HTTP-Fehler: 500"});
    EXPECT_FALSE(fs::exists(download()));
}

TEST_F(UpdateTest, SchliessenBrichtDenDownloadAbUndLaesstNichtsZurueck)
{
    server.datei("/Uploads/Version_Ohmex.txt", "122");
    server.archiv("/Uploads/OhmexV122.zip", Release122);
    server.verhalten("/Uploads/OhmexV122.zip", R"({"art": "troepfeln", "rate": 50})");
    mitServerStarten();
    dialogOeffnen();
    lauf.protokoll.leeren();
    bool lief = false;
    // Esc on the focused button, as a user closes the window.
    QTimer::singleShot(1500, form9(), [&] {
        lief = fs::exists(download() / "OhmexV122.zip") && im9<QProgressBar>("Update_PB_Download")->value() > 0;
        QTest::keyClick(im9("Button1"), Qt::Key_Escape);
    });
    herunterladen();
    EXPECT_TRUE(lief);
    EXPECT_FALSE(form9()->isVisible());
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join('|').toStdString();
    EXPECT_FALSE(fs::exists(download()));
    EXPECT_EQ(im9<QLabel>("Update_L_Hinweis")->text(), QStringLiteral("Download abgebrochen."));
}

TEST_F(UpdateTest, DownloadOrdnerAlsVerweisOderDateiBleibtUnberuehrt)
{
    server.datei("/Uploads/Version_Ohmex.txt", "122");
    server.archiv("/Uploads/OhmexV122.zip", Release122);
    const fs::path meins = lauf.ordner() / "meins";
    schreiben(meins / "liesmich.txt", "meins");
    for (const bool verweis : {true, false}) {
        SCOPED_TRACE(verweis ? "Verweis" : "Datei");
        fs::create_directories(dokumente());
        if (verweis)
            fs::create_directory_symlink(meins, download());
        else
            schreiben(download(), "eine Datei");
        mitServerStarten();
        dialogOeffnen();
        lauf.protokoll.leeren();
        herunterladen();
        ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
        EXPECT_TRUE(lauf.protokoll.meldungen[0].text.contains(verweis ? QStringLiteral("ist eine Verkn\u00FCpfung")
                                                                       : QStringLiteral("liegt kein Ordner")))
            << lauf.protokoll.meldungen[0].text.toStdString();
        fertig();
        EXPECT_TRUE(verweis ? fs::is_symlink(download()) : fs::is_regular_file(download()));
        EXPECT_EQ(lesen(meins / "liesmich.txt"), "meins");
        EXPECT_EQ(std::distance(fs::directory_iterator(meins), fs::directory_iterator()), 1);
        fs::remove(download());
    }
}

TEST_F(UpdateTest, ArchivbombeWirdGestopptUndAllesGeschriebeneGeloescht)
{
    server.datei("/Uploads/Version_Ohmex.txt", "122");
    ohmex::Updategrenzen eintrag;
    eintrag.Eintrag = 1 << 20;
    ohmex::Updategrenzen zusammen;
    zusammen.Entpackt = 3 << 20;
    const struct {
        const char* fall;
        int mib;
        bool luege; // the headers claim 10 bytes
        ohmex::Updategrenzen grenzen;
        QStringList gruende; // one of them is the message
    } faelle[] = {
        {"Eintrag", 20, false, eintrag,
         {QStringLiteral("Der Eintrag \"null.bin\" des Archivs ist zu gro\u00DF: mehr als 1 MiB.")}},
        {"Eintrag, gelogen", 20, true, eintrag,
         {QStringLiteral("Der Eintrag \"null.bin\" des Archivs ist zu gro\u00DF: mehr als 1 MiB."),
          QStringLiteral("Der Eintrag \"null.bin\" des Archivs ist besch\u00E4digt")}},
        {"zusammen", 4, false, zusammen, {QStringLiteral("Das Archiv ist entpackt zu gro\u00DF: mehr als 3 MiB.")}},
        {"zusammen, gelogen", 4, true, zusammen,
         {QStringLiteral("Das Archiv ist entpackt zu gro\u00DF: mehr als 3 MiB."),
          QStringLiteral("Der Eintrag \"null.bin\" des Archivs ist besch\u00E4digt")}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        server.bombe("/Uploads/OhmexV122.zip", f.mib, f.luege);
        mitServerStarten();
        form9()->setGrenzen(f.grenzen);
        dialogOeffnen();
        lauf.protokoll.leeren();
        herunterladen();
        ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
        const QString text = lauf.protokoll.meldungen[0].text;
        EXPECT_TRUE(std::any_of(f.gruende.begin(), f.gruende.end(), [&](const QString& g) { return text.startsWith(g); }))
            << text.toStdString();
        // Neither gut.txt, nor the part of null.bin, nor the archive stays.
        EXPECT_FALSE(fs::exists(download()));
        EXPECT_FALSE(im9<QPushButton>("Update_B_Install")->isEnabled());
        fertig();
    }
}

TEST_F(UpdateTest, LangerEintragsnameWirdGekuerztGemeldet)
{
    server.datei("/Uploads/Version_Ohmex.txt", "122");
    const QString lang = QString(4000, 'a') + "/../x";
    server.archiv("/Uploads/OhmexV122.zip", QStringLiteral(R"([{"name": "%1", "inhalt": "x"}])").arg(lang));
    mitServerStarten();
    dialogOeffnen();
    lauf.protokoll.leeren();
    herunterladen();
    EXPECT_EQ(lauf.protokoll.texte(),
              QStringList{QStringLiteral("Das Archiv enth\u00E4lt den unzul\u00E4ssigen Eintrag \"%1\u2026\".")
                              .arg(QString(40, 'a'))});
    EXPECT_FALSE(fs::exists(download()));
}

TEST_F(UpdateTest, VollerDatentraegerWirdErkanntUndNichtsBleibt)
{
    fs::create_directories(dokumente());
    if (::mount("tmpfs", dokumente().c_str(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "a tmpfs cannot be mounted here (" << std::strerror(errno) << ")";
    struct Aushaengen {
        fs::path ort;
        ~Aushaengen() { ::umount2(ort.c_str(), MNT_DETACH); }
    } aushaengen{dokumente()};
    server.datei("/Uploads/Version_Ohmex.txt", "122");
    ohmex::Updategrenzen g;
    g.Reserve = 0;
    const struct {
        const char* fall;
        std::function<void()> vorbereiten;
        QString anfang;
    } faelle[] = {
        {"angekuendigt", [&] { server.datei("/Uploads/OhmexV122.zip", QByteArray(2 << 20, 'x')); },
         QStringLiteral("Auf dem Datentr\u00E4ger ist nicht genug Platz f\u00FCr den Download: 2 MiB angek\u00FCndigt, ")},
        {"ohne Ankuendigung", [&] { server.verhalten("/Uploads/OhmexV122.zip", R"({"art": "endlos"})"); },
         QStringLiteral("Der Download kann nicht gespeichert werden: Auf dem Datentr\u00E4ger ist kein Platz mehr.")},
        {"entpackt",
         [&] {
             server.entfernen("/Uploads/OhmexV122.zip");
             server.bombe("/Uploads/OhmexV122.zip", 4, false);
         },
         QStringLiteral("Auf dem Datentr\u00E4ger ist nicht genug Platz zum Entpacken: 4,0 MiB n\u00F6tig, ")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        f.vorbereiten();
        mitServerStarten();
        form9()->setGrenzen(g);
        dialogOeffnen();
        lauf.protokoll.leeren();
        herunterladen();
        ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
        EXPECT_TRUE(lauf.protokoll.meldungen[0].text.startsWith(f.anfang))
            << lauf.protokoll.meldungen[0].text.toStdString();
        EXPECT_FALSE(fs::exists(download()));
        fertig();
    }
}

TEST_F(UpdateTest, ReturnDruecktDenKnopfEscSchliesst)
{
    server.datei("/Uploads/Version_Ohmex.txt", "122");
    server.archiv("/Uploads/OhmexV122.zip", Release122);
    mitServerStarten();
    dialogOeffnen();
    EXPECT_EQ(status(), Verfuegbar); // the designed text stays; the version goes beside it
    EXPECT_EQ(im9<QLabel>("Update_L_Hinweis")->text(), QStringLiteral("Neue Version: 122"));
    auto* knopf = im9<QPushButton>("Update_B_Download");
    knopf->setFocus();
    QTest::keyClick(knopf, Qt::Key_Return);
    EXPECT_TRUE(im9<QPushButton>("Update_B_Install")->isEnabled());
    EXPECT_EQ(im9<QLabel>("Update_L_Hinweis")->text(),
              QStringLiteral("Geladen. Weiter mit \u201EInstallieren\u201C."));
    QTest::keyClick(im9("Button1"), Qt::Key_Escape);
    EXPECT_FALSE(form9()->isVisible());
    EXPECT_FALSE(fs::exists(download()));
}

// ---- The updater program on its own ----

namespace {

struct Updaterlauf {
    int code;
    QString ausgabe;
};

// Runs a copy of the updater from programm with dokumente as the documents folder.
Updaterlauf updaterStarten(const fs::path& programm, const fs::path& configHome, const fs::path& dokumente)
{
    Dokumente_umleiten(configHome, dokumente);
    fs::copy_file(NACHLADER_PFAD, programm / "Nachlader1", fs::copy_options::overwrite_existing);
    QProcess p;
    auto umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("XDG_CONFIG_HOME", QString::fromStdString(configHome.string()));
    p.setProcessEnvironment(umgebung);
    p.start(QString::fromStdString((programm / "Nachlader1").string()), {});
    EXPECT_TRUE(p.waitForFinished(10000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
}

} // namespace

TEST(Nachlader, KopiertDieOberstenDateienMitIhrenRechten)
{
    QTemporaryDir tmp;
    const fs::path t = tmp.path().toStdString();
    const fs::path programm = t / "programm";
    const fs::path download = t / "Dokumente" / "Ohmex_Update";
    schreiben(download / "OhmexV122", "#!/bin/sh\n", Ausfuehrbar);
    schreiben(download / "OhmexV121.html", "neu");
    schreiben(download / "OhmexV122.zip", "PK");
    schreiben(download / "unter" / "tief.txt", "tief");
    schreiben(t / "geheim", "geheim");
    fs::create_symlink(t / "geheim", download / "verweis");
    schreiben(programm / "OhmexV121.html", "alt");
    // A link in the program folder is replaced, not written through.
    schreiben(t / "draussen", "draussen");
    fs::create_symlink(t / "draussen", programm / "OhmexV122.zip");

    const auto lauf = updaterStarten(programm, t / "config", t / "Dokumente");
    EXPECT_EQ(lauf.code, 0) << lauf.ausgabe.toStdString();
    EXPECT_TRUE(lauf.ausgabe.startsWith("OK\n")) << lauf.ausgabe.toStdString();
    EXPECT_TRUE(lauf.ausgabe.contains(QString::fromStdString("DownloadOrdner: " + download.string() + "/*.*")));
    EXPECT_TRUE(ausfuehrbar(programm / "OhmexV122"));
    EXPECT_EQ(lesen(programm / "OhmexV121.html"), "neu");
    EXPECT_FALSE(ausfuehrbar(programm / "OhmexV121.html"));
    EXPECT_FALSE(fs::is_symlink(programm / "OhmexV122.zip"));
    EXPECT_EQ(lesen(programm / "OhmexV122.zip"), "PK");
    EXPECT_EQ(lesen(t / "draussen"), "draussen");
    EXPECT_FALSE(fs::exists(programm / "unter"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(programm / "verweis")));
    // Nothing is moved or deleted.
    EXPECT_TRUE(fs::exists(download / "OhmexV122"));
}

TEST(Nachlader, OhneDateienGehtNicht)
{
    for (const bool ordnerDa : {false, true}) {
        SCOPED_TRACE(ordnerDa);
        QTemporaryDir tmp;
        const fs::path t = tmp.path().toStdString();
        fs::create_directories(t / "programm");
        if (ordnerDa)
            fs::create_directories(t / "Dokumente" / "Ohmex_Update" / "nur_ein_ordner");
        const auto lauf = updaterStarten(t / "programm", t / "config", t / "Dokumente");
        EXPECT_EQ(lauf.code, 1);
        EXPECT_TRUE(lauf.ausgabe.startsWith("Geht nicht\n")) << lauf.ausgabe.toStdString();
    }
}

// ---- The about dialog ----

namespace {

// Catches the addresses the about dialog opens, instead of a browser or mail program.
class Verweisfaenger : public QObject {
    Q_OBJECT
public:
    Verweisfaenger()
    {
        for (const char* schema : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(schema, this, "oeffnen");
    }
    ~Verweisfaenger() override
    {
        for (const char* schema : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(schema);
    }
    QList<QUrl> geoeffnet;
public slots:
    void oeffnen(const QUrl& url) { geoeffnet << url; }
};

} // namespace

TEST(TForm3, TexteUndHinweisOderCredits)
{
    Programmlauf lauf;
    auto* form3 = lauf.finde<TForm3>("TForm3");
    lauf.klicken("Button2");
    ASSERT_TRUE(form3->isVisible());
    EXPECT_EQ(form3->windowTitle(), " Info   Ohmex V1.2");
    EXPECT_EQ(form3->size(), QSize(401, 532));
    EXPECT_EQ(lauf.finde<QLabel>("StaticText4")->text(), "Build:  08.06.2021");
    for (const char* text : {"Varnoks", "Ohmex", "Programmversion 1.2.1", "Web Seite des Programmautors",
                             "E-Mail an den Autor senden"}) {
        bool da = false;
        for (auto* l : form3->findChildren<QLabel*>())
            da = da || l->text() == text;
        EXPECT_TRUE(da) << text;
    }
    EXPECT_EQ(lauf.finde<QPushButton>("Info_B_Updates")->text(), "nach Updates sehen");
    EXPECT_EQ(lauf.finde<QPushButton>("OK")->text(), "Schliessen");
    auto* memo1 = lauf.finde<QTextEdit>("Memo1");
    auto* memo2 = lauf.finde<QTextEdit>("Memo2");
    EXPECT_EQ(memo1->toPlainText(), " Dieses Programm ist leider nicht fehlerfrei!\n\n"
                                    " Fehlermeldungen oder Anregungen zur Verbesserung \n"
                                    " des Programms bitte, per E-Mail, an den Autor \n senden.\n");
    // At start both are there, the notice on top.
    EXPECT_TRUE(memo1->isVisible());
    EXPECT_TRUE(memo2->isVisible());
    EXPECT_EQ(form3->childAt(memo1->geometry().center()), memo1->viewport());
    Bild_speichern(form3, "info_hinweis");

    lauf.klicken("Credits");
    EXPECT_FALSE(memo1->isVisible());
    EXPECT_TRUE(memo2->isVisible());
    EXPECT_EQ(lauf.finde<QPushButton>("Credits")->text(), "Hinweis");
    Bild_speichern(form3, "info_credits");
    // Each memo shows all its lines at once, and nothing below it is covered.
    for (auto* memo : {memo1, memo2}) {
        EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0) << memo->objectName().toStdString();
        EXPECT_LT(memo->geometry().bottom(), lauf.finde<QPushButton>("Info_B_Updates")->geometry().top());
    }
    EXPECT_LT(lauf.finde<QPushButton>("Info_B_Updates")->geometry().bottom(),
              lauf.finde<QLabel>("Info_L_WebSeite")->geometry().top());

    // Closing and showing again keeps the credits.
    lauf.klicken("OK");
    EXPECT_FALSE(form3->isVisible());
    lauf.klicken("Button2");
    EXPECT_TRUE(form3->Memos);
    EXPECT_FALSE(memo1->isVisible());
    EXPECT_TRUE(memo2->isVisible());

    lauf.klicken("Credits");
    EXPECT_TRUE(memo1->isVisible());
    EXPECT_FALSE(memo2->isVisible());
    EXPECT_EQ(lauf.finde<QPushButton>("Credits")->text(), "Credits");
}

TEST(TForm3, WebSeiteUndMailAusDenEinstellungen)
{
    Verweisfaenger faenger;
    Programmlauf lauf;
    const auto klickenAuf = [&](const char* name) {
        auto* l = lauf.finde<QLabel>(name);
        QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
    };
    lauf.klicken("Button2");
    klickenAuf("Info_L_WebSeite");
    klickenAuf("Info_L_EMail");
    ASSERT_EQ(faenger.geoeffnet.size(), 2);
    EXPECT_EQ(faenger.geoeffnet[0].toString(), "https://www.varnok.de/");
    EXPECT_EQ(faenger.geoeffnet[1].toString(),
              "mailto:ohmex@varnok.de ?Subject=Ohmex V1.2.1   Build vom:  08.06.2021&Body=Ihre Nachricht:");

    schreiben(lauf.ordner() / "OhmexV121.ini",
              "[Info]\r\nWebSeite=https://example.org/autor\r\nEMail=autor@example.org\r\n");
    lauf.starten();
    lauf.neuStarten(); // the values stay in the file across a save
    faenger.geoeffnet.clear();
    lauf.klicken("Button2");
    klickenAuf("Info_L_WebSeite");
    klickenAuf("Info_L_EMail");
    ASSERT_EQ(faenger.geoeffnet.size(), 2);
    EXPECT_EQ(faenger.geoeffnet[0].toString(), "https://example.org/autor");
    EXPECT_EQ(faenger.geoeffnet[1].toString(),
              "mailto:autor@example.org ?Subject=Ohmex V1.2.1   Build vom:  08.06.2021&Body=Ihre Nachricht:");
}

#include "test_update.moc"
