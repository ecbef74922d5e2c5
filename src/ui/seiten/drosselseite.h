#pragma once
// Page "Drosseln": colour code of inductors in three marking kinds (IEC, Jahre Dezi,
// Jahre Multi), each with its own value and tolerance. Clicking a colour gives the
// inductance, typing an inductance gives the colours; the arithmetic is the core's.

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

class DrosselSeite : public Farbcodeseite {
    Q_OBJECT
public:
    // Value (H) and tolerance (%) of each marking kind.
    struct Daten {
        double Wert_IEC = 0, Wert_Dezi = 0, Wert_Multi = 0;
        double Toleranz_IEC = 0, Toleranz_Dezi = 0, Toleranz_Multi = 0;
    };

    DrosselSeite(QChar dezimal, QWidget* eltern);

    // Record and fields of the very first start, when there is no settings file.
    void ersteWerte() override;
    // The first selection of the kind at a first start, which draws the page.
    void ersteAuswahl() override;
    // Section [Drossel] of the settings file.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell) override;
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const override;

    Daten Drossel;
    // Working strings of the digit rings (value in nH), one per kind.
    std::string L_Ring_IEC, L_Ring_Dezi, L_Ring_Multi;

private:
    void anlegen();
    void spaltenAnordnen();

    int art() const;
    double& aktuellerWert();
    double& aktuelleToleranz();
    std::string& aktuellerRingText();
    Farbring* multiRing() const;
    Farbspalte* multiSpalte() const;

    void RG_DrosselClick();
    void ziffernringGeklickt(Farbspalte* spalte, Farbring* ring, int Stelle);
    void multiringGeklickt(Farbspalte* spalte, Farbring* ring);
    void toleranzringGeklickt(Farbspalte* spalte, Farbring* ring);

    void L_Wert_anzeigen();
    void L_berechnen_und_anzeigen(ohmex::Farbe Farbe, int Stelle);
    void L_Multi_berechnen_und_anzeigen(ohmex::Farbe Farbe);
    void L_Toleranzen_berechnen();
    void L_Farbringe_setzen(double Zahl);
    void L_Toleranz_Farbring_setzen();
    void L_E_Reihe();

    void L_E_Wert_uebernehmen(double wert);
    void L_E_T_uebernehmen(double toleranz);

    Farbring* Shape62 = nullptr; // silver identification ring of the "Jahre" kinds
    Farbring* Shape24 = nullptr;
    Farbring* Shape25 = nullptr;
    Farbring* Shape28 = nullptr;
    Farbring* Shape26 = nullptr;
    Farbring* Shape68 = nullptr;
    Farbring* Shape27 = nullptr;
    Farbring* Shape63 = nullptr;

    Farbspalte* RG_L_Kennung = nullptr;
    Farbspalte* RG_L_1 = nullptr;
    Farbspalte* RG_L_2 = nullptr;
    Farbspalte* RG_L_3 = nullptr;
    Farbspalte* RG_L_M_IEC = nullptr;
    Farbspalte* RG_L_M_Jahre = nullptr;
    Farbspalte* RG_L_T_IEC = nullptr;
    Farbspalte* RG_L_T_Jahre = nullptr;
    RadioGruppe* RG_Drossel = nullptr;

    Eingabefeld* L_E_Wert = nullptr;
    Eingabefeld* L_E_T = nullptr;
};
