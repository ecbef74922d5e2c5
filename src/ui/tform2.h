#pragma once
// Optionsdialog; created once at start, only shown and hidden afterwards.

#include <QWidget>

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* hauptfenster);
};
