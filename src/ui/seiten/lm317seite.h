#pragma once
// Page "LM317 Berechnung": adjustable regulator and its heat sink.

#include "core/lm317.h"
#include "ui/rechnerseite.h"

#include <vector>
#include "ui/steuerelemente.h"

#include <array>

class Eingabefeld;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGruppe;
class SvgBildfeld;

namespace ohmex {
class IniDatei;
}

class Lm317Seite : public Rechnerseite {
    Q_OBJECT
public:
    // One thermal resistance per package, K/W.
    using Gehaeuse = ohmex::LM317_Gehaeusewerte;
    struct Berechnungen {
        double Rthjc = 0, Rthja = 0, Tu = 0, Tjmax = 0, Iso = 0; // K/W, °C
    };

    Lm317Seite(QChar dezimal, QWidget* eltern);

    // Values of the very first start, when there is no settings file.
    void ersteWerte() override;
    // Section [LM317-Berechnung] of the settings file (and the junction limit of [Optionen]).
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell) override;
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const override;
    std::vector<Radiovorbereitung> radiovorbereitungen() const override;
    // Its values in the data file.
    void datenfileWerte(std::vector<double*>& werte) override;

    // The whole page from the field texts; Tjmax from the record, as the options set it.
    void LM317_Berechnung();

    Berechnungen LM317_Berechnungen;
    Gehaeuse LM317_Rthjc;
    Gehaeuse LM317_Rthja;
    // Part of the page's state since its first version; nothing reads it.
    int Zurueck = 0;

    // The junction limit the options set; the next calculation takes it.
    void setTjmax(double tjmax) { LM317_Berechnungen.Tjmax = tjmax; }
    // Standard values chosen for R1 and R2 (Ω): R1 into its field, U2 from both, so the
    // computed R2 shows the chosen value.
    void normwerteUebernehmen(double R1, double R2);

signals:
    // A resistance in ohms for the E-series page.
    void widerstandUebergeben(double ohm);
    // The output voltage U2 (V) for the standard-value search.
    void normwerteGewuenscht(double U2);

private:
    void anlegen();

    void RG_317ner_ReglerartClick();
    void LM317_CB_GehaeuseChange();
    void LM317ner_C_IsoChange();
    void BitBtn3Click();
    // Circuit picture and R1 row for the chosen circuit.
    void reglerartAnzeigen();
    // The circuit chosen without its click, before the package handler computes the page.
    void reglerartSetzen(int index);
    // Typed Rthjc/Rthja: kept in the table of the selected package.
    void gehaeusewertMerken(Gehaeuse& tabelle, double wert);

    RadioGruppe* RG_317ner_Reglerart = nullptr;
    Eingabefeld* LM317ner_E_U1 = nullptr;
    Eingabefeld* LM317ner_E_U2 = nullptr;
    Eingabefeld* LM317ner_E_I = nullptr;
    Eingabefeld* LM317ner_E_R1 = nullptr;
    Eingabefeld* LM317ner_E_Tu = nullptr;
    Eingabefeld* LM317ner_E_Rthjc = nullptr;
    Eingabefeld* LM317ner_E_Rthja = nullptr;
    QLabel* Label128 = nullptr;
    QComboBox* LM317ner_C_Iso = nullptr;
    QComboBox* LM317_CB_Gehaeuse = nullptr;
    QLabel* LM317ner_L_Ansicht = nullptr;
    std::array<SvgBildfeld*, ohmex::LM317_Gehaeusezahl> m_gehaeusebilder{};
    SvgBildfeld* LM317ner_I_Spannung = nullptr;
    SvgBildfeld* LM317ner_I_Strom = nullptr;
    Ergebnisanzeige m_R2;
    Ergebnisanzeige m_P;
    QLineEdit* LM317_E_KK = nullptr;
    QLabel* Label138 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* LM317_B_Normwerte = nullptr;
};
