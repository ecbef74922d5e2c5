#pragma once
// The legend " Farben ": one row per colour of the page's table, the name beside a
// swatch. Its rows line up with the items of the colour columns beside it.

#include "core/farbcode.h"

#include <QGroupBox>
#include <QVector>

class Farbring;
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

private:
    void ausrichten();

    const RadioGruppe* m_vorbild = nullptr;
    QVector<Farbring*> m_felder;
    QVector<QLabel*> m_namen;
};
