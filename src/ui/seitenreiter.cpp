#include "ui/seitenreiter.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStylePainter>

#include <map>

namespace {

constexpr int Polster = 9; // blank on each side of a caption

// The keys that turn the pages, with their step.
int blaetterSchritt(const QKeyEvent* taste)
{
    const auto mods = taste->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier && (taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_PageDown))
        return 1;
    if (mods == Qt::ControlModifier && taste->key() == Qt::Key_PageUp)
        return -1;
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier)
        && (taste->key() == Qt::Key_Backtab || taste->key() == Qt::Key_Tab))
        return -1;
    return 0;
}

// One tab as a screen reader sees it: a page tab named by its caption.
class Reiterzugang : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    Reiterzugang(Seitenreiter* reiter, int index) : m_reiter(reiter), m_index(index) {}

    bool isValid() const override { return m_reiter && m_index < m_reiter->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_reiter ? m_reiter->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_reiter.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return isValid() && t == QAccessible::Name ? m_reiter->tabText(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = m_reiter->tabRect(m_index);
        return QRect(m_reiter->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.selectable = true;
        s.focusable = true;
        s.selected = m_reiter->currentIndex() == m_index;
        s.focused = s.selected && m_reiter->hasFocus();
        s.invisible = !m_reiter->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (isValid() && name == pressAction())
            m_reiter->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<Seitenreiter> m_reiter;
    int m_index;
};

// The page control: a tab list whose first children are its tabs, then the shown page.
class Seitenreiterzugang : public QAccessibleWidget {
public:
    explicit Seitenreiterzugang(Seitenreiter* w) : QAccessibleWidget(w, QAccessible::PageTabList) {}
    ~Seitenreiterzugang() override
    {
        for (auto& [i, id] : m_reiter)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return reiter()->count() + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const int n = reiter()->count();
        if (index < 0)
            return nullptr;
        if (index >= n)
            return QAccessibleWidget::child(index - n);
        auto it = m_reiter.find(index);
        if (it == m_reiter.end()) {
            auto* zugang = new Reiterzugang(reiter(), index);
            it = m_reiter.emplace(index, QAccessible::registerAccessibleInterface(zugang)).first;
        }
        return QAccessible::accessibleInterface(it->second);
    }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        for (const auto& [i, id] : m_reiter)
            if (QAccessible::accessibleInterface(id) == kind)
                return i;
        const int i = QAccessibleWidget::indexOfChild(kind);
        return i < 0 ? -1 : i + reiter()->count();
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint p = reiter()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < reiter()->count(); ++i)
            if (reiter()->tabRect(i).contains(p))
                return child(i);
        return QAccessibleWidget::childAt(x, y);
    }
    QAccessibleInterface* focusChild() const override
    {
        return reiter()->hasFocus() ? child(reiter()->currentIndex()) : QAccessibleWidget::focusChild();
    }

private:
    Seitenreiter* reiter() const { return static_cast<Seitenreiter*>(widget()); }
    mutable std::map<int, QAccessible::Id> m_reiter;
};

QAccessibleInterface* seitenreiterZugang(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("Seitenreiter") && objekt && objekt->isWidgetType())
        return new Seitenreiterzugang(static_cast<Seitenreiter*>(objekt));
    return nullptr;
}

} // namespace

Seitenreiter::Seitenreiter(const QString& name, QWidget* eltern) : QWidget(eltern)
{
    setObjectName(name);
    // Tab reaches the tab row; a click on a tab gives it the focus, a click on the page does not.
    setFocusPolicy(Qt::TabFocus);
    QAccessible::installFactory(seitenreiterZugang);
    m_seiten = new QStackedWidget(this);
    m_seiten->setObjectName(name + "_Seiten");
    connect(m_seiten, &QStackedWidget::currentChanged, this, [this](int i) {
        anordnen();
        update();
        meldenFokus();
        emit currentChanged(i);
    });
}

void Seitenreiter::blaettern(int schritt)
{
    const int n = count();
    if (n == 0)
        return;
    setCurrentIndex(((currentIndex() + schritt) % n + n) % n);
    // The focus may have been on the page just hidden; the tab row keeps it in this control.
    setFocus(Qt::TabFocusReason);
}

bool Seitenreiter::event(QEvent* ereignis)
{
    // The innermost page control takes these keys before the window's own shortcuts.
    if (ereignis->type() == QEvent::ShortcutOverride && blaetterSchritt(static_cast<QKeyEvent*>(ereignis)) != 0) {
        ereignis->accept();
        return true;
    }
    if (ereignis->type() == QEvent::KeyPress) {
        if (const int schritt = blaetterSchritt(static_cast<QKeyEvent*>(ereignis))) {
            blaettern(schritt);
            return true;
        }
    }
    return QWidget::event(ereignis);
}

void Seitenreiter::keyPressEvent(QKeyEvent* ereignis)
{
    switch (ereignis->key()) {
    case Qt::Key_Left:
        setCurrentIndex(currentIndex() - 1);
        break;
    case Qt::Key_Right:
        setCurrentIndex(currentIndex() + 1);
        break;
    case Qt::Key_Home:
        setCurrentIndex(0);
        break;
    case Qt::Key_End:
        setCurrentIndex(count() - 1);
        break;
    default:
        QWidget::keyPressEvent(ereignis);
    }
}

void Seitenreiter::focusInEvent(QFocusEvent* ereignis)
{
    QWidget::focusInEvent(ereignis);
    update();
    meldenFokus();
}

void Seitenreiter::focusOutEvent(QFocusEvent* ereignis)
{
    QWidget::focusOutEvent(ereignis);
    update();
}

void Seitenreiter::meldenFokus()
{
    if (!hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent e(this, QAccessible::Focus);
    e.setChild(currentIndex());
    QAccessible::updateAccessibility(&e);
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
        if (i == currentIndex() && hasFocus()) {
            QStyleOptionFocusRect fokus;
            fokus.initFrom(this);
            fokus.rect = m_reiter[i].adjusted(4, 3, -4, -3);
            p.drawPrimitive(QStyle::PE_FrameFocusRect, fokus);
        }
    }
}

void Seitenreiter::mousePressEvent(QMouseEvent* ereignis)
{
    for (int i = 0; i < m_reiter.size(); ++i) {
        if (m_reiter[i].contains(ereignis->position().toPoint())) {
            setCurrentIndex(i);
            setFocus(Qt::MouseFocusReason);
            return;
        }
    }
    QWidget::mousePressEvent(ereignis);
}
