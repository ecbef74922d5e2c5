#pragma once
// What every window of the program shares for keyboard use, accessibility and colours:
// Return on a focused push button presses it, Esc closes a secondary window, Qt's own
// texts (context menus, standard buttons) are German, and the pages keep one light
// colour scheme of their own, whatever the desktop theme.

#include <QObject>
#include <QPalette>

class QWidget;

// Installed on the application for the lifetime of `fenster` (the main window, which
// owns it): Return and Enter press the push button that has the focus, in every window.
class Tastenbedienung : public QObject {
    Q_OBJECT
public:
    explicit Tastenbedienung(QWidget* fenster);
    ~Tastenbedienung() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

// Loads Qt's German texts for the lifetime of `fenster`; false when they are not installed.
bool deutscheStandardtexte(QWidget* fenster);

// Esc closes (hides) the window.
void escSchliesst(QWidget* fenster);

// The fixed light scheme of the pages: their green background, black text, white input
// fields. Every role is set, so a dark desktop palette cannot reach into the pages.
QPalette Seitenpalette();
