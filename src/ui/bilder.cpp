#include "ui/bilder.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

static void ressourcenLaden()
{
    // Resources of a static library are not registered by themselves.
    static const bool geladen = [] {
        Q_INIT_RESOURCE(ohmex);
        return true;
    }();
    (void)geladen;
}

QPixmap SvgBild(const QString& pfad, QSize groesse)
{
    ressourcenLaden();
    const qreal faktor = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap bild(groesse * faktor);
    bild.fill(Qt::transparent);
    QSvgRenderer zeichner(pfad);
    QPainter p(&bild);
    zeichner.render(&p);
    bild.setDevicePixelRatio(faktor);
    return bild;
}
