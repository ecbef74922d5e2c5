#include "programmlauf.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

void Anwendung_sicherstellen()
{
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Without one Qt makes a runtime folder in the temporary folder and leaves it there.
        static std::unique_ptr<QTemporaryDir> laufzeit;
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            laufzeit = std::make_unique<QTemporaryDir>();
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit->path()));
        }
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
