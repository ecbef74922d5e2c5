#pragma once
// Page "LED-Vorwiderstand": series resistor for one or more LEDs.

#include "ui/rechnerseite.h"

namespace ohmex {
class IniDatei;
}

class LedSeite : public Rechnerseite {
    Q_OBJECT
public:
    struct Daten {
        double LED_Rot = 0, LED_Gruen = 0, LED_Gelb = 0, LED_Weiss = 0, LED_Blau = 0, LED_User = 0; // V
        int Anzahl_LED = 0;
    };

    LedSeite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern);

    // Record and fields of the very first start, when there is no settings file.
    void ersteWerte();
    // Section [LED-Vorwiderstand] of the settings file.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell);
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const;

    Daten LED_Vorwiderstand;

signals:
    // A resistance in ohms for the E-series page.
    void widerstandUebergeben(double ohm);

private:
    QChar m_dezimal;
};
