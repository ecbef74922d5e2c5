#include "ui/seiten/lm317seite.h"

#include "core/inidatei.h"

Lm317Seite::Lm317Seite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern)
    : Rechnerseite("TabSheet8", hilfe, eltern), m_dezimal(dezimal)
{
}

void Lm317Seite::ersteWerte()
{
    LM317_Rthjc = {3, 2.6, 3, 25, 15, 30, 30, 3, 23.5, 3};
    LM317_Rthja = {50, 35, 35, 110, 140, 110, 110, 50, 92, 3};
    LM317_Berechnungen.Tjmax = 125;
}

void Lm317Seite::einstellungenLesen(const ohmex::IniDatei&, char) {}

void Lm317Seite::einstellungenSchreiben(ohmex::IniDatei&, char) const {}
