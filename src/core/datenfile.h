#pragma once
// The data file "OhmexV121.dat": line 1 the decimal separator it was written with,
// lines 2 ... 31 one parameter each (LED forward voltages, LM317 thermal
// resistances per package, reference voltages of the constant-current page).

#include <array>
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ohmex {

inline constexpr int DatenfileAnzahl = 30;
inline constexpr std::string_view DatenfileName = "OhmexV121.dat";
// 31 short lines; anything far beyond is no data file.
inline constexpr std::size_t DatenfileHoechstgroesse = 64 * 1024;

// The 30 parameters as pointers into the records of the pages that own them, in file order.
using Datenparameter = std::array<double*, DatenfileAnzahl>;

// Raised when the data file cannot be read or written; what() is the text for the error box.
struct Datenfilefehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// File contents for the given values: 31 lines, each ended by CR LF.
std::string Datenfile_text(const Datenparameter& werte, char dezimal);

// Writes the file via a temporary file renamed over the old one (see Datei_ersetzen);
// throws Datenfilefehler.
void Datenfile_schreiben(const std::filesystem::path& datei, const Datenparameter& werte, char dezimal);

// Reads the file into the parameters in order; on a short file or a non-number it throws
// Datenfilefehler and the parameters read so far keep their new values.
void Datenfile_lesen(const std::filesystem::path& datei, const Datenparameter& werte, char dezimal);

} // namespace ohmex
