#include "ui/seiten/konstantstromseite.h"

KonstantstromSeite::KonstantstromSeite(const Hilfeverweis& hilfe, QWidget* eltern)
    : Rechnerseite("TabSheet10", hilfe, eltern)
{
}

void KonstantstromSeite::ersteWerte()
{
    kStrom = {1.2, 1.4, 3.2, 2.5};
}
