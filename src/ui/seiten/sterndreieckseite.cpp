#include "ui/seiten/sterndreieckseite.h"

#include "core/inidatei.h"
#include "core/sterndreieck.h"
#include "core/zahlen.h"
#include "platform/meldung.h"
#include "ui/bilder.h"
#include "ui/eingabefeld.h"
#include "ui/schrift.h"
#include "ui/steuerelemente.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view Abschnitt = "Stern-Dreieck";

// Key and the text a missing key gives, for the three fields of each side.
struct Schluessel {
    std::string_view name, vorgabe;
};
constexpr std::array<Schluessel, 3> SternSchluessel{
    {{"Eingabe_Rs1", "6,80"}, {"Eingabe_Rs2", "9,10"}, {"Eingabe_Rs3", "4,70"}}};
constexpr std::array<Schluessel, 3> DreieckSchluessel{
    {{"Eingabe_Rd1", "20,09"}, {"Eingabe_Rd2", "15,01"}, {"Eingabe_Rd3", "29,07"}}};

const QSize Bildgroesse(200, 180);
constexpr int Zeilenhoehe = 24;

// A drawing of the page, drawn when it is first painted.
SvgBildfeld* Zeichnung(const QString& name, const QString& bild, const QString& hinweis, QWidget* eltern, QRect lage)
{
    auto* b = new SvgBildfeld(name, bild, lage, eltern);
    if (!hinweis.isEmpty())
        b->setToolTip(hinweis);
    return b;
}

QLabel* Ueberschrift(const QString& text, QWidget* eltern, QRect lage)
{
    auto* l = new QLabel(text, eltern);
    l->setFont(Schrift(QStringLiteral("Microsoft Sans Serif"), 16, true));
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(lage);
    return l;
}

const Hilfeverweis Hilfe{"LHilfe_SternDreieck", "IHilfe_SternDreieck", {590, 462}, {616, 458}, 180};

} // namespace

SternDreieckSeite::SternDreieckSeite(QChar dezimal, QWidget* eltern)
    : Rechnerseite("TabSheet11", Hilfe, dezimal, eltern)
{
    anlegen();
}

void SternDreieckSeite::anlegen()
{
    QWidget* p = innen();
    Ueberschrift(QStringLiteral("Stern-\nSchaltung"), p, QRect(8, 84, 104, 50));
    Zeichnung(QStringLiteral("Image1"), QStringLiteral(":/bilder/sterndreieck_stern.svg"),
              QStringLiteral("Schaltbild der Sternschaltung"), p, QRect(QPoint(112, 24), Bildgroesse));
    Zeichnung(QStringLiteral("Image3"), QStringLiteral(":/bilder/sterndreieck_pfeil.svg"), {}, p,
              QRect(284, 94, 56, 40))
        ->setAccessibleName(QStringLiteral("Pfeil: Umwandlung in beide Richtungen"));
    Zeichnung(QStringLiteral("Image2"), QStringLiteral(":/bilder/sterndreieck_dreieck.svg"),
              QStringLiteral("Schaltbild der Dreieckschaltung"), p, QRect(QPoint(324, 24), Bildgroesse));
    Ueberschrift(QStringLiteral("Dreieck-\nSchaltung"), p, QRect(524, 84, 104, 50));

    // The links open the picture window.
    Stern_aD = new Verweis(QStringLiteral("Stern_aD"), QStringLiteral("  andere Darstellungen   "), p,
                           QRect(112, 210, 200, 22));
    Stern_aD->setToolTip(QStringLiteral("andere Zeichnungen der Sternschaltung"));
    Dreieck_aD = new Verweis(QStringLiteral("Dreieck_aD"), QStringLiteral("andere Darstellungen"), p,
                             QRect(324, 210, 200, 22));
    Stern_aD->setAccessibleName(QStringLiteral("andere Darstellungen der Sternschaltung"));
    Dreieck_aD->setAccessibleName(QStringLiteral("andere Darstellungen der Dreieckschaltung"));
    for (Verweis* v : {Stern_aD, Dreieck_aD})
        v->setAlignment(Qt::AlignCenter);
    connect(Stern_aD, &Verweis::geklickt, this, &SternDreieckSeite::Stern_aDClick);
    connect(Dreieck_aD, &Verweis::geklickt, this, &SternDreieckSeite::Dreieck_aDClick);

    auto* stern =
        Kasten(QStringLiteral("GB_SD_Stern"), QStringLiteral(" Sternschaltung "), p, QRect(14, 262, 300, 134));
    m_stern = seiteAnlegen(stern, "s", true);

    auto* dreieck =
        Kasten(QStringLiteral("GB_SD_Dreieck"), QStringLiteral(" Dreickschaltung "), p, QRect(326, 262, 300, 134));
    m_dreieck = seiteAnlegen(dreieck, "d", false);
}

std::array<Eingabefeld*, 3> SternDreieckSeite::seiteAnlegen(QGroupBox* kasten, const char* kurz, bool stern)
{
    std::array<Eingabefeld*, 3> felder{};
    for (int i = 0; i < 3; ++i) {
        const QString nummer = QString::number(i + 1);
        const QString bezeichnung = QStringLiteral("R%1 %2").arg(QLatin1String(kurz), nummer);
        const int oben = 28 + i * 34;
        Beschriftung("SD_L_R" + QLatin1String(kurz) + nummer, "Widerstand " + bezeichnung, kasten,
                     QRect(14, oben, 120, Zeilenhoehe));

        // The other side is worked out from the fields of this side, the one just typed included.
        auto* feld = neuesFeld(
            {.name = "SD_E_R" + QLatin1String(kurz) + nummer,
             .beschriftung = "Widerstand " + bezeichnung,
             .bezeichnung = bezeichnung,
             .unten = ohmex::SD_Grenze(ohmex::SD_untenText),
             .oben = ohmex::SD_Grenze(ohmex::SD_obenText),
             .einheit = [] { return QStringLiteral(" ") + qs(ohmex::Ohm); },
             .untenText = qs(ohmex::SD_untenText),
             .obenText = qs(ohmex::SD_obenText),
             .einheitNachUnten = false,
             .uebernehmen =
                 [this, stern, i](double wert) {
                     const auto& seite = stern ? m_stern : m_dreieck;
                     seite[static_cast<std::size_t>(i)]->setText(qs(ohmex::Zahlenausgabe(wert, dezimal()))
                                                                 + qs(ohmex::Ohm));
                     if (stern)
                         Dreieck_Berechnung();
                     else
                         Stern_Berechnung();
                 },
             .abschnitt = Abschnitt,
             .schluessel = (stern ? SternSchluessel : DreieckSchluessel)[static_cast<std::size_t>(i)].name,
             .dateiVorgabe = (stern ? SternSchluessel : DreieckSchluessel)[static_cast<std::size_t>(i)].vorgabe,
             .ersterText = stern ? "5,00 k\u2126" : nullptr},
            kasten);
        feld->setGeometry(140, oben, 146, Zeilenhoehe);
        felder[static_cast<std::size_t>(i)] = feld;
    }
    return felder;
}

void SternDreieckSeite::setzen(const std::array<Eingabefeld*, 3>& felder, const std::array<double, 3>& werte,
                               const QString& quelle)
{
    // A value on the source side typed without Enter (0, say) can make a result infinite;
    // then one box says so and the side stays as it was.
    if (!std::all_of(werte.begin(), werte.end(), [](double w) { return std::isfinite(w); })) {
        ohmex::plattform::Fehlermeldung(
            window(), QStringLiteral("Die Berechnung ist nicht m\u00F6glich: Mit diesen Werten der %1 ergibt sich "
                                     "kein endlicher Widerstand.\r\rBitte die Werte korrigieren und mit der "
                                     "Enter-Taste best\u00E4tigen.")
                          .arg(quelle));
        return;
    }
    for (std::size_t i = 0; i < 3; ++i)
        felder[i]->setText(qs(ohmex::Zahlenausgabe(werte[i], m_dezimal.toLatin1())) + qs(ohmex::Ohm));
}

void SternDreieckSeite::Dreieck_Berechnung()
{
    rechnen([this] {
        const ohmex::Stern s{m_stern[0]->feldwert(), m_stern[1]->feldwert(), m_stern[2]->feldwert()};
        const ohmex::Dreieck d = ohmex::Dreieck_Berechnung(s);
        setzen(m_dreieck, {d.Rd1, d.Rd2, d.Rd3}, QStringLiteral("Sternschaltung"));
    });
}

void SternDreieckSeite::Stern_Berechnung()
{
    rechnen([this] {
        const ohmex::Dreieck d{m_dreieck[0]->feldwert(), m_dreieck[1]->feldwert(), m_dreieck[2]->feldwert()};
        const ohmex::Stern s = ohmex::Stern_Berechnung(d);
        setzen(m_stern, {s.Rs1, s.Rs2, s.Rs3}, QStringLiteral("Dreieckschaltung"));
    });
}

void SternDreieckSeite::Stern_aDClick()
{
    Stern_Dreieck = true;
    emit andereDarstellungen(Stern_Dreieck);
}

void SternDreieckSeite::Dreieck_aDClick()
{
    Stern_Dreieck = false;
    emit andereDarstellungen(Stern_Dreieck);
}

void SternDreieckSeite::ersteWerte()
{
    felderErsteTexte();
    Dreieck_Berechnung();
}

void SternDreieckSeite::einstellungenLesen(const ohmex::IniDatei& ini, char aktuell)
{
    felderLesen(ini, aktuell);
    // One blank in front, however often the text was saved with one.
    for (auto* seite : {&m_stern, &m_dreieck})
        for (Eingabefeld* feld : *seite) {
            const QString text = feld->text();
            qsizetype anfang = 0;
            while (anfang < text.size() && text[anfang] == QLatin1Char(' '))
                ++anfang;
            feld->setText(QStringLiteral(" ") + text.mid(anfang));
        }
}

void SternDreieckSeite::einstellungenSchreiben(ohmex::IniDatei& ini, char) const
{
    felderSchreiben(ini);
}
