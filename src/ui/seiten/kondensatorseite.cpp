#include "ui/seiten/kondensatorseite.h"

#include "core/inidatei.h"
#include "core/kondensator.h"
#include "core/zahlen.h"
#include "ui/eingabefeld.h"
#include "ui/farbcode/farbspalte.h"
#include "ui/radiogruppe.h"
#include "ui/steuerelemente.h"

#include <QLabel>

#include <array>

namespace {

constexpr std::string_view Abschnitt = "Kondensator";

using K = KondensatorSeite::Daten;
constexpr std::array<Zahlschluessel<K>, 7> Schluessel{{
    {"Ker", "1e-8", &K::Wert_Ker},
    {"Tan", "1e-5", &K::Wert_Tan},
    {"Tol-U10", "10", &K::Toleranz_U10},
    {"Tol-O10", "10", &K::Toleranz_O10},
    {"U-U10", "10", &K::Spannung_U10},
    {"U-O10", "10", &K::Spannung_O10},
    {"U-Tan", "10", &K::Spannung_Tan},
}};

const Hilfeverweis Hilfe{"LHilfe_C", "IHilfe_C", {582, 442}, {609, 439}, 110};

} // namespace

KondensatorSeite::KondensatorSeite(QChar dezimal, QWidget* eltern)
    : Farbcodeseite("TabSheet3", QStringLiteral("C"), ohmex::FarbenKondensator, dezimal, Hilfe, eltern)
{
    anlegen();
}

void KondensatorSeite::anlegen()
{
    using namespace ohmex;
    RG_C_1 = spalteAnlegen(RG_C_1_Spalte, true, [this] { ziffernringGeklickt(RG_C_1, Shape44, 0); });
    RG_C_2 = spalteAnlegen(RG_C_2_Spalte, true, [this] { ziffernringGeklickt(RG_C_2, Shape45, 1); });
    RG_C_M_Ker = spalteAnlegen(RG_C_M_Ker_Spalte, false, [this] { multiringGeklickt(RG_C_M_Ker); });
    RG_C_M_Tan = spalteAnlegen(RG_C_M_Tan_Spalte, false, [this] { multiringGeklickt(RG_C_M_Tan); });
    RG_C_T_U10 = spalteAnlegen(RG_C_T_U10_Spalte, false, [this] { toleranzringGeklickt(RG_C_T_U10, true); });
    RG_C_T_O10 = spalteAnlegen(RG_C_T_O10_Spalte, false, [this] { toleranzringGeklickt(RG_C_T_O10, false); });
    RG_C_U_Ker = spalteAnlegen(RG_C_U_Ker_Spalte, false, [this] { spannungsringGeklickt(RG_C_U_Ker); });
    RG_C_U_Tan = spalteAnlegen(RG_C_U_Tan_Spalte, false, [this] { spannungsringGeklickt(RG_C_U_Tan); });
    // Until the first kind switch: the ceramic columns above 10 pF.
    RG_C_M_Tan->hide();
    RG_C_T_U10->hide();
    RG_C_U_Tan->hide();

    spaltenAnordnen();
    rahmenAnlegen(Koerperform::Keramik, RG_C_1);
    m_zeichnung->setToolTip(QStringLiteral("eckiger Kondensator (kann auch rund sein)"));
    // A capacitor is a small part: its rings sit close together, in the order of the columns.
    m_zeichnung->setRingabstand(22);
    Shape44 = m_zeichnung->ringAnlegen(QStringLiteral("Shape44"), QStringLiteral("1."), RG_C_1);
    Shape45 = m_zeichnung->ringAnlegen(QStringLiteral("Shape45"), QStringLiteral("2."), RG_C_2);
    Shape46 = m_zeichnung->ringAnlegen(QStringLiteral("Shape46"), QStringLiteral("M"), RG_C_M_Ker);
    Shape47 = m_zeichnung->ringAnlegen(QStringLiteral("Shape47"), QStringLiteral("T"), RG_C_T_O10);
    Shape69 = m_zeichnung->ringAnlegen(QStringLiteral("Shape69"), QStringLiteral("U"), RG_C_U_Ker);
    Shape44->setToolTip(QStringLiteral("erster Ring"));
    Shape45->setToolTip(QStringLiteral("zweiter Ring"));
    Shape46->setToolTip(QStringLiteral("Multiplikatorring"));
    Shape47->setToolTip(QStringLiteral("Toleranzring"));
    Shape69->setToolTip(QStringLiteral("Spannungsring"));

    RG_Kondensatore = auswahlAnlegen(RG_Kondensatore_Spalte,
                                     QStringLiteral("Auswahl Keramikkondensator (Kerko) oder Tantalelko (Tan)"),
                                     &KondensatorSeite::RG_KondensatoreClick);

    C_E_Wert = wertfeldAnlegen(QStringLiteral("Kapazit\u00E4t"), "1,00 nF",
                               QStringLiteral("Eingabe des Wertes des Kondensators"), C_Wert_min, C_Wert_max, QStringLiteral("F"),
                               [this](double w) { C_E_Wert_uebernehmen(w); });
    C_E_T = listenfeldAnlegen(
        QStringLiteral("C_E_T"), QStringLiteral("Toleranz"), "10,00 %",
        QStringLiteral("Eingabe der Toleranz des Kondensators"),
        [this](double t, const std::string& text) {
            return Ring_zum_Wert(C_Toleranzwerte(bis10p()), t) ? std::string() : C_Toleranz_Meldung(bis10p(), text);
        },
        [this](double t) { C_E_T_uebernehmen(t); },
        [this](const QString& text) -> std::optional<double> {
            try {
                return C_Toleranz_Zahl(text.toStdString(), bis10p(), dezimal());
            } catch (const Umwandlungsfehler&) {
                return std::nullopt;
            }
        });
    m_toleranzTitel = innen()->findChild<QLabel*>(QStringLiteral("C_L_T"));
    grenzenAnlegen();
    C_E_U = listenfeldAnlegen(
        QStringLiteral("C_E_U"), QStringLiteral("Spannung"), "100,00 V",
        QStringLiteral("Eingabe der maximal zul\u00E4ssigen Kondensatorspannung"),
        [this](double u, const std::string& text) {
            return Ring_zum_Wert(C_Spannungswerte(art()), u) ? std::string() : C_Spannung_Meldung(art(), text);
        },
        [this](double u) { C_E_U_uebernehmen(u); });

    ereiheAnlegen(QStringLiteral("Widerstandswert in E-Reihen enthalten"));
}

// --- current kind ---

int KondensatorSeite::art() const
{
    return RG_Kondensatore && RG_Kondensatore->ItemIndex() == ohmex::C_Tantal ? ohmex::C_Tantal : ohmex::C_Kerko;
}

bool KondensatorSeite::tantal() const { return art() == ohmex::C_Tantal; }

// One rule for the column, the ring, the limits and the typed tolerance: the stored ceramic value.
bool KondensatorSeite::bis10p() const { return ohmex::C_bis_10p(Kondensator.Wert_Ker); }

double& KondensatorSeite::aktuellerWert() { return tantal() ? Kondensator.Wert_Tan : Kondensator.Wert_Ker; }

std::string& KondensatorSeite::aktuellerRingText() { return tantal() ? C_Ring_Tan : C_Ring_Ker; }

// --- first start and settings ---

void KondensatorSeite::ersteWerte()
{
    Kondensator = {1e-8, 1e-5, 1, 10, 100, 100, 16};
    felderErsteTexte();
}

void KondensatorSeite::ersteAuswahl() { RG_Kondensatore->setItemIndex(ohmex::C_Kerko); }

void KondensatorSeite::einstellungenLesen(const ohmex::IniDatei& ini, char aktuell)
{
    zahlenLesen<Daten>(ini, Abschnitt, Schluessel, Kondensator, aktuell);
    auswahlLesen(ini, Abschnitt, "Typ", RG_Kondensatore);
}

void KondensatorSeite::einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const
{
    zahlenSchreiben<Daten>(ini, Abschnitt, Schluessel, Kondensator, aktuell);
    auswahlSchreiben(ini, Abschnitt, "Typ", RG_Kondensatore);
}

// --- layout ---

void KondensatorSeite::spaltenAnordnen()
{
    Farbcodeseite::spaltenAnordnen(
        {RG_C_1, RG_C_2, RG_C_M_Ker, RG_C_M_Tan, RG_C_T_U10, RG_C_T_O10, RG_C_U_Ker, RG_C_U_Tan});
}

void KondensatorSeite::toleranzSichtbar(bool sichtbar)
{
    C_E_T->setVisible(sichtbar);
    m_toleranzTitel->setVisible(sichtbar);
    grenzenSichtbar(sichtbar);
}

// --- handlers ---

void KondensatorSeite::RG_KondensatoreClick()
{
    const bool tan = tantal();
    RG_C_1->sperren();
    RG_C_M_Ker->setVisible(!tan);
    RG_C_U_Ker->setVisible(!tan);
    RG_C_M_Tan->setVisible(tan);
    RG_C_U_Tan->setVisible(tan);
    m_zeichnung->setSpalte(Shape46, tan ? RG_C_M_Tan : RG_C_M_Ker);
    m_zeichnung->setSpalte(Shape69, tan ? RG_C_U_Tan : RG_C_U_Ker);
    m_zeichnung->setKoerperform(tan ? Koerperform::Tantal : Koerperform::Keramik);
    m_zeichnung->setToolTip(tan ? QStringLiteral("Tantalelko") : QStringLiteral("eckiger Kondensator (kann auch rund sein)"));

    if (!tan) {
        C_Wert_anzeigen();
        C_Farbringe_setzen(Kondensator.Wert_Ker);
        kerkoTeilbereich();
        C_Toleranzen_berechnen();
        C_U_Berechnung();
        spannungAnzeigen();
        C_E_Reihe();
        return;
    }
    RG_C_T_U10->hide();
    RG_C_T_O10->hide();
    toleranzSichtbar(false);
    spaltenAnordnen();
    C_Farbringe_setzen(Kondensator.Wert_Tan);
    C_U_Berechnung();
    spannungAnzeigen();
    C_Wert_anzeigen();
    C_E_Reihe();
}

void KondensatorSeite::kerkoTeilbereich()
{
    const bool unten = bis10p();
    RG_C_T_U10->setVisible(unten);
    RG_C_T_O10->setVisible(!unten);
    m_zeichnung->setSpalte(Shape47, unten ? RG_C_T_U10 : RG_C_T_O10);
    toleranzSichtbar(true);
    spaltenAnordnen();
    C_Toleranz_Farbring_setzen();
    C_Toleranz_Text();
}

void KondensatorSeite::ziffernringGeklickt(Farbspalte* spalte, Farbring* ring, int Stelle)
{
    spalte->klickSetzen(ring);
    C_berechnen_und_anzeigen(ring->kernfarbe(), Stelle);
    // 10 pF and 11 pF are one digit apart: the tolerance scale follows the value here too.
    if (!tantal())
        kerkoTeilbereich();
    C_Toleranzen_berechnen();
}


void KondensatorSeite::multiringGeklickt(Farbspalte* spalte)
{
    spalte->klickSetzen(Shape46);
    C_Multi_berechnen_und_anzeigen(Shape46->kernfarbe());
    if (!tantal()) {
        kerkoTeilbereich();
        C_Toleranzen_berechnen();
    }
}


void KondensatorSeite::toleranzringGeklickt(Farbspalte* spalte, bool untererBereich)
{
    const int punkt = spalte->ItemIndex();
    if (const auto toleranz = ohmex::Wert_zum_Punkt(ohmex::C_Toleranzwerte(untererBereich), punkt)) {
        Shape47->setFarbe(spalte->farbe(punkt));
        (untererBereich ? Kondensator.Toleranz_U10 : Kondensator.Toleranz_O10) = *toleranz;
    }
    C_Toleranzen_berechnen();
    const double t = untererBereich ? Kondensator.Toleranz_U10 : Kondensator.Toleranz_O10;
    C_E_T->setText(qs(ohmex::C_Toleranz_Text(untererBereich, t, dezimal())));
}


void KondensatorSeite::spannungsringGeklickt(Farbspalte* spalte)
{
    const int punkt = spalte->ItemIndex();
    if (const auto spannung = ohmex::Wert_zum_Punkt(ohmex::C_Spannungswerte(art()), punkt)) {
        Shape69->setFarbe(spalte->farbe(punkt));
        if (tantal())
            Kondensator.Spannung_Tan = *spannung;
        else
            Kondensator.Spannung_U10 = Kondensator.Spannung_O10 = *spannung;
    }
    spannungAnzeigen();
}


// --- display routines ---

void KondensatorSeite::C_Wert_anzeigen()
{
    C_E_Wert->setText(qs(ohmex::Wert_mit_Einheit(aktuellerWert(), "F", dezimal())));
}

void KondensatorSeite::C_berechnen_und_anzeigen(ohmex::Farbe Farbe, int Stelle)
{
    const char d = dezimal();
    aktuellerRingText() = ohmex::C_Ring_Text(aktuellerWert(), art(), d);
    if (const auto neu = ohmex::C_berechnen(aktuellerWert(), art(), Stelle, Farbe, d))
        aktuellerWert() = *neu;
    C_Wert_anzeigen();
    C_E_Reihe();
}

void KondensatorSeite::C_Multi_berechnen_und_anzeigen(ohmex::Farbe Farbe)
{
    const char d = dezimal();
    aktuellerRingText() = ohmex::C_Ring_Text(aktuellerWert(), art(), d);
    if (const auto neu = ohmex::C_Multi_berechnen(aktuellerWert(), art(), Farbe, d))
        aktuellerWert() = *neu;
    C_Wert_anzeigen();
}

void KondensatorSeite::C_Toleranzen_berechnen()
{
    grenzenZeigen(ohmex::C_Toleranzen_berechnen(Kondensator.Wert_Ker, Kondensator.Toleranz_U10,
                                                Kondensator.Toleranz_O10, dezimal()));
}

void KondensatorSeite::C_Farbringe_setzen(double Zahl)
{
    const auto ringe = ohmex::C_Farbringe_setzen(Zahl, art(), dezimal());
    if (ringe.ring1)
        RG_C_1->stillSetzen(Shape44, *ringe.ring1);
    if (ringe.ring2)
        RG_C_2->stillSetzen(Shape45, *ringe.ring2);
    if (ringe.multi)
        (tantal() ? RG_C_M_Tan : RG_C_M_Ker)->stillSetzen(Shape46, *ringe.multi);
}

void KondensatorSeite::C_Toleranz_Farbring_setzen()
{
    const bool unten = bis10p();
    const double t = unten ? Kondensator.Toleranz_U10 : Kondensator.Toleranz_O10;
    if (const auto zeile = ohmex::Ring_zum_Wert(ohmex::C_Toleranzwerte(unten), t))
        (unten ? RG_C_T_U10 : RG_C_T_O10)->stillSetzen(Shape47, *zeile);
}

void KondensatorSeite::C_Toleranz_Text()
{
    const bool unten = bis10p();
    const double t = unten ? Kondensator.Toleranz_U10 : Kondensator.Toleranz_O10;
    C_E_T->setText(qs(ohmex::C_Toleranz_Text(unten, t, dezimal())));
}

void KondensatorSeite::C_U_Berechnung()
{
    const double u = tantal() ? Kondensator.Spannung_Tan : Kondensator.Spannung_U10;
    if (const auto zeile = ohmex::Ring_zum_Wert(ohmex::C_Spannungswerte(art()), u))
        (tantal() ? RG_C_U_Tan : RG_C_U_Ker)->stillSetzen(Shape69, *zeile);
}

void KondensatorSeite::spannungAnzeigen()
{
    const double u = tantal() ? Kondensator.Spannung_Tan : Kondensator.Spannung_U10;
    C_E_U->setText(qs(ohmex::Wert_mit_Einheit(u, "V", dezimal())));
}

void KondensatorSeite::C_E_Reihe()
{
    ereiheZeigen(ohmex::E_Reihe_Liste(C_E_Wert->text().toStdString(), dezimal(), ohmex::C_E_Reihe_Zeilen));
}

// --- typed input ---

void KondensatorSeite::C_E_Wert_uebernehmen(double wert)
{
    aktuellerWert() = wert;
    C_Farbringe_setzen(wert);
    if (!tantal())
        kerkoTeilbereich();
    C_Toleranzen_berechnen();
    C_U_Berechnung();
    C_Wert_anzeigen();
    C_E_Reihe();
}

void KondensatorSeite::C_E_T_uebernehmen(double toleranz)
{
    (bis10p() ? Kondensator.Toleranz_U10 : Kondensator.Toleranz_O10) = toleranz;
    C_Toleranz_Farbring_setzen();
    C_Toleranzen_berechnen();
    C_Toleranz_Text();
}

void KondensatorSeite::C_E_U_uebernehmen(double spannung)
{
    if (tantal())
        Kondensator.Spannung_Tan = spannung;
    else
        Kondensator.Spannung_U10 = Kondensator.Spannung_O10 = spannung;
    spannungAnzeigen();
    C_U_Berechnung();
}
