// Build tool: renders the program icon into the PNG sizes of the desktop's icon theme.
// Usage: ohmex_symbolbilder <icon.svg> <output folder>   writes <folder>/<n>x<n>/apps/de.varnok.Ohmex.png

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <icon.svg> <output folder>\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage bild(n, n, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p);
        p.end();
        const QString ordner = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(n);
        if (!QDir().mkpath(ordner) || !bild.save(ordner + "/de.varnok.Ohmex.png")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(ordner));
            return 1;
        }
    }
    return 0;
}
