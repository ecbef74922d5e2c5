#include "core/update.h"

#include "core/inidatei.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ohmex {

namespace {

bool ziffer(char c) { return c >= '0' && c <= '9'; }
bool buchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool nurZiffern(std::string_view t)
{
    return !t.empty() && std::all_of(t.begin(), t.end(), ziffer);
}

// One DNS label: letters, digits and inner hyphens, 1..63 characters.
bool dnsTeil(std::string_view t)
{
    if (t.empty() || t.size() > 63 || t.front() == '-' || t.back() == '-')
        return false;
    return std::all_of(t.begin(), t.end(), [](char c) { return buchstabe(c) || ziffer(c) || c == '-'; });
}

bool hostname(std::string_view h)
{
    if (h.empty() || h.size() > 253)
        return false;
    while (true) {
        const auto punkt = h.find('.');
        if (!dnsTeil(h.substr(0, punkt)))
            return false;
        if (punkt == std::string_view::npos)
            return true;
        h.remove_prefix(punkt + 1);
    }
}

bool ipv6(std::string_view h)
{
    if (h.size() < 2 || h.size() > 45)
        return false;
    return std::all_of(h.begin(), h.end(), [](char c) {
        return ziffer(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
    });
}

bool port(std::string_view p)
{
    if (!nurZiffern(p) || p.size() > 5)
        return false;
    const int n = std::stoi(std::string(p));
    return n >= 1 && n <= 65535;
}

} // namespace

std::optional<int> Versionsnummer(std::string_view text)
{
    if (!nurZiffern(text) || text.size() > 9)
        return std::nullopt;
    return std::stoi(std::string(text));
}

int Versionsnummer_lesen(std::string_view text)
{
    if (const auto n = Versionsnummer(text))
        return *n;
    throw Versionsfehler("Die Versionsangabe des Update-Servers ist keine Zahl aus Ziffern.");
}

bool UpdateVerfuegbar(int nummer) { return nummer > DieseVersion; }

std::string Programmname(std::string_view version) { return "OhmexV" + std::string(version); }
std::string Archivname(std::string_view version) { return Programmname(version) + ".zip"; }
std::string Archivpfad(std::string_view version) { return "/Uploads/" + Archivname(version); }

bool ServerGueltig(std::string_view server)
{
    std::string_view host = server;
    std::string_view rest;
    if (!server.empty() && server.front() == '[') {
        const auto zu = server.find(']');
        if (zu == std::string_view::npos || !ipv6(server.substr(1, zu - 1)))
            return false;
        rest = server.substr(zu + 1);
        if (!rest.empty() && rest.front() != ':')
            return false;
    } else {
        const auto doppelpunkt = server.find(':');
        host = server.substr(0, doppelpunkt);
        if (!hostname(host))
            return false;
        if (doppelpunkt != std::string_view::npos)
            rest = server.substr(doppelpunkt);
    }
    return rest.empty() || port(rest.substr(1));
}

std::string Adresse(std::string_view server, std::string_view pfad)
{
    if (!ServerGueltig(server))
        throw std::invalid_argument("Der Update-Server \"" + std::string(server)
                                    + "\" in den Einstellungen ist kein Rechnername mit Port.");
    return "https://" + std::string(server) + std::string(pfad);
}

std::string ShellExecuteErrorMessage(int ErrorCode)
{
    static const std::array<std::pair<int, const char*>, 15> texte = {{
        {0, "Zuwenig Speicher, ausf\u00FChrbare Datei war zerst\u00F6rt, Relokationswerte waren ung\u00FCltig"},
        {2, "Datei wurde nicht gefunden."},
        {3, "Verzeichnis wurde nicht gefunden."},
        {5, "Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler beim Zugriff auf eine gesperrte "
            "Datei im Netz."},
        {6, "Bibliothek forderte separate Datensegmente f\u00FCr jede Task an."},
        {8, "Zuwenig Speicher, um die Anwendung zu starten."},
        {10, "Falsche Windows-Version."},
        {11, "Ung\u00FCltige ausf\u00FChrbare Datei. Entweder keine Windows-Anwendung oder Fehler in der EXE-Datei."},
        {12, "Anwendung f\u00FCr ein anderes Betriebssystem."},
        {13, "Anwendung f\u00FCr MS-DOS 4.0."},
        {14, "Typ der ausf\u00FChrbaren Datei unbekannt."},
        {15, "Versuch, eine Real-Mode-Anwendung (f\u00FCr eine fr\u00FChere Windows-Version) zu laden."},
        {16, "Versuch, eine zweite Instanz einer ausf\u00FChrbaren Datei mit mehreren Datensegmenten die nicht als "
             "nur lesbar gekennzeichnet waren, zu laden."},
        {19, "Versuch, eine komprimierte ausf\u00FChrbare Datei zu laden.\r\nDie Datei mu\u00DF dekomprimiert "
             "werden, bevor sie geladen werden kann."},
        {20, "Ung\u00FCltige dynamische Linkbibliothek (DLL).\r\nEine der DLLs, die ben\u00F6tigt wurde, um die "
             "Anwendung auszuf\u00FChren, war besch\u00E4digt."},
    }};
    for (const auto& [code, text] : texte)
        if (code == ErrorCode)
            return text;
    return "Ein Unbekannter Fehler ist aufgetreten. (" + std::to_string(ErrorCode) + ")";
}

bool ArchiveintragZulaessig(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.front() == '\\')
        return false;
    if (name.size() >= 2 && buchstabe(name[0]) && name[1] == ':')
        return false;
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return false;
    std::size_t anfang = 0;
    while (anfang <= name.size()) {
        const auto ende = name.find_first_of("/\\", anfang);
        const auto teil = name.substr(anfang, ende == std::string_view::npos ? std::string_view::npos : ende - anfang);
        if (teil == "..")
            return false;
        if (ende == std::string_view::npos)
            break;
        anfang = ende + 1;
    }
    return true;
}

bool ArchiveintragIstVerweis(std::uint8_t system, std::uint32_t externeAttribute)
{
    return system == ZipSystemUnix && ((externeAttribute >> 16) & 0170000u) == 0120000u;
}

bool ArchiveintragAusfuehrbar(std::uint8_t system, std::uint32_t externeAttribute)
{
    return system == ZipSystemUnix && ((externeAttribute >> 16) & 0111u) != 0;
}

bool MailadresseGueltig(std::string_view adresse)
{
    const auto at = adresse.find('@');
    if (at == 0 || at == std::string_view::npos || at + 1 >= adresse.size() || adresse.find('@', at + 1) != adresse.npos)
        return false;
    return std::all_of(adresse.begin(), adresse.end(), [](char c) {
        return buchstabe(c) || ziffer(c) || std::string_view("@.-_+").find(c) != std::string_view::npos;
    });
}

std::string MailURI(std::string_view adresse)
{
    return "mailto:" + std::string(adresse) + " ?Subject=Ohmex V1.2.1   Build vom:  08.06.2021"
           + "&Body=Ihre Nachricht:";
}

Updateeinstellungen Updateeinstellungen_lesen(const IniDatei& ini)
{
    Updateeinstellungen e;
    // A server that is not valid is kept, so the update reports it instead of asking another one.
    if (const auto s = ini.lesen("Update", "Server"))
        e.Server = *s;
    if (const auto s = ini.lesen("Update", "CAFile"))
        e.CAFile = *s;
    if (const auto s = ini.lesen("Info", "WebSeite"); s && (s->starts_with("https://") || s->starts_with("http://"))
                                                     && s->find_first_of(" \t\r\n\"") == std::string::npos)
        e.WebSeite = *s;
    if (const auto s = ini.lesen("Info", "EMail"); s && MailadresseGueltig(*s))
        e.EMail = *s;
    return e;
}

} // namespace ohmex
