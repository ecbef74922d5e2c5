// The update: the update dialog against a real local HTTPS server, the updater program,
// the about dialog and the check at start. The documents folder of every test is a temporary
// one: user-dirs.dirs in the run's XDG_CONFIG_HOME names it, so ~/Documents is never touched.

#include "harness.h"
#include "updateserver.h"

#include "ui/tform3.h"
#include "ui/tform9.h"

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

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const QString Aktuell = QStringLiteral("Programm ist aktuell");
const QString Verfuegbar = QStringLiteral("Update ist verf\u00FCgbar");
const QString Entwurf = QStringLiteral("           ---");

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
        EXPECT_TRUE(lauf.protokoll.meldungen[0].text.startsWith("Keine Verbindung zum Update-Server: "))
            << lauf.protokoll.meldungen[0].text.toStdString();
        EXPECT_EQ(status(), Entwurf);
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
        {"122\n", Entwurf, true, keineZahl}, {" 122", Entwurf, true, keineZahl}, {"122 ", Entwurf, true, keineZahl},
        {"1.2.2", Entwurf, true, keineZahl}, {"", Entwurf, true, keineZahl},
        {nullptr, Entwurf, true, "HTTP/1.0 404 Not Found"},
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
    EXPECT_EQ(lauf.protokoll.texte(), QStringList{"HTTP/1.0 302 Found"});
    EXPECT_EQ(status(), Entwurf);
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
    ASSERT_EQ(lauf.protokoll.meldungen.size(), 2) << lauf.protokoll.texte().join('|').toStdString();
    EXPECT_EQ(lauf.protokoll.meldungen[0].text, "HTTP-Fehler: 404");
    EXPECT_EQ(lauf.protokoll.meldungen[0].symbol, QMessageBox::NoIcon);
    // The empty file does not unpack.
    EXPECT_EQ(lauf.protokoll.meldungen[1].titel, "Fehler");
    EXPECT_TRUE(im9("Update_I_Download")->isVisible());
    EXPECT_FALSE(im9("Update_I_DownloadOK")->isVisible());
    EXPECT_FALSE(im9<QPushButton>("Update_B_Install")->isEnabled());
    // Nothing of the server's error page lands in the archive file.
    EXPECT_EQ(fs::file_size(download() / "OhmexV122.zip"), 0u);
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
    EXPECT_EQ(status(), Entwurf);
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
    EXPECT_EQ(lauf.protokoll.texte(), QStringList{"HTTP/1.0 404 Not Found"});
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
