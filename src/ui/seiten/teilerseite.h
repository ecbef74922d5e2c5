#pragma once
// Page "Spannungs-/ Stromteiler": voltage and current divider, with or without a load.

#include "ui/rechnerseite.h"

namespace ohmex {
class IniDatei;
}

class TeilerSeite : public Rechnerseite {
    Q_OBJECT
public:
    TeilerSeite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern);

    // Record and fields of the very first start, when there is no settings file.
    void ersteWerte();
    // Section [Spannungsteiler] and [Stromteiler] of the settings file.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell);
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const;

signals:
    // A resistance in ohms for the E-series page.
    void widerstandUebergeben(double ohm);

private:
    QChar m_dezimal;
};
