#include "ui/farbcode/smdzeichnung.h"

#include "ui/farbcode/farbring.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

SmdZeichnung::SmdZeichnung(const QString& name, QWidget* eltern) : QWidget(eltern)
{
    setObjectName(name);
    setAccessibleName(QStringLiteral("Zeichnung des SMD-Bauteils"));
}

void SmdZeichnung::setBauteil(bool kondensator)
{
    m_kondensator = kondensator;
    update();
}

void SmdZeichnung::setAufdruck(const QString& code)
{
    m_aufdruck = code;
    setAccessibleDescription(code.isEmpty() ? QStringLiteral("ohne Aufdruck") : QStringLiteral("Aufdruck ") + code);
    update();
}

void SmdZeichnung::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // A 1206 chip is 3,2 × 1,6 mm: the body keeps that 2 : 1 over the whole width.
    const double hoehe = std::min(height() - 16.0, width() / 2.0 - 8);
    const double breite = hoehe * 2;
    const QRectF chip((width() - breite) / 2, (height() - hoehe) / 2, breite, hoehe);
    const double kappe = breite * 0.16;

    // Shadow on the board.
    QPainterPath schatten;
    schatten.addRoundedRect(chip.translated(3, 4), 4, 4);
    p.fillPath(schatten, QColor(0, 0, 0, 45));

    const QRectF koerper = chip.adjusted(kappe - 1, 0, -kappe + 1, 0);
    QPainterPath koerperPfad;
    koerperPfad.addRect(koerper);
    const QColor koerperfarbe = m_kondensator ? QColor(0xC8, 0xAE, 0x84) : QColor(0x1E, 0x1E, 0x1E);
    // A flat body: only a faint light from above.
    QLinearGradient licht(0, koerper.top(), 0, koerper.bottom());
    licht.setColorAt(0, koerperfarbe.lighter(125));
    licht.setColorAt(1, koerperfarbe.darker(110));
    p.fillPath(koerperPfad, licht);
    p.strokePath(koerperPfad, QPen(Umrissfarbe, 1));

    for (const QRectF& k : {QRectF(chip.left(), chip.top(), kappe, chip.height()),
                            QRectF(chip.right() - kappe, chip.top(), kappe, chip.height())}) {
        QPainterPath pfad;
        pfad.addRoundedRect(k, 3, 3);
        QLinearGradient zinn(0, k.top(), 0, k.bottom());
        zinn.setColorAt(0, QColor(0xF2, 0xF2, 0xF2));
        zinn.setColorAt(0.45, QColor(0xB8, 0xB8, 0xB8));
        zinn.setColorAt(1, QColor(0x80, 0x80, 0x80));
        p.fillPath(pfad, zinn);
        p.strokePath(pfad, QPen(Umrissfarbe, 1));
    }

    if (m_aufdruck.isEmpty())
        return;
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setBold(true);
    f.setPixelSize(static_cast<int>(hoehe * 0.42));
    p.setFont(f);
    p.setPen(m_kondensator ? QColor(0x40, 0x30, 0x20) : QColor(0xF0, 0xF0, 0xF0));
    p.drawText(koerper, Qt::AlignCenter, m_aufdruck);
}
