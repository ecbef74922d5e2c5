#pragma once
// Page "Stern-/Dreieckwandlung": star to delta and back.

#include "ui/rechnerseite.h"

namespace ohmex {
class IniDatei;
}

class SternDreieckSeite : public Rechnerseite {
    Q_OBJECT
public:
    SternDreieckSeite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern);

    // Record and fields of the very first start, when there is no settings file.
    void ersteWerte();
    // Section [Stern-Dreieck] of the settings file.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell);
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const;

signals:
    // "andere Darstellungen" was clicked: true under the star, false under the delta.
    void andereDarstellungen(bool Stern_Dreieck);

private:
    QChar m_dezimal;
};
