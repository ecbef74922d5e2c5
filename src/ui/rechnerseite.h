#pragma once
// The frame every calculator page shares: the green panel with its bevelled inner
// panel, the line about the Enter key and the help link (label and icon).

#include <QColor>
#include <QWidget>

#include <functional>

class QLabel;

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

class Rechnerseite : public QWidget {
    Q_OBJECT
public:
    Rechnerseite(const QString& name, const Hilfeverweis& hilfe, QWidget* eltern);

    // Content goes here; positions are relative to the inner panel.
    QWidget* innen() const { return m_innen; }
    int hilfeKontext() const { return m_kontext; }

    // Runs a calculation that reads other fields with Eingabefeld::feldwert. A field whose
    // text does not convert ends it with one error box naming that field; read every
    // value before writing the first result, so the results then stay as they were.
    bool rechnen(const std::function<void()>& berechnung);

signals:
    void hilfeAngefordert(int kontext);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget* m_innen;
    QLabel* m_hilfeLabel;
    QLabel* m_hilfeBild;
    int m_kontext;
};
