#include "ui/tform2.h"

TForm2::TForm2(QWidget* hauptfenster) : QWidget(hauptfenster, Qt::Window)
{
    setObjectName("TForm2");
    setWindowTitle(QStringLiteral(" Optionen    Ohmex V1.2"));
    setFixedSize(410, 280);
}
