#pragma once
// Where the program keeps its files.

#include <cstdint>
#include <filesystem>

namespace ohmex::plattform {

// Folder an installed copy lives in; any other folder counts as portable.
std::filesystem::path Programmeordner();           // "/opt"
std::filesystem::path Anwendungsdatenordner();     // XDG config home, e.g. ~/.config

// Settings folder for a program in programmOrdner: the per-user folder for an installed
// copy (exactly <programme>/Varnok Software/Ohmex, case-sensitive), otherwise the program folder.
std::filesystem::path Einstellungsordner(const std::filesystem::path& programmOrdner,
                                         const std::filesystem::path& programme,
                                         const std::filesystem::path& anwendungsdaten);

} // namespace ohmex::plattform

namespace ohmex::plattform {

// The user's documents folder (XDG); empty when the system names none.
std::filesystem::path Dokumenteordner();

// The download folder of the update below the documents folder; throws std::runtime_error
// when there is no documents folder.
std::filesystem::path Downloadordner();

// Makes the download folder afresh as a real folder of its own: a folder there is emptied
// first (its links removed, never followed); a link or anything else in its place is refused
// and left as it is. Throws std::runtime_error with a German text.
void Downloadordner_anlegen(const std::filesystem::path& ordner);

// Bytes an ordinary user may still write on the disk of the folder; UINT64_MAX when unknown
// (the writes themselves then tell).
std::uint64_t Freier_Platz(const std::filesystem::path& ordner);

// Deletes a folder with all its content without following links; a missing folder is no error.
bool DelDir(const std::filesystem::path& ordner);

} // namespace ohmex::plattform
