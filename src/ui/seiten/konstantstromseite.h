#pragma once
// Page "konst. Stromquelle": transistor constant-current source in four variants.

#include "ui/rechnerseite.h"

class KonstantstromSeite : public Rechnerseite {
    Q_OBJECT
public:
    // Reference voltage of each circuit variant, V.
    struct Daten {
        double Trans = 0, Dioden = 0, JFET = 0, ZDiode = 0;
    };

    KonstantstromSeite(const Hilfeverweis& hilfe, QWidget* eltern);

    // Values of the very first start, when there is no settings file.
    void ersteWerte();

    Daten kStrom;
};
