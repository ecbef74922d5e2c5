// Nachlader1: copies the unpacked release from the download folder into its own folder and
// ends at once. Exit status 0 = "OK", 1 = "Geht nicht", so the update dialog learns the result.
// It has no window: started through pkexec it has no display, and the status lines go to
// standard output instead.

#include <QCoreApplication>
#include <QStandardPaths>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// The same folder the update dialog downloads into (below the documents folder).
constexpr const char* DownloadOrdnerName = "Ohmex_Update";

// Started through pkexec the program runs as root with a cleaned environment: the documents
// folder is the one of the user who asked for the update.
void aufrufendenNutzerAnnehmen()
{
    const char* uid = std::getenv("PKEXEC_UID");
    if (!uid || ::geteuid() != 0)
        return;
    char* ende = nullptr;
    const unsigned long n = std::strtoul(uid, &ende, 10);
    if (ende == uid || *ende != '\0')
        return;
    if (const passwd* pw = ::getpwuid(static_cast<uid_t>(n))) {
        ::setenv("HOME", pw->pw_dir, 1);
        ::unsetenv("XDG_CONFIG_HOME");
    }
}

// Copies one regular file into the folder: the source is not followed if it is a link, the
// target is replaced by renaming, so a link lying there is replaced and not written through.
bool dateiKopieren(const fs::path& quelle, const fs::path& zielordner)
{
    const int ein = ::open(quelle.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (ein < 0)
        return false;
    struct stat st {};
    if (::fstat(ein, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(ein);
        return false;
    }
    const mode_t modus = 0644 | (st.st_mode & 0111);
    const fs::path ziel = zielordner / quelle.filename();
    const fs::path zwischen = zielordner / ("." + quelle.filename().string() + ".nachlader");
    ::unlink(zwischen.c_str());
    const int aus = ::open(zwischen.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus);
    if (aus < 0) {
        ::close(ein);
        return false;
    }
    bool gut = true;
    char puffer[1 << 16];
    while (gut) {
        const ssize_t n = ::read(ein, puffer, sizeof puffer);
        if (n < 0)
            gut = false;
        if (n <= 0)
            break;
        for (ssize_t w = 0; gut && w < n;) {
            const ssize_t m = ::write(aus, puffer + w, static_cast<size_t>(n - w));
            if (m <= 0)
                gut = false;
            else
                w += m;
        }
    }
    gut = gut && ::fchmod(aus, modus) == 0 && ::fsync(aus) == 0;
    gut = (::close(aus) == 0) && gut;
    ::close(ein);
    if (gut)
        gut = ::rename(zwischen.c_str(), ziel.c_str()) == 0;
    if (!gut)
        ::unlink(zwischen.c_str());
    return gut;
}

// Every regular file at the top level of von into nach; subfolders and links are left out.
// False when nothing was copied or a copy failed.
bool CopyDir(const fs::path& von, const fs::path& nach)
{
    std::error_code f;
    if (!fs::is_directory(fs::symlink_status(von, f)))
        return false;
    bool gut = true;
    int kopiert = 0;
    // Stepped with the error code: a folder that cannot be listed is "Geht nicht", not a crash.
    fs::directory_iterator it(von, f);
    for (; !f && it != fs::directory_iterator(); it.increment(f)) {
        std::error_code art;
        if (!it->is_regular_file(art) || it->is_symlink(art))
            continue;
        if (dateiKopieren(it->path(), nach))
            ++kopiert;
        else
            gut = false;
    }
    return !f && gut && kopiert > 0;
}

} // namespace

int main(int argc, char** argv)
{
    aufrufendenNutzerAnnehmen();
    QCoreApplication app(argc, argv);
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const fs::path DownloadOrdner = dokumente.isEmpty() ? fs::path() : fs::path(dokumente.toStdString()) / DownloadOrdnerName;
    const fs::path Progpfad = fs::path(QCoreApplication::applicationDirPath().toStdString());

    const bool ok = !DownloadOrdner.empty() && CopyDir(DownloadOrdner, Progpfad);
    std::printf("%s\nPfad: %s/\nDownloadOrdner: %s/*.*\n", ok ? "OK" : "Geht nicht", Progpfad.c_str(),
                DownloadOrdner.c_str());
    return ok ? 0 : 1;
}
