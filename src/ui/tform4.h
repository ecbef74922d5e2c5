#pragma once
// Bildfenster der Stern-Dreieck-Wandlung; created once at start, only shown and hidden afterwards.

#include <QWidget>

class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* hauptfenster);
};
