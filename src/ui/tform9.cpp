#include "ui/tform9.h"

TForm9::TForm9(QWidget* hauptfenster) : QWidget(hauptfenster, Qt::Window)
{
    setObjectName("TForm9");
    setWindowTitle(QStringLiteral("Update"));
    setFixedSize(420, 300);
}
