#pragma once
// The frame the three colour-code pages share: the legend on the left, the colour
// columns side by side under the drawn component, and on the right the choice of code
// or kind, the input fields, the two tolerance limits and the E-series list. A page
// creates its columns, then the frame (legend, drawing), then its rings and fields.

#include "core/farbcode.h"
#include "ui/farbcode/bauteilzeichnung.h"
#include "ui/farbcode/farbspalte.h"
#include "ui/rechnerseite.h"

#include <QHash>
#include <QList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Eingabefeld;
class Farblegende;
class QLabel;
class QLineEdit;
class QTextEdit;
class RadioGruppe;
struct Feldbeschreibung;

class Farbcodeseite : public Rechnerseite {
    Q_OBJECT
protected:
    // kuerzel names the shared controls: "<k>_Farben" (legend), "<k>_Bauteil" (drawing),
    // "<k>_L_max", "<k>_Tol_max", "<k>_L_min", "<k>_Tol_min", "<k>_GB_EReihe", "E_Reihe_<k>".
    Farbcodeseite(const QString& name, const QString& kuerzel, const ohmex::Farbtabelle& tabelle, QChar dezimal,
                  const Hilfeverweis& hilfe, QWidget* eltern);

    // A colour column of the page's table; digit columns are narrow.
    Farbspalte* spalteAnlegen(const ohmex::Spaltenbeschreibung& s, bool ziffern);
    // The same with what a click on it does.
    Farbspalte* spalteAnlegen(const ohmex::Spaltenbeschreibung& s, bool ziffern, std::function<void()> klick);
    // Legend (rows aligned with `vorbild`) and drawing; call once all columns exist.
    void rahmenAnlegen(Koerperform form, const RadioGruppe* vorbild);
    // The choice of code or kind, top right, with the page's click handler (the switch).
    RadioGruppe* auswahlAnlegen(const ohmex::Spaltenbeschreibung& s, const QString& hinweis);
    template <class Seite>
    RadioGruppe* auswahlAnlegen(const ohmex::Spaltenbeschreibung& s, const QString& hinweis, void (Seite::*klick)())
    {
        RadioGruppe* g = auswahlAnlegen(s, hinweis);
        connect(g, &RadioGruppe::Click, static_cast<Seite*>(this), klick);
        return g;
    }
    // An input field with its row's caption ("<k>_E_x" gets the caption "<k>_L_x"), next in
    // the right-hand column; with `anStelle` in that field's place instead, for a field shown
    // in its stead, and after it in the Tab order.
    Eingabefeld* feldAnlegen(const Feldbeschreibung& b, Eingabefeld* anStelle = nullptr);
    // Shows or hides a field with its caption.
    void feldZeigen(Eingabefeld* feld, bool sichtbar);
    // The value field "<k>_E_Wert": accepted from unten to oben (in the unit), then uebernehmen.
    // ersterText is the text of the very first start, ',' for the separator.
    Eingabefeld* wertfeldAnlegen(const QString& titel, const char* ersterText, const QString& hinweis, double unten,
                                 double oben,
                                 const QString& einheit, std::function<void(double)> uebernehmen);
    // A field that takes only the values of a list: `meldung` gives the message for a value
    // outside it (the field text as typed comes in), or an empty text. `umwandlung`, when
    // given, reads the text instead of the value parser (none: no number).
    Eingabefeld* listenfeldAnlegen(const QString& name, const QString& titel, const char* ersterText,
                                   const QString& hinweis,
                                   std::function<std::string(double, const std::string&)> meldung,
                                   std::function<void(double)> uebernehmen,
                                   std::function<std::optional<double>(const QString&)> umwandlung = {});
    // The two tolerance limits, next in the right-hand column.
    void grenzenAnlegen();
    // The " in E-Reihe " list, filling the rest of the right-hand column.
    void ereiheAnlegen(const QString& hinweis);

    // Shown columns side by side from the left in the order given; the rings follow.
    void spaltenAnordnen(const QList<Farbspalte*>& reihenfolge);

    void grenzenZeigen(const ohmex::Toleranzgrenzen& g);
    void ereiheZeigen(const std::vector<std::string>& eintraege);
    // Shows or hides the limits with their captions.
    void grenzenSichtbar(bool sichtbar);

    Bauteilzeichnung* m_zeichnung = nullptr;
    Farblegende* m_legende = nullptr;
    QLineEdit* m_max = nullptr;
    QLineEdit* m_min = nullptr;
    QTextEdit* m_ereihe = nullptr;

private:
    QString m_kuerzel;
    const ohmex::Farbtabelle& m_tabelle;
    QHash<const Farbspalte*, int> m_breiten;
    QHash<const Eingabefeld*, QLabel*> m_beschriftungen;
    QList<QWidget*> m_grenzenteile;
    int m_rechtsY = 4; // next free place in the right-hand column
};
