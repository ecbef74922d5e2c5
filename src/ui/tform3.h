#pragma once
// Infodialog; created once at start, only shown and hidden afterwards.

#include <QWidget>

class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* hauptfenster);
};
