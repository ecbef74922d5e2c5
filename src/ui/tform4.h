#pragma once
// Bildfenster der Stern-Dreieck-Wandlung; created once at start, only shown and hidden afterwards.

#include <QWidget>

class SvgBildfeld;

class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* hauptfenster);

    // Shows the window (not modal) with the star drawings when Stern_Dreieck is true,
    // otherwise with the delta drawings.
    void zeigen(bool Stern_Dreieck);

private:
    void OK_ButtonClick();

    SvgBildfeld* SD_I_Stern = nullptr;
    SvgBildfeld* SD_I_Dreieck = nullptr;
};
