#include "ui/tform3.h"

TForm3::TForm3(QWidget* hauptfenster) : QWidget(hauptfenster, Qt::Window)
{
    setObjectName("TForm3");
    setWindowTitle(QStringLiteral(" Info   Ohmex V1.2"));
    setFixedSize(401, 532);
}
