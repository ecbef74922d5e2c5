#pragma once
// Blocking HTTPS GET requests to the update server (libcurl over OpenSSL): TLS 1.2 or newer,
// the peer's certificate chain and host name verified, no redirects followed.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ohmex::plattform {

// An answer with a status other than 2xx; what() is the server's status line ("HTTP/1.1 404 Not Found").
struct HttpFehler : std::runtime_error {
    HttpFehler(int status, const std::string& zeile) : std::runtime_error(zeile), status(status) {}
    int status;
};

// Progress of a download, called on the calling thread while the request runs.
struct Fortschritt {
    std::function<void(std::int64_t erwartet)> beginn; // expected byte count, 0 when unknown
    std::function<void(std::int64_t empfangen)> schritt;
    std::function<void()> ende; // always, also after a failure
};

class Webclient {
public:
    // server: host with optional port; caDatei: PEM file of trusted authorities, empty = the system's.
    void setZiel(std::string server, std::string caDatei);
    const std::string& server() const { return m_server; }

    // Seconds a connection may take to be made and a transfer may stall; a text request
    // may take twice as long in all.
    void setZeitgrenze(long sekunden) { m_zeitgrenze = sekunden; }

    // Body of the resource as text; throws HttpFehler for an error status and std::runtime_error
    // for any other failure (connection, TLS, an answer longer than hoechstens bytes).
    std::string textHolen(std::string_view pfad, std::size_t hoechstens = 4096) const;

    // Writes the body into datei (created or truncated; nothing of an error page is written).
    void dateiHolen(std::string_view pfad, const std::filesystem::path& datei, const Fortschritt& fortschritt) const;

private:
    std::string m_server;
    std::string m_caDatei;
    long m_zeitgrenze = 10;
};

} // namespace ohmex::plattform
