#pragma once
// Optionsdialog; created once at start, only shown and hidden afterwards. Its switches
// act on the main window and the LM317 page, which it does not know: it says what
// changed through its signals and the main window carries it out.

#include <QWidget>

class Eingabefeld;
class QCheckBox;

namespace ohmex {
class IniDatei;
}

class TForm2 : public QWidget {
    Q_OBJECT
public:
    TForm2(QChar dezimal, QWidget* hauptfenster);

    // Section [Optionen] of the settings file.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell);
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const;

    // Check box "automatisch nach Updates sehen": the start-up asks the update server.
    bool automatischNachUpdatesSehen() const;

signals:
    // "Kurzhinweise anzeigen" changed state: hints of the main window on or off.
    void kurzhinweiseGeschaltet(bool an);
    // "immer im Vordergrund" changed state: main window above all others or normal.
    void vordergrundGeschaltet(bool an);
    // Optionen_E_Tjmax took a new maximum junction temperature, °C.
    void tjmaxGeaendert(double tjmax);

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void anHauptfensterBinden();
    void Optionen_CB_KurzhinweiseClick(bool an);
    void Optionen_CB_VordergrundClick(bool an);
    void Button1Click();

    QChar m_dezimal;
    QCheckBox* m_kurzhinweise;
    QCheckBox* m_autoUpdate;
    QCheckBox* m_vordergrund;
    Eingabefeld* m_tjmax;
};
