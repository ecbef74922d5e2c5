#pragma once
// Unpacking the release archive (libzip).

#include <filesystem>

namespace ohmex::plattform {

// Unpacks every entry of the ZIP archive into ziel, paths kept, existing files overwritten,
// executable bits of Unix entries kept. Before anything is written every entry is checked:
// an absolute path, a ".." or a link refuses the whole archive. Throws std::runtime_error.
void Archiv_entpacken(const std::filesystem::path& archiv, const std::filesystem::path& ziel);

} // namespace ohmex::plattform
