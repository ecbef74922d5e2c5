#pragma once
// Page "LED-Vorwiderstand": series resistor for one or more LEDs.

#include "ui/rechnerseite.h"

class LedSeite : public Rechnerseite {
    Q_OBJECT
public:
    struct Daten {
        double LED_Rot = 0, LED_Gruen = 0, LED_Gelb = 0, LED_Weiss = 0, LED_Blau = 0, LED_User = 0; // V
        int Anzahl_LED = 0;
    };

    LedSeite(const Hilfeverweis& hilfe, QWidget* eltern);

    // Values of the very first start, when there is no settings file.
    void ersteWerte();

    Daten LED_Vorwiderstand;
};
