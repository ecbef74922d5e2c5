#include "ui/farbcode/farbcodeseite.h"

#include "ui/eingabefeld.h"
#include "ui/farbcode/farblegende.h"
#include "ui/farbcode/farbspalte.h"
#include "ui/radiogruppe.h"
#include "ui/steuerelemente.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <algorithm>

namespace {

// Places on the inner panel. The columns stand side by side under the drawing, the
// legend left of them with its rows at the height of their items.
constexpr int ZeichnungOben = 4, ZeichnungHoehe = 88;
constexpr int SpaltenOben = 96, SpaltenHoehe = 334;
constexpr int LegendeLinks = 8, LegendeBreite = 96;
constexpr int SpaltenLinks = 110, SpaltenAbstand = 2;
constexpr int ZiffernBreite = 40, AngabenBreite = 74;
constexpr int RechtsLinks = 496, RechtsBreite = 130;
constexpr int Zeilenhoehe = 20; // one item of the choice groups

} // namespace

Farbcodeseite::Farbcodeseite(const QString& name, const QString& kuerzel, const ohmex::Farbtabelle& tabelle,
                             QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern)
    : Rechnerseite(name, hilfe, dezimal, eltern), m_kuerzel(kuerzel), m_tabelle(tabelle)
{
    // The drawing and its columns first, then the choices and fields on the right.
    setRechteSpalte(RechtsLinks);
}

Farbspalte* Farbcodeseite::spalteAnlegen(const ohmex::Spaltenbeschreibung& s, bool ziffern)
{
    auto* spalte = new Farbspalte(spaltendaten(s), m_tabelle, innen());
    const int breite = ziffern ? ZiffernBreite : AngabenBreite;
    spalte->setGeometry(SpaltenLinks, SpaltenOben, breite, SpaltenHoehe);
    m_breiten.insert(spalte, breite);
    return spalte;
}

Farbspalte* Farbcodeseite::spalteAnlegen(const ohmex::Spaltenbeschreibung& s, bool ziffern,
                                         std::function<void()> klick)
{
    Farbspalte* spalte = spalteAnlegen(s, ziffern);
    connect(spalte, &RadioGruppe::Click, this, std::move(klick));
    return spalte;
}

void Farbcodeseite::rahmenAnlegen(Koerperform form, const RadioGruppe* vorbild)
{
    m_legende = new Farblegende(m_kuerzel + "_Farben", m_tabelle, innen());
    m_legende->setGeometry(LegendeLinks, SpaltenOben, LegendeBreite, SpaltenHoehe);
    m_legende->zeilenAusrichten(vorbild);
    m_zeichnung = new Bauteilzeichnung(m_kuerzel + "_Bauteil", form, innen());
    m_zeichnung->setGeometry(LegendeLinks, ZeichnungOben, RechtsLinks - 6 - LegendeLinks, ZeichnungHoehe);
}

RadioGruppe* Farbcodeseite::auswahlAnlegen(const ohmex::Spaltenbeschreibung& s, const QString& hinweis)
{
    QStringList punkte;
    for (std::string_view t : s.punkte)
        punkte << qs(t);
    auto* g = new RadioGruppe(qs(s.name), qs(s.titel), punkte, 1, innen());
    if (!hinweis.isEmpty())
        g->setToolTip(hinweis);
    const int hoehe = 22 + Zeilenhoehe * static_cast<int>(punkte.size());
    g->setGeometry(RechtsLinks, m_rechtsY, RechtsBreite, hoehe);
    m_rechtsY += hoehe + 6;
    return g;
}

Eingabefeld* Farbcodeseite::feldAnlegen(const Feldbeschreibung& b, Eingabefeld* anStelle)
{
    QString labelName = b.name;
    labelName.replace(QStringLiteral("_E_"), QStringLiteral("_L_"));
    const int y = anStelle ? m_beschriftungen.value(anStelle)->y() : m_rechtsY;
    QLabel* label = Beschriftung(labelName, b.beschriftung, innen(), {RechtsLinks, y, RechtsBreite, 16});
    auto* feld = neuesFeld(b, innen());
    feld->setGeometry(RechtsLinks, y + 17, RechtsBreite, 23);
    m_beschriftungen.insert(feld, label);
    if (anStelle)
        QWidget::setTabOrder(anStelle, feld);
    else
        m_rechtsY += 46;
    return feld;
}

void Farbcodeseite::feldZeigen(Eingabefeld* feld, bool sichtbar)
{
    feld->setVisible(sichtbar);
    m_beschriftungen.value(feld)->setVisible(sichtbar);
}

Eingabefeld* Farbcodeseite::wertfeldAnlegen(const QString& titel, const char* ersterText, const QString& hinweis,
                                            double unten, double oben, const QString& einheit,
                                            std::function<void(double)> uebernehmen)
{
    return feldAnlegen({.name = m_kuerzel + "_E_Wert",
                        .beschriftung = titel,
                        .hinweis = hinweis,
                        .unten = unten,
                        .oben = oben,
                        .einheit = [einheit] { return einheit; },
                        .uebernehmen = std::move(uebernehmen),
                        .ersterText = ersterText});
}

Eingabefeld* Farbcodeseite::listenfeldAnlegen(const QString& name, const QString& titel, const char* ersterText,
                                              const QString& hinweis,
                                              std::function<std::string(double, const std::string&)> meldung,
                                              std::function<void(double)> uebernehmen,
                                              std::function<std::optional<double>(const QString&)> umwandlung)
{
    Feldbeschreibung b{.name = name, .beschriftung = titel, .hinweis = hinweis, .ersterText = ersterText};
    if (umwandlung) {
        b.umwandlung = Umwandlung::Eigen;
        b.eigeneUmwandlung = std::move(umwandlung);
    }
    b.statt_Bereich = [meldung = std::move(meldung)](double wert, const QString& feldtext) {
        return qs(meldung(wert, feldtext.toStdString()));
    };
    b.uebernehmen = std::move(uebernehmen);
    return feldAnlegen(b);
}

void Farbcodeseite::grenzenAnlegen()
{
    QWidget* p = innen();
    const int y = m_rechtsY - 2;
    m_grenzenteile << Beschriftung(m_kuerzel + "_L_max", QStringLiteral("max."), p, {RechtsLinks + 6, y, 34, 18});
    m_max = Ausgabefeld(m_kuerzel + "_Tol_max", QStringLiteral("Wert bei der oberen Toleranzgrenze"), p,
                        {RechtsLinks + 40, y, RechtsBreite - 40, 18});
    m_grenzenteile << Beschriftung(m_kuerzel + "_L_min", QStringLiteral("min."), p, {RechtsLinks + 6, y + 19, 34, 18});
    m_min = Ausgabefeld(m_kuerzel + "_Tol_min", QStringLiteral("Wert bei der unteren Toleranzgrenze"), p,
                        {RechtsLinks + 40, y + 19, RechtsBreite - 40, 18});
    m_grenzenteile << m_max << m_min;
    m_rechtsY = y + 45;
}

void Farbcodeseite::ereiheAnlegen(const QString& hinweis)
{
    const int y = m_rechtsY + 4;
    m_ereihe = EReihenkasten(m_kuerzel + "_GB_EReihe", "E_Reihe_" + m_kuerzel, hinweis, innen(),
                             {RechtsLinks, y, RechtsBreite, SpaltenOben + SpaltenHoehe - y});
}

void Farbcodeseite::spaltenAnordnen(const QList<Farbspalte*>& reihenfolge)
{
    int x = SpaltenLinks;
    for (Farbspalte* s : reihenfolge) {
        if (s->isHidden())
            continue;
        // Wider where an item text needs it (the group keeps a margin on both sides of its items).
        constexpr int rand = 6;
        int breite = m_breiten.value(s, AngabenBreite);
        for (int i = 0; i < s->anzahl(); ++i)
            breite = std::max(breite, s->eintrag(i)->sizeHint().width() + rand);
        s->setGeometry(x, SpaltenOben, breite, SpaltenHoehe);
        x += breite + SpaltenAbstand;
    }
    if (m_zeichnung)
        m_zeichnung->anordnen();
    lesereihenfolgeSetzen();
}

void Farbcodeseite::grenzenZeigen(const ohmex::Toleranzgrenzen& g)
{
    m_max->setText(qs(g.max));
    m_min->setText(qs(g.min));
}

void Farbcodeseite::ereiheZeigen(const std::vector<std::string>& eintraege)
{
    EReihen_zeigen(m_ereihe, eintraege);
}

void Farbcodeseite::grenzenSichtbar(bool sichtbar)
{
    for (QWidget* w : m_grenzenteile)
        w->setVisible(sichtbar);
}
