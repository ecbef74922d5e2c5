#pragma once
// What the benchmarks that run the program share: one QApplication under the offscreen
// platform, and program folders with a help file so the start never waits on a message box.

#include <QString>

class QTemporaryDir;

// The application of this process, made on first use and never torn down.
void Anwendung_sicherstellen();

// A new temporary program folder holding the help file; its config home points inside it.
QTemporaryDir* Programmordner_anlegen();
