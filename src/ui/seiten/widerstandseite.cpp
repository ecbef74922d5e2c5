#include "ui/seiten/widerstandseite.h"

#include "core/inidatei.h"
#include "core/widerstand.h"
#include "core/zahlen.h"
#include "ui/eingabefeld.h"
#include "ui/farbcode/bauteilzeichnung.h"
#include "ui/farbcode/farblegende.h"
#include "ui/farbcode/farbspalte.h"
#include "ui/radiogruppe.h"
#include "ui/steuerelemente.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <algorithm>

namespace {

constexpr std::string_view Abschnitt = "Widerstand";

// Places on the inner panel. The columns stand side by side under the drawing, the
// legend left of them with its rows at the height of their items.
constexpr int ZeichnungOben = 4, ZeichnungHoehe = 88;
constexpr int SpaltenOben = 96, SpaltenHoehe = 334;
constexpr int LegendeLinks = 8, LegendeBreite = 96;
constexpr int SpaltenLinks = 110, SpaltenAbstand = 2;
constexpr int ZiffernBreite = 40, AngabenBreite = 74;
constexpr int RechtsLinks = 496, RechtsBreite = 130;

} // namespace

WiderstandSeite::WiderstandSeite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern)
    : Rechnerseite("TabSheet1", hilfe, eltern), m_dezimal(dezimal)
{
    anlegen();
}

void WiderstandSeite::anlegen()
{
    using namespace ohmex;
    QWidget* p = innen();
    const auto spalte = [&](const R_Spalte& daten) { return new Farbspalte(spaltendaten(daten), FarbenWiderstand, p); };
    RG_R_1 = spalte(RG_R_1_Spalte);
    RG_R_2 = spalte(RG_R_2_Spalte);
    RG_R_3 = spalte(RG_R_3_Spalte);
    RG_R_M = spalte(RG_R_M_Spalte);
    RG_R_T = spalte(RG_R_T_Spalte);
    RG_R_U = spalte(RG_R_U_Spalte);
    connect(RG_R_1, &RadioGruppe::Click, this, &WiderstandSeite::RG_R_1Click);
    connect(RG_R_2, &RadioGruppe::Click, this, &WiderstandSeite::RG_R_2Click);
    connect(RG_R_3, &RadioGruppe::Click, this, &WiderstandSeite::RG_R_3Click);
    connect(RG_R_M, &RadioGruppe::Click, this, &WiderstandSeite::RG_R_MClick);
    connect(RG_R_T, &RadioGruppe::Click, this, &WiderstandSeite::RG_R_TClick);
    connect(RG_R_U, &RadioGruppe::Click, this, &WiderstandSeite::RG_R_UClick);

    m_legende = new Farblegende(QStringLiteral("R_Farben"), FarbenWiderstand, p);
    m_legende->setGeometry(LegendeLinks, SpaltenOben, LegendeBreite, SpaltenHoehe);

    // Before the drawing, which places its rings above them.
    spaltenAnordnen();
    m_zeichnung = new Bauteilzeichnung(QStringLiteral("R_Bauteil"), Koerperform::Widerstand, p);
    m_zeichnung->setGeometry(LegendeLinks, ZeichnungOben, RechtsLinks - 6 - LegendeLinks, ZeichnungHoehe);
    Shape1 = m_zeichnung->ringAnlegen(QStringLiteral("Shape1"), QStringLiteral("1."), RG_R_1);
    Shape2 = m_zeichnung->ringAnlegen(QStringLiteral("Shape2"), QStringLiteral("2."), RG_R_2);
    Shape3 = m_zeichnung->ringAnlegen(QStringLiteral("Shape3"), QStringLiteral("3."), RG_R_3);
    Shape4 = m_zeichnung->ringAnlegen(QStringLiteral("Shape4"), QStringLiteral("M"), RG_R_M);
    Shape19 = m_zeichnung->ringAnlegen(QStringLiteral("Shape19"), QStringLiteral("T"), RG_R_T);
    Shape20 = m_zeichnung->ringAnlegen(QStringLiteral("Shape20"), QStringLiteral("U"), RG_R_U);

    const auto& ringzahl = RG_Widerstand_Spalte;
    QStringList ringzahlPunkte;
    for (std::string_view t : ringzahl.punkte)
        ringzahlPunkte << qs(t);
    RG_Widerstand = new RadioGruppe(qs(ringzahl.name), qs(ringzahl.titel), ringzahlPunkte, 1, p);
    RG_Widerstand->setGeometry(RechtsLinks, 4, RechtsBreite, 62);
    connect(RG_Widerstand, &RadioGruppe::Click, this, &WiderstandSeite::RG_WiderstandClick);

    const QString ohm = qs(Ohm);
    int y = 72;
    Beschriftung(QStringLiteral("R_L_Wert"), QStringLiteral("Widerstandswert"), p, {RechtsLinks, y, RechtsBreite, 16});
    Feldbeschreibung wert;
    wert.name = QStringLiteral("R_E_Wert");
    wert.hinweis = QStringLiteral("Eingabe des Wertes des Widerstandes");
    wert.unten = R_Wert_min;
    wert.oben = R_Wert_max;
    wert.einheit = [ohm] { return ohm; };
    wert.uebernehmen = [this](double w) { R_E_Wert_uebernehmen(w); };
    R_E_Wert = new Eingabefeld(wert, m_dezimal, p);
    R_E_Wert->setGeometry(RechtsLinks, y + 17, RechtsBreite, 23);

    y += 48;
    Beschriftung(QStringLiteral("R_L_T"), QStringLiteral("Toleranz"), p, {RechtsLinks, y, RechtsBreite, 16});
    Feldbeschreibung toleranz;
    toleranz.name = QStringLiteral("R_E_T");
    toleranz.hinweis = QStringLiteral("Eingabe der Toleranz des Widerstandes");
    toleranz.statt_Bereich = [](double t, const QString& feldtext) {
        return R_Toleranz_zulaessig(t) ? QString() : qs(R_Toleranz_Meldung(feldtext.toStdString()));
    };
    toleranz.uebernehmen = [this](double t) { R_E_T_uebernehmen(t); };
    R_E_T = new Eingabefeld(toleranz, m_dezimal, p);
    R_E_T->setGeometry(RechtsLinks, y + 17, RechtsBreite, 23);

    y += 44;
    Beschriftung(QStringLiteral("R_L_max"), QStringLiteral("max."), p, {RechtsLinks + 6, y, 34, 18});
    R_Tol_max = Ausgabefeld(QStringLiteral("R_Tol_max"), QStringLiteral("Wert bei der oberen Toleranzgrenze"), p,
                        {RechtsLinks + 40, y, RechtsBreite - 40, 18});
    y += 19;
    Beschriftung(QStringLiteral("R_L_min"), QStringLiteral("min."), p, {RechtsLinks + 6, y, 34, 18});
    R_Tol_min = Ausgabefeld(QStringLiteral("R_Tol_min"), QStringLiteral("Wert bei der unteren Toleranzgrenze"), p,
                        {RechtsLinks + 40, y, RechtsBreite - 40, 18});

    y += 26;
    Beschriftung(QStringLiteral("R_L_U"), QStringLiteral("Spannung"), p, {RechtsLinks, y, RechtsBreite, 16});
    Feldbeschreibung spannung;
    spannung.name = QStringLiteral("R_E_U");
    spannung.hinweis = QStringLiteral("Eingabe der maximal zul\u00E4ssigen Spannung");
    spannung.statt_Bereich = [](double u, const QString& feldtext) {
        return R_Spannung_zulaessig(u) ? QString() : qs(R_Spannung_Meldung(feldtext.toStdString()));
    };
    spannung.uebernehmen = [this](double u) { R_E_U_uebernehmen(u); };
    R_E_U = new Eingabefeld(spannung, m_dezimal, p);
    R_E_U->setGeometry(RechtsLinks, y + 17, RechtsBreite, 23);

    y += 50;
    auto* ereihe = new QGroupBox(QStringLiteral(" in E-Reihe "), p);
    ereihe->setObjectName(QStringLiteral("R_GB_EReihe"));
    ereihe->setGeometry(RechtsLinks, y, RechtsBreite, SpaltenOben + SpaltenHoehe - y);
    E_Reihe_R = new QTextEdit(ereihe);
    E_Reihe_R->setObjectName(QStringLiteral("E_Reihe_R"));
    E_Reihe_R->setToolTip(QStringLiteral("Widerstandswert in E-Reihen enthalten"));
    E_Reihe_R->setReadOnly(true);
    E_Reihe_R->setFocusPolicy(Qt::NoFocus);
    E_Reihe_R->setFrameShape(QFrame::NoFrame);
    E_Reihe_R->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    E_Reihe_R->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        QPalette pal = E_Reihe_R->palette();
        pal.setColor(QPalette::Base, Seitenhintergrund());
        E_Reihe_R->setPalette(pal);
    }
    E_Reihe_R->setGeometry(6, 20, RechtsBreite - 12, ereihe->height() - 26);
    E_Reihe_R->setPlainText(QStringLiteral("in keiner\nE-Reihe\nenthalten"));

    m_legende->zeilenAusrichten(RG_R_1);
}

// --- current code ---

bool WiderstandSeite::fuenfRinge() const { return RG_Widerstand && RG_Widerstand->ItemIndex() == 1; }

double& WiderstandSeite::aktuellerWert() { return fuenfRinge() ? Widerstand.Wert_5R : Widerstand.Wert_4R; }

double& WiderstandSeite::aktuelleToleranz()
{
    return fuenfRinge() ? Widerstand.Toleranz_5R : Widerstand.Toleranz_4R;
}

double& WiderstandSeite::aktuelleSpannung()
{
    return fuenfRinge() ? Widerstand.Spannung_5R : Widerstand.Spannung_4R;
}

std::string& WiderstandSeite::aktuellerRingText() { return fuenfRinge() ? R_Ring_5R : R_Ring_4R; }

// --- first start and settings ---

void WiderstandSeite::ersteWerte()
{
    Widerstand = {39000, 47000, 5, 5, 100, 100};
    R_E_Wert->setText(mitTrenner("39,00 k\u2126", m_dezimal));
    R_E_T->setText(mitTrenner("10 %", m_dezimal));
    R_E_U->setText(mitTrenner("100,00 V", m_dezimal));
}

void WiderstandSeite::ersteAuswahl() { RG_Widerstand->setItemIndex(0); }

void WiderstandSeite::einstellungenLesen(const ohmex::IniDatei& ini, char aktuell)
{
    Widerstand.Wert_4R = ini.Zahl_lesen(Abschnitt, "4_Ringe", "36500", aktuell);
    Widerstand.Wert_5R = ini.Zahl_lesen(Abschnitt, "5_Ringe", "36500", aktuell);
    Widerstand.Toleranz_4R = ini.Zahl_lesen(Abschnitt, "4_Toleranz", "10", aktuell);
    Widerstand.Toleranz_5R = ini.Zahl_lesen(Abschnitt, "5_Toleranz", "10", aktuell);
    Widerstand.Spannung_4R = ini.EinfacheZahl_lesen(Abschnitt, "4_Spannung", 100, aktuell);
    Widerstand.Spannung_5R = ini.EinfacheZahl_lesen(Abschnitt, "5_Spannung", 100, aktuell);
    const int ringzahl = ini.Ganzzahl_lesen(Abschnitt, "Ringzahl", 0, 0);
    RG_Widerstand->setItemIndex(std::min(ringzahl, RG_Widerstand->anzahl() - 1));
}

void WiderstandSeite::einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const
{
    ini.Zahl_schreiben(Abschnitt, "4_Ringe", Widerstand.Wert_4R, aktuell);
    ini.Zahl_schreiben(Abschnitt, "5_Ringe", Widerstand.Wert_5R, aktuell);
    ini.Zahl_schreiben(Abschnitt, "4_Toleranz", Widerstand.Toleranz_4R, aktuell);
    ini.Zahl_schreiben(Abschnitt, "5_Toleranz", Widerstand.Toleranz_5R, aktuell);
    ini.Zahl_schreiben(Abschnitt, "4_Spannung", Widerstand.Spannung_4R, aktuell);
    ini.Zahl_schreiben(Abschnitt, "5_Spannung", Widerstand.Spannung_5R, aktuell);
    ini.Ganzzahl_schreiben(Abschnitt, "Ringzahl", RG_Widerstand->ItemIndex());
}

// --- layout ---

void WiderstandSeite::spaltenAnordnen()
{
    // Side by side from the left; the third digit column, when shown, pushes the rest right.
    int x = SpaltenLinks;
    for (Farbspalte* s : {RG_R_1, RG_R_2, RG_R_3, RG_R_M, RG_R_T, RG_R_U}) {
        if (s->isHidden())
            continue;
        const int breite = (s == RG_R_1 || s == RG_R_2 || s == RG_R_3) ? ZiffernBreite : AngabenBreite;
        s->setGeometry(x, SpaltenOben, breite, SpaltenHoehe);
        x += breite + SpaltenAbstand;
    }
    if (m_zeichnung)
        m_zeichnung->anordnen();
}

// --- handlers ---

void WiderstandSeite::RG_WiderstandClick()
{
    RG_R_1->sperren();
    RG_R_2->sperren();

    RG_R_3->setVisible(fuenfRinge());
    RG_R_3->sperren();
    spaltenAnordnen();
    RG_R_M->sperren();
    RG_R_T->sperren();
    RG_R_U->sperren();

    const char d = dezimal();
    R_E_Wert->setText(qs(ohmex::R_Wert_Text(aktuellerWert(), d)));
    R_Farbringe_setzen(aktuellerWert());
    R_Toleranzen_berechnen();
    R_E_T->setText(qs(ohmex::R_Toleranz_Text(aktuelleToleranz(), d)));
    R_Toleranz_Farbring_setzen();
    R_U_Berechnung();
    R_E_U->setText(qs(ohmex::R_Spannung_Text(aktuelleSpannung(), d)));

    R_E_Reihe();
}

void WiderstandSeite::Ziffernring_geklickt(Farbspalte* spalte, Farbring* ring, int Stelle)
{
    const int punkt = spalte->ItemIndex();
    // The first digit is never black: its item 0 leaves the ring as it is.
    if (punkt >= 0 && punkt <= 9 && !(Stelle == 0 && punkt == 0))
        ring->setFarbe(spalte->farbe(punkt));
    R_berechnen_und_anzeigen(ring->kernfarbe(), Stelle);
    R_Toleranzen_berechnen();
}

void WiderstandSeite::RG_R_1Click() { Ziffernring_geklickt(RG_R_1, Shape1, 0); }
void WiderstandSeite::RG_R_2Click() { Ziffernring_geklickt(RG_R_2, Shape2, 1); }
void WiderstandSeite::RG_R_3Click() { Ziffernring_geklickt(RG_R_3, Shape3, 2); }

void WiderstandSeite::RG_R_MClick()
{
    const int punkt = RG_R_M->ItemIndex();
    if (punkt >= 0 && punkt <= 11)
        Shape4->setFarbe(RG_R_M->farbe(punkt));
    R_Multi_berechnen_und_anzeigen(Shape4->kernfarbe());
    R_Toleranzen_berechnen();
}

void WiderstandSeite::RG_R_TClick()
{
    const int punkt = RG_R_T->ItemIndex();
    if (const auto toleranz = ohmex::R_Toleranz_aus_Punkt(punkt)) {
        Shape19->setFarbe(RG_R_T->farbe(punkt));
        aktuelleToleranz() = *toleranz;
    }
    R_Toleranzen_berechnen();
    R_E_T->setText(qs(ohmex::R_Toleranz_Text(aktuelleToleranz(), dezimal())));
}

void WiderstandSeite::RG_R_UClick()
{
    const int punkt = RG_R_U->ItemIndex();
    if (const auto spannung = ohmex::R_Spannung_aus_Punkt(punkt)) {
        Shape20->setFarbe(RG_R_U->farbe(punkt));
        aktuelleSpannung() = *spannung;
    }
    R_E_U->setText(qs(ohmex::R_Spannung_Text(aktuelleSpannung(), dezimal())));
}

// --- display routines ---

void WiderstandSeite::R_berechnen_und_anzeigen(ohmex::Farbe Farbe, int Stelle)
{
    const char d = dezimal();
    aktuellerRingText() = ohmex::R_Ring_Text(aktuellerWert(), d);
    // No result: the value has no such place to change and stays.
    if (const auto neu = ohmex::R_berechnen(aktuellerWert(), Stelle, Farbe, d))
        aktuellerWert() = *neu;
    R_E_Wert->setText(qs(ohmex::R_Wert_Text(aktuellerWert(), d)));
    R_E_Reihe();
}

void WiderstandSeite::R_Multi_berechnen_und_anzeigen(ohmex::Farbe Farbe)
{
    const char d = dezimal();
    aktuellerRingText() = ohmex::R_Ring_Text(aktuellerWert(), d);
    if (const auto neu = ohmex::R_Multi_berechnen(aktuellerWert(), ringzahl(), Farbe, d))
        aktuellerWert() = *neu;
    R_E_Wert->setText(qs(ohmex::R_Wert_Text(aktuellerWert(), d)));
}

void WiderstandSeite::R_Toleranzen_berechnen()
{
    const auto grenzen = ohmex::R_Toleranzen_berechnen(aktuellerWert(), aktuelleToleranz(), dezimal());
    R_Tol_max->setText(qs(grenzen.max));
    R_Tol_min->setText(qs(grenzen.min));
}

void WiderstandSeite::R_Farbringe_setzen(double Zahl)
{
    const auto ringe = ohmex::R_Farbringe_setzen(Zahl, ringzahl(), dezimal());
    if (ringe.ring1)
        RG_R_1->stillSetzen(Shape1, *ringe.ring1);
    if (ringe.ring2)
        RG_R_2->stillSetzen(Shape2, *ringe.ring2);
    if (ringe.ring3)
        RG_R_3->stillSetzen(Shape3, *ringe.ring3);
    if (ringe.multi)
        RG_R_M->stillSetzen(Shape4, *ringe.multi);
}

void WiderstandSeite::R_Toleranz_Farbring_setzen()
{
    if (const auto zeile = ohmex::R_Toleranz_Farbring_setzen(aktuelleToleranz()))
        RG_R_T->stillSetzen(Shape19, *zeile);
}

void WiderstandSeite::R_U_Berechnung()
{
    if (const auto zeile = ohmex::R_U_Berechnung(aktuelleSpannung()))
        RG_R_U->stillSetzen(Shape20, *zeile);
}

void WiderstandSeite::R_E_Reihe()
{
    QStringList eintraege;
    for (const std::string& e : ohmex::R_E_Reihe(R_E_Wert->text().toStdString(), dezimal())) {
        QString t = qs(e);
        // One entry over several lines.
        t.replace(QLatin1Char('\r'), QChar(QChar::LineSeparator));
        eintraege << t;
    }
    E_Reihe_R->setPlainText(eintraege.join(QLatin1Char('\n')));
}

// --- typed input ---

void WiderstandSeite::R_E_Wert_uebernehmen(double wert)
{
    const char d = dezimal();
    aktuellerWert() = wert;
    R_E_Wert->setText(qs(ohmex::R_Wert_Text(wert, d)));
    R_Farbringe_setzen(wert);
    R_Toleranzen_berechnen();
    R_U_Berechnung();
    R_E_Reihe();
    R_E_Wert->setText(qs(ohmex::R_Wert_Text(wert, d)));
}

void WiderstandSeite::R_E_T_uebernehmen(double toleranz)
{
    aktuelleToleranz() = toleranz;
    R_Toleranz_Farbring_setzen();
    R_Toleranzen_berechnen();
    R_E_T->setText(qs(ohmex::R_Toleranz_Eingabetext(toleranz, dezimal())));
}

void WiderstandSeite::R_E_U_uebernehmen(double spannung)
{
    const double ganz = *ohmex::R_Spannung_zulaessig(spannung);
    aktuelleSpannung() = ganz;
    R_E_U->setText(qs(ohmex::R_Spannung_Text(ganz, dezimal())));
    R_U_Berechnung();
}
