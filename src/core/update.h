#pragma once
// The update function without any platform: names and paths on the update server, the
// check of the version text, the archive entry rules, the start error texts and the
// addresses of the about dialog.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ohmex {

class IniDatei;

// Number of the running release (1.2.1 with its digits run together).
inline constexpr int DieseVersion = 121;

inline constexpr std::string_view VersionsdateiPfad = "/Uploads/Version_Ohmex.txt";
inline constexpr std::string_view AcceptKopf = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
// Folder below the documents folder that belongs to the update alone (the updater knows it too).
inline constexpr std::string_view DownloadOrdnerName = "Ohmex_Update";
inline constexpr std::string_view UpdaterName = "Nachlader1";

inline constexpr std::string_view BuildText = "Build:  08.06.2021";

// A version text the server sent that is not a number of decimal digits.
struct Versionsfehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The version number of a text of 1 to 9 decimal digits and nothing else; nullopt otherwise.
// The text becomes part of paths and of a program name, so nothing else gets through.
std::optional<int> Versionsnummer(std::string_view text);

// As Versionsnummer, but throws Versionsfehler.
int Versionsnummer_lesen(std::string_view text);

// Whether the server's number is a newer release than this one.
bool UpdateVerfuegbar(int nummer);

// "OhmexV" + version: the program file of that release.
std::string Programmname(std::string_view version);
// "OhmexV" + version + ".zip": the release archive, on the server and in the download folder.
std::string Archivname(std::string_view version);
// "/Uploads/OhmexV" + version + ".zip".
std::string Archivpfad(std::string_view version);

// Whether the setting names a host with an optional port: a DNS name, an IPv4 address or
// an IPv6 address in brackets, then optionally ":" and a port 1..65535. Nothing else
// (no scheme, path, user or blanks) may slip into the address.
bool ServerGueltig(std::string_view server);

// "https://" + server + pfad; throws std::invalid_argument for a server that is not valid.
std::string Adresse(std::string_view server, std::string_view pfad);

// Text for a failed program start with a start error code below 32.
std::string ShellExecuteErrorMessage(int ErrorCode);

// Whether an archive entry may be unpacked: a relative path without "..", without a drive
// letter and without control characters ("/" and "\" both count as separators).
bool ArchiveintragZulaessig(std::string_view name);

// Host system of a ZIP entry's external attributes; only Unix entries carry a file mode.
inline constexpr std::uint8_t ZipSystemUnix = 3;
// Whether an entry with these external attributes is a symbolic link.
bool ArchiveintragIstVerweis(std::uint8_t system, std::uint32_t externeAttribute);
// Whether an entry carries an executable bit.
bool ArchiveintragAusfuehrbar(std::uint8_t system, std::uint32_t externeAttribute);

// Whether a mail address is plain local@domain: nothing that would add headers or parts to the link.
bool MailadresseGueltig(std::string_view adresse);
// "mailto:" + address + " ?Subject=Ohmex V1.2.1   Build vom:  08.06.2021&Body=Ihre Nachricht:".
std::string MailURI(std::string_view adresse);

// What a download and an unpack may take at most. A release archive is well under 1 MiB;
// the bounds leave room for a hundred times that and still stop a server or an archive
// that would fill the disk. Sizes in bytes, times in seconds.
struct Updategrenzen {
    std::uint64_t Archiv = 128ull << 20;   // bytes of the downloaded archive
    std::uint64_t Eintrag = 128ull << 20;  // bytes of one unpacked entry
    std::uint64_t Entpackt = 256ull << 20; // bytes of all unpacked entries together
    std::uint64_t Eintraege = 1000;        // entries of the archive
    std::uint64_t Reserve = 16ull << 20;   // bytes left free on the disk after a download or unpack
    long Verbindung = 15;                  // s to reach the server and agree on TLS
    long Stillstand = 30;                  // s in a row with less than MindestRate
    long MindestRate = 1000;               // bytes per second
    long Textgesamt = 30;                  // s for the whole version check
    long Downloadgesamt = 1800;            // s for the whole download
};

// Where the update dialog and the about dialog look; settings with built-in defaults.
struct Updateeinstellungen {
    std::string Server = "www.varnok.de";   // [Update] Server: host with optional port, always HTTPS
    std::string CAFile;                      // [Update] CAFile: PEM file trusted instead of the system's
    std::string WebSeite = "https://www.varnok.de/"; // [Info] WebSeite
    std::string EMail = "ohmex@varnok.de";  // [Info] EMail
};

// Reads [Update] Server, CAFile and [Info] WebSeite, EMail; a missing key keeps the built-in value,
// and so do a web page or mail address that could change what the link does. The server is
// checked when it is asked (Adresse).
Updateeinstellungen Updateeinstellungen_lesen(const IniDatei& ini);

} // namespace ohmex
