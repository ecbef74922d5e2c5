#pragma once
// Page "NE555 Berechnung": the 555 timer as astable or monostable multivibrator.

#include "ui/rechnerseite.h"

namespace ohmex {
class IniDatei;
}

class Ne555Seite : public Rechnerseite {
    Q_OBJECT
public:
    Ne555Seite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern);

    // Record and fields of the very first start, when there is no settings file.
    void ersteWerte();
    // Section [NE555] of the settings file.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell);
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const;

private:
    QChar m_dezimal;
};
