#pragma once
// The one input protocol of every field: either decimal key gives the regional
// separator, Enter converts, checks and either takes the value or shows the
// message and restores the text from before the current edit.

#include <QLineEdit>
#include <QStringList>

#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

enum class Umwandlung {
    Zahleneingabe, // SI prefixes, units and exponents ("4,7 kΩ")
    Gleitkomma,    // a plain decimal number
    Ganzzahl,      // a whole number
    Eigen,         // the field's own conversion (a printed code, say)
};

// Returns the message text of a failed check, or an empty text when the value passes.
using Feldpruefung = std::function<QString(double wert, const QString& feldtext)>;

// Everything that sets one field apart from the others: one row per field, written with
// designated initializers in this order.
struct Feldbeschreibung {
    QString name;
    QString beschriftung; // the caption beside the field, as the page shows it
    QString bezeichnung;  // how messages name the field ("U1", "Umgebungstemperatur")
    QString hinweis;
    Umwandlung umwandlung = Umwandlung::Zahleneingabe;
    bool trennzeichenAbbilden = true;
    // Umwandlung::Eigen: the value of a text, none when it does not convert, and the
    // message then (otherwise the shared "keine Gleitkommazahl" message).
    std::function<std::optional<double>(const QString&)> eigeneUmwandlung;
    std::function<QString(const QString&)> umwandlungsmeldung;
    // Notes the page itself shows in the field instead of a value ("unendlich").
    QStringList eigeneTexte;

    // Inclusive limits and the pieces of the range message.
    double unten = -std::numeric_limits<double>::infinity();
    double oben = std::numeric_limits<double>::infinity();
    std::function<QString()> einheit;  // unit after the limits; none: no unit
    QString untenText, obenText;       // fixed limit texts instead of the compact ones
    QString nachText;                  // inserted right after the field text
    QString keineZahlNachText;         // inserted after the field text of the parse-error message
    bool einheitNachUnten = true;

    Feldpruefung vorBereich;     // cross check before the range check
    Feldpruefung statt_Bereich;  // own test that replaces the range check (lists, open ranges)
    Feldpruefung nachBereich;    // cross check after the range check

    // Takes an accepted value: store it, write the canonical text, recompute.
    std::function<void(double)> uebernehmen;

    // The field's text in the settings file: section, key and the text a missing key gives
    // (',' for the separator); no key: the page keeps the field some other way.
    std::string_view abschnitt, schluessel, dateiVorgabe;
    bool zuruecklesen = true; // false: only written, the start takes the value from elsewhere
    // The text of the very first start (',' for the separator); none: the page sets it.
    const char* ersterText = nullptr;
};

// A calculation met a field whose text does not convert; what() names the field.
struct Feldfehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Eingabefeld : public QLineEdit {
    Q_OBJECT
public:
    Eingabefeld(Feldbeschreibung beschreibung, QChar dezimal, QWidget* eltern);

    const Feldbeschreibung& beschreibung() const { return m_b; }

    // Enter: the whole protocol; true when the value was taken.
    bool auswerten();
    // The current text by the field's conversion, for calculations that read other fields;
    // throws Feldfehler when it does not convert (an edit not yet confirmed with Enter).
    double feldwert() const;
    // Whether Enter's conversion takes the text, or it is one of the page's own notes; the
    // range and the cross checks are left out, they depend on the rest of the page.
    bool nimmt(const QString& text) const;
    // The text the settings file keeps: the shown one when the field takes it, else the one
    // before the unconfirmed edit, so a half-typed entry at exit cannot spoil the next start.
    QString aufbewahrterText() const;
    // Back to the text before the current edit (last set by the program or accepted).
    void rueckgaengig();
    // New inclusive limits, for fields whose range follows a choice on the page.
    void setGrenzen(double unten, double oben);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    double umwandeln(const QString& text) const;
    void ablehnen(const QString& meldung);
    QString bereichsmeldung(const QString& feldtext) const;

    Feldbeschreibung m_b;
    QChar m_dezimal;
    QString m_vorBearbeitung;
    bool m_nutzerAenderung = false;
};

// A cross check against another field's current value and text: the check's message, or the
// message naming that field when it holds an edit that does not convert.
QString Querpruefung(const Eingabefeld* partner, const std::function<QString(double, const QString&)>& pruefung);
