#include "ui/seiten/widerstandseite.h"

#include "core/inidatei.h"

WiderstandSeite::WiderstandSeite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern)
    : Rechnerseite("TabSheet1", hilfe, eltern), m_dezimal(dezimal)
{
}

void WiderstandSeite::ersteWerte() {}

void WiderstandSeite::ersteAuswahl() {}

void WiderstandSeite::einstellungenLesen(const ohmex::IniDatei&, char) {}

void WiderstandSeite::einstellungenSchreiben(ohmex::IniDatei&, char) const {}
