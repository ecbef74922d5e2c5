#pragma once
// Page "Normwerte": the buyable parts of an E-series or of one's own stock that come closest
// to a value, a divider, an LM317 output or an NE555 frequency and duty share. The search
// runs on a worker thread; a newer search replaces one still running.

#include "core/normwerte.h"
#include "ui/rechnerseite.h"

#include <QPlainTextEdit>

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <vector>

class Eingabefeld;
class QLabel;
class QListWidget;
class QPushButton;
class QThread;
class RadioGruppe;

namespace ohmex {
class IniDatei;
}

// The stock: several lines; Enter confirms the text as in every field, Shift+Enter starts
// a new line.
class Vorratsfeld : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Vorratsfeld(QWidget* eltern);
signals:
    void bestaetigt();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
};

class NormwerteSeite : public Rechnerseite {
    Q_OBJECT
public:
    // The target value of task Wert, one per kind (Ω, H, F).
    struct Sollwerte {
        double R = 4700, L = 1e-4, C = 1e-7;
    };

    NormwerteSeite(QChar dezimal, QWidget* eltern);
    ~NormwerteSeite() override;

    // Fields and choices of the very first start, when there is no settings file.
    void ersteWerte() override;
    // Section [Normwerte] of the settings file.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell) override;
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const override;

    // Starts the search of the current task with the fields as they are.
    void suchen();
    bool sucheLaeuft() const { return m_laufend > 0; }

    // Transfers in: the task with these values, searched at once. Volts, hertz, fraction.
    void teilerSuchen(double U, double U2);
    void lm317Suchen(double U2);
    void ne555Suchen(double f, double tastgrad);

signals:
    void anzeigenGewuenscht();
    // The selected solution for the page of its task: Ω and F.
    void teilerUebergeben(double R1, double R2);
    void lm317Uebergeben(double R1, double R2);
    void ne555Uebergeben(double R1, double R2, double C);

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    struct Ergebnis {
        std::vector<ohmex::Normloesung> loesungen;
        std::vector<std::string> zeilen;
        std::string meldung; // why there is none
    };

    void anlegen();
    // A field of the input box with its caption beside it; without an own effect it writes
    // the value with einheitText and searches.
    Eingabefeld* feldAnlegen(Eingabefeld* NormwerteSeite::*ziel, QPoint ort, const QString& einheitText,
                             Feldbeschreibung b);
    // A range limit checked against its partner: istMin, the partner is the upper limit.
    Feldpruefung grenzpruefung(Eingabefeld* NormwerteSeite::*partner, bool istMin, const char* art);
    void vorratAnlegen(QWidget* eltern);
    void ansichtSetzen();
    void vorratZeigen();
    void vorratBestaetigen();
    void ergebnisZeigen(const Ergebnis& e);
    void Uebernehmen();
    int bauteil() const;
    ohmex::Normaufgabe aufgabe() const;
    QString einheit(int art) const;
    double& sollwert(int art);
    void setzen(Eingabefeld* f, double wert, const QString& einheit);
    // A field's value for the search: the exact value the page last wrote while the field
    // still shows its text (the text has only two decimals), else what the text reads as.
    double wert(const Eingabefeld* f) const;

    Sollwerte m_soll;
    std::array<QString, 3> m_vorrat; // R, L, C
    int m_vorratArt = 0;             // which list the stock field shows
    bool m_hilfeZuletzt = false;     // the help link moved to the end of the Tab order

    std::uint64_t m_nummer = 0;
    int m_laufend = 0;
    std::shared_ptr<std::atomic<bool>> m_abbruch;
    std::vector<QThread*> m_faeden;
    std::vector<ohmex::Normloesung> m_loesungen;
    ohmex::Normaufgabe m_ergebnisAufgabe = ohmex::Normaufgabe::Wert;

    RadioGruppe* NW_RG_Aufgabe = nullptr;
    RadioGruppe* NW_RG_Bauteil = nullptr;
    RadioGruppe* NW_RG_Reihe = nullptr;
    RadioGruppe* NW_RG_Anzahl = nullptr;
    Eingabefeld* NW_E_Wert = nullptr;
    Eingabefeld* NW_E_U = nullptr;
    Eingabefeld* NW_E_U2 = nullptr;
    Eingabefeld* NW_E_F = nullptr;
    Eingabefeld* NW_E_Tast = nullptr;
    Eingabefeld* NW_E_Rmin = nullptr;
    Eingabefeld* NW_E_Rmax = nullptr;
    Eingabefeld* NW_E_Cmin = nullptr;
    Eingabefeld* NW_E_Cmax = nullptr;
    Vorratsfeld* NW_E_Vorrat = nullptr;
    QLabel* NW_L_Vorrat = nullptr;
    QListWidget* NW_L_Ergebnisse = nullptr;
    QLabel* NW_L_Status = nullptr;
    QPushButton* NW_B_Uebernehmen = nullptr;
    std::vector<std::pair<Eingabefeld*, QLabel*>> m_felder;
    std::map<const Eingabefeld*, std::pair<QString, double>> m_exakt;
};
