#include "updateserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Runs a program and returns its standard output; fails the test with its output when it does not succeed.
QByteArray ausfuehren(const QString& programm, const QStringList& argumente, const QString& ordner)
{
    QProcess p;
    p.setWorkingDirectory(ordner);
    p.start(programm, argumente);
    const bool fertig = p.waitForFinished(30000);
    const QByteArray ausgabe = p.readAllStandardOutput();
    if (!fertig || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        ADD_FAILURE() << programm.toStdString() << " " << argumente.join(' ').toStdString() << ": "
                      << ausgabe.toStdString() << p.readAllStandardError().toStdString();
    return ausgabe;
}

void schreiben(const QString& datei, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(datei).path());
    QFile f(datei);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(inhalt);
}

// One certificate authority and three server certificates per test process.
struct Zertifikate {
    QTemporaryDir ordner;
    Zertifikate()
    {
        const QString o = ordner.path();
        const QStringList ec = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
        for (const QString ca : {"ca", "fremdca"})
            ausfuehren("openssl",
                       QStringList{"req", "-x509"} + ec
                           + QStringList{"-keyout", ca + ".key", "-out", ca + ".pem", "-days", "2", "-subj",
                                         "/CN=Ohmex Test " + ca, "-addext", "basicConstraints=critical,CA:TRUE",
                                         "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
                       o);
        const struct {
            const char* name;
            const char* ca;
            const char* san;
        } server[] = {{"gut", "ca", "IP:127.0.0.1"}, {"falsch", "ca", "DNS:falsch.example"}, {"fremd", "fremdca", "IP:127.0.0.1"}};
        for (const auto& s : server) {
            const QString n = s.name;
            schreiben(o + "/" + n + ".ext", QByteArray("subjectAltName=") + s.san
                                                + "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
            ausfuehren("openssl",
                       QStringList{"req"} + ec + QStringList{"-keyout", n + ".key", "-out", n + ".csr", "-subj", "/CN=" + n},
                       o);
            ausfuehren("openssl",
                       {"x509", "-req", "-in", n + ".csr", "-CA", QString(s.ca) + ".pem", "-CAkey", QString(s.ca) + ".key",
                        "-CAcreateserial", "-out", n + ".pem", "-days", "2", "-extfile", n + ".ext"},
                       o);
        }
    }
};

const Zertifikate& zertifikate()
{
    static Zertifikate z;
    return z;
}

} // namespace

QString Updateserver::caDatei() { return zertifikate().ordner.path() + "/ca.pem"; }

Updateserver::Updateserver(Zertifikat art)
{
    const QString z = zertifikate().ordner.path() + "/";
    const QString name = art == Zertifikat::gut ? "gut" : art == Zertifikat::falscherName ? "falsch" : "fremd";
    QDir().mkpath(m_ordner.path() + "/wurzel");
    m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_prozess.start("python3", {OHMEX_TESTWERKZEUG, "server", m_ordner.path() + "/wurzel", z + name + ".pem",
                                z + name + ".key"});
    if (!m_prozess.waitForStarted(10000) || !m_prozess.waitForReadyRead(10000)) {
        ADD_FAILURE() << "test HTTPS server did not start";
        return;
    }
    m_server = "127.0.0.1:" + QString::fromLatin1(m_prozess.readLine()).trimmed();
}

Updateserver::~Updateserver()
{
    m_prozess.kill();
    m_prozess.waitForFinished(5000);
}

void Updateserver::datei(const QString& pfad, const QByteArray& inhalt)
{
    schreiben(m_ordner.path() + "/wurzel" + pfad, inhalt);
}

void Updateserver::entfernen(const QString& pfad)
{
    QFile::remove(m_ordner.path() + "/wurzel" + pfad);
    QFile::remove(m_ordner.path() + "/wurzel" + pfad + ".umleitung");
    QFile::remove(m_ordner.path() + "/wurzel" + pfad + ".verhalten");
}

void Updateserver::verhalten(const QString& pfad, const QString& json)
{
    schreiben(m_ordner.path() + "/wurzel" + pfad + ".verhalten", json.toUtf8());
}

void Updateserver::umleitung(const QString& pfad, const QString& ziel)
{
    schreiben(m_ordner.path() + "/wurzel" + pfad + ".umleitung", ziel.toUtf8());
}

void Updateserver::archiv(const QString& pfad, const QString& beschreibung)
{
    const QString ziel = m_ordner.path() + "/wurzel" + pfad;
    QDir().mkpath(QFileInfo(ziel).path());
    Archiv_erstellen(ziel, beschreibung);
}

void Updateserver::bombe(const QString& pfad, int mib, bool luege)
{
    const QString ziel = m_ordner.path() + "/wurzel" + pfad;
    QDir().mkpath(QFileInfo(ziel).path());
    ausfuehren("python3", {OHMEX_TESTWERKZEUG, "bombe", ziel, QString::number(mib), luege ? "1" : "0"},
               QDir::tempPath());
}

void Updateserver::archivMitKopie(const QString& pfad, const QString& quelle, const QString& eintrag,
                                  const QString& kopie)
{
    const QString ziel = m_ordner.path() + "/wurzel" + pfad;
    QDir().mkpath(QFileInfo(ziel).path());
    ausfuehren("python3", {OHMEX_TESTWERKZEUG, "kopie", quelle, ziel, eintrag, kopie}, QDir::tempPath());
}

QStringList Updateserver::anfragen() const
{
    QFile f(m_ordner.path() + "/anfragen.log");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

void Archiv_erstellen(const QString& ziel, const QString& beschreibung)
{
    ausfuehren("python3", {OHMEX_TESTWERKZEUG, "zip", ziel, beschreibung}, QDir::tempPath());
}

QList<Archiveintrag> Archiv_inhalt(const QString& archiv)
{
    QList<Archiveintrag> eintraege;
    const auto liste = QJsonDocument::fromJson(ausfuehren("python3", {OHMEX_TESTWERKZEUG, "liste", archiv}, QDir::tempPath()));
    for (const QJsonValue e : liste.array())
        eintraege.push_back({e["name"].toString(), e["modus"].toInt(), e["sha256"].toString().toLatin1()});
    return eintraege;
}

void Dokumente_umleiten(const std::filesystem::path& configHome, const std::filesystem::path& dokumente)
{
    schreiben(QString::fromStdString((configHome / "user-dirs.dirs").string()),
              QByteArray("XDG_DOCUMENTS_DIR=\"") + QFile::encodeName(QString::fromStdString(dokumente.string())) + "\"\n");
    std::filesystem::create_directories(dokumente);
}
