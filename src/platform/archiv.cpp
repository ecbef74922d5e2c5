#include "platform/archiv.h"

#include "core/dateien.h"
#include "platform/ordner.h"

#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ohmex::plattform {

namespace fs = std::filesystem;

namespace {

struct Eintrag {
    zip_uint64_t index;
    std::string name;
    bool ordner;
    bool ausfuehrbar;
    zip_uint64_t angegeben; // size the headers claim
};

[[noreturn]] void fehler(const std::string& text) { throw std::runtime_error(text); }

std::string zipFehler(zip_t* z)
{
    const char* t = zip_strerror(z);
    return t && *t ? std::string(" (") + t + ")" : std::string();
}

std::string zitiert(const std::string& name) { return "\"" + Gekuerzt(name) + "\""; }

// What one unpack made, so that a failure takes all of it away again.
class Angelegtes {
public:
    ~Angelegtes()
    {
        if (m_behalten)
            return;
        for (auto it = m_pfade.rbegin(); it != m_pfade.rend(); ++it) {
            if (it->second)
                ::rmdir(it->first.c_str());
            else
                ::unlink(it->first.c_str());
        }
    }
    void datei(const fs::path& p) { m_pfade.emplace_back(p, false); }
    void ordner(const fs::path& p) { m_pfade.emplace_back(p, true); }
    void behalten() { m_behalten = true; }

    // Creates the missing folders of p below basis, each recorded.
    void ordnerAnlegen(const fs::path& basis, const fs::path& relativ)
    {
        fs::path ort = basis;
        for (const auto& teil : relativ) {
            if (teil.empty())
                continue; // after the last "/" of a folder entry
            ort /= teil;
            if (::mkdir(ort.c_str(), 0755) == 0) {
                ordner(ort);
                continue;
            }
            const int f = errno;
            struct stat st {};
            // Only a real folder is gone into; a link in its place is not followed.
            if (f == EEXIST && ::lstat(ort.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                continue;
            fehler("Der Ordner " + zitiert(ort.lexically_relative(basis).string()) + " kann nicht angelegt werden: "
                   + Fehlergrund(f) + ".");
        }
    }

private:
    std::vector<std::pair<fs::path, bool>> m_pfade;
    bool m_behalten = false;
};

struct Zaehler {
    const Updategrenzen& grenzen;
    const std::atomic<bool>* abbrechen;
    fs::path basis;
    std::uint64_t gesamt = 0;
    std::uint64_t seitPruefung = 0;
};

void schreiben(zip_t* z, const Eintrag& e, const fs::path& datei, Angelegtes& angelegt, Zaehler& zaehler)
{
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> quelle(zip_fopen_index(z, e.index, 0), &zip_fclose);
    if (!quelle)
        fehler("Der Eintrag " + zitiert(e.name) + " des Archivs kann nicht gelesen werden" + zipFehler(z) + ".");
    const mode_t modus = e.ausfuehrbar ? 0755 : 0644;
    // Nothing that lies there already is replaced or followed.
    const int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus);
    if (fd < 0) {
        const int f = errno;
        if (f == EEXIST)
            fehler("Der Eintrag " + zitiert(e.name) + " kommt im Archiv doppelt vor oder tr\u00E4gt den Namen des "
                   "Archivs selbst.");
        fehler("Der Eintrag " + zitiert(e.name) + " kann nicht angelegt werden: " + Fehlergrund(f) + ".");
    }
    angelegt.datei(datei);
    struct Schliessen {
        int fd;
        ~Schliessen() { ::close(fd); }
    } schliessen{fd};
    std::vector<char> puffer(1 << 16);
    std::uint64_t eintrag = 0;
    while (true) {
        if (zaehler.abbrechen && zaehler.abbrechen->load())
            fehler("Das Entpacken wurde abgebrochen.");
        const zip_int64_t n = zip_fread(quelle.get(), puffer.data(), puffer.size());
        if (n < 0)
            fehler("Der Eintrag " + zitiert(e.name) + " des Archivs ist besch\u00E4digt"
                   + zipFehler(z) + ".");
        if (n == 0)
            break;
        const auto m = static_cast<std::uint64_t>(n);
        if (m > zaehler.grenzen.Eintrag - eintrag)
            fehler("Der Eintrag " + zitiert(e.name) + " des Archivs ist zu gro\u00DF: mehr als "
                   + Groessentext(zaehler.grenzen.Eintrag) + ".");
        if (m > zaehler.grenzen.Entpackt - zaehler.gesamt)
            fehler("Das Archiv ist entpackt zu gro\u00DF: mehr als " + Groessentext(zaehler.grenzen.Entpackt) + ".");
        eintrag += m;
        zaehler.gesamt += m;
        zaehler.seitPruefung += m;
        if (zaehler.seitPruefung >= (4u << 20)) {
            zaehler.seitPruefung = 0;
            if (Freier_Platz(zaehler.basis) < zaehler.grenzen.Reserve)
                fehler("Auf dem Datentr\u00E4ger ist nicht genug Platz zum Entpacken.");
        }
        for (zip_int64_t geschrieben = 0; geschrieben < n;) {
            const ssize_t w = ::write(fd, puffer.data() + geschrieben, static_cast<size_t>(n - geschrieben));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                fehler("Der Eintrag " + zitiert(e.name) + " kann nicht geschrieben werden: "
                       + Fehlergrund(w < 0 ? errno : ENOSPC) + ".");
            geschrieben += w;
        }
    }
    if (::fsync(fd) != 0)
        fehler("Der Eintrag " + zitiert(e.name) + " kann nicht geschrieben werden: " + Fehlergrund(errno) + ".");
    ::fchmod(fd, modus); // the umask would take the executable bits
}

} // namespace

void Archiv_entpacken(const fs::path& archiv, const fs::path& ziel, const Updategrenzen& grenzen,
                      const std::atomic<bool>* abbrechen)
{
    int code = 0;
    std::unique_ptr<zip_t, decltype(&zip_discard)> z(zip_open(archiv.c_str(), ZIP_RDONLY, &code), &zip_discard);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        const std::string grund = zip_error_strerror(&e);
        zip_error_fini(&e);
        fehler("Das Archiv " + zitiert(archiv.filename().string()) + " kann nicht ge\u00F6ffnet werden (" + grund + ").");
    }

    const zip_int64_t anzahl = zip_get_num_entries(z.get(), 0);
    if (anzahl < 0 || static_cast<std::uint64_t>(anzahl) > grenzen.Eintraege)
        fehler("Das Archiv hat zu viele Eintr\u00E4ge: mehr als " + std::to_string(grenzen.Eintraege) + ".");
    std::vector<Eintrag> eintraege;
    const fs::path basis = ziel.lexically_normal();
    std::uint64_t angegeben = 0;
    for (zip_int64_t i = 0; i < anzahl; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* roh = zip_get_name(z.get(), index, ZIP_FL_ENC_GUESS);
        const std::string name = roh ? roh : "";
        zip_uint8_t system = 0;
        zip_uint32_t attribute = 0;
        zip_file_get_external_attributes(z.get(), index, 0, &system, &attribute);
        if (!ArchiveintragZulaessig(name) || ArchiveintragIstVerweis(system, attribute))
            fehler("Das Archiv enth\u00E4lt den unzul\u00E4ssigen Eintrag " + zitiert(name) + ".");
        // Belt and braces: the place must lie inside the target folder.
        const fs::path ort = (basis / name).lexically_normal();
        const auto [b, o] = std::mismatch(basis.begin(), basis.end(), ort.begin(), ort.end());
        if (b != basis.end())
            fehler("Das Archiv enth\u00E4lt den unzul\u00E4ssigen Eintrag " + zitiert(name) + ".");
        zip_stat_t st;
        zip_stat_init(&st);
        zip_uint64_t groesse = 0;
        if (zip_stat_index(z.get(), index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE))
            groesse = st.size;
        angegeben += std::min<std::uint64_t>(groesse, grenzen.Entpackt);
        eintraege.push_back({index, name, name.back() == '/', ArchiveintragAusfuehrbar(system, attribute), groesse});
    }
    // What the headers claim is a first look; the counting while writing is what holds.
    if (angegeben > grenzen.Entpackt)
        fehler("Das Archiv ist entpackt zu gro\u00DF: mehr als " + Groessentext(grenzen.Entpackt) + ".");
    const std::uint64_t frei = Freier_Platz(basis);
    if (frei < angegeben || frei - angegeben < grenzen.Reserve)
        fehler("Auf dem Datentr\u00E4ger ist nicht genug Platz zum Entpacken: " + Groessentext(angegeben)
               + " n\u00F6tig, " + Groessentext(frei) + " frei.");

    Angelegtes angelegt;
    Zaehler zaehler{grenzen, abbrechen, basis};
    for (const auto& e : eintraege) {
        const fs::path relativ = fs::path(e.name).lexically_normal();
        if (e.ordner) {
            angelegt.ordnerAnlegen(basis, relativ);
            continue;
        }
        angelegt.ordnerAnlegen(basis, relativ.parent_path());
        schreiben(z.get(), e, basis / relativ, angelegt, zaehler);
    }
    angelegt.behalten();
}

} // namespace ohmex::plattform
