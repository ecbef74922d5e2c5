#pragma once
// Small pieces every page builds its controls from: texts between the core's UTF-8 and
// Qt, captions and links, group boxes, read-only result lines, the transfer button and the
// result display of the circuit pages.

#include <QChar>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QGroupBox;
class QLineEdit;
class QTextEdit;
class QContextMenuEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QPushButton;
class QWidget;

QString qs(const std::string& s);
QString qs(std::string_view s);

// A first-start text with "," standing for the regional separator.
QString mitTrenner(const char* text, QChar dezimal);

// A caption at a fixed place.
QLabel* Beschriftung(const QString& name, const QString& text, QWidget* eltern, QRect lage);

// A caption that reads like a link (link colour, underlined, hand cursor) and reports a
// left click, or Enter or Space while it has the focus. `schlicht` keeps the look of a
// plain caption. A place without a size gives the label the size of its caption.
class Verweis : public QLabel {
    Q_OBJECT
public:
    Verweis(const QString& name, const QString& text, QWidget* eltern, QRect lage, bool schlicht = false);

signals:
    void geklickt();

protected:
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
};

// What a read-only line does with Ctrl+C and its context menu: with nothing selected Ctrl+C
// copies `wert` (the value with its unit); the menu offers the same first. True when the
// key was taken.
bool ergebnisKopieren(QLineEdit* zeile, QKeyEvent* ereignis, const QString& wert);
void ergebnismenueZeigen(QLineEdit* zeile, QContextMenuEvent* ereignis, const std::function<QString()>& wert);

// A titled group box at a fixed place, for the inputs or results of a page.
QGroupBox* Kasten(const QString& name, const QString& titel, QWidget* eltern, QRect lage);

// A borderless read-only line for a result, in the page colour.
QLineEdit* Ausgabefeld(const QString& name, const QString& hinweis, QWidget* eltern, QRect lage);

// The " in E-Reihe " box of the colour-code and SMD pages: a group holding a borderless
// read-only list in the page colour; returns the list.
QTextEdit* EReihenkasten(const QString& gruppenName, const QString& listenName, const QString& hinweis,
                         QWidget* eltern, QRect lage);
// Its entries (UTF-8); an entry of several lines (CR inside) stays one entry.
void EReihen_zeigen(QTextEdit* liste, const std::vector<std::string>& eintraege);
// The button beside a result that hands a resistance over to the E-series page: the same
// arrow icon at the same size on every page. The second form takes a place of its own
// (a wider button where there is room) and keeps the look.
QPushButton* Uebernahmeknopf(const QString& name, const QString& hinweis, QWidget* eltern, QPoint ort);
QPushButton* Uebernahmeknopf(const QString& name, const QString& hinweis, QWidget* eltern, QRect lage);

// A result of the circuit pages: the mantissa in a read-only field ("340,00") and the
// prefix with the unit in the label beside it ("Ω", "kΩ"). The transfer buttons read
// it back as mantissa × factor of the label's prefix, as the user sees it.
class Ergebnisanzeige {
public:
    Ergebnisanzeige() = default;
    Ergebnisanzeige(const QString& feldName, const QString& labelName, const QString& einheit, QChar dezimal,
                    QWidget* eltern, QRect feldLage, QRect labelLage, const QString& hinweis = {});

    QLineEdit* feld() const { return m_feld; }
    QLabel* label() const { return m_label; }

    // x in base units; vorn puts one blank before the number, as some pages do. A value
    // that is not finite shows the note "—".
    void zeigen(double x, bool vorn = false);
    // A result without meaning (negative resistance, division by zero): a short note in
    // the field instead of a number, the label empty.
    void hinweisZeigen(const QString& text);
    // The transfer button of this result: usable exactly while a number is shown.
    void setUebernahmeknopf(QPushButton* knopf);
    // The shown value in base units; nothing while a note or no number is shown.
    std::optional<double> wert() const;

private:
    void einheitMelden();

    QLineEdit* m_feld = nullptr;
    QLabel* m_label = nullptr;
    QString m_einheit;
    QChar m_dezimal = QLatin1Char(',');
    QPushButton* m_knopf = nullptr;
};
