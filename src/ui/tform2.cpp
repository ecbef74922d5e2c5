#include "ui/tform2.h"

#include "core/inidatei.h"

TForm2::TForm2(QWidget* hauptfenster) : QWidget(hauptfenster, Qt::Window)
{
    setObjectName("TForm2");
    setWindowTitle(QStringLiteral(" Optionen    Ohmex V1.2"));
    setFixedSize(410, 280);
}

void TForm2::einstellungenLesen(const ohmex::IniDatei&, char) {}

void TForm2::einstellungenSchreiben(ohmex::IniDatei&, char) const {}

bool TForm2::automatischNachUpdatesSehen() const { return false; }
