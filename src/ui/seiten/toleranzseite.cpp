#include "ui/seiten/toleranzseite.h"

#include "core/inidatei.h"

ToleranzSeite::ToleranzSeite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern)
    : Rechnerseite("TabSheet5", hilfe, eltern), m_dezimal(dezimal)
{
}

void ToleranzSeite::ersteWerte() {}

void ToleranzSeite::einstellungenLesen(const ohmex::IniDatei&, char) {}

void ToleranzSeite::einstellungenSchreiben(ohmex::IniDatei&, char) const {}

void ToleranzSeite::Wert_uebernehmen(double)
{
    emit anzeigenGewuenscht();
}
