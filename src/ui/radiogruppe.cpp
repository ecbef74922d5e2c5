#include "ui/radiogruppe.h"

#include <QEvent>
#include <QRadioButton>

#include <algorithm>

namespace {

// An item takes clicks anywhere in its slot, not only on its mark and caption.
class Radioeintrag : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& punkt) const override { return rect().contains(punkt); }
};

} // namespace

RadioGruppe::RadioGruppe(const QString& name, const QString& titel, const QStringList& eintraege,
                         int spalten, QWidget* eltern)
    : QGroupBox(titel, eltern), m_spalten(spalten < 1 ? 1 : spalten)
{
    setObjectName(name);
    for (int i = 0; i < eintraege.size(); ++i) {
        auto* knopf = new Radioeintrag(eintraege[i], this);
        knopf->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        connect(knopf, &QRadioButton::clicked, this, [this, i] { angeklickt(i); });
        knopf->installEventFilter(this);
        m_knoepfe.push_back(knopf);
        m_links.push_back(-1);
        m_breite.push_back(-1);
    }
    anordnen();
    fokusFuehren();
}

QRadioButton* RadioGruppe::eintrag(int index) const
{
    return index >= 0 && index < anzahl() ? m_knoepfe[index] : nullptr;
}

void RadioGruppe::setItemIndex(int index)
{
    if (index < -1 || index >= anzahl())
        index = -1;
    if (index == m_index)
        return;
    markieren(index);
    emit Click();
}

void RadioGruppe::stillSetzen(int index)
{
    if (index < -1 || index >= anzahl())
        index = -1;
    markieren(index);
}

void RadioGruppe::markieren(int index)
{
    m_index = index;
    for (int i = 0; i < anzahl(); ++i) {
        // Auto-exclusive buttons refuse to be unchecked, so release them for the moment.
        m_knoepfe[i]->setAutoExclusive(false);
        m_knoepfe[i]->setChecked(i == index);
        m_knoepfe[i]->setAutoExclusive(true);
    }
    fokusFuehren();
}

void RadioGruppe::fokusFuehren()
{
    // Tab enters the group at its chosen item (the first usable one while none is chosen);
    // the arrow keys then move from there.
    const auto nutzbar = [this](int i) {
        return i >= 0 && i < anzahl() && m_knoepfe[i]->isEnabled() && !m_knoepfe[i]->isHidden();
    };
    int ziel = nutzbar(m_index) ? m_index : -1;
    for (int i = 0; ziel < 0 && i < anzahl(); ++i)
        if (nutzbar(i))
            ziel = i;
    for (int i = 0; i < anzahl(); ++i)
        m_knoepfe[i]->setFocusPolicy(i == ziel ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGruppe::angeklickt(int index)
{
    markieren(index);
    emit Click();
}

void RadioGruppe::setEintragText(int index, const QString& text)
{
    if (auto* k = eintrag(index)) {
        k->setText(text);
        anordnen();
    }
}

void RadioGruppe::setEintragHinweis(int index, const QString& hinweis)
{
    if (auto* k = eintrag(index))
        k->setToolTip(hinweis);
}

void RadioGruppe::setEintragAktiv(int index, bool aktiv)
{
    if (auto* k = eintrag(index))
        k->setEnabled(aktiv);
}

void RadioGruppe::setEintragFett(int index, bool fett)
{
    if (auto* k = eintrag(index)) {
        QFont f = k->font();
        f.setBold(fett);
        k->setFont(f);
    }
}

bool RadioGruppe::eintragFett(int index) const
{
    auto* k = eintrag(index);
    return k && k->font().bold();
}

void RadioGruppe::setEintragLage(int index, int links, int breite)
{
    if (index < 0 || index >= anzahl())
        return;
    m_links[index] = links;
    m_breite[index] = breite;
    anordnen();
}

void RadioGruppe::resizeEvent(QResizeEvent* ereignis)
{
    QGroupBox::resizeEvent(ereignis);
    anordnen();
}

void RadioGruppe::anordnen()
{
    const int n = anzahl();
    if (n == 0)
        return;
    const int zeilen = (n + m_spalten - 1) / m_spalten;
    // Rows share the room below the title the style draws; items use their column up to
    // the frame, so slim colour columns keep their captions.
    const QRect innen = contentsRect();
    const int spaltenbreite = (width() - 4) / m_spalten;
    const int frei = std::max(0, innen.bottom() - innen.top());
    const int zeilenhoehe = frei / zeilen;
    const int oben = innen.top() + (frei % zeilen) / 2;
    const auto linksVon = [&](int i) { return m_links[i] >= 0 ? m_links[i] : (i / zeilen) * spaltenbreite + 4; };
    for (int i = 0; i < n; ++i) {
        const int zeile = i % zeilen;
        const int links = linksVon(i);
        int breite = m_breite[i] >= 0 ? m_breite[i] : spaltenbreite - 2;
        // No slot reaches over the frame or into the next item of its row. A fixed width
        // comes from a design with narrower type: let the caption have what it needs.
        int rand = innen.right() - links;
        for (int j = 0; j < n; ++j)
            if (j % zeilen == zeile && linksVon(j) > links)
                rand = std::min(rand, linksVon(j) - links - 2);
        if (m_breite[i] >= 0)
            breite = std::max(breite, std::min(m_knoepfe[i]->sizeHint().width(), rand));
        else
            breite = std::min(breite, std::max(rand, m_knoepfe[i]->sizeHint().width()));
        m_knoepfe[i]->setGeometry(links, oben + zeile * zeilenhoehe, breite, zeilenhoehe);
    }
    emit angeordnet();
}

bool RadioGruppe::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // An item switched off or hidden passes its Tab stop on.
    const auto art = ereignis->type();
    if (art == QEvent::EnabledChange || art == QEvent::ShowToParent || art == QEvent::HideToParent)
        fokusFuehren();
    return QGroupBox::eventFilter(objekt, ereignis);
}

bool RadioGruppe::event(QEvent* ereignis)
{
    const bool ergebnis = QGroupBox::event(ereignis);
    // The title's room is known only once the style has polished the box.
    if (ereignis->type() == QEvent::Polish || ereignis->type() == QEvent::StyleChange
        || ereignis->type() == QEvent::FontChange)
        anordnen();
    return ergebnis;
}
