#pragma once
// What the tests of the inductor and capacitor pages share: the program on one page
// of "Farbcode", ring colours by legend name, a snapshot of everything a rejected entry
// must leave alone, and the check that nothing on the page overlaps or is cut off.

#include "harness.h"

#include "core/farbcode.h"
#include "ui/farbcode/farbring.h"
#include "ui/radiogruppe.h"
#include "ui/seitenreiter.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace pruefung {

inline constexpr char Separatoren[] = {',', '.'};

// The text with every "," replaced by the separator under test.
inline QString mit(const char* text, char dezimal)
{
    QString t = QString::fromUtf8(text);
    t.replace(QLatin1Char(','), QLatin1Char(dezimal));
    return t;
}

struct Farbseitenlauf {
    Farbseitenlauf(char dezimal, int unterseite, const ohmex::Farbtabelle& tabelle, const char* kuerzel)
        : lauf(dezimal), m_unterseite(unterseite), m_tabelle(tabelle), m_kuerzel(kuerzel)
    {
        zeigen();
    }

    void zeigen()
    {
        lauf.finde<Seitenreiter>("PageControl1")->setCurrentIndex(0);
        lauf.finde<Seitenreiter>("PageControl2")->setCurrentIndex(m_unterseite);
        QCoreApplication::processEvents();
    }
    QString text(const char* name) const { return lauf.finde<QLineEdit>(name)->text(); }
    QString ereihe() const { return lauf.finde<QTextEdit>("E_Reihe_" + m_kuerzel)->toPlainText(); }
    RadioGruppe* gruppe(const char* name) const { return lauf.finde<RadioGruppe>(name); }
    bool sichtbar(const char* name) const { return lauf.finde<QWidget>(name)->isVisible(); }
    QColor farbe(const char* ring) const { return lauf.finde<QWidget>(ring)->property("farbe").value<QColor>(); }

    // Legend names of the rings' colours, "?" for a colour outside the page's table.
    QString ringe(std::initializer_list<const char*> namen) const
    {
        QStringList s;
        for (const char* n : namen) {
            const QColor c = farbe(n);
            QString name = QStringLiteral("?") + c.name();
            for (const auto& zeile : m_tabelle)
                if (alsQColor(zeile.ring) == c)
                    name = QString::fromUtf8(zeile.name.data(), static_cast<qsizetype>(zeile.name.size()));
            s << name;
        }
        return s.join(' ');
    }

    // Ring colours, chosen and shown items of the columns, field texts and the E-series list.
    QString anzeige(std::initializer_list<const char*> ringnamen, std::initializer_list<const char*> spalten,
                    std::initializer_list<const char*> felder) const
    {
        QString z;
        for (const char* r : ringnamen)
            z += farbe(r).name();
        for (const char* s : spalten)
            z += QStringLiteral("|%1%2").arg(gruppe(s)->ItemIndex()).arg(sichtbar(s));
        for (const char* f : felder)
            z += '|' + text(f);
        return z + '|' + ereihe();
    }

    Programmlauf lauf;

private:
    int m_unterseite;
    const ohmex::Farbtabelle& m_tabelle;
    QString m_kuerzel;
};

// Every enabled item of every shown column clicked, as a user might; the rings keep colours
// of the page's table and the value field never shows INF or NAN.
inline void Alle_Punkte_klicken(Farbseitenlauf& s, std::initializer_list<const char*> spalten,
                                std::initializer_list<const char*> ringnamen, const char* wertfeld)
{
    for (const char* spalte : spalten) {
        RadioGruppe* g = s.gruppe(spalte);
        if (!g->isVisible())
            continue;
        for (int i = 0; i < g->anzahl(); ++i)
            if (g->eintrag(i)->isEnabled() && g->eintrag(i)->isVisible())
                s.lauf.klicken(QStringLiteral("%1_%2").arg(spalte).arg(i));
    }
    const QString farben = s.ringe(ringnamen);
    EXPECT_FALSE(farben.contains('?')) << farben.toStdString();
    EXPECT_FALSE(s.text(wertfeld).contains("INF")) << s.text(wertfeld).toStdString();
    EXPECT_FALSE(s.text(wertfeld).contains("NAN")) << s.text(wertfeld).toStdString();
}

// A rejected entry: exactly this message, and the page as it was.
template <class Seite>
void Abgelehnt_pruefen(Seite& s, const char* feld, const char* getippt, const QString& meldung, char dezimal)
{
    const QString vorher = s.zustand();
    s.lauf.protokoll.leeren();
    s.lauf.eingeben(feld, QString::fromUtf8(getippt));
    EXPECT_EQ(s.lauf.protokoll.texte(), QStringList{meldung.arg(mit(getippt, dezimal))});
    EXPECT_EQ(s.zustand(), vorher);
}

// The settings survive a restart, and a file written under "," reads the same under ".".
template <class Seite, class Pruefung>
void Neustart_pruefen(Seite& s, Pruefung pruefen)
{
    s.lauf.neuStarten();
    pruefen(s, ',');
    s.lauf.beenden();
    Seite punkt('.');
    std::filesystem::copy_file(s.lauf.ordner() / "OhmexV121.ini", punkt.lauf.ordner() / "OhmexV121.ini");
    punkt.lauf.starten();
    pruefen(punkt, '.');
    EXPECT_TRUE(punkt.lauf.protokoll.meldungen.isEmpty());
}

// Starts the program (ended before) on a settings file written under "," with this text after it.
inline void Mit_Einstellungen_starten(Farbseitenlauf& s, const char* abschnitt)
{
    std::ofstream(s.lauf.ordner() / "OhmexV121.ini", std::ios::binary)
        << "[Dezimalseparator]\r\nDezimals=,\r\n" << abschnitt;
    s.lauf.protokoll.leeren();
    s.lauf.starten();
    s.zeigen();
}

// The page's own controls lie inside the panel, clear of the footer, the help link and
// each other, and every shown column's item texts fit their items.
inline void Seitenlayout_pruefen(const Farbseitenlauf& s, const QString& seite, const QString& hilfeKuerzel)
{
    QWidget* innen = s.lauf.finde<QWidget>(seite + "_Innen");
    const QRect hilfe = s.lauf.finde<QWidget>("LHilfe_" + hilfeKuerzel)
                            ->geometry()
                            .united(s.lauf.finde<QWidget>("IHilfe_" + hilfeKuerzel)->geometry());
    const QRect enter = s.lauf.finde<QWidget>(seite + "_EnterHinweis")->geometry();
    const auto inInnen = [&](QWidget* w) { return QRect(w->mapTo(innen, QPoint(0, 0)), w->size()); };
    QList<QWidget*> eigene;
    for (QWidget* w : innen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !w->objectName().startsWith(seite + "_") && !w->objectName().contains("Hilfe_"))
            eigene << w;
    for (QWidget* w : eigene) {
        const QRect r = inInnen(w);
        const std::string name = w->objectName().toStdString();
        EXPECT_TRUE(innen->rect().adjusted(2, 2, -2, -2).contains(r)) << name;
        EXPECT_FALSE(r.intersects(hilfe)) << name;
        EXPECT_FALSE(r.intersects(enter)) << name;
        for (QWidget* v : eigene) {
            if (v != w) {
                EXPECT_FALSE(r.intersects(inInnen(v))) << name << " / " << v->objectName().toStdString();
            }
        }
        if (auto* g = qobject_cast<RadioGruppe*>(w)) {
            for (QRadioButton* k : g->findChildren<QRadioButton*>())
                EXPECT_LE(k->sizeHint().width(), k->width()) << k->objectName().toStdString();
        }
    }
}

} // namespace pruefung
