#pragma once
// Page "SMD-Codes": the printed codes of SMD resistors and capacitors, both ways. A code
// gives the value, a value gives every code that marks it; the chip shows the code.

#include "ui/rechnerseite.h"

#include <QString>

namespace ohmex {
class IniDatei;
}

class Eingabefeld;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;
class RadioGruppe;
class SmdZeichnung;

class SmdSeite : public Rechnerseite {
    Q_OBJECT
public:
    // Value (Ω, F) and code of each kind; each keeps its own.
    struct Daten {
        double Wert_R = 0, Wert_C = 0;
        QString Code_R, Code_C;
    };

    SmdSeite(QChar dezimal, QWidget* eltern);

    void ersteWerte() override;
    // The first selection of the kind at a first start, which draws the page.
    void ersteAuswahl() override;
    // Section [SMD] of the settings file; a file without it starts with the first-start values.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell) override;
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const override;

    Daten SMD;

signals:
    // A resistance in ohms for the E-series page.
    void widerstandUebergeben(double ohm);

private:
    void anlegen();
    bool kondensator() const;
    double& aktuellerWert();
    QString& aktuellerCode();
    QString einheit() const;

    void SMD_RG_BauteilClick();
    void SMD_E_Code_uebernehmen(double wert);
    void SMD_E_Wert_uebernehmen(double wert);
    // Value field, codes, tolerance, chip and E-series from the record of the current kind.
    void smdAnzeigen();

    RadioGruppe* SMD_RG_Bauteil = nullptr;
    Eingabefeld* SMD_E_Code = nullptr;
    Eingabefeld* SMD_E_Wert = nullptr;
    QLabel* SMD_L_Codes = nullptr;
    QLabel* SMD_L_Toleranz = nullptr;
    QLabel* SMD_L_Formen = nullptr;
    SmdZeichnung* SMD_Bauteil = nullptr;
    QTextEdit* E_Reihe_SMD = nullptr;
    QPushButton* SMD_B_Uebernahme = nullptr;
};
