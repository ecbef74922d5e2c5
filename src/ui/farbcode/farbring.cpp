#include "ui/farbcode/farbring.h"

#include "ui/farbcode/glanz.h"

#include <QPainter>

Farbring::Farbring(const QString& name, QWidget* eltern) : QWidget(eltern), m_farbe(alsQColor(ohmex::Koerperfarbe))
{
    setObjectName(name);
}

void Farbring::setFarbe(const QColor& farbe)
{
    if (farbe == m_farbe)
        return;
    m_farbe = farbe;
    update();
}

void Farbring::setFarbe(ohmex::Farbe farbe) { setFarbe(alsQColor(farbe)); }

ohmex::Farbe Farbring::kernfarbe() const
{
    return {static_cast<std::uint8_t>(m_farbe.red()), static_cast<std::uint8_t>(m_farbe.green()),
            static_cast<std::uint8_t>(m_farbe.blue())};
}

void Farbring::setKoerper(const QPainterPath& umriss, const QColor& koerperfarbe)
{
    m_umriss = umriss;
    m_koerperfarbe = koerperfarbe;
    update();
}

void Farbring::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_umriss.isEmpty()) {
        p.fillRect(rect(), m_farbe);
        p.setPen(Umrissfarbe);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    // A ring in the body colour is no ring: the body shows through unchanged.
    if (m_farbe == m_koerperfarbe)
        return;
    QPainterPath band;
    band.addRect(QRectF(rect()));
    const QPainterPath flaeche = band.intersected(m_umriss);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(flaeche, m_farbe);
    // The same shine as the body, so the ring looks wrapped round it.
    Glanz_malen(p, flaeche, m_umriss.boundingRect());
    p.strokePath(flaeche, QPen(Umrissfarbe, 1));
}
