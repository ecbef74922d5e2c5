#include "ui/seiten/drosselseite.h"

#include "core/inidatei.h"

DrosselSeite::DrosselSeite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern)
    : Rechnerseite("TabSheet2", hilfe, eltern), m_dezimal(dezimal)
{
}

void DrosselSeite::ersteWerte() {}

void DrosselSeite::ersteAuswahl() {}

void DrosselSeite::einstellungenLesen(const ohmex::IniDatei&, char) {}

void DrosselSeite::einstellungenSchreiben(ohmex::IniDatei&, char) const {}
