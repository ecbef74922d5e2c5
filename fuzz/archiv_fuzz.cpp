// Build: clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Isrc fuzz/archiv_fuzz.cpp src/platform/archiv.cpp src/platform/ordner.cpp src/core/update.cpp src/core/inidatei.cpp src/core/zahlen.cpp src/core/dateien.cpp $(pkg-config --cflags --libs Qt6Core libzip) -o archiv_fuzz
// Any bytes as a release archive, unpacked with small bounds: it either unpacks within the
// bounds, inside its folder, or fails and leaves the folder exactly as empty as it was.

#include "platform/archiv.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::uintmax_t Inhalt(const fs::path& ordner, std::size_t& anzahl) {
    std::uintmax_t bytes = 0;
    anzahl = 0;
    for (const auto& e : fs::recursive_directory_iterator(ordner)) {
        ++anzahl;
        if (e.is_symlink()) std::abort(); // no entry becomes a link
        if (e.is_regular_file()) bytes += e.file_size();
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static const fs::path wurzel = [] {
        std::string muster = (fs::temp_directory_path() / "ohmex_archiv_fuzz_XXXXXX").string();
        if (!::mkdtemp(muster.data())) std::abort();
        return fs::path(muster);
    }();
    const fs::path archiv = wurzel / "OhmexV122.zip";
    const fs::path ziel = wurzel / "ziel";
    fs::remove_all(ziel);
    fs::create_directory(ziel);
    std::ofstream(archiv, std::ios::binary).write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));

    ohmex::Updategrenzen g;
    g.Eintrag = 64 * 1024;
    g.Entpackt = 256 * 1024;
    g.Eintraege = 64;
    g.Reserve = 0;
    std::size_t anzahl = 0;
    try {
        ohmex::plattform::Archiv_entpacken(archiv, ziel, g);
        if (Inhalt(ziel, anzahl) > g.Entpackt) std::abort();
    } catch (const std::runtime_error&) {
        if (Inhalt(ziel, anzahl) != 0 || anzahl != 0) std::abort(); // all it wrote is gone
    }
    // Nothing beside the archive and the target folder.
    std::size_t nebenan = 0;
    for (const auto& e : fs::directory_iterator(wurzel)) (void)e, ++nebenan;
    if (nebenan != 2) std::abort();
    return 0;
}
