#pragma once
// Ending the program from outside: when the session ends or someone sends SIGTERM,
// SIGINT or SIGHUP, the main window is closed as by its "OK" button, so the settings
// are saved instead of lost.

class QWidget;

namespace ohmex::plattform {

// Installs the handlers; call once, after the main window exists.
void BeiSignalSchliessen(QWidget* hauptfenster);

} // namespace ohmex::plattform
