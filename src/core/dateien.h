#pragma once
// Whole-file reading and replacing for the files the program keeps; errors carry the errno
// so that each file can phrase its own message around the German reason.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ohmex {

// Error code of a place that holds no regular file (a folder, a FIFO, a device, a link
// where one is not taken); it is no errno, so no system text can stand for it.
inline constexpr int KeineGewoehnlicheDatei = -1;

// German reason for an errno (or KeineGewoehnlicheDatei), for the error box; the system's
// own texts are English.
std::string Fehlergrund(int fehler);

// Raised by the functions below; what() is Fehlergrund(fehler) unless a more exact text is given.
struct Dateizugriffsfehler : std::runtime_error {
    explicit Dateizugriffsfehler(int fehler);
    Dateizugriffsfehler(int fehler, const std::string& text);
    int fehler;
};

// A name or value quoted in a message, cut to `hoechstens` bytes (never inside a UTF-8
// character) with "…" added: a long one would fill the whole error box.
std::string Gekuerzt(std::string_view text, std::size_t hoechstens = 40);

// A byte count for a message: "1 MiB", "64 KiB", "4,5 MiB" (tenths rounded down), "1000 Bytes".
std::string Groessentext(std::uintmax_t bytes);

// The whole file as bytes. Only a regular file is read (a link to one counts); a FIFO, a
// folder or a device is refused with KeineGewoehnlicheDatei, without waiting on it. Throws
// Dateizugriffsfehler, with EFBIG when it holds more than `hoechstens` bytes.
std::string Datei_lesen(const std::filesystem::path& datei,
                        std::size_t hoechstens = std::numeric_limits<std::size_t>::max());

// First of "<datei>.bak", "<datei>.bak2" … "<datei>.bak99" that does not exist yet (a link
// there counts as existing); empty when all are taken.
std::filesystem::path Sicherungsname(const std::filesystem::path& datei);

// The sentence for the start box about a file that was not read and is kept until the exit
// copies it: names the copy it will get, or says why there will be none and that the file
// then stays as it is. Empty when there is no such file.
std::string Sicherungshinweis(const std::filesystem::path& datei);

// Copies the regular file to the first free name of Sicherungsname's list and returns that
// name. The copy is made under a temporary name and only then given its name, so a failed
// copy leaves nothing behind and an existing copy is never overwritten. Throws
// Dateizugriffsfehler (EEXIST when all names are taken).
std::filesystem::path Sicherungskopie_anlegen(const std::filesystem::path& datei);

// Writes a new temporary file of its own beside the target (created exclusively, no link
// followed), syncs it and renames it over the target. A link or anything but a regular
// file at the target is refused and left as it is; so is content above `hoechstens` bytes,
// the limit the file's reader keeps. Throws Dateizugriffsfehler; a failure leaves no
// temporary file.
void Datei_ersetzen(const std::filesystem::path& datei, std::string_view inhalt,
                    std::size_t hoechstens = std::numeric_limits<std::size_t>::max());

} // namespace ohmex
