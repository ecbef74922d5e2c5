#pragma once
// Page "Widerstände": colour rings of a resistor with four or five rings.

#include "ui/rechnerseite.h"

namespace ohmex {
class IniDatei;
}

class WiderstandSeite : public Rechnerseite {
    Q_OBJECT
public:
    WiderstandSeite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern);

    // Record and fields of the very first start, when there is no settings file.
    void ersteWerte();
    // The first selection of the ring count at a first start, which draws the page.
    void ersteAuswahl();
    // Section [Widerstand] of the settings file.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell);
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const;

private:
    QChar m_dezimal;
};
