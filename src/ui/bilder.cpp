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

SvgBildfeld::SvgBildfeld(const QString& name, const QString& pfad, QWidget* eltern) : QWidget(eltern), m_pfad(pfad)
{
    setObjectName(name);
}

SvgBildfeld::SvgBildfeld(const QString& name, const QString& pfad, QRect lage, QWidget* eltern)
    : SvgBildfeld(name, pfad, eltern)
{
    setGeometry(lage);
}

void SvgBildfeld::paintEvent(QPaintEvent*)
{
    if (m_bild.isNull() || m_bild.deviceIndependentSize().toSize() != size())
        m_bild = SvgBild(m_pfad, size());
    QPainter p(this);
    p.drawPixmap(0, 0, m_bild);
}
