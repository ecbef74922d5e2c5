#pragma once
// Page "NE555 Berechnung": the 555 timer as astable or monostable multivibrator.

#include "ui/rechnerseite.h"

#include <vector>
#include "ui/steuerelemente.h"

class Eingabefeld;
class QGroupBox;
class QLabel;
class QPushButton;
class RadioGruppe;
class SvgBildfeld;

namespace ohmex {
class IniDatei;
}

class Ne555Seite : public Rechnerseite {
    Q_OBJECT
public:
    // R1 and C of each mode, in Ω and F; R2 lives only in its field.
    struct Daten {
        double asta_R1 = 0, mono_R1 = 0, asta_C = 0, mono_C = 0;
    };

    Ne555Seite(QChar dezimal, QWidget* eltern);

    // Record and fields of the very first start, when there is no settings file.
    void ersteWerte() override;
    // Section [NE555] of the settings file.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell) override;
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const override;
    std::vector<Radiovorbereitung> radiovorbereitungen() const override;

    // Results of mode NE (0 astable, 1 monostable; any other computes nothing).
    void NE555_Berechnung(int NE);

    Daten NE555;

    // Standard values chosen for the astable circuit: R1, R2 (Ω) and C (F).
    void normwerteUebernehmen(double R1, double R2, double C);

signals:
    // Frequency (Hz) and share of the high time (fraction) of the astable circuit for the
    // standard-value search.
    void normwerteGewuenscht(double f, double tastgrad);

private:
    void RG_NE555_MultiartClick();
    void RG_NE555_TastClick();
    // One of the three views: astable with free duty, astable 50 % : 50 %, monostable.
    void ansichtSetzen(bool astabil, bool halbeHalbe);
    void NE555_E_R1_uebernehmen(double wert);
    void NE555_E_R2_uebernehmen(double wert);
    void NE555_E_C_uebernehmen(double wert);

    void anlegen();
    QString wertText(double wert, const QString& einheit) const;

    RadioGruppe* RG_NE555_Multiart = nullptr;
    RadioGruppe* RG_NE555_Tast = nullptr;
    Eingabefeld* NE555_E_R1 = nullptr;
    Eingabefeld* NE555_E_R2 = nullptr;
    Eingabefeld* NE555_E_C = nullptr;
    QLabel* Label50 = nullptr;  // R1
    QLabel* Label59 = nullptr;  // R2
    QLabel* Label147 = nullptr; // F
    QLabel* Label156 = nullptr; // t2
    Ergebnisanzeige m_t1, m_t2, m_F;
    SvgBildfeld* I_asta_Multi = nullptr;
    SvgBildfeld* I_asta_Multi2 = nullptr;
    SvgBildfeld* I_monosta_Multi = nullptr;
    QPushButton* NE555_B_Normwerte = nullptr;
};
