#pragma once
// Page "Toleranz (E-Reihen)": E-series membership, neighbours and the pairs that
// make up a value in series or parallel.

#include "ui/rechnerseite.h"

namespace ohmex {
class IniDatei;
}

class ToleranzSeite : public Rechnerseite {
    Q_OBJECT
public:
    ToleranzSeite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern);

    // Records and choices of the very first start; the main window shows this page first.
    void ersteWerte();
    // Section [Toleranz] of the settings file; the main window shows this page first.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell);
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const;

public slots:
    // A resistance in ohms handed over by another page.
    void Wert_uebernehmen(double ohm);

signals:
    // The page wants to be the visible one (the main window switches to it at once).
    void anzeigenGewuenscht();

private:
    QChar m_dezimal;
};
