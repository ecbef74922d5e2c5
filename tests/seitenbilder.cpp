// Renders every page of the main window to a PNG file, so a person can look at it.
// Usage: ohmex_seitenbilder [--dunkel] <output folder>   (runs under the offscreen platform,
//        on a 1920 x 1080 screen unless QT_QPA_PLATFORM names a configuration; --dunkel: a
//        dark desktop palette)
//        ohmex_seitenbilder --readme <file.png>   the README's picture: the resistor colour
//        code page with its first-start values, with the German decimal comma whatever the
//        system's locale

#include "ui/programmstart.h"
#include "ui/seitenreiter.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <QPalette>

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's own screen is too small for the designed window.
    std::vector<char*> argumente(argv, argv + argc);
    char plattform[] = "-platform";
    char gross[] = "offscreen:configfile=" OHMEX_BILDSCHIRME "/gross.json";
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        argumente.insert(argumente.begin() + 1, {plattform, gross});
    argc = static_cast<int>(argumente.size());
    argumente.push_back(nullptr);
    argv = argumente.data();
    QApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--dunkel") {
        QPalette p;
        const QColor fenster(45, 45, 48), text(230, 230, 230);
        for (auto [rolle, farbe] : {std::pair{QPalette::Window, fenster}, {QPalette::WindowText, text},
                                    {QPalette::Base, QColor(30, 30, 32)}, {QPalette::Text, text},
                                    {QPalette::Button, QColor(60, 60, 64)}, {QPalette::ButtonText, text},
                                    {QPalette::Link, QColor(138, 180, 248)}})
            p.setColor(rolle, farbe);
        QApplication::setPalette(p);
        --argc;
        ++argv;
    }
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
