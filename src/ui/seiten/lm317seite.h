#pragma once
// Page "LM317 Berechnung": adjustable regulator and its heat sink.

#include "ui/rechnerseite.h"

namespace ohmex {
class IniDatei;
}

class Lm317Seite : public Rechnerseite {
    Q_OBJECT
public:
    // One thermal resistance per package, K/W.
    struct Gehaeuse {
        double TO220 = 0, TO247 = 0, TO3 = 0, TO92 = 0, TO39 = 0, DIP_PS = 0, DIP_D_PW = 0, TO263 = 0,
               SOT252 = 0, SOT223 = 0;
    };
    struct Berechnungen {
        double Rthjc = 0, Rthja = 0, Tu = 0, Tjmax = 0, Iso = 0; // K/W, °C
    };

    Lm317Seite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern);

    // Values of the very first start, when there is no settings file.
    void ersteWerte();
    // Section [LM317-Berechnung] of the settings file (and the junction limit of [Optionen]).
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell);
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const;

    Berechnungen LM317_Berechnungen;
    Gehaeuse LM317_Rthjc;
    Gehaeuse LM317_Rthja;

signals:
    // A resistance in ohms for the E-series page.
    void widerstandUebergeben(double ohm);

private:
    QChar m_dezimal;
};
