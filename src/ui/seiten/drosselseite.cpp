#include "ui/seiten/drosselseite.h"

#include "core/drossel.h"
#include "core/inidatei.h"
#include "core/widerstand.h"
#include "ui/eingabefeld.h"
#include "ui/farbcode/farbspalte.h"
#include "ui/radiogruppe.h"
#include "ui/steuerelemente.h"

#include <QLabel>
#include <QRadioButton>

#include <array>

namespace {

constexpr std::string_view Abschnitt = "Drossel";

using D = DrosselSeite::Daten;
constexpr std::array<Zahlschluessel<D>, 6> Schluessel{{
    {"IEC", "1e-5", &D::Wert_IEC},
    {"J-Dezi", "1e-5", &D::Wert_Dezi},
    {"J-Multi", "1e-5", &D::Wert_Multi},
    {"Tol-IEC", "10", &D::Toleranz_IEC},
    {"Tol-Dezi", "10", &D::Toleranz_Dezi},
    {"Tol-Multi", "10", &D::Toleranz_Multi},
}};

const Hilfeverweis Hilfe{"LHilfe_L", "IHilfe_L", {582, 442}, {609, 439}, 100};

} // namespace

DrosselSeite::DrosselSeite(QChar dezimal, QWidget* eltern)
    : Farbcodeseite("TabSheet2", QStringLiteral("L"), ohmex::FarbenDrossel, dezimal, Hilfe, eltern)
{
    anlegen();
}

void DrosselSeite::anlegen()
{
    using namespace ohmex;
    RG_L_Kennung = spalteAnlegen(RG_L_Kennung_Spalte, true);
    RG_L_1 = spalteAnlegen(RG_L_1_Spalte, true, [this] { ziffernringGeklickt(RG_L_1, Shape24, 0); });
    RG_L_2 = spalteAnlegen(RG_L_2_Spalte, true, [this] { ziffernringGeklickt(RG_L_2, Shape25, 1); });
    RG_L_3 = spalteAnlegen(RG_L_3_Spalte, true, [this] { ziffernringGeklickt(RG_L_3, Shape28, 2); });
    RG_L_M_IEC = spalteAnlegen(RG_L_M_IEC_Spalte, false, [this] { multiringGeklickt(RG_L_M_IEC, Shape26); });
    RG_L_M_Jahre =
        spalteAnlegen(RG_L_M_Jahre_Spalte, false, [this] { multiringGeklickt(RG_L_M_Jahre, Shape68); });
    RG_L_T_IEC = spalteAnlegen(RG_L_T_IEC_Spalte, false, [this] { toleranzringGeklickt(RG_L_T_IEC, Shape27); });
    RG_L_T_Jahre =
        spalteAnlegen(RG_L_T_Jahre_Spalte, false, [this] { toleranzringGeklickt(RG_L_T_Jahre, Shape63); });
    // The identification column holds one inert item, at the height of the silver row.
    for (int i = 0; i < RG_L_Kennung->anzahl(); ++i)
        RG_L_Kennung->eintrag(i)->setVisible(i == L_Kennring);
    RG_L_Kennung->setToolTip(QStringLiteral("Kennring der Jahre-Kennzeichnung, immer silber"));

    spaltenAnordnen();
    rahmenAnlegen(Koerperform::Spule, RG_L_1);
    m_zeichnung->setToolTip(QStringLiteral("Drossel"));
    Shape62 = m_zeichnung->ringAnlegen(QStringLiteral("Shape62"), QStringLiteral("1."), RG_L_Kennung);
    Shape24 = m_zeichnung->ringAnlegen(QStringLiteral("Shape24"), QStringLiteral("1."), RG_L_1);
    Shape25 = m_zeichnung->ringAnlegen(QStringLiteral("Shape25"), QStringLiteral("2."), RG_L_2);
    Shape28 = m_zeichnung->ringAnlegen(QStringLiteral("Shape28"), QStringLiteral("4"), RG_L_3);
    Shape26 = m_zeichnung->ringAnlegen(QStringLiteral("Shape26"), QStringLiteral("M"), RG_L_M_IEC);
    Shape68 = m_zeichnung->ringAnlegen(QStringLiteral("Shape68"), QStringLiteral("M"), RG_L_M_Jahre);
    Shape27 = m_zeichnung->ringAnlegen(QStringLiteral("Shape27"), QStringLiteral("T"), RG_L_T_IEC);
    Shape63 = m_zeichnung->ringAnlegen(QStringLiteral("Shape63"), QStringLiteral("T"), RG_L_T_Jahre);
    RG_L_Kennung->stillSetzen(Shape62, L_Kennring);

    RG_Drossel = auswahlAnlegen(RG_Drossel_Spalte, QStringLiteral("Auswahl der Kennzeichnungsart"),
                                &DrosselSeite::RG_DrosselClick);

    L_E_Wert = wertfeldAnlegen(QStringLiteral("Induktivit\u00E4t"), "50,00 \u00B5H",
                               QStringLiteral("Eingabe des Wertes der Drossel"), L_Wert_min, L_Wert_max, QStringLiteral("H"),
                               [this](double w) { L_E_Wert_uebernehmen(w); });
    L_E_T = listenfeldAnlegen(
        QStringLiteral("L_E_T"), QStringLiteral("Toleranz"), "10,00 %",
        QStringLiteral("Eingabe der Toleranz der Drossel"),
        [this](double t, const std::string& text) {
            return Ring_zum_Wert(L_Toleranzwerte(art()), t) ? std::string() : L_Toleranz_Meldung(art(), text);
        },
        [this](double t) { L_E_T_uebernehmen(t); });
    grenzenAnlegen();

    ereiheAnlegen(QStringLiteral("Drosselwert in E-Reihen enthalten"));
}

// --- current kind ---

int DrosselSeite::art() const
{
    const int i = RG_Drossel ? RG_Drossel->ItemIndex() : ohmex::L_IEC;
    return i == ohmex::L_Dezi || i == ohmex::L_Multi ? i : ohmex::L_IEC;
}

double& DrosselSeite::aktuellerWert()
{
    switch (art()) {
    case ohmex::L_Dezi: return Drossel.Wert_Dezi;
    case ohmex::L_Multi: return Drossel.Wert_Multi;
    default: return Drossel.Wert_IEC;
    }
}

double& DrosselSeite::aktuelleToleranz()
{
    switch (art()) {
    case ohmex::L_Dezi: return Drossel.Toleranz_Dezi;
    case ohmex::L_Multi: return Drossel.Toleranz_Multi;
    default: return Drossel.Toleranz_IEC;
    }
}

std::string& DrosselSeite::aktuellerRingText()
{
    switch (art()) {
    case ohmex::L_Dezi: return L_Ring_Dezi;
    case ohmex::L_Multi: return L_Ring_Multi;
    default: return L_Ring_IEC;
    }
}

Farbring* DrosselSeite::multiRing() const { return art() == ohmex::L_Multi ? Shape68 : Shape26; }
Farbspalte* DrosselSeite::multiSpalte() const { return art() == ohmex::L_Multi ? RG_L_M_Jahre : RG_L_M_IEC; }

// --- first start and settings ---

void DrosselSeite::ersteWerte()
{
    Drossel = {1e-5, 1e-5, 1e-5, 10, 10, 10};
    felderErsteTexte();
}

void DrosselSeite::ersteAuswahl() { RG_Drossel->setItemIndex(ohmex::L_IEC); }

void DrosselSeite::einstellungenLesen(const ohmex::IniDatei& ini, char aktuell)
{
    zahlenLesen<Daten>(ini, Abschnitt, Schluessel, Drossel, aktuell);
    auswahlLesen(ini, Abschnitt, "Typ", RG_Drossel);
}

void DrosselSeite::einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const
{
    zahlenSchreiben<Daten>(ini, Abschnitt, Schluessel, Drossel, aktuell);
    auswahlSchreiben(ini, Abschnitt, "Typ", RG_Drossel);
}

// --- layout ---

void DrosselSeite::spaltenAnordnen()
{
    Farbcodeseite::spaltenAnordnen(
        {RG_L_Kennung, RG_L_1, RG_L_2, RG_L_3, RG_L_M_IEC, RG_L_M_Jahre, RG_L_T_IEC, RG_L_T_Jahre});
}

// --- handlers ---

void DrosselSeite::RG_DrosselClick()
{
    using namespace ohmex;
    const int a = art();
    const bool iec = a == L_IEC, dezi = a == L_Dezi, multi = a == L_Multi;
    const L_Artbild& bild = L_Art(a);

    RG_L_1->sperren();
    RG_L_Kennung->setVisible(!iec);
    RG_L_3->setVisible(dezi);
    RG_L_M_IEC->setVisible(iec);
    RG_L_M_Jahre->setVisible(multi);
    RG_L_T_IEC->setVisible(iec);
    RG_L_T_Jahre->setVisible(!iec);
    RG_L_1->setTitle(qs(bild.titel1));
    RG_L_2->setTitle(qs(bild.titel2));
    RG_L_2->sperren(QList<int>(bild.ziffer2Gesperrt.begin(), bild.ziffer2Gesperrt.end()));
    spaltenAnordnen();

    // Captions of the rings shown, left to right.
    const QList<Farbring*> ringe = iec    ? QList<Farbring*>{Shape24, Shape25, Shape26, Shape27}
                                   : dezi ? QList<Farbring*>{Shape62, Shape24, Shape25, Shape28, Shape63}
                                          : QList<Farbring*>{Shape62, Shape24, Shape25, Shape68, Shape63};
    for (int i = 0; i < ringe.size(); ++i)
        m_zeichnung->beschriftung(ringe[i])->setText(qs(bild.ringtexte[static_cast<std::size_t>(i)]));

    L_Wert_anzeigen();
    L_Farbringe_setzen(aktuellerWert());
    L_E_T->setText(qs(L_Toleranz_Text(aktuelleToleranz(), dezimal())));
    L_Toleranzen_berechnen();
    L_Toleranz_Farbring_setzen();
    L_E_Reihe();
}

void DrosselSeite::ziffernringGeklickt(Farbspalte* spalte, Farbring* ring, int Stelle)
{
    spalte->klickSetzen(ring);
    L_berechnen_und_anzeigen(ring->kernfarbe(), Stelle);
    L_Toleranzen_berechnen();
}


void DrosselSeite::multiringGeklickt(Farbspalte* spalte, Farbring* ring)
{
    spalte->klickSetzen(ring);
    L_Multi_berechnen_und_anzeigen(ring->kernfarbe());
    L_Toleranzen_berechnen();
}


void DrosselSeite::toleranzringGeklickt(Farbspalte* spalte, Farbring* ring)
{
    const int punkt = spalte->ItemIndex();
    if (const auto toleranz = ohmex::Wert_zum_Punkt(ohmex::L_Toleranzwerte(art()), punkt)) {
        ring->setFarbe(spalte->farbe(punkt));
        aktuelleToleranz() = *toleranz;
    }
    L_Toleranzen_berechnen();
    L_E_T->setText(qs(ohmex::L_Toleranz_Text(aktuelleToleranz(), dezimal())));
}


// --- display routines ---

void DrosselSeite::L_Wert_anzeigen()
{
    L_E_Wert->setText(qs(ohmex::Wert_mit_Einheit(aktuellerWert(), "H", dezimal())));
}

void DrosselSeite::L_berechnen_und_anzeigen(ohmex::Farbe Farbe, int Stelle)
{
    const char d = dezimal();
    aktuellerRingText() = ohmex::L_Ring_Text(aktuellerWert(), d);
    if (const auto neu = ohmex::L_berechnen(aktuellerWert(), art(), Stelle, Farbe, d))
        aktuellerWert() = *neu;
    L_Wert_anzeigen();
    // Jahre Dezi shows the characters of the value text: after the click they are read
    // again, so rings and text never disagree (also when a click gives no number).
    if (art() == ohmex::L_Dezi)
        L_Farbringe_setzen(aktuellerWert());
    L_E_Reihe();
}

void DrosselSeite::L_Multi_berechnen_und_anzeigen(ohmex::Farbe Farbe)
{
    const char d = dezimal();
    aktuellerRingText() = ohmex::L_Ring_Text(aktuellerWert(), d);
    if (const auto neu = ohmex::L_Multi_berechnen(aktuellerWert(), Farbe, d))
        aktuellerWert() = *neu;
    L_Wert_anzeigen();
}

void DrosselSeite::L_Toleranzen_berechnen()
{
    grenzenZeigen(ohmex::L_Toleranzen_berechnen(aktuellerWert(), aktuelleToleranz(), dezimal()));
}

void DrosselSeite::L_Farbringe_setzen(double Zahl)
{
    const auto ringe = ohmex::L_Farbringe_setzen(Zahl, art(), dezimal());
    if (ringe.ring1)
        RG_L_1->stillSetzen(Shape24, *ringe.ring1);
    if (ringe.ring2)
        RG_L_2->stillSetzen(Shape25, *ringe.ring2);
    if (ringe.ring3)
        RG_L_3->stillSetzen(Shape28, *ringe.ring3);
    if (ringe.multi)
        multiSpalte()->stillSetzen(multiRing(), *ringe.multi);
}

void DrosselSeite::L_Toleranz_Farbring_setzen()
{
    const auto zeile = ohmex::Ring_zum_Wert(ohmex::L_Toleranzwerte(art()), aktuelleToleranz());
    if (!zeile)
        return;
    if (art() == ohmex::L_IEC)
        RG_L_T_IEC->stillSetzen(Shape27, *zeile);
    else
        RG_L_T_Jahre->stillSetzen(Shape63, *zeile);
}

void DrosselSeite::L_E_Reihe()
{
    ereiheZeigen(ohmex::E_Reihe_Liste(L_E_Wert->text().toStdString(), dezimal(), ohmex::R_E_Reihe_Zeilen));
}

// --- typed input ---

void DrosselSeite::L_E_Wert_uebernehmen(double wert)
{
    aktuellerWert() = wert;
    L_Farbringe_setzen(wert);
    L_Toleranzen_berechnen();
    L_Wert_anzeigen();
    L_E_Reihe();
}

void DrosselSeite::L_E_T_uebernehmen(double toleranz)
{
    aktuelleToleranz() = toleranz;
    L_Toleranz_Farbring_setzen();
    L_Toleranzen_berechnen();
    // The "Jahre" kinds keep the text as typed.
    if (art() == ohmex::L_IEC)
        L_E_T->setText(qs(ohmex::Wert_mit_Einheit(toleranz, "%", dezimal())));
}
