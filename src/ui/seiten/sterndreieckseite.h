#pragma once
// Page "Stern-/Dreieckwandlung": star to delta and back.

#include "ui/rechnerseite.h"

#include <array>

class Eingabefeld;
class QGroupBox;
class Verweis;

namespace ohmex {
class IniDatei;
}

class SternDreieckSeite : public Rechnerseite {
    Q_OBJECT
public:
    SternDreieckSeite(QChar dezimal, QWidget* eltern);

    // Record and fields of the very first start, when there is no settings file.
    void ersteWerte() override;
    // Section [Stern-Dreieck] of the settings file.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell) override;
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const override;

    // Star fields to delta fields.
    void Dreieck_Berechnung();
    // Delta fields to star fields.
    void Stern_Berechnung();

    // Which drawings the picture window shows: true the star's, false the delta's.
    bool Stern_Dreieck = false;

signals:
    // "andere Darstellungen" was clicked: true under the star, false under the delta.
    void andereDarstellungen(bool Stern_Dreieck);

private:
    void anlegen();
    std::array<Eingabefeld*, 3> seiteAnlegen(QGroupBox* kasten, const char* kurz, bool stern);
    void Stern_aDClick();
    void Dreieck_aDClick();
    // Writes the results of the other side, named `quelle`, unless one is not finite.
    void setzen(const std::array<Eingabefeld*, 3>& felder, const std::array<double, 3>& werte, const QString& quelle);

    std::array<Eingabefeld*, 3> m_stern{};   // SD_E_Rs1 ... SD_E_Rs3
    std::array<Eingabefeld*, 3> m_dreieck{}; // SD_E_Rd1 ... SD_E_Rd3
    Verweis* Stern_aD = nullptr;
    Verweis* Dreieck_aD = nullptr;
};
