#include "ui/seiten/teilerseite.h"

#include "core/inidatei.h"

TeilerSeite::TeilerSeite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern)
    : Rechnerseite("TabSheet6", hilfe, eltern), m_dezimal(dezimal)
{
}

void TeilerSeite::ersteWerte() {}

void TeilerSeite::einstellungenLesen(const ohmex::IniDatei&, char) {}

void TeilerSeite::einstellungenSchreiben(ohmex::IniDatei&, char) const {}
