#include "ui/farbcode/farblegende.h"

#include "ui/farbcode/farbring.h"
#include "ui/farbcode/farbspalte.h"
#include "ui/radiogruppe.h"

#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

namespace {
constexpr int FeldLinks = 8, FeldBreite = 22, FeldHoehe = 12, TextLinks = 36;
}

Farblegende::Farblegende(const QString& name, const ohmex::Farbtabelle& tabelle, QWidget* eltern)
    : QGroupBox(QString::fromUtf8(ohmex::FarbenLegendeTitel.data(),
                                  static_cast<qsizetype>(ohmex::FarbenLegendeTitel.size())),
                eltern)
{
    setObjectName(name);
    for (int i = 0; i < static_cast<int>(tabelle.size()); ++i) {
        auto* feld = new Farbring(QStringLiteral("%1_%2").arg(name).arg(i), this);
        feld->setFarbe(tabelle[static_cast<std::size_t>(i)].legende);
        auto* text = new QLabel(QString::fromUtf8(tabelle[static_cast<std::size_t>(i)].name.data(),
                                                  static_cast<qsizetype>(tabelle[static_cast<std::size_t>(i)].name.size())),
                                this);
        text->setObjectName(QStringLiteral("%1_Text_%2").arg(name).arg(i));
        feld->setAccessibleName(QStringLiteral("Farbe ") + text->text());
        for (QWidget* w : {static_cast<QWidget*>(feld), static_cast<QWidget*>(text)}) {
            w->setCursor(Qt::PointingHandCursor);
            w->installEventFilter(this);
        }
        m_felder.push_back(feld);
        m_namen.push_back(text);
    }
}

void Farblegende::zeilenAusrichten(const RadioGruppe* spalte)
{
    if (m_vorbild)
        disconnect(m_vorbild, &RadioGruppe::angeordnet, this, nullptr);
    m_vorbild = spalte;
    if (m_vorbild)
        connect(m_vorbild, &RadioGruppe::angeordnet, this, &Farblegende::ausrichten);
    ausrichten();
}

void Farblegende::showEvent(QShowEvent* ereignis)
{
    QGroupBox::showEvent(ereignis);
    spaltenVerfolgen();
    ausrichten();
}

void Farblegende::spaltenVerfolgen()
{
    // The columns are the legend's neighbours on the page; a user's choice in one of them
    // (click or key) makes it the column the legend serves.
    if (!parentWidget())
        return;
    for (Farbspalte* spalte : parentWidget()->findChildren<Farbspalte*>(Qt::FindDirectChildrenOnly)) {
        if (m_spalten.contains(spalte))
            continue;
        m_spalten.push_back(spalte);
        if (spalte == m_vorbild && !m_zuletzt)
            m_zuletzt = spalte;
        for (int i = 0; i < spalte->anzahl(); ++i)
            connect(spalte->eintrag(i), &QRadioButton::clicked, this, [this, spalte] { m_zuletzt = spalte; });
    }
}

Farbspalte* Farblegende::zielspalte()
{
    spaltenVerfolgen();
    const auto gezeigt = [this](const Farbspalte* s) { return s && s->isVisibleTo(parentWidget()); };
    if (gezeigt(m_zuletzt))
        return m_zuletzt;
    for (Farbspalte* s : m_spalten)
        if (s == m_vorbild && gezeigt(s))
            return s;
    for (Farbspalte* s : m_spalten)
        if (gezeigt(s))
            return s;
    return nullptr;
}

void Farblegende::waehlen(int zeile)
{
    Farbspalte* spalte = zielspalte();
    if (!spalte)
        return;
    // A disabled item (a colour without meaning in that column) ignores the click.
    if (QRadioButton* k = spalte->eintrag(zeile); k && k->isEnabled())
        k->click();
}

bool Farblegende::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
        for (int i = 0; i < m_felder.size(); ++i)
            if (objekt == m_felder[i] || objekt == m_namen[i]) {
                waehlen(i);
                return true;
            }
    }
    return QGroupBox::eventFilter(objekt, ereignis);
}

void Farblegende::ausrichten()
{
    if (!m_vorbild)
        return;
    for (int i = 0; i < m_felder.size(); ++i) {
        const QRadioButton* k = m_vorbild->eintrag(i);
        if (!k)
            continue;
        // Centres as QRect counts them, so swatch and item share one middle line.
        const int mitte = mapFromGlobal(k->mapToGlobal(k->rect().center())).y();
        m_felder[i]->setGeometry(FeldLinks, mitte - (FeldHoehe - 1) / 2, FeldBreite, FeldHoehe);
        const int h = m_namen[i]->sizeHint().height();
        m_namen[i]->setGeometry(TextLinks, mitte - (h - 1) / 2, width() - TextLinks - 4, h);
    }
}
