#include "ui/seitenreiter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace {
constexpr int Polster = 9; // blank on each side of a caption
}

Seitenreiter::Seitenreiter(const QString& name, QWidget* eltern) : QWidget(eltern)
{
    setObjectName(name);
    m_seiten = new QStackedWidget(this);
    m_seiten->setObjectName(name + "_Seiten");
    connect(m_seiten, &QStackedWidget::currentChanged, this, [this](int i) {
        anordnen();
        update();
        emit currentChanged(i);
    });
}

int Seitenreiter::addTab(QWidget* seite, const QString& titel)
{
    m_titel.push_back(titel);
    const int i = m_seiten->addWidget(seite);
    anordnen();
    return i;
}

void Seitenreiter::setCurrentIndex(int index)
{
    if (index >= 0 && index < count())
        m_seiten->setCurrentIndex(index);
}

QRect Seitenreiter::tabRect(int index) const
{
    return m_reiter.value(index);
}

void Seitenreiter::resizeEvent(QResizeEvent*)
{
    anordnen();
}

void Seitenreiter::anordnen()
{
    const QFontMetrics fm = fontMetrics();
    m_zeilenhoehe = fm.height() + 8;
    const int breite = width();

    // Fill rows greedily, then put the row of the chosen tab next to the page.
    QVector<QVector<int>> zeilen;
    QVector<int> zeile;
    int belegt = 0;
    for (int i = 0; i < m_titel.size(); ++i) {
        const int w = fm.horizontalAdvance(m_titel[i]) + 2 * Polster;
        if (!zeile.isEmpty() && belegt + w > breite) {
            zeilen.push_back(zeile);
            zeile.clear();
            belegt = 0;
        }
        zeile.push_back(i);
        belegt += w;
    }
    if (!zeile.isEmpty())
        zeilen.push_back(zeile);
    const int aktuell = currentIndex();
    for (int z = 0; z < zeilen.size(); ++z) {
        if (zeilen[z].contains(aktuell)) {
            QVector<int> gewaehlt = zeilen.takeAt(z);
            zeilen.push_back(gewaehlt);
            break;
        }
    }
    m_zeilen = zeilen;

    m_reiter = QVector<QRect>(m_titel.size());
    const bool mehrzeilig = m_zeilen.size() > 1;
    for (int z = 0; z < m_zeilen.size(); ++z) {
        const auto& r = m_zeilen[z];
        int summe = 0;
        for (int i : r)
            summe += fm.horizontalAdvance(m_titel[i]) + 2 * Polster;
        const int rest = mehrzeilig ? breite - summe : 0; // justify only wrapped rows
        int x = 0;
        for (int k = 0; k < r.size(); ++k) {
            int w = fm.horizontalAdvance(m_titel[r[k]]) + 2 * Polster;
            if (rest > 0)
                w += rest / r.size() + (k < rest % r.size() ? 1 : 0);
            m_reiter[r[k]] = QRect(x, z * m_zeilenhoehe, w, m_zeilenhoehe);
            x += w;
        }
    }
    const int kopf = static_cast<int>(m_zeilen.size()) * m_zeilenhoehe;
    m_seiten->setGeometry(2, kopf + 2, width() - 4, height() - kopf - 4);
}

void Seitenreiter::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    const int kopf = static_cast<int>(m_zeilen.size()) * m_zeilenhoehe;

    QStyleOptionTabWidgetFrame rahmen;
    rahmen.initFrom(this);
    rahmen.rect = QRect(0, kopf, width(), height() - kopf);
    rahmen.shape = QTabBar::RoundedNorth;
    p.drawPrimitive(QStyle::PE_FrameTabWidget, rahmen);

    for (int i = 0; i < m_titel.size(); ++i) {
        QStyleOptionTab reiter;
        reiter.initFrom(this);
        reiter.shape = QTabBar::RoundedNorth;
        reiter.rect = m_reiter[i];
        reiter.position = QStyleOptionTab::Middle;
        reiter.state &= ~QStyle::State_HasFocus;
        if (i == currentIndex())
            reiter.state |= QStyle::State_Selected;
        else
            reiter.state &= ~QStyle::State_Selected;
        // The shape comes from the style; the caption is centred here, because styles
        // cut it short with their own padding.
        p.drawControl(QStyle::CE_TabBarTabShape, reiter);
        p.drawItemText(m_reiter[i], Qt::AlignCenter, palette(), isEnabled(), m_titel[i], QPalette::WindowText);
    }
}

void Seitenreiter::mousePressEvent(QMouseEvent* ereignis)
{
    for (int i = 0; i < m_reiter.size(); ++i) {
        if (m_reiter[i].contains(ereignis->position().toPoint())) {
            setCurrentIndex(i);
            return;
        }
    }
    QWidget::mousePressEvent(ereignis);
}
