#include "ui/seiten/kondensatorseite.h"

#include "core/inidatei.h"

KondensatorSeite::KondensatorSeite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern)
    : Rechnerseite("TabSheet3", hilfe, eltern), m_dezimal(dezimal)
{
}

void KondensatorSeite::ersteWerte() {}

void KondensatorSeite::ersteAuswahl() {}

void KondensatorSeite::einstellungenLesen(const ohmex::IniDatei&, char) {}

void KondensatorSeite::einstellungenSchreiben(ohmex::IniDatei&, char) const {}
