#pragma once
// HTTPS GET requests to the update server (libcurl over OpenSSL): TLS 1.2 or newer, the
// peer's certificate chain and host name verified, no redirects followed, every transfer
// bounded in size and time and stoppable from another thread.

#include "core/update.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ohmex::plattform {

// A request that failed; what() says why in German, libcurl's own text may follow in brackets.
struct Netzfehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The request was stopped through its stop flag.
struct Abbruchfehler : Netzfehler {
    using Netzfehler::Netzfehler;
};

// An answer with a status other than 2xx; what() is the server's status line ("HTTP/1.1 404 Not Found").
struct HttpFehler : std::runtime_error {
    HttpFehler(int status, const std::string& zeile) : std::runtime_error(zeile), status(status) {}
    int status;
};

// Progress of a download, called on the thread that runs the request.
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

    // Sizes and times a request may take.
    void setGrenzen(const Updategrenzen& grenzen) { m_grenzen = grenzen; }
    const Updategrenzen& grenzen() const { return m_grenzen; }

    // Body of the resource as text, at most hoechstens bytes. Throws HttpFehler for an error
    // status, Abbruchfehler once *abbrechen is set, Netzfehler for any other failure.
    std::string textHolen(std::string_view pfad, std::size_t hoechstens = 4096,
                          const std::atomic<bool>* abbrechen = nullptr) const;

    // Writes the body into the new file datei (which must not exist). The announced length
    // and the bytes received are held against the archive bound and the free space of the
    // folder. Throws as textHolen; after any failure the file is gone.
    void dateiHolen(std::string_view pfad, const std::filesystem::path& datei, const Fortschritt& fortschritt,
                    const std::atomic<bool>* abbrechen = nullptr) const;

private:
    std::string m_server;
    std::string m_caDatei;
    Updategrenzen m_grenzen;
};

// Runs arbeit on a thread of its own while this thread's event loop goes on (windows paint
// and take input), and returns when it has ended, rethrowing what it threw. zwischendurch
// runs on this thread about every 50 ms meanwhile.
void ImHintergrund(const std::function<void()>& arbeit, const std::function<void()>& zwischendurch = {});

} // namespace ohmex::plattform
