#include "ui/schaltbild.h"

#include "ui/bilder.h"

Schaltbild::Schaltbild(const QString& name, const QString& pfad, const QString& hinweis, QWidget* eltern)
    : QLabel(eltern), m_pfad(pfad)
{
    setObjectName(name);
    setToolTip(hinweis);
    setAlignment(Qt::AlignCenter);
}

void Schaltbild::showEvent(QShowEvent* ereignis)
{
    QLabel::showEvent(ereignis);
    if (!m_gezeichnet) {
        m_gezeichnet = true;
        setPixmap(SvgBild(m_pfad, size()));
    }
}
