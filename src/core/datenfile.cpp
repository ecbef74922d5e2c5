#include "core/datenfile.h"

#include "core/zahlen.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace ohmex {

namespace {

// German reason for the error box; the system's own texts are English.
std::string Grund(int fehler) {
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
    default:
        return "Systemfehler " + std::to_string(fehler) + " (" + std::generic_category().message(fehler) + ")";
    }
}

[[noreturn]] void Schreibfehler(const std::filesystem::path& datei, int fehler) {
    throw Datenfilefehler("Die Datei \"" + datei.string() + "\" konnte nicht geschrieben werden: " +
                          Grund(fehler));
}

[[noreturn]] void Lesefehler(const std::filesystem::path& datei, int fehler) {
    throw Datenfilefehler("Die Datei \"" + datei.string() + "\" konnte nicht gelesen werden: " + Grund(fehler));
}

bool AllesSchreiben(int fd, const std::string& text) {
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

std::string AllesLesen(const std::filesystem::path& datei) {
    const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Lesefehler(datei, errno);
    std::string inhalt;
    char puffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int fehler = errno;
            ::close(fd);
            Lesefehler(datei, fehler);
        }
        inhalt.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return inhalt;
}

// Next line of `inhalt` from `pos` without its LF and a trailing CR; false at the end.
bool NaechsteZeile(const std::string& inhalt, std::size_t& pos, std::string& zeile) {
    if (pos >= inhalt.size()) return false;
    std::size_t ende = inhalt.find('\n', pos);
    if (ende == std::string::npos) ende = inhalt.size();
    zeile.assign(inhalt, pos, ende - pos);
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    pos = ende + 1;
    return true;
}

} // namespace

std::string Datenfile_text(const Datenparameter& werte, char dezimal) {
    std::string text(1, dezimal);
    text += "\r\n";
    for (const double* wert : werte) {
        text += KurzText(*wert, dezimal);
        text += "\r\n";
    }
    return text;
}

void Datenfile_schreiben(const std::filesystem::path& datei, const Datenparameter& werte, char dezimal) {
    const std::string text = Datenfile_text(werte, dezimal);
    // Beside the target, so that the rename stays on one file system and replaces it in one step.
    std::filesystem::path temporaer = datei;
    temporaer += ".tmp";

    const int fd = ::open(temporaer.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) Schreibfehler(datei, errno);
    int fehler = 0;
    if (!AllesSchreiben(fd, text) || ::fsync(fd) != 0) fehler = errno;
    if (::close(fd) != 0 && fehler == 0) fehler = errno;
    if (fehler == 0 && std::rename(temporaer.c_str(), datei.c_str()) != 0) fehler = errno;
    if (fehler != 0) {
        ::unlink(temporaer.c_str());
        Schreibfehler(datei, fehler);
    }
}

void Datenfile_lesen(const std::filesystem::path& datei, const Datenparameter& werte, char dezimal) {
    const std::string inhalt = AllesLesen(datei);
    std::size_t pos = 0;
    std::string zeile;

    auto fehlt = [&](int zeilennummer) {
        return Datenfilefehler("Die Datei \"" + datei.string() + "\" ist unvollst\u00E4ndig: Zeile " +
                               std::to_string(zeilennummer) + " fehlt");
    };

    if (!NaechsteZeile(inhalt, pos, zeile)) throw fehlt(1);
    const bool mitTrenner = !zeile.empty();
    const char gespeichert = mitTrenner ? zeile.front() : '\0';

    for (int i = 0; i < DatenfileAnzahl; ++i) {
        const int zeilennummer = i + 2;
        if (!NaechsteZeile(inhalt, pos, zeile)) throw fehlt(zeilennummer);
        if (mitTrenner) std::replace(zeile.begin(), zeile.end(), gespeichert, dezimal);
        try {
            *werte[static_cast<std::size_t>(i)] = TextZuZahl(zeile, dezimal);
        } catch (const Umwandlungsfehler&) {
            throw Datenfilefehler("Die Datei \"" + datei.string() + "\" enth\u00E4lt in Zeile " +
                                  std::to_string(zeilennummer) + " keine g\u00FCltige Zahl");
        }
    }
}

} // namespace ohmex
