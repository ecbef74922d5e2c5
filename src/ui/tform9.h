#pragma once
// Updatedialog; created once at start, only shown and hidden afterwards.

#include <QWidget>

class TForm9 : public QWidget {
    Q_OBJECT
public:
    explicit TForm9(QWidget* hauptfenster);
};
