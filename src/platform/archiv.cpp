#include "platform/archiv.h"

#include "core/update.h"

#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
};

[[noreturn]] void fehler(const std::string& text) { throw std::runtime_error(text); }

std::string zipFehler(zip_t* z)
{
    const char* t = zip_strerror(z);
    return t ? t : "";
}

void schreiben(zip_t* z, const Eintrag& e, const fs::path& datei)
{
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> quelle(zip_fopen_index(z, e.index, 0), &zip_fclose);
    if (!quelle)
        fehler("Der Eintrag \"" + e.name + "\" des Archivs kann nicht gelesen werden: " + zipFehler(z));
    const mode_t modus = e.ausfuehrbar ? 0755 : 0644;
    // A link already lying at the place is not followed.
    const int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, modus);
    if (fd < 0)
        fehler("Die Datei \"" + datei.string() + "\" kann nicht geschrieben werden.");
    struct Schliessen {
        int fd;
        ~Schliessen() { ::close(fd); }
    } schliessen{fd};
    std::vector<char> puffer(1 << 16);
    while (true) {
        const zip_int64_t n = zip_fread(quelle.get(), puffer.data(), puffer.size());
        if (n < 0)
            fehler("Der Eintrag \"" + e.name + "\" des Archivs ist beschädigt.");
        if (n == 0)
            break;
        for (zip_int64_t geschrieben = 0; geschrieben < n;) {
            const ssize_t w = ::write(fd, puffer.data() + geschrieben, static_cast<size_t>(n - geschrieben));
            if (w <= 0)
                fehler("Die Datei \"" + datei.string() + "\" kann nicht geschrieben werden.");
            geschrieben += w;
        }
    }
    // An overwritten file keeps its old mode otherwise.
    ::fchmod(fd, modus);
}

} // namespace

void Archiv_entpacken(const fs::path& archiv, const fs::path& ziel)
{
    int code = 0;
    std::unique_ptr<zip_t, decltype(&zip_discard)> z(zip_open(archiv.c_str(), ZIP_RDONLY, &code), &zip_discard);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        const std::string grund = zip_error_strerror(&e);
        zip_error_fini(&e);
        fehler("Das Archiv \"" + archiv.string() + "\" kann nicht geöffnet werden: " + grund);
    }

    const zip_int64_t anzahl = zip_get_num_entries(z.get(), 0);
    std::vector<Eintrag> eintraege;
    const fs::path basis = ziel.lexically_normal();
    for (zip_int64_t i = 0; i < anzahl; ++i) {
        const char* roh = zip_get_name(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        const std::string name = roh ? roh : "";
        zip_uint8_t system = 0;
        zip_uint32_t attribute = 0;
        zip_file_get_external_attributes(z.get(), static_cast<zip_uint64_t>(i), 0, &system, &attribute);
        if (!ArchiveintragZulaessig(name) || ArchiveintragIstVerweis(system, attribute))
            fehler("Das Archiv enthält den unzulässigen Eintrag \"" + name + "\".");
        // Belt and braces: the place must lie inside the target folder.
        const fs::path ort = (basis / name).lexically_normal();
        const auto [b, o] = std::mismatch(basis.begin(), basis.end(), ort.begin(), ort.end());
        if (b != basis.end())
            fehler("Das Archiv enthält den unzulässigen Eintrag \"" + name + "\".");
        eintraege.push_back({static_cast<zip_uint64_t>(i), name, name.back() == '/',
                             ArchiveintragAusfuehrbar(system, attribute)});
    }

    for (const auto& e : eintraege) {
        const fs::path ort = basis / e.name;
        std::error_code f;
        if (e.ordner) {
            fs::create_directories(ort, f);
            if (f)
                fehler("Der Ordner \"" + ort.string() + "\" kann nicht angelegt werden.");
            continue;
        }
        fs::create_directories(ort.parent_path(), f);
        if (f)
            fehler("Der Ordner \"" + ort.parent_path().string() + "\" kann nicht angelegt werden.");
        schreiben(z.get(), e, ort);
    }
}

} // namespace ohmex::plattform
