#pragma once
// A colour column: a radio group of one item per colour row; item i stands for row i
// of the page's colour table. Built from the column data of the core.

#include "core/farbcode.h"
#include "ui/radiogruppe.h"

#include <QList>
#include <QStringList>

#include <string_view>

class Farbring;

// What sets one column apart: name, caption, item texts, items without meaning.
struct Spaltendaten {
    QString name;
    QString titel;
    QStringList punkte;
    QList<int> gesperrt;
};

// From a column of the core (fields name, titel, punkte, gesperrt; UTF-8 texts).
template <class Spalte>
Spaltendaten spaltendaten(const Spalte& s)
{
    const auto text = [](std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); };
    Spaltendaten d{text(s.name), text(s.titel), {}, {}};
    for (std::string_view p : s.punkte)
        d.punkte << text(p);
    for (int g : s.gesperrt)
        d.gesperrt << g;
    return d;
}

class Farbspalte : public RadioGruppe {
    Q_OBJECT
public:
    Farbspalte(const Spaltendaten& daten, const ohmex::Farbtabelle& tabelle, QWidget* eltern);

    // Ring colour of an item's row.
    ohmex::Farbe farbe(int zeile) const;

    // Disables the items without meaning and enables all others; the list holds from now on.
    void sperren(const QList<int>& gesperrt);
    void sperren() { sperren(m_gesperrt); }

    // A click: the ring takes the colour of the chosen item when that item has a meaning
    // (is not among the disabled ones); false when the ring stays as it was.
    bool klickSetzen(Farbring* ring);

    // The ring takes the row's colour and the item is marked without running Click.
    void stillSetzen(Farbring* ring, int zeile);
    using RadioGruppe::stillSetzen;

private:
    const ohmex::Farbtabelle& m_tabelle;
    QList<int> m_gesperrt;
};
