#pragma once
// Page "Toleranz (E-Reihen)": E-series membership, neighbours and the pairs that
// make up a value in series or parallel.

#include "core/toleranzsuche.h"
#include "ui/rechnerseite.h"

#include <vector>

#include <span>

class Eingabefeld;
class QGroupBox;
class QLabel;
class QTextEdit;
class RadioGruppe;

namespace ohmex {
class IniDatei;
}

class ToleranzSeite : public Rechnerseite {
    Q_OBJECT
public:
    // Last accepted value of each component kind, in Ω, H and F.
    struct Daten {
        double Toleranz_R = 0, Toleranz_L = 0, Toleranz_C = 0;
    };

    ToleranzSeite(QChar dezimal, QWidget* eltern);

    // Records and choices of the very first start; the main window shows this page first.
    void ersteWerte() override;
    // Section [Toleranz] of the settings file; the main window shows this page first.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell) override;
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const override;
    std::vector<Radiovorbereitung> radiovorbereitungen() const override;

    // The search for the field's text in one series table, written into the controls.
    void Toleranz_Berechnung(std::span<const double> EReihe);
    // The search in the series chosen on the page; nothing while no series is chosen.
    void EReihe_ermitteln();
    // The stored value of the chosen kind into the field, then the search.
    void Toleranz_Wert_anzeigen();

    Daten Toleranz;
    // Acceptance half-width in percent of the series chosen last.
    double maxF = ohmex::maxF_Anfang;

public slots:
    // A resistance in ohms handed over by another page.
    void Wert_uebernehmen(double ohm);

signals:
    // The page wants to be the visible one (the main window switches to it at once).
    void anzeigenGewuenscht();

private:
    void RG_Toleranzen_EReihenClick();
    void RG_Toleranzen_AuswahlClick();
    void Toleranz_E_Wert_uebernehmen(double wert);

    void anlegen();
    QTextEdit* ergebnisfeldAnlegen(QGroupBox* kasten, const QString& name);
    void ergebnisfeldFuellen(QTextEdit* feld, const std::vector<ohmex::Toleranzzeile>& zeilen);
    // Unit symbol of the chosen kind; empty while none is chosen.
    QString Einheit() const;
    // Whether this is the page its page control shows.
    bool istAktiv() const;

    Eingabefeld* Toleranz_E_Wert = nullptr;
    QLabel* Tol_unten = nullptr;
    QLabel* Tol_oben = nullptr;
    RadioGruppe* RG_Toleranzen_EReihen = nullptr;
    RadioGruppe* RG_Toleranzen_Auswahl = nullptr;
    QGroupBox* GB_Toleranzen_Parallel = nullptr;
    QGroupBox* GB_Toleranzen_Reihe = nullptr;
    QTextEdit* RE_Toleranz_parallel = nullptr;
    QTextEdit* RE_Toleranz_seriell = nullptr;
    // Per kind R, L, C: picture and column heading of the parallel and of the series box.
    QLabel* m_bildParallel[3] = {};
    QLabel* m_bildReihe[3] = {};
    QLabel* m_kopfParallel[3] = {};
    QLabel* m_kopfReihe[3] = {};
    QList<qreal> m_tabstopps; // pixels
};
