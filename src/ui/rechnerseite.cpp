#include "ui/rechnerseite.h"

#include "core/farbcode.h"
#include "platform/meldung.h"
#include "ui/bedienung.h"
#include "ui/bilder.h"
#include "ui/eingabefeld.h"
#include "ui/radiogruppe.h"
#include "ui/steuerelemente.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <qdrawutil.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <map>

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

// A caption as a screen reader says it: markup (<sub>) gone, blanks collapsed.
QString schlicht(const QString& text)
{
    const QString t = text.contains(QLatin1Char('<')) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    return t.simplified();
}

bool bildOhneText(const QWidget* w)
{
    const auto* l = qobject_cast<const QLabel*>(w);
    return l && !l->pixmap().isNull();
}

// The captions left of `w` in its row, up to the next control on the left: "Querstrom I"
// and its subscript label "q" read as one. The first becomes the control's buddy, which is
// how a list tells a screen reader its caption (its name is the chosen entry).
QString beschriftungDaneben(QWidget* w)
{
    const QWidget* eltern = w->parentWidget();
    if (!eltern)
        return {};
    const QRect f = w->geometry();
    const auto inZeile = [&](const QRect& r) { return r.center().y() >= f.top() && r.center().y() <= f.bottom(); };
    int grenze = INT_MIN;
    for (const QWidget* n : eltern->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (n != w && !qobject_cast<const QLabel*>(n) && inZeile(n->geometry()) && n->geometry().right() < f.left())
            grenze = std::max(grenze, n->geometry().right());
    std::vector<QLabel*> texte;
    for (QLabel* l : eltern->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (!bildOhneText(l) && !schlicht(l->text()).isEmpty() && inZeile(l->geometry())
            && l->geometry().right() < f.left() + 2 && l->geometry().left() > grenze)
            texte.push_back(l);
    std::sort(texte.begin(), texte.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    if (!texte.empty() && !texte.front()->buddy())
        texte.front()->setBuddy(w);
    QString name;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const bool angehaengt = i > 0 && texte[i]->x() - texte[i - 1]->x() - texte[i - 1]->sizeHint().width() <= 3;
        name += (i == 0 || angehaengt ? QString() : QStringLiteral(" ")) + schlicht(texte[i]->text());
    }
    return name;
}

// The unit label right beside a result line.
QString einheitDaneben(const QWidget* w)
{
    for (const QLabel* l : w->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const int abstand = l->x() - w->geometry().right();
        if (l->y() == w->y() && abstand >= 0 && abstand <= 6)
            return l->text().trimmed();
    }
    return {};
}

QString gruppentitel(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (const auto* g = qobject_cast<const QGroupBox*>(p); g && !schlicht(g->title()).isEmpty())
            return schlicht(g->title());
    return {};
}

// Reading order on the page: the block (a direct child of the inner panel) by its top and
// left edge, then the row and the place in the row inside it.
struct Leseplatz {
    bool rechts;
    int blockOben, blockLinks, zeile, links;
    auto operator<=>(const Leseplatz&) const = default;
};

constexpr int Zeilentoleranz = 8;

} // namespace

QColor Seitenhintergrund()
{
    return QColor(ohmex::Seitenfarbe.r, ohmex::Seitenfarbe.g, ohmex::Seitenfarbe.b);
}

Rechnerseite::Rechnerseite(const QString& name, const Hilfeverweis& hilfe, QChar dezimal, QWidget* eltern)
    : QWidget(eltern), m_dezimal(dezimal), m_kontext(hilfe.kontext)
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
        if (!m_laden)
            ohmex::plattform::Fehlermeldung(window(), QString::fromStdString(fehler.what()));
        return false;
    }
}

void Rechnerseite::radioknoepfeVorbereiten()
{
    for (const auto& v : radiovorbereitungen()) {
        auto* gruppe = findChild<RadioGruppe*>(QString::fromLatin1(v.gruppe));
        if (!gruppe)
            continue;
        for (int i = 0; i < static_cast<int>(v.hinweise.size()); ++i)
            gruppe->setEintragHinweis(i, QString::fromUtf8(v.hinweise[i]));
        for (int i = 0; i < static_cast<int>(v.links.size()); ++i) {
            int breite = -1;
            for (const auto& [eintrag, b] : v.breiten)
                if (eintrag == i)
                    breite = b;
            gruppe->setEintragLage(i, v.links[i], breite);
        }
    }
}

Eingabefeld* Rechnerseite::neuesFeld(Feldbeschreibung beschreibung, QWidget* eltern)
{
    auto* feld = new Eingabefeld(std::move(beschreibung), m_dezimal, eltern);
    // Named by its own caption, not by the group box it sits in.
    const auto& b = feld->beschreibung();
    for (const QString& name : {schlicht(b.beschriftung), b.bezeichnung.simplified(), b.hinweis.simplified()})
        if (!name.isEmpty()) {
            feld->setAccessibleName(name);
            break;
        }
    m_behalten.push_back({feld, {}, {}});
    return feld;
}

void Rechnerseite::wertBehalten(std::function<void(const ohmex::IniDatei&)> lesen,
                                std::function<void(ohmex::IniDatei&)> schreiben)
{
    m_behalten.push_back({nullptr, std::move(lesen), std::move(schreiben)});
}

void Rechnerseite::felderErsteTexte()
{
    for (const auto& w : m_behalten)
        if (const char* text = w.feld ? w.feld->beschreibung().ersterText : nullptr)
            w.feld->setText(mitTrenner(text, m_dezimal));
}

void Rechnerseite::felderLesen(const ohmex::IniDatei& ini, char aktuell)
{
    for (const auto& w : m_behalten) {
        if (!w.feld) {
            w.lesen(ini);
            continue;
        }
        const auto& b = w.feld->beschreibung();
        // A stored text the field cannot take makes the file a damaged one, rather than a
        // calculation box at start that does not say where the text came from.
        const Eingabefeld* feld = w.feld;
        if (!b.schluessel.empty() && b.zuruecklesen)
            w.feld->setText(qs(ini.Text_lesen(b.abschnitt, b.schluessel, b.dateiVorgabe, aktuell,
                                              [feld](std::string_view text) { return feld->nimmt(qs(text)); })));
    }
}

void Rechnerseite::felderSchreiben(ohmex::IniDatei& ini) const
{
    for (const auto& w : m_behalten) {
        if (!w.feld) {
            w.schreiben(ini);
            continue;
        }
        const auto& b = w.feld->beschreibung();
        if (!b.schluessel.empty())
            ini.schreiben(b.abschnitt, b.schluessel,
                         (b.zuruecklesen ? w.feld->aufbewahrterText() : w.feld->text()).toStdString());
    }
}

void Rechnerseite::auswahlLesen(const ohmex::IniDatei& ini, std::string_view abschnitt, std::string_view schluessel,
                                RadioGruppe* auswahl, int vorgabe)
{
    const int index = ini.Ganzzahl_lesen(abschnitt, schluessel, vorgabe, 0);
    auswahl->setItemIndex(std::min(index, auswahl->anzahl() - 1));
}

void Rechnerseite::auswahlSchreiben(ohmex::IniDatei& ini, std::string_view abschnitt, std::string_view schluessel,
                                    const RadioGruppe* auswahl)
{
    ini.Ganzzahl_schreiben(abschnitt, schluessel, auswahl->ItemIndex());
}

double Rechnerseite::einfacheVorgabe(std::string_view text)
{
    double wert = 0;
    std::from_chars(text.data(), text.data() + text.size(), wert);
    return wert;
}

void Rechnerseite::zugaenglichMachen()
{
    // Names: fields and lists by the caption beside them, pictures by their hint.
    std::vector<QWidget*> benannt;
    for (QWidget* w : m_innen->findChildren<QWidget*>()) {
        const bool feld = qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget());
        const bool liste = qobject_cast<QComboBox*>(w) || qobject_cast<QTextEdit*>(w);
        if (feld || liste) {
            if (w->accessibleName().isEmpty()) {
                QString name = beschriftungDaneben(w);
                if (name.isEmpty())
                    name = liste ? gruppentitel(w) : w->toolTip().simplified();
                if (name.isEmpty())
                    name = w->toolTip().simplified();
                w->setAccessibleName(name);
            }
            benannt.push_back(w);
            // A result line with a fixed unit label beside it reads that unit.
            if (auto* zeile = qobject_cast<QLineEdit*>(w); zeile && zeile->isReadOnly()
                                                           && !qobject_cast<Eingabefeld*>(w)
                                                           && w->accessibleDescription().isEmpty())
                w->setAccessibleDescription(einheitDaneben(w));
        } else if (w->accessibleName().isEmpty() && !w->toolTip().isEmpty()
                   && (bildOhneText(w) || w->inherits("SvgBildfeld"))) {
            w->setAccessibleName(w->toolTip().simplified());
        }
    }
    // The same caption twice on a page (the divider's two modes): told apart by their group.
    std::map<QString, std::vector<QWidget*>> gleich;
    for (QWidget* w : benannt)
        gleich[w->accessibleName()].push_back(w);
    for (auto& [name, felder] : gleich) {
        if (felder.size() < 2)
            continue;
        std::map<QString, int> gezaehlt;
        for (QWidget* w : felder) {
            const QString gruppe = gruppentitel(w);
            QString neu = gruppe.isEmpty() ? name : name + QStringLiteral(" (") + gruppe + QLatin1Char(')');
            if (const int n = ++gezaehlt[neu]; n > 1)
                neu += QLatin1Char(' ') + QString::number(n);
            w->setAccessibleName(neu);
        }
    }
    lesereihenfolgeSetzen();
}

void Rechnerseite::lesereihenfolgeSetzen()
{
    // Tab in reading order; a radio group counts as one control and keeps its own order.
    const auto leseplatz = [this](QWidget* w) {
        QWidget* block = w;
        while (block->parentWidget() && block->parentWidget() != m_innen)
            block = block->parentWidget();
        const QPoint ort = w->mapTo(m_innen, QPoint(0, 0));
        return Leseplatz{m_rechteSpalte >= 0 && block->x() >= m_rechteSpalte, block->y() / Zeilentoleranz,
                         block->x(), ort.y() / Zeilentoleranz, ort.x()};
    };
    std::vector<std::pair<Leseplatz, std::vector<QWidget*>>> reihe;
    std::map<RadioGruppe*, std::size_t> gruppen;
    for (QWidget* w : m_innen->findChildren<QWidget*>()) {
        if (w->window() != m_innen->window())
            continue; // a list's popup
        // Every item of a radio group, since the one that takes Tab follows the choice.
        if (auto* gruppe = qobject_cast<RadioGruppe*>(w->parentWidget()); gruppe && qobject_cast<QAbstractButton*>(w)) {
            auto [platz, neu] = gruppen.try_emplace(gruppe, reihe.size());
            if (neu)
                reihe.push_back({leseplatz(gruppe), {}});
            reihe[platz->second].second.push_back(w);
            continue;
        }
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            reihe.push_back({leseplatz(w), {w}});
    }
    std::stable_sort(reihe.begin(), reihe.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QWidget* vorher = nullptr;
    for (const auto& [platz, widgets] : reihe)
        for (QWidget* w : widgets) {
            if (vorher)
                setTabOrder(vorher, w);
            vorher = w;
        }
}
