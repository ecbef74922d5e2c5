#pragma once
// The contract every calculator page keeps, and the frame it shares: the green panel with
// its bevelled inner panel, the line about the Enter key and the help link (label and icon).
// The start-up, the exit and the main window know a page only through this class.

#include "core/inidatei.h"
#include "ui/eingabefeld.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

class QLabel;
class RadioGruppe;

// Background of every page, the colour the legend's "ohne" swatch shares.
QColor Seitenhintergrund();

// Where a page's help link sits and what it opens.
struct Hilfeverweis {
    QString labelName;
    QString bildName;
    QPoint labelLage;
    QPoint bildLage;
    int kontext;
};

// Hints and places of single items of one radio group, set once at start.
struct Radiovorbereitung {
    const char* gruppe;
    std::vector<const char*> hinweise;
    std::vector<int> links;
    std::vector<std::pair<int, int>> breiten; // item, width
};

// A number key of a page's settings section: name, default text and the record field it
// holds; `einfach` reads it as it stands, without the separator replacement, and a value
// that does not convert gives the default.
template <class Daten>
struct Zahlschluessel {
    std::string_view name;
    std::string_view vorgabe;
    double Daten::*feld;
    bool einfach = false;
};

class Rechnerseite : public QWidget {
    Q_OBJECT
public:
    Rechnerseite(const QString& name, const Hilfeverweis& hilfe, QChar dezimal, QWidget* eltern);

    // --- the contract ---
    // Record and fields of the very first start, when there is no settings file.
    virtual void ersteWerte() = 0;
    // The selection a first start makes while the page is shown; most pages have none.
    virtual void ersteAuswahl() {}
    // The page's own sections of the settings file.
    virtual void einstellungenLesen(const ohmex::IniDatei& ini, char aktuell) = 0;
    virtual void einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const = 0;
    // The page's values in the data file, appended in file order.
    virtual void datenfileWerte(std::vector<double*>&) {}
    // Hints and places of the page's radio items.
    virtual std::vector<Radiovorbereitung> radiovorbereitungen() const { return {}; }

    void radioknoepfeVorbereiten();
    // Once the page is built: every field, list and picture gets an accessible name from
    // what the page shows beside it (unique on the page), and Tab follows reading order.
    void zugaenglichMachen();
    // Tab through the page in reading order, again after the page moved its controls.
    void lesereihenfolgeSetzen();
    int hilfeKontext() const { return m_kontext; }

    // Content goes here; positions are relative to the inner panel.
    QWidget* innen() const { return m_innen; }

    // Runs a calculation that reads other fields with Eingabefeld::feldwert. A field whose
    // text does not convert ends it with one error box naming that field; read every
    // value before writing the first result, so the results then stay as they were.
    // While the page loads, the box stays away: the one calculation after it reports.
    bool rechnen(const std::function<void()>& berechnung);

signals:
    void hilfeAngefordert(int kontext);

protected:
    // While one lives, the page loads: selections only set the view, checks stay silent.
    class Ladevorgang {
    public:
        explicit Ladevorgang(Rechnerseite& seite) : m_seite(seite), m_vorher(seite.m_laden) { seite.m_laden = true; }
        ~Ladevorgang() { m_seite.m_laden = m_vorher; }
        Ladevorgang(const Ladevorgang&) = delete;
        Ladevorgang& operator=(const Ladevorgang&) = delete;

    private:
        Rechnerseite& m_seite;
        bool m_vorher;
    };
    bool laedt() const { return m_laden; }

    char dezimal() const { return m_dezimal.toLatin1(); }

    // An input field of the page; one with a key keeps its text in the settings file,
    // one with a first-start text gets it at a first start.
    Eingabefeld* neuesFeld(Feldbeschreibung beschreibung, QWidget* eltern);

    // A kept value that is no field text (a list's index, say), in its place among the fields.
    void wertBehalten(std::function<void(const ohmex::IniDatei&)> lesen,
                      std::function<void(ohmex::IniDatei&)> schreiben);

    // The shared loops over the page's fields and kept values, in the order they were made.
    void felderErsteTexte();
    void felderLesen(const ohmex::IniDatei& ini, char aktuell);
    void felderSchreiben(ohmex::IniDatei& ini) const;

    // The same over a table of number keys of one section.
    template <class Daten>
    static void zahlenLesen(const ohmex::IniDatei& ini, std::string_view abschnitt,
                            std::span<const Zahlschluessel<Daten>> schluessel, Daten& daten, char aktuell)
    {
        for (const auto& k : schluessel)
            daten.*k.feld = k.einfach ? ini.EinfacheZahl_lesen(abschnitt, k.name, einfacheVorgabe(k.vorgabe), aktuell)
                                      : ini.Zahl_lesen(abschnitt, k.name, k.vorgabe, aktuell);
    }
    template <class Daten>
    static void zahlenSchreiben(ohmex::IniDatei& ini, std::string_view abschnitt,
                                std::span<const Zahlschluessel<Daten>> schluessel, const Daten& daten, char aktuell)
    {
        for (const auto& k : schluessel)
            ini.Zahl_schreiben(abschnitt, k.name, daten.*k.feld, aktuell);
    }
    // A choice as an integer key: missing or unreadable gives item `vorgabe`, negative item 0,
    // beyond the last the last.
    static void auswahlLesen(const ohmex::IniDatei& ini, std::string_view abschnitt, std::string_view schluessel,
                             RadioGruppe* auswahl, int vorgabe = 0);
    static void auswahlSchreiben(ohmex::IniDatei& ini, std::string_view abschnitt, std::string_view schluessel,
                                 const RadioGruppe* auswahl);

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    // A page of two columns read one after the other: what begins at x or right of it
    // (on the inner panel) is read after everything left of it.
    void setRechteSpalte(int x) { m_rechteSpalte = x; }

    const QChar m_dezimal; // the regional separator, read once at start

private:
    static double einfacheVorgabe(std::string_view text);

    QWidget* m_innen;
    QLabel* m_hilfeLabel;
    QLabel* m_hilfeBild;
    int m_kontext;
    bool m_laden = false;
    int m_rechteSpalte = -1;
    struct Behalten {
        Eingabefeld* feld; // none: a kept value of its own
        std::function<void(const ohmex::IniDatei&)> lesen;
        std::function<void(ohmex::IniDatei&)> schreiben;
    };
    std::vector<Behalten> m_behalten;
};
