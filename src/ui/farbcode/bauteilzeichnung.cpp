#include "ui/farbcode/bauteilzeichnung.h"

#include "ui/farbcode/glanz.h"

#include <QLabel>
#include <QPainter>

#include <cmath>

namespace {

// Measures of the resistor body, in pixels.
constexpr int Bandbreite = 12;     // width of a ring
constexpr int Kappenhoehe = 60;    // height of the end caps
constexpr int Halshoehe = 44;      // height of the body between the caps
constexpr int Rundung = 16;        // how far the rounded end of a cap reaches
constexpr int Schulter = 11;       // length of the step from cap to neck
constexpr int KappeNachInnen = 7;  // cap beyond the inner edge of its ring
constexpr int Oben = 4;            // top of the caps
constexpr int Drahtdicke = 4;
constexpr int Drahtrand = 2;       // free space beside each lead's end

int mitte() { return Oben + Kappenhoehe / 2; }

} // namespace

Bauteilzeichnung::Bauteilzeichnung(const QString& name, Koerperform form, QWidget* eltern)
    : QWidget(eltern), m_form(form)
{
    setObjectName(name);
    setAccessibleName(QStringLiteral("Zeichnung des Bauteils mit seinen Farbringen"));
}

Farbring* Bauteilzeichnung::ringAnlegen(const QString& name, const QString& beschriftung, QWidget* spalte, int breite)
{
    auto* ring = new Farbring(name, this);
    ring->setAccessibleName(QStringLiteral("Farbring ") + beschriftung);
    auto* text = new QLabel(beschriftung, this);
    text->setObjectName(name + "_Text");
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont f = text->font();
    f.setPixelSize(12);
    text->setFont(f);
    m_ringe.push_back({ring, text, spalte, breite > 0 ? breite : Bandbreite});
    anordnen();
    return ring;
}

void Bauteilzeichnung::setSpalte(Farbring* ring, QWidget* spalte)
{
    for (auto& r : m_ringe)
        if (r.ring == ring)
            r.spalte = spalte;
    anordnen();
}

QLabel* Bauteilzeichnung::beschriftung(const Farbring* ring) const
{
    for (const auto& r : m_ringe)
        if (r.ring == ring)
            return r.text;
    return nullptr;
}

void Bauteilzeichnung::setKoerperform(Koerperform form)
{
    m_form = form;
    anordnen();
}

void Bauteilzeichnung::setRingabstand(int abstand)
{
    m_abstand = abstand;
    anordnen();
}

void Bauteilzeichnung::anordnen()
{
    QVector<const Ring*> gezeigt;
    QVector<int> mitten;
    for (const auto& r : m_ringe) {
        const bool zeigen = r.spalte && !r.spalte->isHidden();
        r.ring->setVisible(zeigen);
        r.text->setVisible(zeigen);
        if (!zeigen)
            continue;
        // Through the screen, because the column need not be a sibling.
        const QPoint spaltenmitte = r.spalte->mapToGlobal(QPoint(r.spalte->width() / 2, 0));
        gezeigt.push_back(&r);
        mitten.push_back(mapFromGlobal(spaltenmitte).x());
    }
    if (m_abstand > 0 && !mitten.isEmpty()) {
        const double mittig = (mitten.front() + mitten.back()) / 2.0;
        for (int i = 0; i < mitten.size(); ++i)
            mitten[i] = static_cast<int>(std::lround(mittig + (i - (mitten.size() - 1) / 2.0) * m_abstand));
    }
    m_umriss = {};
    if (!gezeigt.isEmpty()) {
        const double b1 = gezeigt.front()->breite / 2.0, b2 = gezeigt.back()->breite / 2.0;
        const Aussenringe a{mitten.front() - b1, mitten.front() + b1, mitten.back() - b2, mitten.back() + b2};
        switch (m_form) {
        case Koerperform::Widerstand:
            m_umriss = widerstandUmriss(a);
            break;
        case Koerperform::Spule:
            m_umriss = spulenUmriss(a);
            break;
        case Koerperform::Keramik:
            m_umriss = keramikUmriss(a);
            break;
        case Koerperform::Tantal:
            m_umriss = tantalUmriss(a);
            break;
        }
    }
    const QRectF koerper = m_umriss.boundingRect();
    m_links = koerper.left();
    m_rechts = koerper.right();
    for (int i = 0; i < gezeigt.size(); ++i) {
        const int breite = gezeigt[i]->breite;
        const QRect band(mitten[i] - breite / 2, Oben, breite, Kappenhoehe);
        gezeigt[i]->ring->setGeometry(band);
        gezeigt[i]->ring->setKoerper(m_umriss.translated(-band.topLeft()), alsQColor(ohmex::Koerperfarbe));
        const int textbreite = 30;
        gezeigt[i]->text->setGeometry(mitten[i] - textbreite / 2, Oben + Kappenhoehe + 3, textbreite,
                                      gezeigt[i]->text->sizeHint().height());
    }
    update();
}

QPainterPath Bauteilzeichnung::widerstandUmriss(const Aussenringe& a) const
{
    // The first ring sits on the left cap, the last on the right one, the others on the neck.
    const double links = a.ersterLinks - Rundung - 2;
    const double kappe1 = a.ersterRechts + KappeNachInnen;
    const double kappe2 = a.letzterLinks - KappeNachInnen;
    const double rechts = a.letzterRechts + Rundung + 2;
    const double m = mitte();
    const double H = Kappenhoehe / 2.0, h = Halshoehe / 2.0;

    // Upper contour from left to right, then the same mirrored back.
    QPainterPath p;
    p.moveTo(links, m);
    p.cubicTo(links, m - H * 0.6, links + Rundung * 0.4, m - H, links + Rundung, m - H);
    p.lineTo(kappe1, m - H);
    p.cubicTo(kappe1 + Schulter * 0.5, m - H, kappe1 + Schulter * 0.5, m - h, kappe1 + Schulter, m - h);
    p.lineTo(kappe2 - Schulter, m - h);
    p.cubicTo(kappe2 - Schulter * 0.5, m - h, kappe2 - Schulter * 0.5, m - H, kappe2, m - H);
    p.lineTo(rechts - Rundung, m - H);
    p.cubicTo(rechts - Rundung * 0.4, m - H, rechts, m - H * 0.6, rechts, m);
    p.cubicTo(rechts, m + H * 0.6, rechts - Rundung * 0.4, m + H, rechts - Rundung, m + H);
    p.lineTo(kappe2, m + H);
    p.cubicTo(kappe2 - Schulter * 0.5, m + H, kappe2 - Schulter * 0.5, m + h, kappe2 - Schulter, m + h);
    p.lineTo(kappe1 + Schulter, m + h);
    p.cubicTo(kappe1 + Schulter * 0.5, m + h, kappe1 + Schulter * 0.5, m + H, kappe1, m + H);
    p.lineTo(links + Rundung, m + H);
    p.cubicTo(links + Rundung * 0.4, m + H, links, m + H * 0.6, links, m);
    p.closeSubpath();
    return p;
}

QPainterPath Bauteilzeichnung::spulenUmriss(const Aussenringe& a) const
{
    // A lacquered coil: a barrel with full round ends, a little fuller in the middle.
    const double H = Kappenhoehe / 2.0 - 3, R = H * 0.9, bauch = 3;
    const double links = a.ersterLinks - R - 6;
    const double rechts = a.letzterRechts + R + 6;
    const double m = mitte(), x = (links + rechts) / 2;
    QPainterPath p;
    p.moveTo(links, m);
    p.cubicTo(links, m - H * 0.75, links + R * 0.35, m - H, links + R, m - H);
    p.quadTo(x, m - H - 2 * bauch, rechts - R, m - H);
    p.cubicTo(rechts - R * 0.35, m - H, rechts, m - H * 0.75, rechts, m);
    p.cubicTo(rechts, m + H * 0.75, rechts - R * 0.35, m + H, rechts - R, m + H);
    p.quadTo(x, m + H + 2 * bauch, links + R, m + H);
    p.cubicTo(links + R * 0.35, m + H, links, m + H * 0.75, links, m);
    p.closeSubpath();
    return p;
}

QPainterPath Bauteilzeichnung::keramikUmriss(const Aussenringe& a) const
{
    // An upright dipped block, wider than the rings, with softly rounded corners and
    // slightly bulging sides; the leads leave it below, outside the ring captions.
    const double links = a.ersterLinks - 28, rechts = a.letzterRechts + 28;
    const double oben = Oben + 1, unten = Oben + Kappenhoehe - 6, r = 12, bauch = 2;
    QPainterPath p;
    p.moveTo(links + r, oben);
    p.quadTo((links + rechts) / 2, oben - bauch, rechts - r, oben);
    p.quadTo(rechts, oben, rechts, oben + r);
    p.quadTo(rechts + bauch, (oben + unten) / 2, rechts, unten - r);
    p.quadTo(rechts, unten, rechts - r, unten);
    p.quadTo((links + rechts) / 2, unten + bauch, links + r, unten);
    p.quadTo(links, unten, links, unten - r);
    p.quadTo(links - bauch, (oben + unten) / 2, links, oben + r);
    p.quadTo(links, oben, links + r, oben);
    p.closeSubpath();
    return p;
}

QPainterPath Bauteilzeichnung::tantalUmriss(const Aussenringe& a) const
{
    // A tantalum bead lying on its side: round bulb on the right, tapering to the neck on
    // the left where both leads leave it.
    const double H = Kappenhoehe / 2.0 - 1, hals = 11;
    const double links = a.ersterLinks - 22;
    const double rechts = a.letzterRechts + 24;
    const double m = mitte(), bauch = rechts - H * 1.05;
    QPainterPath p;
    p.moveTo(links, m - hals);
    p.cubicTo(links + (bauch - links) * 0.45, m - hals - 2, bauch - H * 0.9, m - H, bauch, m - H);
    p.cubicTo(bauch + H * 0.58, m - H, rechts, m - H * 0.58, rechts, m);
    p.cubicTo(rechts, m + H * 0.58, bauch + H * 0.58, m + H, bauch, m + H);
    p.cubicTo(bauch - H * 0.9, m + H, links + (bauch - links) * 0.45, m + hals + 2, links, m + hals);
    p.cubicTo(links - 5, m + hals, links - 5, m - hals, links, m - hals);
    p.closeSubpath();
    return p;
}

QVector<QRectF> Bauteilzeichnung::draehte() const
{
    const double m = mitte(), d = Drahtdicke;
    switch (m_form) {
    case Koerperform::Keramik: {
        const double unten = m_umriss.boundingRect().bottom() - 4;
        return {QRectF(m_links + 16 - d / 2, unten, d, height() - unten),
                QRectF(m_rechts - 16 - d / 2, unten, d, height() - unten)};
    }
    case Koerperform::Tantal:
        return {QRectF(Drahtrand, m - 7 - d / 2, m_links + 6 - Drahtrand, d),
                QRectF(Drahtrand, m + 7 - d / 2, m_links + 6 - Drahtrand, d)};
    case Koerperform::Widerstand:
    case Koerperform::Spule:
        break;
    }
    return {QRectF(Drahtrand, m - d / 2, m_links + 4 - Drahtrand, d),
            QRectF(m_rechts - 4, m - d / 2, width() - Drahtrand - m_rechts + 4, d)};
}

void Bauteilzeichnung::paintEvent(QPaintEvent*)
{
    if (m_umriss.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // Tinned wire leads from the edges of the drawing into the body.
    const QColor draht(0x9A, 0x9A, 0x9A);
    for (const QRectF& d : draehte()) {
        if (d.width() <= 0 || d.height() <= 0)
            continue;
        const bool stehend = d.height() > d.width();
        QLinearGradient glanz = stehend ? QLinearGradient(d.left(), 0, d.right(), 0)
                                        : QLinearGradient(0, d.top(), 0, d.bottom());
        glanz.setColorAt(0, QColor(0xE4, 0xE4, 0xE4));
        glanz.setColorAt(0.4, draht);
        glanz.setColorAt(1, QColor(0x6E, 0x6E, 0x6E));
        p.setPen(QPen(Umrissfarbe, 1));
        p.setBrush(glanz);
        p.drawRoundedRect(d, Drahtdicke / 2.0, Drahtdicke / 2.0);
    }

    p.fillPath(m_umriss, alsQColor(ohmex::Koerperfarbe));
    if (m_form == Koerperform::Spule) {
        // The winding shows faintly through the lacquer.
        p.save();
        p.setClipPath(m_umriss);
        p.setPen(QPen(QColor(0x40, 0x50, 0x70, 28), 1));
        const QRectF k = m_umriss.boundingRect();
        for (double x = k.left() - k.height(); x < k.right(); x += 3.5)
            p.drawLine(QPointF(x, k.bottom()), QPointF(x + k.height() * 0.18, k.top()));
        p.restore();
    }
    Glanz_malen(p, m_umriss, m_umriss.boundingRect());
    p.strokePath(m_umriss, QPen(Umrissfarbe, 1));

    if (m_form == Koerperform::Tantal) {
        // Polarity: the upper lead is the plus pole.
        QFont f = font();
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Umrissfarbe);
        p.drawText(QRectF(m_links - 22, mitte() - 26, 16, 16), Qt::AlignCenter, QStringLiteral("+"));
    }
}
