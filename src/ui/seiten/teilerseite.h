#pragma once
// Page "Spannungs-/ Stromteiler": voltage and current divider, with or without a load.
// Every field is input and result at once; the page keeps its values in the field texts
// and reads them back for each calculation.

#include "core/teiler.h"
#include "ui/rechnerseite.h"

#include <string>

class Eingabefeld;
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

    TeilerSeite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern);

    // Record and fields of the very first start, when there is no settings file.
    void ersteWerte();
    // Section [Spannungsteiler] and [Stromteiler] of the settings file.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell);
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const;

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

    using Pruefung = QString (TeilerSeite::*)(double wert, const QString& text) const;
    using Wirkung = bool (TeilerSeite::*)();
    enum class Ort { Spannung, SpannungLast, Strom, StromLast, Bauteile };
    // One field of the page: where it stands, its caption, limits, checks and effect.
    struct Feldzeile {
        Ort ort;
        int zeile;
        const char* labelName;
        const char* labelText;
        const char* name;
        const char* bezeichnung;
        const char* hinweis;
        ohmex::Teilergroesse groesse;
        double unten, oben;
        Eingabefeld* TeilerSeite::*feld;
        Pruefung vor, statt, nach;
        Wirkung wirkung;
        const char* nachText = "";
        bool einheitNachUnten = true;
    };

    void anlegen();
    Eingabefeld* feldAnlegen(const Feldzeile& z, QWidget* eltern);
    void Anfangstexte_setzen();

    bool stromteiler() const;
    bool mitLast() const;

    // The one way results reach a field: the number with its unit, or a note.
    void zeigen(Eingabefeld* feld, double x, ohmex::Teilergroesse g);
    // A field's value for a calculation, or the value a Vorgabe is about to write into it.
    double lesen(const Eingabefeld* feld, const Vorgabe& v = {}) const;
    // Reads every value first, then writes the Vorgabe and the results; throws Feldfehler.
    void Spannungsteiler_rechnen(const Vorgabe& v = {});
    void Stromteiler_rechnen(const Vorgabe& v = {});
    void Verhaeltnis_anzeigen(bool strom, double v);

    // Cross checks; an empty text passes.
    QString SpT_E_U_pruefen(double U, const QString& text) const;
    QString SpT_E_U2_pruefen(double U2, const QString& text) const;
    QString SpT_E_QF_pruefen(double QF, const QString& text) const;
    QString SpT_E_IL_pruefen(double IL, const QString& text) const;
    QString SpT_E_RL_pruefen(double RL, const QString& text) const;
    QString SpT_E_Strom_UL_pruefen(double UL, const QString& text) const;
    QString SpT_E_Strom_RL_pruefen(double RL, const QString& text) const;

    // What an accepted field changes besides its own text; false when a text does not convert.
    bool QF_aus_I_berechnen();
    bool I_aus_QF_berechnen();
    bool RL_aus_IL_berechnen();
    bool IL_aus_RL_berechnen();
    bool Strom_RL_aus_UL_berechnen();
    bool Strom_UL_aus_RL_berechnen();
    bool R1_eingegeben();
    bool R2_eingegeben();
    bool Widerstand_eingegeben(bool R2);
    bool Gesamtwiderstand_eingegeben();

    void SpT_RG_SpannungStromClick();
    void SpT_RG_unbel_belClick();
    void Ansicht_setzen();
    void Widerstand_uebergeben(Eingabefeld* feld);
    void normwerteKnopfAnlegen();

    QChar m_dezimal;
    // Set while the settings or first-start values arrive: the selections then only set
    // the view, and the one calculation at the end shows any text that does not convert.
    bool m_laden = false;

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
