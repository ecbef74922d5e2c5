#pragma once
// Page "konst. Stromquelle": transistor constant-current source in four variants.

#include "ui/rechnerseite.h"

namespace ohmex {
class IniDatei;
}

class KonstantstromSeite : public Rechnerseite {
    Q_OBJECT
public:
    // Reference voltage of each circuit variant, V.
    struct Daten {
        double Trans = 0, Dioden = 0, JFET = 0, ZDiode = 0;
    };

    KonstantstromSeite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern);

    // Values of the very first start, when there is no settings file.
    void ersteWerte();
    // Section [kStrom] of the settings file.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell);
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const;

    Daten kStrom;

signals:
    // A resistance in ohms for the E-series page.
    void widerstandUebergeben(double ohm);

private:
    QChar m_dezimal;
};
