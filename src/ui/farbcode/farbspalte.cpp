#include "ui/farbcode/farbspalte.h"

#include "ui/farbcode/farbring.h"

Farbspalte::Farbspalte(const Spaltendaten& daten, const ohmex::Farbtabelle& tabelle, QWidget* eltern)
    : RadioGruppe(daten.name, daten.titel, daten.punkte, 1, eltern), m_tabelle(tabelle), m_gesperrt(daten.gesperrt)
{
    sperren();
}

ohmex::Farbe Farbspalte::farbe(int zeile) const
{
    return m_tabelle[static_cast<std::size_t>(zeile)].ring;
}

void Farbspalte::sperren(const QList<int>& gesperrt)
{
    m_gesperrt = gesperrt;
    for (int i = 0; i < anzahl(); ++i)
        setEintragAktiv(i, !gesperrt.contains(i));
}

void Farbspalte::stillSetzen(Farbring* ring, int zeile)
{
    if (zeile < 0 || zeile >= anzahl())
        return;
    ring->setFarbe(farbe(zeile));
    RadioGruppe::stillSetzen(zeile);
}

bool Farbspalte::klickSetzen(Farbring* ring)
{
    const int punkt = ItemIndex();
    if (punkt < 0 || punkt >= anzahl() || m_gesperrt.contains(punkt))
        return false;
    ring->setFarbe(farbe(punkt));
    return true;
}
