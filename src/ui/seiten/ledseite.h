#pragma once
// Page "LED-Vorwiderstand": series resistor for one or more LEDs.

#include "ui/rechnerseite.h"

#include <vector>
#include "ui/steuerelemente.h"

class Eingabefeld;
class QPushButton;
class RadioGruppe;
class SvgBildfeld;

namespace ohmex {
class IniDatei;
}

class LedSeite : public Rechnerseite {
    Q_OBJECT
public:
    struct Daten {
        double LED_Rot = 0, LED_Gruen = 0, LED_Gelb = 0, LED_Weiss = 0, LED_Blau = 0, LED_User = 0; // V
        int Anzahl_LED = 0;
    };

    LedSeite(QChar dezimal, QWidget* eltern);

    // Record and fields of the very first start, when there is no settings file.
    void ersteWerte() override;
    // Section [LED-Vorwiderstand] of the settings file.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell) override;
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const override;
    std::vector<Radiovorbereitung> radiovorbereitungen() const override;
    // Its values in the data file.
    void datenfileWerte(std::vector<double*>& werte) override;

    // R and P from the fields' texts and Anzahl_LED.
    void LED_Vorwiderstand_berechnen();
    // Lowers the count until the string fits into U, selects its item, recomputes.
    void LED_Anzahl_ueberpruefen();
    // After a colour change: raises U for a single LED, lowers the count, recomputes.
    void LED_Farbe_ueberpruefen();

    Daten LED_Vorwiderstand;
    // Count taken from the choice by the last count check, and the count it ended with.
    int LED_alt = 0, LED_neu = 0;

signals:
    // A resistance in ohms for the E-series page.
    void widerstandUebergeben(double ohm);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void anlegen();
    void RG_LED_FarbeClick();
    void RG_LED_AnzahlClick();
    void User_LedsClick();
    void User_Leds_uebernehmen(double wert);
    void BitBtn4Click();

    // The stored forward voltage of a colour item; nullptr for no item.
    double* Flussspannung(int farbe);
    // Count of the current choice; the free field counts as its last number while it holds none.
    int gewaehlteAnzahl();
    // Lowers n until the string fits, with one message, and selects the item for n.
    int anzahlAnpassen(int n, double Uf, double U);
    // Cross check of the U and Uf fields: the message, or empty when the string fits.
    QString spannungspruefung(double U, double Uf, bool feldU) const;
    RadioGruppe* RG_LED_Farbe = nullptr;
    RadioGruppe* RG_LED_Anzahl = nullptr;
    Eingabefeld* User_Leds = nullptr;
    Eingabefeld* LED_E_U = nullptr;
    Eingabefeld* LED_E_I = nullptr;
    Eingabefeld* LED_E_Uf = nullptr;
    Ergebnisanzeige m_R, m_P;
    QPushButton* BitBtn4 = nullptr;
    SvgBildfeld* Image_eineLED = nullptr;
    SvgBildfeld* Image_vieleLED = nullptr;
    SvgBildfeld* Image15 = nullptr;
    int m_letzteFreieAnzahl = 6;
};
