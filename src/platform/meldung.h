#pragma once
// Modal message boxes. Texts come in as built (CR as "\r"); only the display turns
// "\r\n" and "\r" into line breaks. The unchanged text stays on the box as the
// property "ohmexText", so tests read exactly what was built.

#include <QString>

class QWidget;

namespace ohmex::plattform {

// Error icon, title "Fehler", one "OK"; returns when the user closed it.
void Fehlermeldung(QWidget* eltern, const QString& text);

} // namespace ohmex::plattform

namespace ohmex::plattform {

// Plain box of the update dialog: no icon, the program's title, one "OK".
void Mitteilung(QWidget* eltern, const QString& text);

} // namespace ohmex::plattform
