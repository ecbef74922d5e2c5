#pragma once
// The frame the three colour-code pages share: the legend on the left, the colour
// columns side by side under the drawn component, and on the right the choice of code
// or kind, the input fields, the two tolerance limits and the E-series list. A page
// creates its columns, then the frame (legend, drawing), then its rings and fields.

#include "core/farbcode.h"
#include "ui/farbcode/bauteilzeichnung.h"
#include "ui/rechnerseite.h"

#include <QHash>
#include <QList>

#include <string>
#include <vector>

class Eingabefeld;
class Farblegende;
class Farbspalte;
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
    // Legend (rows aligned with `vorbild`) and drawing; call once all columns exist.
    void rahmenAnlegen(Koerperform form, const RadioGruppe* vorbild);
    // The choice of code or kind, top right.
    RadioGruppe* auswahlAnlegen(const ohmex::Spaltenbeschreibung& s, const QString& hinweis);
    // An input field with its caption, next in the right-hand column.
    Eingabefeld* feldAnlegen(const QString& labelName, const QString& labelText, const Feldbeschreibung& b);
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

    char dezimal() const { return m_dezimal.toLatin1(); }

    QChar m_dezimal;
    Bauteilzeichnung* m_zeichnung = nullptr;
    Farblegende* m_legende = nullptr;
    QLineEdit* m_max = nullptr;
    QLineEdit* m_min = nullptr;
    QTextEdit* m_ereihe = nullptr;

private:
    QString m_kuerzel;
    const ohmex::Farbtabelle& m_tabelle;
    QHash<const Farbspalte*, int> m_breiten;
    QList<QWidget*> m_grenzenteile;
    int m_rechtsY = 4; // next free place in the right-hand column
};
