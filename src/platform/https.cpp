#include "platform/https.h"

#include "core/update.h"

#include <curl/curl.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace ohmex::plattform {

namespace {

struct Anfrage {
    std::string statuszeile;
    long status = 0;
    // Text body
    std::string* text = nullptr;
    std::size_t hoechstens = 0;
    bool zuLang = false;
    // File body
    std::ofstream* datei = nullptr;
    CURL* curl = nullptr;
    const Fortschritt* fortschritt = nullptr;
    bool begonnen = false;
    curl_off_t zuletzt = -1;
};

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
    if (!erfolgsstatus(a->status))
        return n; // an error page is read and dropped
    if (a->text) {
        if (a->text->size() + n > a->hoechstens) {
            a->zuLang = true;
            return 0;
        }
        a->text->append(daten, n);
        return n;
    }
    a->datei->write(daten, static_cast<std::streamsize>(n));
    return *a->datei ? n : 0;
}

int fortschritt(void* nutzer, curl_off_t gesamt, curl_off_t jetzt, curl_off_t, curl_off_t)
{
    auto* a = static_cast<Anfrage*>(nutzer);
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

} // namespace

void Webclient::setZiel(std::string server, std::string caDatei)
{
    m_server = std::move(server);
    m_caDatei = std::move(caDatei);
}

namespace {

void ausfuehren(const std::string& url, const std::string& caDatei, long zeitgrenze, long gesamtzeit, Anfrage& a)
{
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        throw std::runtime_error("Der HTTPS-Client konnte nicht angelegt werden.");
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
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, zeitgrenze);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, zeitgrenze);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, gesamtzeit); // 0: a download may take as long as it moves
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Ohmex/1.2.1");
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, kopfzeile);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &a);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, koerper);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &a);
    if (a.fortschritt) {
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, fortschritt);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &a);
    }

    const CURLcode ergebnis = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &a.status);
    if (a.zuLang)
        throw std::runtime_error("Die Antwort des Update-Servers ist zu lang.");
    if (ergebnis != CURLE_OK) {
        const std::string grund = fehler[0] ? std::string(fehler) : std::string(curl_easy_strerror(ergebnis));
        throw std::runtime_error("Keine Verbindung zum Update-Server: " + grund);
    }
    if (!erfolgsstatus(a.status))
        throw HttpFehler(static_cast<int>(a.status),
                         a.statuszeile.empty() ? "HTTP " + std::to_string(a.status) : a.statuszeile);
}

} // namespace

std::string Webclient::textHolen(std::string_view pfad, std::size_t hoechstens) const
{
    std::string text;
    Anfrage a;
    a.text = &text;
    a.hoechstens = hoechstens;
    ausfuehren(Adresse(m_server, pfad), m_caDatei, m_zeitgrenze, 2 * m_zeitgrenze, a);
    return text;
}

void Webclient::dateiHolen(std::string_view pfad, const std::filesystem::path& datei,
                           const Fortschritt& fortschritt) const
{
    const std::string url = Adresse(m_server, pfad);
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    if (!aus)
        throw std::runtime_error("Die Datei \"" + datei.string() + "\" kann nicht angelegt werden.");
    Anfrage a;
    a.datei = &aus;
    a.fortschritt = &fortschritt;
    struct Ende {
        const Fortschritt& f;
        ~Ende()
        {
            if (f.ende)
                f.ende();
        }
    } ende{fortschritt};
    ausfuehren(url, m_caDatei, m_zeitgrenze, 0, a);
    aus.close();
    if (!aus)
        throw std::runtime_error("Die Datei \"" + datei.string() + "\" konnte nicht geschrieben werden.");
}

} // namespace ohmex::plattform
