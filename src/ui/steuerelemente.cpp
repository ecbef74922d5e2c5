#include "ui/steuerelemente.h"

#include "core/zahlen.h"
#include "ui/bilder.h"
#include "ui/rechnerseite.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QPushButton>
#include <QTextEdit>

#include <cmath>

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString mitTrenner(const char* text, QChar dezimal)
{
    QString t = QString::fromUtf8(text);
    t.replace(QLatin1Char(','), dezimal);
    return t;
}

QLabel* Beschriftung(const QString& name, const QString& text, QWidget* eltern, QRect lage)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->setGeometry(lage);
    return l;
}

Verweis::Verweis(const QString& name, const QString& text, QWidget* eltern, QRect lage, bool schlicht)
    : QLabel(text, eltern)
{
    setObjectName(name);
    if (!schlicht) {
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
        // The link colour of the palette the label lives in: blue on the pages, readable
        // on a dark desktop in the dialogs.
        setForegroundRole(QPalette::Link);
    }
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(text.trimmed());
    // Without a size the label takes the size of its caption when it is first shown.
    if (lage.isValid())
        setGeometry(lage);
    else
        move(lage.topLeft());
}

void Verweis::mouseReleaseEvent(QMouseEvent* ereignis)
{
    QLabel::mouseReleaseEvent(ereignis);
    if (ereignis->button() == Qt::LeftButton)
        emit geklickt();
}

void Verweis::keyPressEvent(QKeyEvent* ereignis)
{
    const int k = ereignis->key();
    if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space)
        && (ereignis->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!ereignis->isAutoRepeat())
            emit geklickt();
        return;
    }
    QLabel::keyPressEvent(ereignis);
}

void Verweis::paintEvent(QPaintEvent* ereignis)
{
    QLabel::paintEvent(ereignis);
    if (!hasFocus())
        return;
    // The frame shows where Enter goes; it hugs the caption, not the whole box.
    QPainter p(this);
    QStyleOptionFocusRect fokus;
    fokus.initFrom(this);
    const QRect text = fontMetrics().boundingRect(contentsRect(), static_cast<int>(alignment()), this->text());
    fokus.rect = text.adjusted(-2, -1, 2, 1) & rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fokus, &p, this);
}

QGroupBox* Kasten(const QString& name, const QString& titel, QWidget* eltern, QRect lage)
{
    auto* k = new QGroupBox(titel, eltern);
    k->setObjectName(name);
    k->setGeometry(lage);
    return k;
}

namespace {

// A read-only result line: it takes the focus, so Ctrl+C copies what it shows (all of it
// when nothing is selected), and its context menu copies the value with its unit.
class Ergebniszeile : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    void setEinheit(QLabel* einheit) { m_einheit = einheit; }

    QString mitEinheit() const
    {
        const QString wert = text().trimmed();
        const QString einheit = m_einheit ? m_einheit->text().trimmed() : QString();
        return einheit.isEmpty() || wert.isEmpty() ? wert : wert + QLatin1Char(' ') + einheit;
    }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override
    {
        if (!ergebnisKopieren(this, ereignis, mitEinheit()))
            QLineEdit::keyPressEvent(ereignis);
    }

    void contextMenuEvent(QContextMenuEvent* ereignis) override
    {
        ergebnismenueZeigen(this, ereignis, [this] { return mitEinheit(); });
    }

private:
    QPointer<QLabel> m_einheit;
};

} // namespace

bool ergebnisKopieren(QLineEdit* zeile, QKeyEvent* ereignis, const QString& wert)
{
    if (!ereignis->matches(QKeySequence::Copy) || zeile->hasSelectedText())
        return false;
    QGuiApplication::clipboard()->setText(wert);
    return true;
}

void ergebnismenueZeigen(QLineEdit* zeile, QContextMenuEvent* ereignis, const std::function<QString()>& wert)
{
    QMenu* menue = zeile->createStandardContextMenu();
    auto* kopieren = new QAction(QStringLiteral("Wert mit Einheit kopieren"), menue);
    kopieren->setObjectName(QStringLiteral("Ergebnis_Kopieren"));
    kopieren->setEnabled(!zeile->text().trimmed().isEmpty());
    QObject::connect(kopieren, &QAction::triggered, zeile, [wert] { QGuiApplication::clipboard()->setText(wert()); });
    const auto vorhanden = menue->actions();
    menue->insertAction(vorhanden.isEmpty() ? nullptr : vorhanden.first(), kopieren);
    if (!vorhanden.isEmpty())
        menue->insertSeparator(vorhanden.first());
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->popup(ereignis->globalPos());
}

QLineEdit* Ausgabefeld(const QString& name, const QString& hinweis, QWidget* eltern, QRect lage)
{
    auto* e = new Ergebniszeile(eltern);
    e->setObjectName(name);
    if (!hinweis.isEmpty())
        e->setToolTip(hinweis);
    e->setReadOnly(true);
    e->setFrame(false);
    // Only the background role is set, so the text keeps the colour of the page's scheme.
    QPalette pal;
    pal.setColor(QPalette::Base, Seitenhintergrund());
    e->setPalette(pal);
    e->setGeometry(lage);
    return e;
}

QTextEdit* EReihenkasten(const QString& gruppenName, const QString& listenName, const QString& hinweis,
                         QWidget* eltern, QRect lage)
{
    auto* liste = new QTextEdit(Kasten(gruppenName, QStringLiteral(" in E-Reihe "), eltern, lage));
    liste->setObjectName(listenName);
    liste->setToolTip(hinweis);
    liste->setReadOnly(true);
    // Read and copied with the keyboard too; Tab leaves it rather than being typed into it.
    liste->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    liste->setTabChangesFocus(true);
    liste->setFocusPolicy(Qt::StrongFocus);
    liste->setFrameShape(QFrame::NoFrame);
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette pal;
    pal.setColor(QPalette::Base, Seitenhintergrund());
    liste->setPalette(pal);
    liste->setGeometry(6, 20, lage.width() - 12, lage.height() - 26);
    liste->setPlainText(QStringLiteral("in keiner\nE-Reihe\nenthalten"));
    return liste;
}

void EReihen_zeigen(QTextEdit* liste, const std::vector<std::string>& eintraege)
{
    QStringList zeilen;
    for (const std::string& e : eintraege)
        zeilen << qs(e).replace(QLatin1Char('\r'), QChar(QChar::LineSeparator));
    liste->setPlainText(zeilen.join(QLatin1Char('\n')));
}

QPushButton* Uebernahmeknopf(const QString& name, const QString& hinweis, QWidget* eltern, QPoint ort)
{
    return Uebernahmeknopf(name, hinweis, eltern, QRect(ort, QSize(26, 24)));
}

QPushButton* Uebernahmeknopf(const QString& name, const QString& hinweis, QWidget* eltern, QRect lage)
{
    constexpr QSize Symbol(18, 18);
    auto* k = new QPushButton(eltern);
    k->setObjectName(name);
    k->setToolTip(hinweis);
    k->setIcon(QIcon(SvgBild(QStringLiteral(":/bilder/uebernahme.svg"), Symbol)));
    k->setIconSize(Symbol);
    // A click hands over what is shown and leaves the keyboard focus in the field being edited.
    k->setFocusPolicy(Qt::TabFocus);
    k->setGeometry(lage);
    return k;
}

Ergebnisanzeige::Ergebnisanzeige(const QString& feldName, const QString& labelName, const QString& einheit,
                                 QChar dezimal, QWidget* eltern, QRect feldLage, QRect labelLage,
                                 const QString& hinweis)
    : m_feld(Ausgabefeld(feldName, hinweis, eltern, feldLage)),
      m_label(Beschriftung(labelName, einheit, eltern, labelLage)),
      m_einheit(einheit),
      m_dezimal(dezimal)
{
    static_cast<Ergebniszeile*>(m_feld)->setEinheit(m_label);
    einheitMelden();
}

void Ergebnisanzeige::einheitMelden()
{
    // A screen reader reads the unit with the value.
    m_feld->setAccessibleDescription(m_label->text().trimmed());
}

void Ergebnisanzeige::zeigen(double x, bool vorn)
{
    // No page shows "INF" or "NAN": such a result has no meaning.
    if (!std::isfinite(x)) {
        hinweisZeigen(QStringLiteral("\u2014"));
        return;
    }
    const char d = m_dezimal.toLatin1();
    m_label->setText(qs(ohmex::EinheitVorsatz(x)) + m_einheit);
    m_feld->setText((vorn ? QStringLiteral(" ") : QString()) + qs(ohmex::FestText(ohmex::AnzeigeWert(x), 2, d)));
    einheitMelden();
    if (m_knopf)
        m_knopf->setEnabled(true);
}

void Ergebnisanzeige::hinweisZeigen(const QString& text)
{
    m_feld->setText(text);
    m_label->clear();
    einheitMelden();
    if (m_knopf)
        m_knopf->setEnabled(false);
}

void Ergebnisanzeige::setUebernahmeknopf(QPushButton* knopf)
{
    m_knopf = knopf;
}

std::optional<double> Ergebnisanzeige::wert() const
{
    try {
        const double mantisse = ohmex::Zahleneingabe(m_feld->text().toStdString(), m_dezimal.toLatin1());
        const double x = mantisse * ohmex::EinheitinWert(m_label->text().toStdString());
        if (std::isfinite(x))
            return x;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}
