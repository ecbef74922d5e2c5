#pragma once
// The soft shine and shade that make a drawn body and its rings look round. Body and
// rings use the same one over the same height, so a ring blends into the body.

#include <QPainter>
#include <QPainterPath>

// Shine over `flaeche`, laid across the full height of `koerper`.
inline void Glanz_malen(QPainter& p, const QPainterPath& flaeche, const QRectF& koerper)
{
    QLinearGradient verlauf(0, koerper.top(), 0, koerper.bottom());
    verlauf.setColorAt(0.0, QColor(255, 255, 255, 0));
    verlauf.setColorAt(0.22, QColor(255, 255, 255, 95));
    verlauf.setColorAt(0.42, QColor(255, 255, 255, 0));
    verlauf.setColorAt(0.72, QColor(0, 0, 0, 0));
    verlauf.setColorAt(1.0, QColor(0, 0, 0, 55));
    p.fillPath(flaeche, verlauf);
}
