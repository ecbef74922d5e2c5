#include "ui/seiten/toleranzseite.h"

#include "core/ereihen.h"
#include "core/inidatei.h"
#include "core/zahlen.h"
#include "platform/meldung.h"
#include "ui/bilder.h"
#include "ui/eingabefeld.h"
#include "ui/radiogruppe.h"
#include "ui/schrift.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::string_view Abschnitt = "Toleranz";

using D = ToleranzSeite::Daten;
constexpr std::array<Zahlschluessel<D>, 3> Schluessel{{
    {"Eingabe_R", "130", &D::Toleranz_R},
    {"Eingabe_L", "8e-8", &D::Toleranz_L},
    {"Eingabe_C", "3e-11", &D::Toleranz_C},
}};

const QSize Bildgroesse(240, 110);

QFont ergebnisschrift()
{
    return Schrift(QStringLiteral("Microsoft Sans Serif"), 12);
}

QList<QTextOption::Tab> tabliste(const QList<qreal>& stopps)
{
    QList<QTextOption::Tab> tabs;
    for (const qreal s : stopps)
        tabs.append(QTextOption::Tab(s, QTextOption::LeftTab));
    return tabs;
}

// The tab stops of the result boxes in pixels. The design's stops are the least; a 12 px
// font needs more than their 22 points for one value column, so each stop moves on until
// the widest column before it fits with a little air.
QList<qreal> tabstoppsFuer(const QWidget* feld, QChar dezimal)
{
    const QFontMetricsF fm(feld->font(), feld);
    const QString ziffern = QStringLiteral("888") + dezimal + "88";
    qreal spalte = 0;
    for (const auto& v : ohmex::Vorsatz)
        spalte = std::max(spalte, fm.horizontalAdvance(ziffern + QString::fromUtf8(v.zeichen.data(), v.zeichen.size())));
    for (int art : {ohmex::ArtR, ohmex::ArtL, ohmex::ArtC}) {
        const auto e = ohmex::Einheitzeichen(art);
        spalte = std::max(spalte, fm.horizontalAdvance(ziffern + QString::fromUtf8(e.data(), e.size())));
    }
    const qreal luft = fm.horizontalAdvance(QStringLiteral("  "));
    const qreal dpi = feld->logicalDpiX();
    QList<qreal> stopps;
    qreal bisher = fm.horizontalAdvance(QLatin1Char(' '));
    for (const int pt : ohmex::Tabstopps_pt) {
        const qreal stopp = std::max(pt * dpi / 72.0, bisher + spalte + luft);
        stopps.append(std::ceil(stopp));
        bisher = stopps.back();
    }
    return stopps;
}

// Column heading: the words of a kind on the same tab stops as the lines below it.
class Spaltenkopf : public QLabel {
public:
    Spaltenkopf(const QString& name, const QString& text, const QList<qreal>& stopps, QWidget* eltern)
        : QLabel(text, eltern), m_stopps(stopps)
    {
        setObjectName(name);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
        option.setWrapMode(QTextOption::NoWrap);
        option.setTabs(tabliste(m_stopps));
        p.drawText(QRectF(rect()), text(), option);
    }

private:
    QList<qreal> m_stopps;
};

const Hilfeverweis Hilfe{"LHilfe_Toleranz", "IHilfe_Toleranz", {590, 462}, {616, 458}, 120};

} // namespace

ToleranzSeite::ToleranzSeite(QChar dezimal, QWidget* eltern)
    : Rechnerseite("TabSheet5", Hilfe, dezimal, eltern)
{
    anlegen();
}

void ToleranzSeite::anlegen()
{
    QWidget* p = innen();

    RG_Toleranzen_EReihen = new RadioGruppe(QStringLiteral("RG_Toleranzen_EReihen"), QStringLiteral(" E-Reihen "),
                                            {"E 3", "E 6", "E 12", "E 24", "E 48", "E 96", "E 192"}, 7, p);
    RG_Toleranzen_EReihen->setGeometry(14, 8, 450, 48);
    RG_Toleranzen_EReihen->setToolTip(
        QStringLiteral("E-Reihe ausw\u00E4hlen - fett gedruckt = Bauteilwert in dieser E-Reihe enthalten"));
    connect(RG_Toleranzen_EReihen, &RadioGruppe::Click, this, &ToleranzSeite::RG_Toleranzen_EReihenClick);

    RG_Toleranzen_Auswahl = new RadioGruppe(QStringLiteral("RG_Toleranzen_Auswahl"), QStringLiteral(" Auswahl "),
                                            {"R", "L", "C"}, 3, p);
    RG_Toleranzen_Auswahl->setGeometry(470, 8, 160, 48);
    RG_Toleranzen_Auswahl->setToolTip(QStringLiteral("Widerstand, Spule oder Kondensator ausw\u00E4hlen"));
    connect(RG_Toleranzen_Auswahl, &RadioGruppe::Click, this, &ToleranzSeite::RG_Toleranzen_AuswahlClick);

    Toleranz_E_Wert = neuesFeld({.name = "Toleranz_E_Wert",
                                 .hinweis = "Eingabe der Wertes des Bauteils",
                                 .unten = 1e-27,
                                 .oben = 1e27,
                                 .einheit = [this] { return Einheit(); },
                                 .uebernehmen = [this](double wert) { Toleranz_E_Wert_uebernehmen(wert); }},
                                p);
    Toleranz_E_Wert->setAlignment(Qt::AlignCenter);
    Toleranz_E_Wert->setGeometry(252, 70, 140, 26);

    Tol_unten = new QLabel(p);
    Tol_unten->setObjectName("Tol_unten");
    Tol_unten->setToolTip(QStringLiteral("n\u00E4chst kleinerer Wert in der eingestellten E-Reihe"));
    Tol_unten->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Tol_unten->setGeometry(108, 70, 116, 26);
    Tol_oben = new QLabel(p);
    Tol_oben->setObjectName("Tol_oben");
    Tol_oben->setToolTip(QStringLiteral("n\u00E4chst gr\u00F6\u00DFerer Wert in der eingestellten E-Reihe"));
    Tol_oben->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Tol_oben->setGeometry(420, 70, 116, 26);
    for (const auto& [name, links] : {std::pair{"Toleranz_L_kleiner_unten", 228}, {"Toleranz_L_kleiner_oben", 396}}) {
        auto* kleiner = new QLabel(QStringLiteral("<"), p);
        kleiner->setObjectName(QString::fromLatin1(name));
        kleiner->setAlignment(Qt::AlignCenter);
        kleiner->setGeometry(links, 70, 20, 26);
    }

    GB_Toleranzen_Parallel = new QGroupBox(QStringLiteral(" Parallelschaltung "), p);
    GB_Toleranzen_Parallel->setObjectName("GB_Toleranzen_Parallel");
    GB_Toleranzen_Parallel->setGeometry(14, 106, 302, 346);
    GB_Toleranzen_Reihe = new QGroupBox(QStringLiteral(" Reihenschaltung "), p);
    GB_Toleranzen_Reihe->setObjectName("GB_Toleranzen_Reihe");
    GB_Toleranzen_Reihe->setGeometry(328, 106, 302, 346);

    RE_Toleranz_parallel = ergebnisfeldAnlegen(GB_Toleranzen_Parallel, QStringLiteral("RE_Toleranz_parallel"));
    RE_Toleranz_seriell = ergebnisfeldAnlegen(GB_Toleranzen_Reihe, QStringLiteral("RE_Toleranz_seriell"));

    const char* arten[3] = {"R", "L", "C"};
    const char* kopfParallel[3] = {"Label58", "Label71", "Label72"};
    const char* kopfReihe[3] = {"Label53", "Label73", "Label74"};
    // The headings start where the text of the boxes starts.
    const QRect feld_p = RE_Toleranz_parallel->geometry();
    const int rand = RE_Toleranz_parallel->frameWidth()
                     + static_cast<int>(RE_Toleranz_parallel->document()->documentMargin());
    for (int art = 0; art < 3; ++art) {
        const QString kind = QString::fromLatin1(arten[art]);
        const auto worte = ohmex::Spaltenueberschriften(art);
        QString kopf = QStringLiteral(" ");
        for (std::size_t w = 0; w < worte.size(); ++w)
            kopf += (w ? QStringLiteral("\t") : QString()) + QString::fromUtf8(worte[w].data(), worte[w].size());

        auto* bp = new QLabel(GB_Toleranzen_Parallel);
        bp->setObjectName("I_Toleranz_par_" + kind);
        bp->setToolTip(QStringLiteral("Parallelschaltung von zwei Bauteilen"));
        bp->setPixmap(SvgBild(":/bilder/toleranz_par_" + kind.toLower() + ".svg", Bildgroesse));
        bp->setGeometry(QRect(QPoint((302 - Bildgroesse.width()) / 2, 22), Bildgroesse));
        m_bildParallel[art] = bp;

        auto* bs = new QLabel(GB_Toleranzen_Reihe);
        bs->setObjectName("I_Toleranz_ser_" + kind);
        bs->setToolTip(QStringLiteral("Reihenschaltung von zwei Bauteilen"));
        bs->setPixmap(SvgBild(":/bilder/toleranz_ser_" + kind.toLower() + ".svg", Bildgroesse));
        bs->setGeometry(bp->geometry());
        m_bildReihe[art] = bs;

        auto* kp = new Spaltenkopf(QString::fromLatin1(kopfParallel[art]), kopf, m_tabstopps, GB_Toleranzen_Parallel);
        kp->setFont(ergebnisschrift());
        kp->setGeometry(feld_p.x() + rand, feld_p.y() - 18, feld_p.width() - 2 * rand, 16);
        m_kopfParallel[art] = kp;
        auto* ks = new Spaltenkopf(QString::fromLatin1(kopfReihe[art]), kopf, m_tabstopps, GB_Toleranzen_Reihe);
        ks->setFont(ergebnisschrift());
        ks->setGeometry(kp->geometry());
        m_kopfReihe[art] = ks;

        // Until a kind is chosen the boxes show the resistor view.
        for (QLabel* l : {static_cast<QLabel*>(bp), static_cast<QLabel*>(bs), static_cast<QLabel*>(kp),
                          static_cast<QLabel*>(ks)})
            l->setVisible(art == ohmex::ArtR);
    }
}

QTextEdit* ToleranzSeite::ergebnisfeldAnlegen(QGroupBox* kasten, const QString& name)
{
    auto* feld = new QTextEdit(kasten);
    feld->setObjectName(name);
    feld->setReadOnly(true);
    feld->setUndoRedoEnabled(false);
    feld->setFont(ergebnisschrift());
    feld->setLineWrapMode(QTextEdit::NoWrap);
    feld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    feld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    feld->document()->setDocumentMargin(4);
    feld->setGeometry(8, 152, 286, 186);
    if (m_tabstopps.isEmpty())
        m_tabstopps = tabstoppsFuer(feld, m_dezimal);
    return feld;
}

bool ToleranzSeite::istAktiv() const
{
    const auto* stapel = qobject_cast<const QStackedWidget*>(parentWidget());
    return stapel && stapel->currentWidget() == this;
}

QString ToleranzSeite::Einheit() const
{
    const auto e = ohmex::Einheitzeichen(RG_Toleranzen_Auswahl->ItemIndex());
    return QString::fromUtf8(e.data(), static_cast<qsizetype>(e.size()));
}

void ToleranzSeite::ergebnisfeldFuellen(QTextEdit* feld, const std::vector<ohmex::Toleranzzeile>& zeilen)
{
    QTextDocument* dok = feld->document();
    dok->clear();
    QTextOption option = dok->defaultTextOption();
    option.setTabs(tabliste(m_tabstopps));
    dok->setDefaultTextOption(option);

    QTextBlockFormat absatz;
    absatz.setTabPositions(tabliste(m_tabstopps));
    QTextCharFormat gruen, rot;
    gruen.setForeground(QColor(ohmex::Farbe_gruen[0], ohmex::Farbe_gruen[1], ohmex::Farbe_gruen[2]));
    rot.setForeground(QColor(ohmex::Farbe_dunkelrot[0], ohmex::Farbe_dunkelrot[1], ohmex::Farbe_dunkelrot[2]));

    QTextCursor cursor(dok);
    cursor.beginEditBlock();
    cursor.setBlockFormat(absatz);
    bool erste = true;
    for (const auto& zeile : zeilen) {
        if (!erste)
            cursor.insertBlock(absatz);
        erste = false;
        cursor.insertText(QString::fromUtf8(zeile.text.data(), static_cast<qsizetype>(zeile.text.size())),
                          zeile.gruen ? gruen : rot);
    }
    cursor.endEditBlock();
    feld->verticalScrollBar()->setValue(0);
}

void ToleranzSeite::Toleranz_Berechnung(std::span<const double> EReihe)
{
    const ohmex::Toleranzergebnis erg =
        ohmex::Toleranz_Berechnung(Toleranz_E_Wert->text().toStdString(), EReihe, RG_Toleranzen_Auswahl->ItemIndex(),
                                   maxF, m_dezimal.toLatin1(), istAktiv());
    if (!erg.gueltig)
        return;
    for (int r = 0; r < ohmex::Reihenzahl; ++r)
        RG_Toleranzen_EReihen->setEintragFett(r, erg.fett[r]);
    ergebnisfeldFuellen(RE_Toleranz_parallel, erg.parallel);
    ergebnisfeldFuellen(RE_Toleranz_seriell, erg.reihe);
    GB_Toleranzen_Parallel->setTitle(QString::fromStdString(erg.Titel_parallel));
    GB_Toleranzen_Reihe->setTitle(QString::fromStdString(erg.Titel_reihe));
    Tol_unten->setText(QString::fromStdString(erg.Tol_unten));
    Tol_oben->setText(QString::fromStdString(erg.Tol_oben));
}

void ToleranzSeite::EReihe_ermitteln()
{
    const int reihe = RG_Toleranzen_EReihen->ItemIndex();
    if (reihe >= 0)
        Toleranz_Berechnung(ohmex::Reihe(reihe));
}

void ToleranzSeite::Toleranz_Wert_anzeigen()
{
    double wert = 1;
    switch (RG_Toleranzen_Auswahl->ItemIndex()) {
    case ohmex::ArtR: wert = Toleranz.Toleranz_R; break;
    case ohmex::ArtL: wert = Toleranz.Toleranz_L; break;
    case ohmex::ArtC: wert = Toleranz.Toleranz_C; break;
    default: break;
    }
    Toleranz_E_Wert->setText(QString::fromStdString(ohmex::Zahlenausgabe(wert, m_dezimal.toLatin1())) + Einheit());
    EReihe_ermitteln();
}

void ToleranzSeite::Toleranz_E_Wert_uebernehmen(double wert)
{
    switch (RG_Toleranzen_Auswahl->ItemIndex()) {
    case ohmex::ArtR: Toleranz.Toleranz_R = wert; break;
    case ohmex::ArtL: Toleranz.Toleranz_L = wert; break;
    case ohmex::ArtC: Toleranz.Toleranz_C = wert; break;
    default: break;
    }
    // The search reads the text as typed: its digits decide the bold series.
    EReihe_ermitteln();
    Toleranz_E_Wert->setText(QString::fromStdString(ohmex::Zahlenausgabe(wert, m_dezimal.toLatin1())) + Einheit());
}

void ToleranzSeite::RG_Toleranzen_EReihenClick()
{
    const int reihe = RG_Toleranzen_EReihen->ItemIndex();
    if (reihe < 0)
        return;
    maxF = ohmex::maxF_je_Reihe[static_cast<std::size_t>(reihe)];
    Toleranz_Berechnung(ohmex::Reihe(reihe));
}

void ToleranzSeite::RG_Toleranzen_AuswahlClick()
{
    const int art = RG_Toleranzen_Auswahl->ItemIndex();
    if (art >= 0) {
        for (int k = 0; k < 3; ++k) {
            m_bildParallel[k]->setVisible(k == art);
            m_bildReihe[k]->setVisible(k == art);
            m_kopfParallel[k]->setVisible(k == art);
            m_kopfReihe[k]->setVisible(k == art);
        }
    }
    Toleranz_Wert_anzeigen();
}

void ToleranzSeite::ersteWerte()
{
    Toleranz = {150, 7.5e-8, 3e-11};
    RG_Toleranzen_EReihen->stillSetzen(2);
    RG_Toleranzen_Auswahl->setItemIndex(ohmex::ArtR);
}

void ToleranzSeite::einstellungenLesen(const ohmex::IniDatei& ini, char aktuell)
{
    zahlenLesen<Daten>(ini, Abschnitt, Schluessel, Toleranz, aktuell);
    auswahlLesen(ini, Abschnitt, "Auswahl", RG_Toleranzen_Auswahl);
    const int reihe = ini.Ganzzahl_lesen(Abschnitt, "E-Reihe", 2, 2);
    RG_Toleranzen_EReihen->setItemIndex(std::min(reihe, RG_Toleranzen_EReihen->anzahl() - 1));
}

void ToleranzSeite::einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const
{
    zahlenSchreiben<Daten>(ini, Abschnitt, Schluessel, Toleranz, aktuell);
    auswahlSchreiben(ini, Abschnitt, "Auswahl", RG_Toleranzen_Auswahl);
    auswahlSchreiben(ini, Abschnitt, "E-Reihe", RG_Toleranzen_EReihen);
}

void ToleranzSeite::Wert_uebernehmen(double ohm)
{
    // Zero or a negative value would leave the search without a decade to work in.
    if (!std::isfinite(ohm)) {
        ohmex::plattform::Fehlermeldung(
            window(), QStringLiteral("Der \u00FCbernommene Widerstandswert ist keine endliche Zahl und kann nicht "
                                     "gesucht werden.\r\rBitte die Eingaben der Seite pr\u00FCfen, von der der Wert "
                                     "kommt."));
        return;
    }
    if (!(ohm > 0)) {
        ohmex::plattform::Fehlermeldung(
            window(), QStringLiteral("Der \u00FCbernommene Widerstandswert %1\u2126 ist nicht positiv und kann nicht "
                                     "gesucht werden.\r\rBitte die Eingaben der Seite pr\u00FCfen, von der der Wert "
                                     "kommt.")
                          .arg(QString::fromStdString(ohmex::Zahlenausgabe(ohm, m_dezimal.toLatin1()))));
        return;
    }
    Toleranz.Toleranz_R = ohm;
    RG_Toleranzen_Auswahl->setItemIndex(ohmex::ArtR);
    emit anzeigenGewuenscht();
    Toleranz_Wert_anzeigen();
}

std::vector<Radiovorbereitung> ToleranzSeite::radiovorbereitungen() const
{
    return {
        {"RG_Toleranzen_EReihen",
         {">20%", "20%", "10%", "5%", "2%", "1%", "0,5%"},
         {18, 80, 142, 204, 266, 328, 390},
         {{5, 50}, {6, 56}}},
        {"RG_Toleranzen_Auswahl",
         {"Widerstand ausw\u00E4hlen", "Spulen ausw\u00E4hlen", "Kondensator ausw\u00E4hlen"},
         {15, 60, 105},
         {{2, 40}}},
    };
}
