#include "platform/prozess.h"

#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

namespace ohmex::plattform {

namespace fs = std::filesystem;

int Startpruefung(const fs::path& datei)
{
    std::error_code f;
    if (!fs::is_directory(datei.parent_path(), f))
        return 3;
    if (!fs::exists(datei, f))
        return 2;
    if (!fs::is_regular_file(datei, f) || ::access(datei.c_str(), X_OK) != 0)
        return 5;
    std::ifstream ein(datei, std::ios::binary);
    char kopf[4] = {};
    ein.read(kopf, 4);
    if (!ein)
        return 11;
    if (std::memcmp(kopf, "\x7F" "ELF", 4) != 0 && std::memcmp(kopf, "#!", 2) != 0)
        return 11;
    return 0;
}

int Programm_starten(const fs::path& datei)
{
    if (const int code = Startpruefung(datei))
        return code;
    return QProcess::startDetached(QString::fromStdString(datei.string()), {}) ? Gestartet : 31;
}

bool OrdnerBeschreibbar(const fs::path& ordner)
{
    return ::access(ordner.c_str(), W_OK | X_OK) == 0;
}

Kindprogramm::Kindprogramm(QObject* eltern) : QObject(eltern)
{
    m_prozess.setStandardOutputFile(QProcess::nullDevice());
    connect(&m_prozess, &QProcess::finished, this, [this](int code, QProcess::ExitStatus art) {
        if (m_erhoeht && art == QProcess::NormalExit && (code == 126 || code == 127))
            emit beendet(false, 5);
        else
            emit beendet(art == QProcess::NormalExit && code == 0, 0);
    });
}

Kindprogramm::~Kindprogramm()
{
    disconnect(&m_prozess, nullptr, this, nullptr);
    if (laeuft())
        m_prozess.waitForFinished(60000);
}

int Kindprogramm::starten(const fs::path& datei, bool erhoeht)
{
    if (laeuft())
        return 31;
    if (const int code = Startpruefung(datei))
        return code;
    m_erhoeht = erhoeht;
    QString programm = QString::fromStdString(datei.string());
    QStringList argumente;
    if (erhoeht) {
        const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
        if (pkexec.isEmpty())
            return 5;
        argumente << programm;
        programm = pkexec;
    }
    m_prozess.start(programm, argumente);
    if (!m_prozess.waitForStarted(5000)) {
        m_prozess.kill();
        return 31;
    }
    return Gestartet;
}

bool Kindprogramm::laeuft() const { return m_prozess.state() != QProcess::NotRunning; }

} // namespace ohmex::plattform
