#include "platform/https.h"

#include "core/dateien.h"
#include "platform/ordner.h"

#include <curl/curl.h>

#include <QEventLoop>
#include <QTimer>

#include <cerrno>
#include <exception>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ohmex::plattform {

namespace {

// Why the program itself stopped a transfer that curl then reports as a write error.
enum class Verweigerung { keine, zuGross, keinPlatz, schreibfehler };

struct Anfrage {
    std::string statuszeile;
    long status = 0;
    std::uint64_t hoechstens = 0;
    std::uint64_t empfangen = 0;
    bool ersterTeil = true;
    std::uint64_t fehlerseite = 0; // bytes of an error page
    Verweigerung verweigert = Verweigerung::keine;
    int fehler = 0;                  // errno of a failed write
    std::uint64_t angekuendigt = 0;  // announced length, for the message
    std::uint64_t frei = 0;          // free bytes of the folder, for the message
    // Text body
    std::string* text = nullptr;
    // File body
    int fd = -1;
    std::filesystem::path ordner;
    std::uint64_t reserve = 0;
    CURL* curl = nullptr;
    const Fortschritt* fortschritt = nullptr;
    const std::atomic<bool>* abbrechen = nullptr;
    bool begonnen = false;
    curl_off_t zuletzt = -1;
};

constexpr std::uint64_t FehlerseiteHoechstens = 64 * 1024;

bool erfolgsstatus(long s) { return s >= 200 && s < 300; }

size_t kopfzeile(char* daten, size_t groesse, size_t anzahl, void* nutzer)
{
    auto* a = static_cast<Anfrage*>(nutzer);
    std::string zeile(daten, groesse * anzahl);
    if (zeile.starts_with("HTTP/")) {
        while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == '\n'))
            zeile.pop_back();
        a->statuszeile = zeile;
    }
    return groesse * anzahl;
}

size_t koerper(char* daten, size_t groesse, size_t anzahl, void* nutzer)
{
    auto* a = static_cast<Anfrage*>(nutzer);
    const size_t n = groesse * anzahl;
    curl_easy_getinfo(a->curl, CURLINFO_RESPONSE_CODE, &a->status);
    if (!erfolgsstatus(a->status)) {
        // An error page is read and dropped, but not without end: its status is all that counts.
        a->fehlerseite += n;
        return a->fehlerseite <= FehlerseiteHoechstens ? n : 0;
    }
    if (a->ersterTeil) {
        a->ersterTeil = false;
        // What the server announces is checked before the first byte is kept.
        curl_off_t laenge = -1;
        curl_easy_getinfo(a->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &laenge);
        if (laenge > 0) {
            a->angekuendigt = static_cast<std::uint64_t>(laenge);
            if (a->angekuendigt > a->hoechstens) {
                a->verweigert = Verweigerung::zuGross;
                return 0;
            }
            if (a->fd >= 0) {
                a->frei = Freier_Platz(a->ordner);
                if (a->frei < a->angekuendigt || a->frei - a->angekuendigt < a->reserve) {
                    a->verweigert = Verweigerung::keinPlatz;
                    return 0;
                }
            }
        }
    }
    // Counted here, whatever the headers said.
    if (n > a->hoechstens - a->empfangen) {
        a->verweigert = Verweigerung::zuGross;
        return 0;
    }
    a->empfangen += n;
    if (a->text) {
        a->text->append(daten, n);
        return n;
    }
    for (size_t geschrieben = 0; geschrieben < n;) {
        const ssize_t w = ::write(a->fd, daten + geschrieben, n - geschrieben);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            a->verweigert = Verweigerung::schreibfehler;
            a->fehler = w < 0 ? errno : ENOSPC;
            return 0;
        }
        geschrieben += static_cast<size_t>(w);
    }
    return n;
}

int fortschritt(void* nutzer, curl_off_t gesamt, curl_off_t jetzt, curl_off_t, curl_off_t)
{
    auto* a = static_cast<Anfrage*>(nutzer);
    if (a->abbrechen && a->abbrechen->load())
        return 1;
    if (!a->fortschritt)
        return 0;
    long status = 0;
    curl_easy_getinfo(a->curl, CURLINFO_RESPONSE_CODE, &status);
    if (!erfolgsstatus(status))
        return 0;
    if (!a->begonnen) {
        a->begonnen = true;
        if (a->fortschritt->beginn)
            a->fortschritt->beginn(gesamt);
    }
    if (jetzt != a->zuletzt) {
        a->zuletzt = jetzt;
        if (a->fortschritt->schritt)
            a->fortschritt->schritt(jetzt);
    }
    return 0;
}

std::string mitTechnik(const std::string& text, const std::string& technisch)
{
    return (technisch.empty() ? text : text + " (" + technisch + ")") + ".";
}

// The German cause of a failed transfer.
[[noreturn]] void melden(CURLcode code, const std::string& technisch, const Anfrage& a, const std::string& server)
{
    switch (a.verweigert) {
    case Verweigerung::zuGross:
        throw Netzfehler("Die Antwort des Update-Servers ist zu gro\u00DF: mehr als " + Groessentext(a.hoechstens)
                         + (a.angekuendigt > a.hoechstens ? " angek\u00FCndigt" : "") + ".");
    case Verweigerung::keinPlatz:
        throw Netzfehler("Auf dem Datentr\u00E4ger ist nicht genug Platz f\u00FCr den Download: "
                         + Groessentext(a.angekuendigt) + " angek\u00FCndigt, " + Groessentext(a.frei) + " frei.");
    case Verweigerung::schreibfehler:
        throw Netzfehler("Der Download kann nicht gespeichert werden: " + Fehlergrund(a.fehler) + ".");
    case Verweigerung::keine:
        break;
    }
    switch (code) {
    case CURLE_ABORTED_BY_CALLBACK:
        throw Abbruchfehler("Abgebrochen.");
    case CURLE_FILESIZE_EXCEEDED:
        throw Netzfehler("Die Antwort des Update-Servers ist zu gro\u00DF: mehr als " + Groessentext(a.hoechstens)
                         + " angek\u00FCndigt.");
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        throw Netzfehler(mitTechnik("Der Update-Server \u201E" + server + "\u201C wurde nicht gefunden", technisch));
    case CURLE_COULDNT_CONNECT:
        throw Netzfehler(mitTechnik("Keine Verbindung zum Update-Server \u201E" + server + "\u201C", technisch));
    case CURLE_OPERATION_TIMEDOUT:
        throw Netzfehler(mitTechnik("Zeit\u00FCberschreitung: Der Update-Server antwortet nicht oder zu langsam",
                                    technisch));
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        throw Netzfehler(mitTechnik("Das Zertifikat des Update-Servers wurde nicht anerkannt", technisch));
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED:
        throw Netzfehler(mitTechnik("Keine sichere Verbindung zum Update-Server", technisch));
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        throw Netzfehler(mitTechnik("Die Verbindung zum Update-Server brach ab", technisch));
    case CURLE_WRITE_ERROR:
        throw Netzfehler(mitTechnik("Der Download kann nicht gespeichert werden", technisch));
    case CURLE_OUT_OF_MEMORY:
        throw Netzfehler(mitTechnik("Zu wenig Arbeitsspeicher f\u00FCr den Download", technisch));
    default:
        throw Netzfehler(mitTechnik("Fehler bei der Verbindung zum Update-Server", technisch));
    }
}

void ausfuehren(const std::string& server, std::string_view pfad, const std::string& caDatei,
                const Updategrenzen& g, long gesamtzeit, Anfrage& a)
{
    std::string url;
    try {
        url = Adresse(server, pfad);
    } catch (const std::invalid_argument& fehler) {
        throw Netzfehler(fehler.what());
    }
    if (!caDatei.empty()) {
        // curl would wait on a FIFO there for good, where no timeout reaches.
        struct stat st {};
        if (::stat(caDatei.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            throw Netzfehler("Die Zertifikatsdatei \"" + Gekuerzt(caDatei, 80) + "\" aus den Einstellungen ist keine "
                             "lesbare gew\u00F6hnliche Datei.");
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        throw Netzfehler("Der HTTPS-Client konnte nicht angelegt werden.");
    a.curl = curl.get();
    char fehler[CURL_ERROR_SIZE] = {};
    const std::string accept = "Accept: " + std::string(AcceptKopf);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> kopf(curl_slist_append(nullptr, accept.c_str()),
                                                                     &curl_slist_free_all);
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehler);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, kopf.get());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caDatei.empty()) {
        // Only these authorities: not the system's bundle, not its folder.
        curl_easy_setopt(c, CURLOPT_CAINFO, caDatei.c_str());
        curl_easy_setopt(c, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(c, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, g.Verbindung);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, g.MindestRate);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, g.Stillstand);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, gesamtzeit);
    // curl refuses an announced length above the bound before the body begins.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(a.hoechstens));
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Ohmex/1.2.1");
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, kopfzeile);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &a);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, koerper);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &a);
    // Also without a progress bar: the stop flag is looked at here.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, fortschritt);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &a);

    const CURLcode ergebnis = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &a.status);
    const bool fehlerseiteAbgebrochen = a.fehlerseite > FehlerseiteHoechstens && !erfolgsstatus(a.status);
    if ((ergebnis != CURLE_OK || a.verweigert != Verweigerung::keine) && !fehlerseiteAbgebrochen) {
        const std::string technisch = fehler[0] ? std::string(fehler) : std::string(curl_easy_strerror(ergebnis));
        melden(ergebnis, technisch, a, server);
    }
    if (!erfolgsstatus(a.status))
        throw HttpFehler(static_cast<int>(a.status),
                         a.statuszeile.empty() ? "HTTP " + std::to_string(a.status) : a.statuszeile);
}

} // namespace

void Webclient::setZiel(std::string server, std::string caDatei)
{
    m_server = std::move(server);
    m_caDatei = std::move(caDatei);
}

std::string Webclient::textHolen(std::string_view pfad, std::size_t hoechstens,
                                 const std::atomic<bool>* abbrechen) const
{
    std::string text;
    Anfrage a;
    a.text = &text;
    a.hoechstens = hoechstens;
    a.abbrechen = abbrechen;
    ausfuehren(m_server, pfad, m_caDatei, m_grenzen, m_grenzen.Textgesamt, a);
    return text;
}

void Webclient::dateiHolen(std::string_view pfad, const std::filesystem::path& datei,
                           const Fortschritt& fortschritt, const std::atomic<bool>* abbrechen) const
{
    struct Ende {
        const Fortschritt& f;
        ~Ende()
        {
            if (f.ende)
                f.ende();
        }
    } ende{fortschritt};
    const int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        throw Netzfehler("Die Datei \"" + datei.string() + "\" kann nicht angelegt werden: " + Fehlergrund(errno) + ".");
    Anfrage a;
    a.fd = fd;
    a.ordner = datei.parent_path();
    a.reserve = m_grenzen.Reserve;
    a.hoechstens = m_grenzen.Archiv;
    a.fortschritt = &fortschritt;
    a.abbrechen = abbrechen;
    try {
        ausfuehren(m_server, pfad, m_caDatei, m_grenzen, m_grenzen.Downloadgesamt, a);
    } catch (...) {
        ::close(fd);
        ::unlink(datei.c_str());
        throw;
    }
    int fehler = ::fsync(fd) != 0 ? errno : 0;
    if (::close(fd) != 0 && fehler == 0)
        fehler = errno;
    if (fehler != 0) {
        ::unlink(datei.c_str());
        throw Netzfehler("Der Download kann nicht gespeichert werden: " + Fehlergrund(fehler) + ".");
    }
}

void ImHintergrund(const std::function<void()>& arbeit, const std::function<void()>& zwischendurch)
{
    std::atomic<bool> fertig{false};
    std::exception_ptr fehler;
    std::thread faden([&] {
        try {
            arbeit();
        } catch (...) {
            fehler = std::current_exception();
        }
        fertig = true;
    });
    QEventLoop schleife;
    QTimer takt;
    takt.setInterval(50);
    QObject::connect(&takt, &QTimer::timeout, &schleife, [&] {
        if (zwischendurch)
            zwischendurch();
        if (fertig)
            schleife.quit();
    });
    takt.start();
    if (!fertig)
        schleife.exec();
    faden.join();
    if (zwischendurch)
        zwischendurch();
    if (fehler)
        std::rethrow_exception(fehler);
}

} // namespace ohmex::plattform
