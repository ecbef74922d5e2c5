#pragma once
// Optionsdialog; created once at start, only shown and hidden afterwards.

#include <QWidget>

namespace ohmex {
class IniDatei;
}

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* hauptfenster);

    // Section [Optionen] of the settings file.
    void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell);
    void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const;

    // Check box "automatisch nach Updates sehen": the start-up asks the update server.
    bool automatischNachUpdatesSehen() const;
};
