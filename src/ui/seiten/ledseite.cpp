#include "ui/seiten/ledseite.h"

LedSeite::LedSeite(const Hilfeverweis& hilfe, QWidget* eltern) : Rechnerseite("TabSheet7", hilfe, eltern) {}

void LedSeite::ersteWerte()
{
    LED_Vorwiderstand.LED_Rot = 1.6;
    LED_Vorwiderstand.LED_Gruen = 2.2;
    LED_Vorwiderstand.LED_Gelb = 2.4;
    LED_Vorwiderstand.LED_Weiss = 3.8;
    LED_Vorwiderstand.LED_Blau = 4.0;
    LED_Vorwiderstand.LED_User = 4.2;
}
