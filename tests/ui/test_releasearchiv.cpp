// The release archive that the build's `release-archive` target makes, taken through the whole
// update as a user gets it: served by the local HTTPS server as the next version, downloaded and
// unpacked by the update dialog, copied by the real updater into the program folder, and its
// program started as the new version, which must really run (and end on SIGTERM, saving).
//
// The update only offers a version above 121 and starts "OhmexV" + that version, so the server
// serves the real archive with one entry more: "OhmexV122", a copy of the archive's own
// "OhmexV121" entry with its mode. The archive's entries are served byte for byte as built.
//
// Afterwards the command "ohmex" of an installed copy, which the menu entry starts too, must
// start the newest version beside it, while the old version's files stay.

#include "harness.h"
#include "updateserver.h"

#include "ui/tform9.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string lesen(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

QByteArray sha256(const fs::path& p)
{
    QFile f(QString::fromStdString(p.string()));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result().toHex();
}

// The executable bits of a file (owner, group, others), as the archive's entries carry them.
int ausfuehrbits(const fs::path& p)
{
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0111) : -1;
}

// Every entry of the archive lies in the folder with the same content and executable bits.
void stimmtMitArchiv(const fs::path& ordner, const QList<Archiveintrag>& archiv)
{
    for (const auto& e : archiv) {
        SCOPED_TRACE(e.name.toStdString());
        const fs::path datei = ordner / e.name.toStdString();
        EXPECT_EQ(sha256(datei), e.sha256);
        EXPECT_EQ(ausfuehrbits(datei), e.modus & 0111);
    }
}

// The process that runs the program file datei (its /proc entry), if there is one.
std::optional<pid_t> prozessVon(const fs::path& datei)
{
    std::error_code f;
    for (const auto& eintrag : fs::directory_iterator("/proc", f)) {
        const std::string name = eintrag.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::error_code g;
        if (fs::read_symlink(eintrag.path() / "exe", g) == datei)
            return static_cast<pid_t>(std::stol(name));
    }
    return std::nullopt;
}

// A line of /proc/<pid>/status, e.g. "SigCgt:\t0000000000004a02", or empty.
std::string statuszeile(pid_t pid, const std::string& schluessel)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    for (std::string zeile; std::getline(f, zeile);)
        if (zeile.rfind(schluessel + ":", 0) == 0)
            return zeile.substr(schluessel.size() + 1);
    return {};
}

// The program has its SIGTERM handler installed: from then on SIGTERM closes its window.
bool faengtSigterm(pid_t pid)
{
    const std::string maske = statuszeile(pid, "SigCgt");
    return !maske.empty() && (std::stoull(maske, nullptr, 16) & (1ull << (SIGTERM - 1)));
}

// Ended: gone, or a zombie left for a parent that does not reap (the start was detached).
bool beendet(pid_t pid)
{
    const std::string zustand = statuszeile(pid, "State");
    return zustand.empty() || zustand.find('Z') != std::string::npos;
}

QStringList umgebung(pid_t pid)
{
    const std::string roh = lesen("/proc/" + std::to_string(pid) + "/environ");
    return QString::fromLocal8Bit(roh.data(), static_cast<qsizetype>(roh.size())).split(QChar(0), Qt::SkipEmptyParts);
}

// Runs the starter "ohmex" from the folder it lies in, as the menu entry does.
QProcess* starterAufrufen(const fs::path& ordner, QObject* besitzer, const QStringList& argumente = {})
{
    auto* p = new QProcess(besitzer);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QString::fromStdString((ordner / "ohmex").string()), argumente);
    return p;
}

// Kills the started program if the test ends before it did.
struct Aufraeumen {
    std::optional<pid_t> pid;
    ~Aufraeumen()
    {
        if (pid && !beendet(*pid))
            ::kill(*pid, SIGKILL);
    }
};

} // namespace

TEST(Releasearchiv, VomServerBisZurLaufendenNeuenVersion)
{
    const QString gebaut = QStringLiteral(RELEASE_ARCHIV);
    ASSERT_TRUE(QFile::exists(gebaut)) << RELEASE_ARCHIV;
    const QList<Archiveintrag> release = Archiv_inhalt(gebaut);
    QStringList namen;
    for (const auto& e : release)
        namen << e.name;
    ASSERT_EQ(namen, (QStringList{"OhmexV121", "Nachlader1", "OhmexV121.html"}));

    Updateserver server;
    server.datei("/Uploads/Version_Ohmex.txt", "122");
    server.archivMitKopie("/Uploads/OhmexV122.zip", gebaut, "OhmexV121", "OhmexV122");
    QList<Archiveintrag> geliefert = release;
    geliefert.push_back(release[0]);
    geliefert.back().name = "OhmexV122";

    // The running version 121: its folder holds the updater of this build (not yet the archive's).
    Programmlauf lauf;
    const fs::path programm = lauf.ordner();
    const fs::path download = programm / "Dokumente" / "Ohmex_Update";
    Dokumente_umleiten(programm / "config", programm / "Dokumente");
    fs::copy_file(NACHLADER_PFAD, programm / "Nachlader1");
    std::ofstream(programm / "OhmexV121.ini", std::ios::binary)
        << "[Update]\r\nServer=" << server.server().toStdString() << "\r\nCAFile="
        << Updateserver::caDatei().toStdString() << "\r\n";
    lauf.starten();
    auto* form9 = lauf.finde<TForm9>("TForm9");
    bool altesEnde = false;
    form9->programmBeenden = [&] { altesEnde = true; };

    lauf.klicken("Button2");
    lauf.klicken("Info_B_Updates");
    QCoreApplication::processEvents();
    ASSERT_EQ(form9->findChild<QLabel*>("Update_L_Verfuegbar")->text(), QStringLiteral("Update ist verf\u00FCgbar"));

    lauf.klicken("Update_B_Download");
    QCoreApplication::processEvents();
    ASSERT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join('|').toStdString();
    ASSERT_TRUE(form9->findChild<QPushButton*>("Update_B_Install")->isEnabled());
    {
        SCOPED_TRACE("Downloadordner");
        stimmtMitArchiv(download, geliefert);
    }

    form9->findChild<QCheckBox*>("Update_CB_ProgStart")->setChecked(true);
    lauf.klicken("Update_B_Install");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form9->findChild<QWidget*>("Update_I_InstallOK")->isVisible(); }, 20000))
        << lauf.protokoll.texte().join('|').toStdString();
    {
        SCOPED_TRACE("Programmordner");
        stimmtMitArchiv(programm, geliefert);
    }
    EXPECT_EQ(lesen(programm / "OhmexV122.zip"), lesen(download / "OhmexV122.zip"));
    // 500 ms later the dialog starts the new version and ends this one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return altesEnde || !lauf.protokoll.meldungen.isEmpty(); }, 5000));
    ASSERT_TRUE(altesEnde) << lauf.protokoll.texte().join('|').toStdString();

    // The new version runs from the program folder, offscreen, with the run's config home.
    Aufraeumen aufraeumen;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (aufraeumen.pid = prozessVon(programm / "OhmexV122")).has_value(); }, 10000));
    const pid_t pid = *aufraeumen.pid;
    const QStringList env = umgebung(pid);
    EXPECT_TRUE(env.contains("QT_QPA_PLATFORM=offscreen"));
    EXPECT_TRUE(env.contains(QString::fromStdString("XDG_CONFIG_HOME=" + (programm / "config").string())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return faengtSigterm(pid) || beendet(pid); }, 10000));
    ASSERT_FALSE(beendet(pid)) << "the new version ended by itself";
    EXPECT_FALSE(fs::exists(programm / "OhmexV121.dat"));

    // SIGTERM closes its window as "OK" does: it saves beside itself and ends.
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return beendet(pid); }, 10000)) << "the new version did not end on SIGTERM";
    EXPECT_TRUE(fs::exists(programm / "OhmexV121.dat"));
    const std::string ini = lesen(programm / "OhmexV121.ini");
    EXPECT_NE(ini.find("[Optionen]"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Server=" + server.server().toStdString()), std::string::npos) << ini;

    // The old version stays; the starter of an installed copy runs the new one in its own process.
    EXPECT_EQ(ausfuehrbits(programm / "OhmexV121"), 0111);
    fs::copy_file(STARTER_PFAD, programm / "ohmex");
    QObject besitzer;
    QProcess* starter = starterAufrufen(programm, &besitzer);
    ASSERT_TRUE(starter->waitForStarted(5000));
    const auto neu = static_cast<pid_t>(starter->processId());
    aufraeumen.pid = neu;
    ASSERT_TRUE(QTest::qWaitFor([&] { return faengtSigterm(neu) || beendet(neu); }, 10000))
        << starter->readAll().toStdString();
    std::error_code f;
    EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(neu) + "/exe", f), programm / "OhmexV122");
    ASSERT_EQ(::kill(neu, SIGTERM), 0);
    ASSERT_TRUE(starter->waitForFinished(10000));
    EXPECT_EQ(starter->exitCode(), 0) << starter->readAll().toStdString();
}

// The starter takes only files "OhmexV" + 1 to 9 digits that are regular, executable and not
// writable by others; of these the highest number. Each trap below would win if it counted.
TEST(Releasearchiv, StarterNimmtDieHoechsteGueltigeVersion)
{
    QTemporaryDir tmp;
    const fs::path ordner = tmp.path().toStdString();
    fs::copy_file(STARTER_PFAD, ordner / "ohmex");
    // A program that says its name and its arguments.
    auto programm = [&](const std::string& name, fs::perms rechte = fs::perms::owner_all) {
        std::ofstream(ordner / name) << "#!/bin/sh\necho \"${0##*/} $*\"\n";
        fs::permissions(ordner / name, rechte);
    };
    auto gestartet = [&] {
        QObject besitzer;
        QProcess* p = starterAufrufen(ordner, &besitzer, {"-a", "b c"});
        p->waitForFinished(5000);
        return std::pair(p->exitCode(), p->readAll().trimmed().toStdString());
    };
    EXPECT_EQ(gestartet().first, 127) << "no version at all";

    programm("OhmexV99");
    programm("OhmexV121");
    programm("OhmexV130");
    const std::pair<int, std::string> neueste(0, "OhmexV130 -a b c");
    EXPECT_EQ(gestartet(), neueste);

    // Names that are no version, each a program that would start.
    for (const char* name : {"OhmexV131.zip", "OhmexV1x2", "OhmexV 133", "OhmexV+134", "OhmexV-135", "ohmexv136",
                             "OhmexV1000000000"}) {
        SCOPED_TRACE(name);
        programm(name);
        EXPECT_EQ(gestartet(), neueste);
    }
    // Versions that are no program to start.
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> fallen{
        {"OhmexV137", [&](const std::string& n) { programm(n, fs::perms::owner_read | fs::perms::owner_write); }},
        {"OhmexV138", [&](const std::string& n) { programm(n, fs::perms::owner_all | fs::perms::others_write); }},
        {"OhmexV139", [&](const std::string& n) { fs::create_directory(ordner / n); }},
        {"OhmexV140", [&](const std::string& n) {
             programm("echt");
             fs::create_symlink(ordner / "echt", ordner / n);
         }},
    };
    for (const auto& [name, anlegen] : fallen) {
        SCOPED_TRACE(name);
        anlegen(name);
        EXPECT_EQ(gestartet(), neueste);
    }
}
