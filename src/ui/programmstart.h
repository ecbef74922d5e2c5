#pragma once
#include <filesystem>

class TForm1;

// Creates the five windows in their order, treats programmOrdner as the folder of the
// program file, shows the main window (which runs the start-up) and returns it.
// Deleting the returned window deletes all five.
TForm1* Programmstart(const std::filesystem::path& programmOrdner);
