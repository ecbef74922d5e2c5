#pragma once
// Page "Kondensatore": colour code of ceramic ("Kerko ") and tantalum ("Tan - Elko")
// capacitors, each kind with its own value and voltage. Ceramics switch between an
// absolute tolerance in pF (up to 10 pF) and a percentage with the value; tantalum
// capacitors have no tolerance ring. The arithmetic is the core's.

#include "core/farbcode.h"
#include "ui/farbcode/farbcodeseite.h"

#include <string>

namespace ohmex {
class IniDatei;
}

class Eingabefeld;
class Farbring;
class Farbspalte;
class QLabel;
class RadioGruppe;

class KondensatorSeite : public Farbcodeseite {
    Q_OBJECT
public:
    // Values in F, tolerances in pF (U10; 20 means 20 %) and % (O10), voltages in V.
    // The ceramic kind has one voltage, Spannung_U10; Spannung_O10 follows it and is kept
    // for the settings file.
    struct Daten {
        double Wert_Ker = 0, Wert_Tan = 0;
        double Toleranz_U10 = 0, Toleranz_O10 = 0;
        double Spannung_U10 = 0, Spannung_O10 = 0, Spannung_Tan = 0;
    };

    KondensatorSeite(QChar dezimal, QWidget* eltern);

    // Record and fields of the very first start, when there is no settings file.
    void ersteWerte() override;
    // The first selection of the kind at a first start, which draws the page.
    void ersteAuswahl() override;
    // Section [Kondensator] of the settings file.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell) override;
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const override;

    Daten Kondensator;
    // Working strings of the digit rings: ceramic in 0,01 pF, tantalum in nF.
    std::string C_Ring_Ker, C_Ring_Tan;

private:
    void anlegen();
    void spaltenAnordnen();

    int art() const;
    bool tantal() const;
    bool bis10p() const;
    double& aktuellerWert();
    std::string& aktuellerRingText();

    void RG_KondensatoreClick();
    void ziffernringGeklickt(Farbspalte* spalte, Farbring* ring, int Stelle);
    void multiringGeklickt(Farbspalte* spalte);
    void toleranzringGeklickt(Farbspalte* spalte, bool untererBereich);
    void spannungsringGeklickt(Farbspalte* spalte);

    void C_Wert_anzeigen();
    void C_berechnen_und_anzeigen(ohmex::Farbe Farbe, int Stelle);
    void C_Multi_berechnen_und_anzeigen(ohmex::Farbe Farbe);
    // The sub-range switch: the tolerance column, ring and text that fit the ceramic value.
    void kerkoTeilbereich();
    void C_Toleranzen_berechnen();
    void C_Farbringe_setzen(double Zahl);
    void C_Toleranz_Farbring_setzen();
    void C_Toleranz_Text();
    void C_U_Berechnung();
    void spannungAnzeigen();
    void C_E_Reihe();
    void toleranzSichtbar(bool sichtbar);

    void C_E_Wert_uebernehmen(double wert);
    void C_E_T_uebernehmen(double toleranz);
    void C_E_U_uebernehmen(double spannung);

    Farbring* Shape44 = nullptr;
    Farbring* Shape45 = nullptr;
    Farbring* Shape46 = nullptr;
    Farbring* Shape47 = nullptr;
    Farbring* Shape69 = nullptr;

    Farbspalte* RG_C_1 = nullptr;
    Farbspalte* RG_C_2 = nullptr;
    Farbspalte* RG_C_M_Ker = nullptr;
    Farbspalte* RG_C_M_Tan = nullptr;
    Farbspalte* RG_C_T_U10 = nullptr;
    Farbspalte* RG_C_T_O10 = nullptr;
    Farbspalte* RG_C_U_Ker = nullptr;
    Farbspalte* RG_C_U_Tan = nullptr;
    RadioGruppe* RG_Kondensatore = nullptr;

    Eingabefeld* C_E_Wert = nullptr;
    Eingabefeld* C_E_T = nullptr;
    Eingabefeld* C_E_U = nullptr;
    QLabel* m_toleranzTitel = nullptr;
};
