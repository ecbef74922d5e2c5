#pragma once
// The start-up and the exit of a session: the settings folder, the data file, the settings
// file read step by step in a fixed order (or the first-start values), the copies of files
// that could not be read, and both files written at exit. It knows the pages only by
// their contract, in the order of the page list.

#include "core/datenfile.h"
#include "core/inidatei.h"

#include <QString>

#include <array>
#include <exception>
#include <filesystem>
#include <functional>
#include <vector>

class QWidget;
class Rechnerseite;
class Seitenreiter;

// One page of the page list and where it sits.
struct Seiteneintrag {
    Rechnerseite* seite;
    Seitenreiter* reiter;
    int reiterIndex;
    // Its tab is shown while it reads or gets its first values (the colour pages draw then).
    bool zeigenBeimLaden = false;
    // Its section follows the window's own ones: the page came after the file's layout.
    bool abschnittNachDenFenstern = false;
};

// A section of the window itself, the options say.
struct Fensterabschnitt {
    std::function<void(const ohmex::IniDatei&, char)> lesen;
    std::function<void(ohmex::IniDatei&, char)> schreiben;
};

class Sitzung {
public:
    // ersteReiter: the tabs a first start opens on (main, colour code).
    Sitzung(QWidget* fenster, std::filesystem::path programmOrdner, std::vector<Seiteneintrag> seiten,
            Seitenreiter* haupt, Seitenreiter* farbcode, std::array<int, 2> ersteReiter, char dezimal);

    // Read before every step; what it reads cannot fail.
    void vorabLesen(std::function<void(const ohmex::IniDatei&)> lesen) { m_vorab = std::move(lesen); }
    // A section of the window: read after the tabs and written after them in the order
    // added; `amEnde` puts it after every page, also the late ones.
    void abschnittAnhaengen(Fensterabschnitt abschnitt, bool amEnde = false);

    // The settings folder, the data file, then the settings or the first-start values;
    // throws on the first thing that fails.
    void dateienLesen();
    // After a failed start: the first-start values when no values were set yet, and the
    // text for the error box (with the note about the copy when a file was not read).
    QString startfehler(const std::exception& fehler);
    // Settings file, then data file; each failure has its own error box.
    void dateienSchreiben();

    void Eingabefelder_laden();
    void IniFileLaden();
    void IniFileLaden(const ohmex::IniDatei& ini);
    void IniFileschreiben();

    // The 30 parameters of the data file, in file order.
    ohmex::Datenparameter datenparameter() const;

    std::filesystem::path iniPath;

private:
    struct Leseschritt {
        std::function<void(const ohmex::IniDatei&, char)> lesen;
        std::function<void()> ersteWerte;
    };
    std::vector<Leseschritt> leseschritte();
    void seiteZeigen(const Seiteneintrag& e);
    void ersteWerteDerSeite(const Seiteneintrag& e);
    void ersteWerteStattUngelesener(const ohmex::IniDatei& ini);
    void datenfileWerteBewahren(const std::function<void()>& fuellen);
    // Before the first save, a copy of a file that exists but was not read completely.
    void ungelesenSichern(const std::filesystem::path& datei, bool gelesen);

    QWidget* m_fenster;
    std::filesystem::path m_programmOrdner;
    std::vector<Seiteneintrag> m_seiten;
    Seitenreiter* m_haupt;
    Seitenreiter* m_farbcode;
    std::array<int, 2> m_ersteReiter;
    char m_dezimal;
    std::function<void(const ohmex::IniDatei&)> m_vorab;
    std::vector<Fensterabschnitt> m_abschnitte;
    std::vector<Fensterabschnitt> m_abschnitteAmEnde;

    bool m_werteGesetzt = false; // settings read or first-start values filled
    // Whether each file was read completely at start (or did not exist); a file that was
    // not is kept as a copy before the exit replaces it.
    bool m_iniGelesen = true;
    bool m_datGelesen = true;
    int m_leseschritt = -1; // step of reading the settings file reached; -1: not begun
    bool m_datVorhanden = false; // a data file was there at start
    std::array<double, ohmex::DatenfileAnzahl> m_vorDatenfile{}; // the parameters before it was read
};
