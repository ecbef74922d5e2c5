#include "platform/meldung.h"

#include <QMessageBox>

namespace ohmex::plattform {

namespace {
QString anzeigeText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

void zeigen(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const QString& text)
{
    QMessageBox box(symbol, titel, anzeigeText(text), QMessageBox::Ok, eltern);
    box.setObjectName("Meldung");
    box.setProperty("ohmexText", text);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void Fehlermeldung(QWidget* eltern, const QString& text)
{
    zeigen(eltern, QMessageBox::Critical, QStringLiteral("Fehler"), text);
}

} // namespace ohmex::plattform

namespace ohmex::plattform {

void Mitteilung(QWidget* eltern, const QString& text)
{
    zeigen(eltern, QMessageBox::NoIcon, QStringLiteral("Ohmex V1.2"), text);
}

} // namespace ohmex::plattform
