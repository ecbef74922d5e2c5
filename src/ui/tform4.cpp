#include "ui/tform4.h"

TForm4::TForm4(QWidget* hauptfenster) : QWidget(hauptfenster, Qt::Window)
{
    setObjectName("TForm4");
    setWindowTitle(QStringLiteral(" Varnoks   Ohmex V1.1"));
    setFixedSize(660, 311);
}

void TForm4::zeigen(bool)
{
    show();
    raise();
}
