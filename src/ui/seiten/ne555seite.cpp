#include "ui/seiten/ne555seite.h"

#include "core/inidatei.h"

Ne555Seite::Ne555Seite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern)
    : Rechnerseite("TabSheet9", hilfe, eltern), m_dezimal(dezimal)
{
}

void Ne555Seite::ersteWerte() {}

void Ne555Seite::einstellungenLesen(const ohmex::IniDatei&, char) {}

void Ne555Seite::einstellungenSchreiben(ohmex::IniDatei&, char) const {}
