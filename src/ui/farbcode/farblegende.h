#pragma once
// The legend " Farben ": one row per colour of the page's table, the name beside a
// swatch. Its rows line up with the items of the colour columns beside it. A click on a
// swatch or a name chooses that colour in the colour column the user chose in last (at
// first the column the rows line up with), as a click on that column's own item does.

#include "core/farbcode.h"

#include <QGroupBox>
#include <QList>
#include <QVector>

class Farbring;
class Farbspalte;
class QLabel;
class RadioGruppe;

class Farblegende : public QGroupBox {
    Q_OBJECT
public:
    // Swatches are named "<name>_<row>", their labels "<name>_Text_<row>".
    Farblegende(const QString& name, const ohmex::Farbtabelle& tabelle, QWidget* eltern);

    // Each row at the height of the same item of `spalte`, now and whenever the legend is
    // shown (a column lays out its items only once it is shown; create it before the legend).
    void zeilenAusrichten(const RadioGruppe* spalte);

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void ausrichten();
    void spaltenVerfolgen();
    // The column a click goes to now; nullptr when no column is shown.
    Farbspalte* zielspalte();
    void waehlen(int zeile);

    const RadioGruppe* m_vorbild = nullptr;
    QList<Farbspalte*> m_spalten;
    Farbspalte* m_zuletzt = nullptr;
    QVector<Farbring*> m_felder;
    QVector<QLabel*> m_namen;
};
