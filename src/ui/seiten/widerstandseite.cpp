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

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view Abschnitt = "Widerstand";

using W = WiderstandSeite::Daten;
constexpr std::array<Zahlschluessel<W>, 6> Schluessel{{
    {"4_Ringe", "36500", &W::Wert_4R},
    {"5_Ringe", "36500", &W::Wert_5R},
    {"4_Toleranz", "10", &W::Toleranz_4R},
    {"5_Toleranz", "10", &W::Toleranz_5R},
    {"4_Spannung", "100", &W::Spannung_4R, true},
    {"5_Spannung", "100", &W::Spannung_5R, true},
}};
// The six-ring code came later: its keys follow the ring count, and a file without them
// starts it as a first start does.
constexpr std::array<Zahlschluessel<W>, 3> SchluesselSechs{{
    {"6_Ringe", "47000", &W::Wert_6R},
    {"6_Toleranz", "1", &W::Toleranz_6R},
    {"6_TK", "50", &W::TK_6R, true},
}};

const Hilfeverweis Hilfe{"LHilfe_R", "IHilfe_R", {582, 442}, {609, 439}, 90};

// Drawn wider, as on real parts, so it is not taken for a digit.
constexpr int TK_Ringbreite = 18;

} // namespace

WiderstandSeite::WiderstandSeite(QChar dezimal, QWidget* eltern)
    : Farbcodeseite("TabSheet1", QStringLiteral("R"), ohmex::FarbenWiderstand, dezimal, Hilfe, eltern)
{
    anlegen();
}

void WiderstandSeite::anlegen()
{
    using namespace ohmex;
    RG_R_1 = spalteAnlegen(RG_R_1_Spalte, true, [this] { ziffernringGeklickt(RG_R_1, Shape1, 0); });
    RG_R_2 = spalteAnlegen(RG_R_2_Spalte, true, [this] { ziffernringGeklickt(RG_R_2, Shape2, 1); });
    RG_R_3 = spalteAnlegen(RG_R_3_Spalte, true, [this] { ziffernringGeklickt(RG_R_3, Shape3, 2); });
    RG_R_M = spalteAnlegen(RG_R_M_Spalte, false, [this] { RG_R_MClick(); });
    RG_R_T = spalteAnlegen(RG_R_T_Spalte, false, [this] { RG_R_TClick(); });
    RG_R_U = spalteAnlegen(RG_R_U_Spalte, false, [this] { RG_R_UClick(); });
    RG_R_TK = spalteAnlegen(RG_R_TK_Spalte, false, [this] { RG_R_TKClick(); });
    RG_R_TK->hide();

    // The drawing places its rings above the columns, so these stand first.
    spaltenAnordnen();
    rahmenAnlegen(Koerperform::Widerstand, RG_R_1);
    Shape1 = m_zeichnung->ringAnlegen(QStringLiteral("Shape1"), QStringLiteral("1."), RG_R_1);
    Shape2 = m_zeichnung->ringAnlegen(QStringLiteral("Shape2"), QStringLiteral("2."), RG_R_2);
    Shape3 = m_zeichnung->ringAnlegen(QStringLiteral("Shape3"), QStringLiteral("3."), RG_R_3);
    Shape4 = m_zeichnung->ringAnlegen(QStringLiteral("Shape4"), QStringLiteral("M"), RG_R_M);
    Shape19 = m_zeichnung->ringAnlegen(QStringLiteral("Shape19"), QStringLiteral("T"), RG_R_T);
    Shape20 = m_zeichnung->ringAnlegen(QStringLiteral("Shape20"), QStringLiteral("U"), RG_R_U);
    Shape21 = m_zeichnung->ringAnlegen(QStringLiteral("Shape21"), QStringLiteral("TK"), RG_R_TK, TK_Ringbreite);

    RG_Widerstand = auswahlAnlegen(RG_Widerstand_Spalte, {}, &WiderstandSeite::RG_WiderstandClick);

    R_E_Wert = wertfeldAnlegen(QStringLiteral("Widerstandswert"), "39,00 k\u2126",
                               QStringLiteral("Eingabe des Wertes des Widerstandes"), R_Wert_min, R_Wert_max, qs(Ohm),
                               [this](double w) { R_E_Wert_uebernehmen(w); });
    R_E_T = listenfeldAnlegen(
        QStringLiteral("R_E_T"), QStringLiteral("Toleranz"), "10 %",
        QStringLiteral("Eingabe der Toleranz des Widerstandes"),
        [this](double t, const std::string& text) {
            return R_Toleranz_zulaessig(t, ringzahl()) ? std::string() : R_Toleranz_Meldung(text, ringzahl());
        },
        [this](double t) { R_E_T_uebernehmen(t); });
    grenzenAnlegen();
    R_E_U = listenfeldAnlegen(
        QStringLiteral("R_E_U"), QStringLiteral("Spannung"), "100,00 V",
        QStringLiteral("Eingabe der maximal zul\u00E4ssigen Spannung"),
        [](double u, const std::string& text) { return R_Spannung_zulaessig(u) ? std::string() : R_Spannung_Meldung(text); },
        [this](double u) { R_E_U_uebernehmen(u); });
    // Six rings show the coefficient in the voltage field's place.
    R_E_TK = feldAnlegen(
        {.name = "R_E_TK",
         .beschriftung = "Temperaturkoeffizient",
         .hinweis = "Eingabe des Temperaturkoeffizienten",
         .umwandlung = Umwandlung::Eigen,
         .eigeneUmwandlung = [this](const QString& text) { return R_TK_umwandeln(text.toStdString(), dezimal()); },
         .statt_Bereich =
             [](double tk, const QString& feldtext) {
                 return R_TK_zulaessig(tk) ? QString() : qs(R_TK_Meldung(feldtext.toStdString()));
             },
         .uebernehmen = [this](double tk) { R_E_TK_uebernehmen(tk); },
         .ersterText = "50 ppm/K"},
        R_E_U);
    feldZeigen(R_E_TK, false);

    ereiheAnlegen(QStringLiteral("Widerstandswert in E-Reihen enthalten"));
}

// --- current code ---

int WiderstandSeite::ringzahl() const { return ohmex::R_Ringzahl(RG_Widerstand ? RG_Widerstand->ItemIndex() : 0); }

double& WiderstandSeite::aktuellerWert()
{
    switch (ringzahl()) {
    case 5: return Widerstand.Wert_5R;
    case 6: return Widerstand.Wert_6R;
    default: return Widerstand.Wert_4R;
    }
}

double& WiderstandSeite::aktuelleToleranz()
{
    switch (ringzahl()) {
    case 5: return Widerstand.Toleranz_5R;
    case 6: return Widerstand.Toleranz_6R;
    default: return Widerstand.Toleranz_4R;
    }
}

double& WiderstandSeite::aktuelleSpannung()
{
    return ringzahl() == 5 ? Widerstand.Spannung_5R : Widerstand.Spannung_4R;
}

std::string& WiderstandSeite::aktuellerRingText()
{
    switch (ringzahl()) {
    case 5: return R_Ring_5R;
    case 6: return R_Ring_6R;
    default: return R_Ring_4R;
    }
}

// --- first start and settings ---

void WiderstandSeite::ersteWerte()
{
    Widerstand = {39000, 47000, 5, 5, 100, 100, 47000, 1, 50};
    felderErsteTexte();
}

void WiderstandSeite::ersteAuswahl() { RG_Widerstand->setItemIndex(0); }

void WiderstandSeite::einstellungenLesen(const ohmex::IniDatei& ini, char aktuell)
{
    zahlenLesen<Daten>(ini, Abschnitt, Schluessel, Widerstand, aktuell);
    zahlenLesen<Daten>(ini, Abschnitt, SchluesselSechs, Widerstand, aktuell);
    // The choice draws the code, so it comes once every code is read.
    auswahlLesen(ini, Abschnitt, "Ringzahl", RG_Widerstand);
}

void WiderstandSeite::einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const
{
    zahlenSchreiben<Daten>(ini, Abschnitt, Schluessel, Widerstand, aktuell);
    auswahlSchreiben(ini, Abschnitt, "Ringzahl", RG_Widerstand);
    zahlenSchreiben<Daten>(ini, Abschnitt, SchluesselSechs, Widerstand, aktuell);
}

// --- layout ---

void WiderstandSeite::spaltenAnordnen()
{
    // The third digit column, when shown, pushes the rest right.
    Farbcodeseite::spaltenAnordnen({RG_R_1, RG_R_2, RG_R_3, RG_R_M, RG_R_T, RG_R_U, RG_R_TK});
}

// --- handlers ---

void WiderstandSeite::RG_WiderstandClick()
{
    RG_R_1->sperren();
    RG_R_2->sperren();

    // Six rings carry the temperature coefficient in the place of the voltage.
    const bool sechs = sechsRinge();
    RG_R_3->setVisible(ringzahl() >= 5);
    RG_R_3->sperren();
    RG_R_U->setVisible(!sechs);
    RG_R_TK->setVisible(sechs);
    spaltenAnordnen();
    RG_R_M->sperren();
    const auto toleranzGesperrt = ohmex::R_Toleranz_gesperrt(ringzahl());
    RG_R_T->sperren(QList<int>(toleranzGesperrt.begin(), toleranzGesperrt.end()));
    RG_R_U->sperren();
    RG_R_TK->sperren();
    feldZeigen(R_E_U, !sechs);
    feldZeigen(R_E_TK, sechs);

    const char d = dezimal();
    R_E_Wert->setText(qs(ohmex::R_Wert_Text(aktuellerWert(), d)));
    R_Farbringe_setzen(aktuellerWert());
    R_Toleranzen_berechnen();
    R_E_T->setText(qs(ohmex::R_Toleranz_Text(aktuelleToleranz(), d)));
    R_Toleranz_Farbring_setzen();
    if (sechs) {
        R_TK_Berechnung();
        R_E_TK->setText(qs(ohmex::R_TK_Text(Widerstand.TK_6R, d)));
    } else {
        R_U_Berechnung();
        R_E_U->setText(qs(ohmex::R_Spannung_Text(aktuelleSpannung(), d)));
    }

    R_E_Reihe();
}

void WiderstandSeite::ziffernringGeklickt(Farbspalte* spalte, Farbring* ring, int Stelle)
{
    // The first digit is never black: its item 0, like the rows without a digit, leaves the ring.
    spalte->klickSetzen(ring);
    R_berechnen_und_anzeigen(ring->kernfarbe(), Stelle);
    R_Toleranzen_berechnen();
}


void WiderstandSeite::RG_R_MClick()
{
    RG_R_M->klickSetzen(Shape4);
    R_Multi_berechnen_und_anzeigen(Shape4->kernfarbe());
    R_Toleranzen_berechnen();
}

void WiderstandSeite::RG_R_TClick()
{
    const int punkt = RG_R_T->ItemIndex();
    if (const auto toleranz = ohmex::R_Toleranz_aus_Punkt(punkt, ringzahl())) {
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

void WiderstandSeite::RG_R_TKClick()
{
    const int punkt = RG_R_TK->ItemIndex();
    if (const auto tk = ohmex::R_TK_aus_Punkt(punkt)) {
        Shape21->setFarbe(RG_R_TK->farbe(punkt));
        Widerstand.TK_6R = *tk;
    }
    R_E_TK->setText(qs(ohmex::R_TK_Text(Widerstand.TK_6R, dezimal())));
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
    grenzenZeigen({grenzen.max, grenzen.min});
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
    if (const auto zeile = ohmex::R_Toleranz_Farbring_setzen(aktuelleToleranz(), ringzahl()))
        RG_R_T->stillSetzen(Shape19, *zeile);
}

void WiderstandSeite::R_U_Berechnung()
{
    if (const auto zeile = ohmex::R_U_Berechnung(aktuelleSpannung()))
        RG_R_U->stillSetzen(Shape20, *zeile);
}

void WiderstandSeite::R_TK_Berechnung()
{
    if (const auto zeile = ohmex::R_TK_Berechnung(Widerstand.TK_6R))
        RG_R_TK->stillSetzen(Shape21, *zeile);
}

void WiderstandSeite::R_E_Reihe()
{
    ereiheZeigen(ohmex::R_E_Reihe(R_E_Wert->text().toStdString(), dezimal()));
}

// --- typed input ---

void WiderstandSeite::R_E_Wert_uebernehmen(double wert)
{
    const char d = dezimal();
    aktuellerWert() = wert;
    R_E_Wert->setText(qs(ohmex::R_Wert_Text(wert, d)));
    R_Farbringe_setzen(wert);
    R_Toleranzen_berechnen();
    if (sechsRinge())
        R_TK_Berechnung();
    else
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

void WiderstandSeite::R_E_TK_uebernehmen(double tk)
{
    Widerstand.TK_6R = tk;
    R_E_TK->setText(qs(ohmex::R_TK_Text(tk, dezimal())));
    R_TK_Berechnung();
}
