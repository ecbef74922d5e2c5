#pragma once
// Page "konst. Stromquelle": transistor constant-current source in four variants.

#include "ui/rechnerseite.h"

#include <vector>
#include "ui/steuerelemente.h"

#include <array>

class Eingabefeld;
class QGroupBox;
class QLabel;
class QPushButton;
class RadioGruppe;
class SvgBildfeld;

namespace ohmex {
class IniDatei;
}

class KonstantstromSeite : public Rechnerseite {
    Q_OBJECT
public:
    // Reference voltage of each circuit variant, V.
    struct Daten {
        double Trans = 0, Dioden = 0, JFET = 0, ZDiode = 0;
    };

    KonstantstromSeite(QChar dezimal, QWidget* eltern);

    // Values of the very first start, when there is no settings file.
    void ersteWerte() override;
    // Section [kStrom] of the settings file.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell) override;
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const override;
    std::vector<Radiovorbereitung> radiovorbereitungen() const override;
    // Its values in the data file.
    void datenfileWerte(std::vector<double*>& werte) override;

    // The view of kStrom1 + kStrom2 with the circuit's reference voltage, then the calculation.
    void kStrom_Schaltung_anzeigen();
    // R1, R2 and RL from the fields and the record.
    void kStrom_Berechnung();

    Daten kStrom;
    int kStrom1 = 0; // circuit code 0, 10, 20, 30
    int kStrom2 = 0; // 0 npn (n-channel) drawing, 1 pnp (p-channel)

signals:
    // A resistance in ohms for the E-series page.
    void widerstandUebergeben(double ohm);

private:
    void anlegen();
    void eingabenAnlegen(QGroupBox* kasten);
    void ausgabenAnlegen(QGroupBox* kasten);
    void feldAnlegen(Eingabefeld* KonstantstromSeite::*ziel, QGroupBox* kasten, int oben, Feldbeschreibung b);
    void RG_kStrom_SchaltungClick();
    void RG_kStrom_npnpnpClick();
    void kStrom_E_Uf_uebernehmen(double wert);
    void ergebnisZeigen(Ergebnisanzeige& anzeige, int welcher, double wert);
    void uebergeben(const Ergebnisanzeige& anzeige);
    // The record field of a circuit (0..3); none for any other index.
    double* Spannung(int schaltung);

    RadioGruppe* RG_kStrom_Schaltung = nullptr;
    RadioGruppe* RG_kStrom_npnpnp = nullptr;
    Eingabefeld* kStrom_E_U = nullptr;
    Eingabefeld* kStrom_E_I = nullptr;
    Eingabefeld* kStrom_E_Iq = nullptr;
    Eingabefeld* kStrom_E_Uf = nullptr;
    QLabel* Label164 = nullptr;
    QLabel* Label165 = nullptr;
    QLabel* Label176 = nullptr;
    QLabel* Label162 = nullptr;
    QLabel* Label21 = nullptr;
    Ergebnisanzeige m_R1, m_R2, m_RL;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    // One per view, in the order of the view table; each drawn when first shown.
    std::array<SvgBildfeld*, 8> m_bilder{};
    int m_beschriftungLinks = 0; // left edge of the input captions
};
