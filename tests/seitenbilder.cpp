// Renders every page of the main window to a PNG file, so a person can look at it.
// Usage: ohmex_seitenbilder <output folder>   (runs under the offscreen platform)
//        ohmex_seitenbilder --readme <file.png>   the README's picture: the resistor colour
//        code page at first start, with the German decimal comma whatever the system's locale

#include "ui/programmstart.h"
#include "ui/seitenreiter.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool readme = argc > 2 && QByteArray(argv[1]) == "--readme";
    const QString ziel = readme ? QString::fromLocal8Bit(argv[2])
                         : argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QStringLiteral("seitenbilder");
    if (readme)
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QDir().mkpath(readme ? QFileInfo(ziel).path() : ziel);

    QTemporaryDir ordner;
    // A help file of its own, so the start shows no message box that would wait for a click.
    QFile hilfe(ordner.path() + "/OhmexV121.html");
    if (hilfe.open(QIODevice::WriteOnly))
        hilfe.write("<html><body></body></html>");
    hilfe.close();
    TForm1* f = Programmstart(ordner.path().toStdString());
    auto speichern = [&](const QString& name) {
        QCoreApplication::processEvents();
        const QString datei = ziel + "/" + name + ".png";
        f->grab().save(datei);
        std::printf("%s\n", qPrintable(datei));
    };
    f->PageControl1->setCurrentIndex(0);
    if (readme) {
        f->PageControl2->setCurrentIndex(0);
        QCoreApplication::processEvents();
        const bool gut = f->grab().save(ziel);
        std::printf("%s\n", qPrintable(ziel));
        delete f;
        return gut ? 0 : 1;
    }
    for (int i = 0; i < f->PageControl2->count(); ++i) {
        f->PageControl2->setCurrentIndex(i);
        speichern(QStringLiteral("0_%1").arg(i));
    }
    for (int i = 1; i < f->PageControl1->count(); ++i) {
        f->PageControl1->setCurrentIndex(i);
        speichern(QString::number(i));
    }
    delete f;
    return 0;
}
