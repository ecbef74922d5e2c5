#pragma once
// The drawn component of a colour-code page: a body with its wire leads and the rings
// on it, each ring with a small caption underneath. Every ring stands above the column
// that sets it and is shown while that column is, so a page only lays out its columns
// and calls anordnen().

#include "ui/farbcode/farbring.h"

#include <QVector>
#include <QWidget>

class QLabel;

// Body shapes, all in the body colour so a ring in that colour is no ring.
enum class Koerperform {
    Widerstand, // body with rounded end caps, axial leads
    Spule,      // coil: a full round barrel, axial leads
    Keramik,    // ceramic capacitor: an upright block with rounded corners, both leads below
    Tantal,     // tantalum bead: a drop, both leads below
};

class Bauteilzeichnung : public QWidget {
    Q_OBJECT
public:
    Bauteilzeichnung(const QString& name, Koerperform form, QWidget* eltern);

    // A new ring right of the others, above `spalte` (a sibling of this drawing or any
    // widget of the same window); the caption is named "<ring name>_Text". A ring with
    // a meaning of its own may be drawn wider (breite in pixels; 0: as the others).
    Farbring* ringAnlegen(const QString& name, const QString& beschriftung, QWidget* spalte, int breite = 0);
    // Puts a ring above another column (pages whose kinds share a ring).
    void setSpalte(Farbring* ring, QWidget* spalte);
    QLabel* beschriftung(const Farbring* ring) const;

    void setKoerperform(Koerperform form);
    Koerperform koerperform() const { return m_form; }

    // Rings above their columns, the body from the first to the last shown ring.
    void anordnen();
    // Small bodies: the rings at this pitch, centred over their columns in the same order
    // (0: each ring above its column).
    void setRingabstand(int abstand);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    struct Ring {
        Farbring* ring;
        QLabel* text;
        QWidget* spalte;
        int breite;
    };
    // Edges of the first and the last shown ring, where the body's ends are shaped.
    struct Aussenringe {
        double ersterLinks, ersterRechts, letzterLinks, letzterRechts;
    };

    QPainterPath widerstandUmriss(const Aussenringe& a) const;
    QPainterPath spulenUmriss(const Aussenringe& a) const;
    QPainterPath keramikUmriss(const Aussenringe& a) const;
    QPainterPath tantalUmriss(const Aussenringe& a) const;
    // Wire leads as they leave this body: axial, both below, or both on the left.
    QVector<QRectF> draehte() const;

    Koerperform m_form;
    QVector<Ring> m_ringe;
    QPainterPath m_umriss;  // body, in this widget's coordinates
    double m_links = 0, m_rechts = 0; // ends of the body, where the leads join
    int m_abstand = 0;
};
