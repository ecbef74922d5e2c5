// The built program on a real X display: the window manager sees the captions exactly as
// the program sets them, with nothing appended.

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Titles of all top-level windows that xwininfo lists.
QStringList fenstertitel(const QString& xwininfo, const QProcessEnvironment& umgebung)
{
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.start(xwininfo, {QStringLiteral("-root"), QStringLiteral("-tree")});
    p.waitForFinished(5000);
    QStringList titel;
    static const QRegularExpression zeile(QStringLiteral("^\\s*0x[0-9a-f]+ \"(.*)\": \\("));
    for (const QString& z : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        const auto m = zeile.match(z);
        if (m.hasMatch())
            titel << m.captured(1);
    }
    return titel;
}

} // namespace

TEST(Fenstertitel, HauptfensterZeigtSeineBeschriftungGenau)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xwininfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
    if (xvfb.isEmpty() || xwininfo.isEmpty())
        GTEST_SKIP() << "Xvfb or xwininfo missing";

    QProcess server;
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(server.waitForStarted(5000));
    QString anzeige;
    for (int i = 0; i < 100 && !anzeige.contains('\n'); ++i) {
        server.waitForReadyRead(100);
        anzeige += QString::fromLatin1(server.readAllStandardOutput());
    }
    anzeige = anzeige.trimmed();
    ASSERT_FALSE(anzeige.isEmpty()) << "Xvfb gave no display";

    QTemporaryDir ordner;
    const fs::path programm = fs::path(ordner.path().toStdString());
    fs::copy_file(fs::path(NACHLADER_PFAD).parent_path() / "OhmexV121", programm / "OhmexV121");
    auto umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + anzeige);
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    umgebung.insert(QStringLiteral("HOME"), ordner.path());
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), ordner.path() + QStringLiteral("/config"));
    QProcess ohmex;
    ohmex.setProcessEnvironment(umgebung);
    ohmex.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ohmex.start(QString::fromStdString((programm / "OhmexV121").string()), {});
    ASSERT_TRUE(ohmex.waitForStarted(5000));

    // The help file is missing here: its error box holds the start-up before the caption changes.
    const QString haupt = QStringLiteral("  Ohmex V1.2       by  Varnok");
    QStringList titel;
    for (int i = 0; i < 100 && !(titel.contains(haupt) && titel.contains(QStringLiteral("Fehler"))); ++i) {
        QThread::msleep(100);
        titel = fenstertitel(xwininfo, umgebung);
    }
    EXPECT_TRUE(titel.contains(haupt)) << titel.join(" | ").toStdString();
    EXPECT_TRUE(titel.contains(QStringLiteral("Fehler"))) << titel.join(" | ").toStdString();
    for (const QString& t : titel)
        EXPECT_FALSE(t.contains(QStringLiteral(" \u2014 "))) << t.toStdString();

    ::kill(static_cast<pid_t>(ohmex.processId()), SIGKILL);
    ohmex.waitForFinished(5000);
    server.terminate();
    server.waitForFinished(5000);
}
