#pragma once
// Page "Spannungs-/ Stromteiler": voltage and current divider, with or without a load.
// Every field is input and result at once; the page keeps its values in the field texts
// and reads them back for each calculation.

#include "core/teiler.h"
#include "ui/rechnerseite.h"

#include <functional>

#include <vector>

#include <string>

class QGroupBox;
class QLabel;
class QPushButton;
class RadioGruppe;
class SvgBildfeld;

namespace ohmex {
class IniDatei;
}

class TeilerSeite : public Rechnerseite {
    Q_OBJECT
public:
    // Kept in the settings file; Ratio1 and Ratio2 take part in no calculation.
    struct Daten {
        std::string GE;
        int BE = 0;
        double Ratio1 = 0, Ratio2 = 0;
    };

    TeilerSeite(QChar dezimal, QWidget* eltern);

    // Record and fields of the very first start, when there is no settings file.
    void ersteWerte() override;
    // Section [Spannungsteiler] and [Stromteiler] of the settings file.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell) override;
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const override;
    std::vector<Radiovorbereitung> radiovorbereitungen() const override;

    // The calculation of each mode from the field texts; false when a text does not convert.
    bool Spannungsteiler_Berechnung();
    bool Stromteiler_Berechnung();

    Daten Spannungsteiler;
    double Old_SpT_E_I = 0;

    // Standard values chosen for R1 and R2 (Ω): the voltage divider computes with them.
    void normwerteUebernehmen(double R1, double R2);

signals:
    // A resistance in ohms for the E-series page.
    void widerstandUebergeben(double ohm);
    // U and U2 (V) for the standard-value search.
    void normwerteGewuenscht(double U, double U2);

private:
    // A field the calculation writes before its results, with the value it reads back as;
    // {} is none.
    struct Vorgabe {
        Eingabefeld* feld;
        double wert;
        ohmex::Teilergroesse groesse;
    };

    enum class Ort { Spannung, SpannungLast, Strom, StromLast, Bauteile };
    // One field of the page: where it stands, the quantity it shows, its effect and its row.
    struct Feldzeile {
        Ort ort;
        int zeile;
        const char* labelName;
        Eingabefeld* TeilerSeite::*feld;
        ohmex::Teilergroesse groesse;
        std::function<void()> wirkung;
        Feldbeschreibung b;
    };

    void anlegen();
    Eingabefeld* feldAnlegen(Feldzeile z, QWidget* eltern);

    bool stromteiler() const;
    bool mitLast() const;

    // The one way results reach a field: the number with its unit, or a note.
    void zeigen(Eingabefeld* feld, double x, ohmex::Teilergroesse g);
    // A field's value for a calculation, or the value a Vorgabe is about to write into it.
    double lesen(const Eingabefeld* feld, const Vorgabe& v = {}) const;
    // Reads every value first, then writes the Vorgabe and the results; throws Feldfehler.
    void spannungsteilerRechnen(const Vorgabe& v = {});
    void stromteilerRechnen(const Vorgabe& v = {});
    void verhaeltnisAnzeigen(bool strom, double v);

    // What an accepted resistance changes besides its own text; false when a text does not convert.
    bool widerstandEingegeben(bool R2);
    bool gesamtwiderstandEingegeben();

    void SpT_RG_SpannungStromClick();
    void SpT_RG_unbel_belClick();
    void ansichtSetzen();
    void widerstandWeitergeben(Eingabefeld* feld);

    RadioGruppe* SpT_RG_SpannungStrom = nullptr;
    RadioGruppe* SpT_RG_unbel_bel = nullptr;
    QGroupBox* SpT_GB_Spannung = nullptr;
    QGroupBox* SpT_GB_Strom = nullptr;
    QWidget* SpT_P_Spannung_Last = nullptr;
    QWidget* SpT_P_Strom_Last = nullptr;
    QLabel* SpT_L_R1 = nullptr;
    QLabel* SpT_L_RG = nullptr;
    QLabel* SpT_L_Verhaeltnis = nullptr;
    QLabel* Label100 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* SpT_B_Normwerte = nullptr;
    SvgBildfeld* I_Spannung_unbelastet = nullptr;
    SvgBildfeld* I_Spannung_belastet = nullptr;
    SvgBildfeld* I_Strom_unbelastet = nullptr;
    SvgBildfeld* I_Strom_belastet = nullptr;

    Eingabefeld* SpT_E_U = nullptr;
    Eingabefeld* SpT_E_U2 = nullptr;
    Eingabefeld* SpT_E_IR1 = nullptr;
    Eingabefeld* SpT_E_QF = nullptr;
    Eingabefeld* SpT_E_IL = nullptr;
    Eingabefeld* SpT_E_RL = nullptr;
    Eingabefeld* SpT_E_Strom_I = nullptr;
    Eingabefeld* SpT_E_Strom_I2 = nullptr;
    Eingabefeld* SpT_E_Strom_U = nullptr;
    Eingabefeld* SpT_E_Strom_UL = nullptr;
    Eingabefeld* SpT_E_Strom_RL = nullptr;
    Eingabefeld* SpT_E_R1 = nullptr;
    Eingabefeld* SpT_E_R2 = nullptr;
    Eingabefeld* SpT_E_GR = nullptr;
};
