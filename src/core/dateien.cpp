#include "core/dateien.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace ohmex {

namespace {

bool AllesSchreiben(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

std::string Fehlergrund(int fehler) {
    switch (fehler) {
    case ENOENT: return "Die Datei oder der Ordner existiert nicht";
    case ENOTDIR: return "Ein Teil des Pfades ist kein Ordner";
    case EACCES:
    case EPERM: return "Zugriff verweigert";
    case EISDIR: return "Der Pfad ist ein Ordner";
    case ENOSPC: return "Auf dem Datentr\u00E4ger ist kein Platz mehr";
    case EDQUOT: return "Das Speicherkontingent ist ersch\u00F6pft";
    case EROFS: return "Der Datentr\u00E4ger ist schreibgesch\u00FCtzt";
    case ENAMETOOLONG: return "Der Dateiname ist zu lang";
    case EIO: return "Ein-/Ausgabefehler";
    case EFBIG: return "Die Datei ist zu gro\u00DF";
    case EEXIST: return "Es gibt schon zu viele Sicherungskopien";
    default:
        return "Systemfehler " + std::to_string(fehler) + " (" + std::generic_category().message(fehler) + ")";
    }
}

Dateizugriffsfehler::Dateizugriffsfehler(int fehler) : std::runtime_error(Fehlergrund(fehler)), fehler(fehler) {}

std::string Datei_lesen(const std::filesystem::path& datei, std::size_t hoechstens) {
    const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw Dateizugriffsfehler(errno);
    std::string inhalt;
    char puffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int fehler = errno;
            ::close(fd);
            throw Dateizugriffsfehler(fehler);
        }
        if (static_cast<std::size_t>(n) > hoechstens - inhalt.size()) {
            ::close(fd);
            throw Dateizugriffsfehler(EFBIG);
        }
        inhalt.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return inhalt;
}

void Datei_ersetzen(const std::filesystem::path& datei, std::string_view inhalt) {
    // Beside the target, so that the rename stays on one file system and replaces it in one step.
    std::filesystem::path temporaer = datei;
    temporaer += ".tmp";
    const int fd = ::open(temporaer.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) throw Dateizugriffsfehler(errno);
    int fehler = 0;
    if (!AllesSchreiben(fd, inhalt) || ::fsync(fd) != 0) fehler = errno;
    if (::close(fd) != 0 && fehler == 0) fehler = errno;
    if (fehler == 0 && std::rename(temporaer.c_str(), datei.c_str()) != 0) fehler = errno;
    if (fehler != 0) {
        ::unlink(temporaer.c_str());
        throw Dateizugriffsfehler(fehler);
    }
}

std::filesystem::path Sicherungskopie_anlegen(const std::filesystem::path& datei) {
    for (int nummer = 1; nummer <= 99; ++nummer) {
        std::filesystem::path kopie = datei;
        kopie += nummer == 1 ? std::string(".bak") : ".bak" + std::to_string(nummer);
        std::error_code fehler;
        // skip_existing: the copy never replaces an older one.
        if (std::filesystem::copy_file(datei, kopie, std::filesystem::copy_options::skip_existing, fehler))
            return kopie;
        if (fehler) throw Dateizugriffsfehler(fehler.value());
    }
    throw Dateizugriffsfehler(EEXIST);
}

} // namespace ohmex
