#include "ui/bilder.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

QPixmap SvgBild(const QString& pfad, QSize groesse)
{
    const qreal faktor = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap bild(groesse * faktor);
    bild.fill(Qt::transparent);
    QSvgRenderer zeichner(pfad);
    QPainter p(&bild);
    zeichner.render(&p);
    bild.setDevicePixelRatio(faktor);
    return bild;
}
