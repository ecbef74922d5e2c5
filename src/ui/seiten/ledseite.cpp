#include "ui/seiten/ledseite.h"

#include "core/inidatei.h"

LedSeite::LedSeite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern)
    : Rechnerseite("TabSheet7", hilfe, eltern), m_dezimal(dezimal)
{
}

void LedSeite::ersteWerte()
{
    LED_Vorwiderstand.LED_Rot = 1.6;
    LED_Vorwiderstand.LED_Gruen = 2.2;
    LED_Vorwiderstand.LED_Gelb = 2.4;
    LED_Vorwiderstand.LED_Weiss = 3.8;
    LED_Vorwiderstand.LED_Blau = 4.0;
    LED_Vorwiderstand.LED_User = 4.2;
}

void LedSeite::einstellungenLesen(const ohmex::IniDatei&, char) {}

void LedSeite::einstellungenSchreiben(ohmex::IniDatei&, char) const {}
