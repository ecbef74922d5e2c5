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

#include "core/update.h"

#include <stdexcept>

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

bool DelDir(const std::filesystem::path& ordner)
{
    std::error_code f;
    std::filesystem::remove_all(ordner, f);
    return !f;
}

} // namespace ohmex::plattform
