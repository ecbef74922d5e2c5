#include "ui/rechnerseite.h"

#include "core/farbcode.h"
#include "platform/meldung.h"
#include "ui/bedienung.h"
#include "ui/bilder.h"
#include "ui/eingabefeld.h"
#include "ui/radiogruppe.h"
#include "ui/steuerelemente.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <qdrawutil.h>

#include <algorithm>
#include <charconv>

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
