#pragma once
// Unpacking the release archive (libzip).

#include "core/update.h"

#include <atomic>
#include <filesystem>

namespace ohmex::plattform {

// Unpacks every entry of the ZIP archive into ziel, paths kept, executable bits of Unix
// entries kept. Before anything is written every entry is checked: an absolute path, a
// ".." or a link refuses the whole archive, and so do more entries than the bound. While
// writing, the bytes of each entry and of all together are counted against the bounds
// (whatever the headers claim) and the free space is watched; an entry never replaces a
// file that is there already. On any failure, or once *abbrechen is set, everything it
// wrote is deleted again. Throws std::runtime_error with a German text.
void Archiv_entpacken(const std::filesystem::path& archiv, const std::filesystem::path& ziel,
                      const Updategrenzen& grenzen = {}, const std::atomic<bool>* abbrechen = nullptr);

} // namespace ohmex::plattform
