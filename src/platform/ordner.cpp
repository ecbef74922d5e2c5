#include "platform/ordner.h"

#include <QStandardPaths>

namespace ohmex::plattform {

namespace {
std::filesystem::path ohneSchraegstrich(std::filesystem::path p)
{
    auto s = p.lexically_normal().native();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}
} // namespace

std::filesystem::path Programmeordner() { return "/opt"; }

std::filesystem::path Anwendungsdatenordner()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
}

std::filesystem::path Einstellungsordner(const std::filesystem::path& programmOrdner,
                                         const std::filesystem::path& programme,
                                         const std::filesystem::path& anwendungsdaten)
{
    const auto d = ohneSchraegstrich(programmOrdner);
    if (d.native() == ohneSchraegstrich(programme / "Varnok Software" / "Ohmex").native())
        return ohneSchraegstrich(anwendungsdaten / "Varnok_Software" / "Ohmex");
    return d;
}

} // namespace ohmex::plattform

#include "core/dateien.h"
#include "core/update.h"

#include <cerrno>
#include <stdexcept>

#include <sys/stat.h>
#include <sys/statvfs.h>

namespace ohmex::plattform {

std::filesystem::path Dokumenteordner()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

std::filesystem::path Downloadordner()
{
    const auto dokumente = Dokumenteordner();
    if (dokumente.empty() || !dokumente.is_absolute())
        throw std::runtime_error("Der Ordner für Dokumente ist nicht bekannt.");
    return dokumente / DownloadOrdnerName;
}

void Downloadordner_anlegen(const std::filesystem::path& ordner)
{
    const std::string name = "\"" + Gekuerzt(ordner.string(), 80) + "\"";
    struct stat st {};
    if (::lstat(ordner.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode))
            throw std::runtime_error("Der Download-Ordner " + name + " ist eine Verkn\u00FCpfung. Sie wird weder "
                                     "benutzt noch ver\u00E4ndert; bitte entfernen Sie sie.");
        if (!S_ISDIR(st.st_mode))
            throw std::runtime_error("An der Stelle des Download-Ordners " + name + " liegt kein Ordner. Er "
                                     "bleibt unver\u00E4ndert; bitte entfernen Sie ihn.");
        if (!DelDir(ordner))
            throw std::runtime_error("Der alte Download-Ordner " + name + " l\u00E4sst sich nicht leeren.");
    } else if (errno != ENOENT) {
        throw std::runtime_error("Der Download-Ordner " + name + " ist nicht zug\u00E4nglich: " + Fehlergrund(errno) + ".");
    }
    std::error_code f;
    std::filesystem::create_directories(ordner.parent_path(), f);
    if (f)
        throw std::runtime_error("Der Ordner f\u00FCr Dokumente l\u00E4sst sich nicht anlegen: " + f.message() + ".");
    // mkdir makes a new folder or fails; nothing planted meanwhile is taken over.
    if (::mkdir(ordner.c_str(), 0700) != 0)
        throw std::runtime_error("Der Download-Ordner " + name + " l\u00E4sst sich nicht anlegen: " + Fehlergrund(errno) + ".");
}

std::uint64_t Freier_Platz(const std::filesystem::path& ordner)
{
    struct statvfs st {};
    if (::statvfs(ordner.c_str(), &st) != 0)
        return UINT64_MAX;
    return static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
}

bool DelDir(const std::filesystem::path& ordner)
{
    std::error_code f;
    std::filesystem::remove_all(ordner, f);
    return !f;
}

} // namespace ohmex::plattform
