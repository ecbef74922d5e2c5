#include "ui/seiten/konstantstromseite.h"

#include "core/inidatei.h"

KonstantstromSeite::KonstantstromSeite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern)
    : Rechnerseite("TabSheet10", hilfe, eltern), m_dezimal(dezimal)
{
}

void KonstantstromSeite::ersteWerte()
{
    kStrom = {1.2, 1.4, 3.2, 2.5};
}

void KonstantstromSeite::einstellungenLesen(const ohmex::IniDatei&, char) {}

void KonstantstromSeite::einstellungenSchreiben(ohmex::IniDatei&, char) const {}
