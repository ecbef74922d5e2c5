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

SvgBildfeld::SvgBildfeld(const QString& name, const QString& pfad, QRect lage, QWidget* eltern)
    : QLabel(eltern), m_pfad(pfad)
{
    setObjectName(name);
    setGeometry(lage);
}

void SvgBildfeld::showEvent(QShowEvent* ereignis)
{
    if (!m_gezeichnet) {
        setPixmap(SvgBild(m_pfad, size()));
        m_gezeichnet = true;
    }
    QLabel::showEvent(ereignis);
}
