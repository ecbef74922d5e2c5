// ohmex: the command and the menu entry of an installed copy. An update puts the new release
// "OhmexV" + version beside the old one, so this starts the highest version found in its own
// folder. The folder comes from the kernel, never from arguments or the environment; only
// names "OhmexV" + 1 to 9 digits are taken, and only regular executable files that are not
// writable by others.

#include "core/update.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Kandidat {
    int nummer = -1;
    fs::path datei;
};

std::optional<int> versionImNamen(const std::string& name)
{
    constexpr std::string_view kopf = "OhmexV";
    if (name.rfind(kopf, 0) != 0)
        return std::nullopt;
    return ohmex::Versionsnummer(std::string_view(name).substr(kopf.size()));
}

bool startbar(const fs::path& datei)
{
    struct stat st {};
    return ::lstat(datei.c_str(), &st) == 0 && S_ISREG(st.st_mode) && !(st.st_mode & S_IWOTH)
        && ::access(datei.c_str(), X_OK) == 0;
}

// The highest version; of equal numbers ("OhmexV122", "OhmexV0122") the smaller name, so the choice
// does not depend on the order of the folder listing.
std::optional<fs::path> neuesteVersion(const fs::path& ordner)
{
    Kandidat beste;
    std::error_code f;
    fs::directory_iterator it(ordner, f);
    for (; !f && it != fs::directory_iterator(); it.increment(f)) {
        const std::string name = it->path().filename().string();
        const auto nummer = versionImNamen(name);
        if (!nummer || !startbar(it->path()))
            continue;
        if (*nummer > beste.nummer || (*nummer == beste.nummer && name < beste.datei.filename().string()))
            beste = {*nummer, it->path()};
    }
    if (f || beste.nummer < 0)
        return std::nullopt;
    return beste.datei;
}

} // namespace

int main(int, char** argv)
{
    std::error_code f;
    const fs::path selbst = fs::read_symlink("/proc/self/exe", f);
    if (f) {
        std::fprintf(stderr, "ohmex: der eigene Programmordner ist unbekannt (%s)\n", f.message().c_str());
        return 127;
    }
    const fs::path ordner = selbst.parent_path();
    const auto programm = neuesteVersion(ordner);
    if (!programm) {
        std::fprintf(stderr, "ohmex: keine startbare Version \"OhmexV...\" in %s\n", ordner.c_str());
        return 127;
    }
    ::execv(programm->c_str(), argv);
    std::fprintf(stderr, "ohmex: %s startet nicht (%s)\n", programm->c_str(), std::strerror(errno));
    return 126;
}
