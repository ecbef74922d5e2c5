#include "programmlauf.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

void Anwendung_sicherstellen()
{
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "ohmex_bench";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)app;
}

QTemporaryDir* Programmordner_anlegen()
{
    auto* ordner = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner->path() + "/config"));
    QFile hilfe(ordner->path() + "/OhmexV121.html");
    hilfe.open(QIODevice::WriteOnly);
    hilfe.write("<html></html>");
    return ordner;
}
