#pragma once
// Whole-file reading and replacing for the files the program keeps; errors carry the errno
// so that each file can phrase its own message around the German reason.

#include <cstddef>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ohmex {

// German reason for an errno, for the error box; the system's own texts are English.
std::string Fehlergrund(int fehler);

// Raised by the functions below; what() is Fehlergrund(fehler).
struct Dateizugriffsfehler : std::runtime_error {
    explicit Dateizugriffsfehler(int fehler);
    int fehler;
};

// The whole file as bytes; throws Dateizugriffsfehler, with EFBIG when it holds more than
// `hoechstens` bytes (so a stray huge file is refused instead of filling the memory).
std::string Datei_lesen(const std::filesystem::path& datei,
                        std::size_t hoechstens = std::numeric_limits<std::size_t>::max());

// Copies the file to the first free name of "<datei>.bak", "<datei>.bak2" … "<datei>.bak99"
// beside it and returns that name; an existing copy is never overwritten. Throws
// Dateizugriffsfehler (EEXIST when all names are taken).
std::filesystem::path Sicherungskopie_anlegen(const std::filesystem::path& datei);

// Writes "<datei>.tmp", syncs it and renames it over the file; throws Dateizugriffsfehler.
void Datei_ersetzen(const std::filesystem::path& datei, std::string_view inhalt);

} // namespace ohmex
