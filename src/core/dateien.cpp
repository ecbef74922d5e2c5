#include "core/dateien.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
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

std::string Art(mode_t modus) {
    if (S_ISDIR(modus)) return "ein Ordner";
    if (S_ISFIFO(modus)) return "eine Pipe (FIFO)";
    if (S_ISCHR(modus) || S_ISBLK(modus)) return "ein Ger\u00E4t";
    if (S_ISSOCK(modus)) return "ein Socket";
    if (S_ISLNK(modus)) return "eine Verkn\u00FCpfung";
    return "etwas Unbekanntes";
}

[[noreturn]] void NichtGewoehnlich(mode_t modus, std::string_view nachsatz = {}) {
    throw Dateizugriffsfehler(KeineGewoehnlicheDatei,
                              "Das ist keine gew\u00F6hnliche Datei, sondern " + Art(modus) + std::string(nachsatz));
}

struct Deskriptor {
    int fd = -1;
    ~Deskriptor() {
        if (fd >= 0) ::close(fd);
    }
    int schliessen() {
        const int r = ::close(fd);
        fd = -1;
        return r;
    }
};

// Opens a regular file for reading; a FIFO or device is never opened in a way that waits.
int LesendOeffnen(const std::filesystem::path& datei, struct stat& st) {
    if (::stat(datei.c_str(), &st) != 0) throw Dateizugriffsfehler(errno);
    if (!S_ISREG(st.st_mode)) NichtGewoehnlich(st.st_mode);
    const int fd = ::open(datei.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw Dateizugriffsfehler(errno);
    // It may have been swapped since the look above.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const mode_t modus = st.st_mode;
        ::close(fd);
        NichtGewoehnlich(modus);
    }
    return fd;
}

// A new file beside `datei` under a name nobody else holds: O_EXCL refuses any name that
// exists, a planted link included, so nothing is written through one.
int TemporaerAnlegen(const std::filesystem::path& datei, std::filesystem::path& temporaer) {
    static constexpr char Zeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device zufall;
    std::uniform_int_distribution<std::size_t> wahl(0, sizeof Zeichen - 2);
    for (int versuch = 0; versuch < 100; ++versuch) {
        std::string endung = ".tmp";
        for (int i = 0; i < 8; ++i) endung += Zeichen[wahl(zufall)];
        temporaer = datei;
        temporaer += endung;
        const int fd = ::open(temporaer.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) throw Dateizugriffsfehler(errno);
    }
    throw Dateizugriffsfehler(EEXIST, "Es gibt keinen freien Namen f\u00FCr eine tempor\u00E4re Datei");
}

// Gives the file `von` the name `nach` only when that name is free.
int OhneUeberschreibenUmbenennen(const std::filesystem::path& von, const std::filesystem::path& nach) {
    if (::renameat2(AT_FDCWD, von.c_str(), AT_FDCWD, nach.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without that kind of rename: a hard link fails just as surely on a taken name.
    if (::link(von.c_str(), nach.c_str()) != 0) return errno;
    ::unlink(von.c_str());
    return 0;
}

} // namespace

std::string Groessentext(std::uintmax_t bytes) {
    auto einheit = [bytes](int stelle, const char* name) {
        const std::uintmax_t ganz = bytes >> stelle;
        if ((bytes & ((std::uintmax_t{1} << stelle) - 1)) == 0) return std::to_string(ganz) + " " + name;
        // Tenths, rounded down, with the German decimal comma.
        const std::uintmax_t zehntel = ((bytes - (ganz << stelle)) * 10) >> stelle;
        return std::to_string(ganz) + "," + std::to_string(zehntel) + " " + name;
    };
    if (bytes >= (std::uintmax_t{1} << 20)) return einheit(20, "MiB");
    if (bytes >= (std::uintmax_t{1} << 10)) return einheit(10, "KiB");
    return std::to_string(bytes) + " Bytes";
}

std::string Fehlergrund(int fehler) {
    switch (fehler) {
    case KeineGewoehnlicheDatei: return "Das ist keine gew\u00F6hnliche Datei";
    case ENOENT: return "Die Datei oder der Ordner existiert nicht";
    case ENOTDIR: return "Ein Teil des Pfades ist kein Ordner";
    case EACCES:
    case EPERM: return "Zugriff verweigert";
    case EISDIR: return "Der Pfad ist ein Ordner";
    case ENOSPC: return "Auf dem Datentr\u00E4ger ist kein Platz mehr";
    case EDQUOT: return "Das Speicherkontingent ist ersch\u00F6pft";
    case EROFS: return "Der Datentr\u00E4ger ist schreibgesch\u00FCtzt";
    case ENAMETOOLONG: return "Der Dateiname ist zu lang";
    case ELOOP: return "Der Pfad f\u00FChrt \u00FCber zu viele oder unzul\u00E4ssige Verkn\u00FCpfungen";
    case EIO: return "Ein-/Ausgabefehler";
    case EFBIG: return "Die Datei ist zu gro\u00DF";
    case EEXIST: return "Es gibt schon zu viele Sicherungskopien";
    default:
        return "Systemfehler " + std::to_string(fehler) + " (" + std::generic_category().message(fehler) + ")";
    }
}

Dateizugriffsfehler::Dateizugriffsfehler(int fehler) : std::runtime_error(Fehlergrund(fehler)), fehler(fehler) {}

Dateizugriffsfehler::Dateizugriffsfehler(int fehler, const std::string& text)
    : std::runtime_error(text), fehler(fehler) {}

std::string Gekuerzt(std::string_view text, std::size_t hoechstens) {
    if (text.size() <= hoechstens) return std::string(text);
    std::size_t ende = hoechstens;
    while (ende > 0 && (static_cast<unsigned char>(text[ende]) & 0xC0) == 0x80) --ende; // not inside a character
    return std::string(text.substr(0, ende)) + "\u2026";
}

std::string Datei_lesen(const std::filesystem::path& datei, std::size_t hoechstens) {
    struct stat st {};
    Deskriptor d{LesendOeffnen(datei, st)};
    if (static_cast<std::uintmax_t>(st.st_size) > hoechstens) throw Dateizugriffsfehler(EFBIG);
    std::string inhalt;
    char puffer[8192];
    for (;;) {
        const ssize_t n = ::read(d.fd, puffer, sizeof puffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw Dateizugriffsfehler(errno);
        }
        // The size may grow while it is read.
        if (static_cast<std::size_t>(n) > hoechstens - inhalt.size()) throw Dateizugriffsfehler(EFBIG);
        inhalt.append(puffer, static_cast<std::size_t>(n));
    }
    return inhalt;
}

void Datei_ersetzen(const std::filesystem::path& datei, std::string_view inhalt, std::size_t hoechstens) {
    if (inhalt.size() > hoechstens)
        throw Dateizugriffsfehler(EFBIG, "Sie w\u00FCrde gr\u00F6\u00DFer als " + Groessentext(hoechstens) +
                                             ", mehr liest das Programm nicht wieder ein");
    struct stat st {};
    if (::lstat(datei.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) NichtGewoehnlich(st.st_mode, "; sie bleibt unver\u00E4ndert");
    } else if (errno != ENOENT) {
        throw Dateizugriffsfehler(errno);
    }

    // Beside the target, so that the rename stays on one file system and replaces it in one step.
    std::filesystem::path temporaer;
    Deskriptor d{TemporaerAnlegen(datei, temporaer)};
    int fehler = 0;
    if (!AllesSchreiben(d.fd, inhalt) || ::fsync(d.fd) != 0) fehler = errno;
    if (d.schliessen() != 0 && fehler == 0) fehler = errno;
    // rename replaces a name, never what a link there points to.
    if (fehler == 0 && std::rename(temporaer.c_str(), datei.c_str()) != 0) fehler = errno;
    if (fehler != 0) {
        ::unlink(temporaer.c_str());
        throw Dateizugriffsfehler(fehler);
    }
}

std::filesystem::path Sicherungsname(const std::filesystem::path& datei) {
    for (int nummer = 1; nummer <= 99; ++nummer) {
        std::filesystem::path kopie = datei;
        kopie += nummer == 1 ? std::string(".bak") : ".bak" + std::to_string(nummer);
        struct stat st {};
        if (::lstat(kopie.c_str(), &st) != 0 && errno == ENOENT) return kopie;
    }
    return {};
}

std::string Sicherungshinweis(const std::filesystem::path& datei) {
    const std::string name = "\u201E" + Gekuerzt(datei.filename().string()) + "\u201C";
    struct stat st {};
    if (::lstat(datei.c_str(), &st) != 0) return {};
    if (!S_ISREG(st.st_mode) && !(S_ISLNK(st.st_mode) && ::stat(datei.c_str(), &st) == 0 && S_ISREG(st.st_mode)))
        return name + " ist keine gew\u00F6hnliche Datei und bleibt beim Beenden unver\u00E4ndert.";
    const std::filesystem::path kopie = Sicherungsname(datei);
    if (kopie.empty())
        return "F\u00FCr " + name + " ist kein Name f\u00FCr eine Sicherungskopie mehr frei (bis \".bak99\"); die Datei "
               "wird deshalb beim Beenden nicht \u00FCberschrieben.";
    return "Die Datei " + name + " wird beim Beenden nicht einfach \u00FCberschrieben: Ihr bisheriger Inhalt bleibt als "
           "Kopie \u201E" + Gekuerzt(kopie.filename().string()) + "\u201C im selben Ordner erhalten.";
}

std::filesystem::path Sicherungskopie_anlegen(const std::filesystem::path& datei) {
    struct stat st {};
    Deskriptor quelle{LesendOeffnen(datei, st)};
    std::filesystem::path temporaer;
    Deskriptor ziel{TemporaerAnlegen(datei, temporaer)};
    auto scheitern = [&](int fehler) {
        ziel.schliessen();
        ::unlink(temporaer.c_str());
        throw Dateizugriffsfehler(fehler);
    };
    char puffer[65536];
    for (;;) {
        const ssize_t n = ::read(quelle.fd, puffer, sizeof puffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            scheitern(errno);
        }
        if (!AllesSchreiben(ziel.fd, std::string_view(puffer, static_cast<std::size_t>(n)))) scheitern(errno);
    }
    if (::fsync(ziel.fd) != 0) scheitern(errno);
    if (ziel.schliessen() != 0) {
        const int fehler = errno;
        ::unlink(temporaer.c_str());
        throw Dateizugriffsfehler(fehler);
    }
    for (int nummer = 1; nummer <= 99; ++nummer) {
        std::filesystem::path kopie = datei;
        kopie += nummer == 1 ? std::string(".bak") : ".bak" + std::to_string(nummer);
        const int fehler = OhneUeberschreibenUmbenennen(temporaer, kopie);
        if (fehler == 0) return kopie;
        if (fehler != EEXIST) {
            ::unlink(temporaer.c_str());
            throw Dateizugriffsfehler(fehler);
        }
    }
    ::unlink(temporaer.c_str());
    throw Dateizugriffsfehler(EEXIST);
}

} // namespace ohmex
