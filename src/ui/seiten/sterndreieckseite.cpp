#include "ui/seiten/sterndreieckseite.h"

#include "core/inidatei.h"

SternDreieckSeite::SternDreieckSeite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern)
    : Rechnerseite("TabSheet11", hilfe, eltern), m_dezimal(dezimal)
{
}

void SternDreieckSeite::ersteWerte() {}

void SternDreieckSeite::einstellungenLesen(const ohmex::IniDatei&, char) {}

void SternDreieckSeite::einstellungenSchreiben(ohmex::IniDatei&, char) const {}
