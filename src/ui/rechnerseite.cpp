#include "ui/rechnerseite.h"

#include "core/farbcode.h"
#include "platform/meldung.h"
#include "ui/bedienung.h"
#include "ui/bilder.h"
#include "ui/eingabefeld.h"
#include "ui/steuerelemente.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <qdrawutil.h>

namespace {

// Lowered outer and raised inner bevel, as the pages were designed.
class Innenpanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect();
        qDrawShadePanel(&p, r, palette(), true, 1);
        qDrawShadePanel(&p, r.adjusted(1, 1, -1, -1), palette(), false, 1);
    }
};

} // namespace

QColor Seitenhintergrund()
{
    return QColor(ohmex::Seitenfarbe.r, ohmex::Seitenfarbe.g, ohmex::Seitenfarbe.b);
}

Rechnerseite::Rechnerseite(const QString& name, const Hilfeverweis& hilfe, QWidget* eltern)
    : QWidget(eltern), m_kontext(hilfe.kontext)
{
    setObjectName(name);
    setAutoFillBackground(true);
    setPalette(Seitenpalette());

    m_innen = new Innenpanel(this);
    m_innen->setObjectName(name + "_Innen");
    auto* rand = new QVBoxLayout(this);
    rand->setContentsMargins(4, 4, 4, 4);
    rand->addWidget(m_innen);

    auto* enter = new QLabel(QStringLiteral("Berechnung nach Dr\u00FCcken der Enter-Taste"), m_innen);
    enter->setObjectName(name + "_EnterHinweis");
    enter->move(14, hilfe.labelLage.y());

    auto* hilfeVerweis =
        new Verweis(hilfe.labelName, QStringLiteral("Hilfe"), m_innen, {hilfe.labelLage, QSize()}, true);
    connect(hilfeVerweis, &Verweis::geklickt, this, [this] { emit hilfeAngefordert(m_kontext); });
    m_hilfeLabel = hilfeVerweis;
    m_hilfeLabel->setToolTip(QStringLiteral("Hilfe anzeigen"));

    m_hilfeBild = new QLabel(m_innen);
    m_hilfeBild->setObjectName(hilfe.bildName);
    m_hilfeBild->setPixmap(SvgBild(QStringLiteral(":/bilder/hilfe.svg"), {20, 20}));
    m_hilfeBild->setGeometry(QRect(hilfe.bildLage, QSize(20, 20)));
    m_hilfeBild->setCursor(Qt::PointingHandCursor);
    m_hilfeBild->setToolTip(QStringLiteral("Hilfe anzeigen"));

    m_hilfeLabel->installEventFilter(this);
    m_hilfeBild->installEventFilter(this);
}

bool Rechnerseite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if ((objekt == m_hilfeLabel || objekt == m_hilfeBild) && ereignis->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
        emit hilfeAngefordert(m_kontext);
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

bool Rechnerseite::rechnen(const std::function<void()>& berechnung)
{
    try {
        berechnung();
        return true;
    } catch (const Feldfehler& fehler) {
        ohmex::plattform::Fehlermeldung(window(), QString::fromStdString(fehler.what()));
        return false;
    }
}
