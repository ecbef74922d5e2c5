#pragma once
// Page "Drosseln": colour code of inductors in three marking kinds.

#include "ui/rechnerseite.h"

namespace ohmex {
class IniDatei;
}

class DrosselSeite : public Rechnerseite {
    Q_OBJECT
public:
    DrosselSeite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern);

    // Record and fields of the very first start, when there is no settings file.
    void ersteWerte();
    // The first selection of the kind at a first start, which draws the page.
    void ersteAuswahl();
    // Section [Drossel] of the settings file.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell);
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const;

private:
    QChar m_dezimal;
};
