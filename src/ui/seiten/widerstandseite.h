#pragma once
// Page "Widerstände": colour rings of a resistor with four, five or six rings (three
// rings are four without the tolerance ring). Clicking a colour gives the value, typing
// a value gives the colours; the arithmetic is the core's, this page reads its
// controls, calls the core and shows the results.

#include "core/farbcode.h"
#include "ui/farbcode/farbcodeseite.h"

#include <string>

namespace ohmex {
class IniDatei;
}

class Eingabefeld;
class Farbring;
class Farbspalte;
class RadioGruppe;

class WiderstandSeite : public Farbcodeseite {
    Q_OBJECT
public:
    // Value (Ω), tolerance (%) and rated voltage (V) of each code, the six-ring code with
    // its temperature coefficient (ppm/K) instead of a voltage; each keeps its own.
    struct Daten {
        double Wert_4R = 0, Wert_5R = 0;
        double Toleranz_4R = 0, Toleranz_5R = 0;
        double Spannung_4R = 0, Spannung_5R = 0;
        double Wert_6R = 0, Toleranz_6R = 0, TK_6R = 0;
    };

    WiderstandSeite(QChar dezimal, QWidget* eltern);

    // Record and fields of the very first start, when there is no settings file.
    void ersteWerte() override;
    // The first selection of the ring count at a first start, which draws the page.
    void ersteAuswahl() override;
    // Section [Widerstand] of the settings file.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell) override;
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const override;

    Daten Widerstand;
    // Working strings of the digit rings (value × 1000), one per code.
    std::string R_Ring_4R, R_Ring_5R, R_Ring_6R;

private:
    void anlegen();
    void spaltenAnordnen();

    int ringzahl() const;
    bool sechsRinge() const { return ringzahl() == 6; }
    double& aktuellerWert();
    double& aktuelleToleranz();
    double& aktuelleSpannung(); // 4 and 5 rings
    std::string& aktuellerRingText();

    void RG_WiderstandClick();
    void RG_R_MClick();
    void RG_R_TClick();
    void RG_R_UClick();
    void RG_R_TKClick();
    void ziffernringGeklickt(Farbspalte* spalte, Farbring* ring, int Stelle);

    void R_berechnen_und_anzeigen(ohmex::Farbe Farbe, int Stelle);
    void R_Multi_berechnen_und_anzeigen(ohmex::Farbe Farbe);
    void R_Toleranzen_berechnen();
    void R_Farbringe_setzen(double Zahl);
    void R_Toleranz_Farbring_setzen();
    void R_U_Berechnung();
    void R_TK_Berechnung();
    void R_E_Reihe();

    // What each field does with an accepted entry.
    void R_E_Wert_uebernehmen(double wert);
    void R_E_T_uebernehmen(double toleranz);
    void R_E_U_uebernehmen(double spannung);
    void R_E_TK_uebernehmen(double tk);

    Farbring* Shape1 = nullptr;
    Farbring* Shape2 = nullptr;
    Farbring* Shape3 = nullptr;
    Farbring* Shape4 = nullptr;
    Farbring* Shape19 = nullptr;
    Farbring* Shape20 = nullptr;
    Farbring* Shape21 = nullptr; // temperature coefficient

    Farbspalte* RG_R_1 = nullptr;
    Farbspalte* RG_R_2 = nullptr;
    Farbspalte* RG_R_3 = nullptr;
    Farbspalte* RG_R_M = nullptr;
    Farbspalte* RG_R_T = nullptr;
    Farbspalte* RG_R_U = nullptr;
    Farbspalte* RG_R_TK = nullptr;
    RadioGruppe* RG_Widerstand = nullptr;

    Eingabefeld* R_E_Wert = nullptr;
    Eingabefeld* R_E_T = nullptr;
    Eingabefeld* R_E_U = nullptr;
    Eingabefeld* R_E_TK = nullptr;
};
