#include "platform/beenden.h"
#include "ui/programmstart.h"
#include "ui/tform1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // No display name: the platform would append it to every caption ("Fehler — Ohmex V1.2").
    QApplication::setApplicationName("Ohmex V1.2");
    // The desktop entry: the window's application id on Wayland, its icon in the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.varnok.Ohmex"));
    TForm1* hauptfenster = Programmstart(QCoreApplication::applicationDirPath().toStdString());
    ohmex::plattform::BeiSignalSchliessen(hauptfenster);
    const int rc = app.exec();
    delete hauptfenster;
    return rc;
}
