#pragma once
// One coloured ring of a colour-code drawing. Its state is its fill colour, as the
// pages keep it; the colour is the Qt property "farbe". Without a body (see
// setKoerper) it paints a plain swatch, which the legend uses.

#include "core/farbcode.h"

#include <QColor>
#include <QPainterPath>
#include <QWidget>

class Farbring : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor farbe READ farbe WRITE setFarbe)

public:
    explicit Farbring(const QString& name, QWidget* eltern = nullptr);

    QColor farbe() const { return m_farbe; }
    void setFarbe(const QColor& farbe);
    void setFarbe(ohmex::Farbe farbe);
    // The colour as the core reads it.
    ohmex::Farbe kernfarbe() const;

    // Outline of the body in this ring's coordinates and the body colour: the ring is
    // painted only where it covers the body, and not at all in the body colour.
    void setKoerper(const QPainterPath& umriss, const QColor& koerperfarbe);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QColor m_farbe;
    QPainterPath m_umriss;
    QColor m_koerperfarbe;
};

// Colour of the core as QColor.
inline QColor alsQColor(ohmex::Farbe f) { return QColor(f.r, f.g, f.b); }

// Outline of rings, swatches and bodies.
inline const QColor Umrissfarbe{0x40, 0x40, 0x40};
