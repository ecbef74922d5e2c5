// Build: clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Isrc fuzz/update_fuzz.cpp src/core/update.cpp src/core/inidatei.cpp src/core/zahlen.cpp src/core/dateien.cpp -o update_fuzz
// What the update takes from outside: the version text, archive entry names and the server
// setting. A version that passes is digits only; an entry name that passes stays inside the
// folder it is unpacked into; a server that passes gives an https address without extras.

#include "core/update.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);

    if (const auto n = ohmex::Versionsnummer(text)) {
        if (text.empty() || text.size() > 9 || *n < 0) std::abort();
        for (char c : text)
            if (c < '0' || c > '9') std::abort();
    }

    if (ohmex::ArchiveintragZulaessig(text)) {
        std::string name(text);
        for (char& c : name)
            if (c == '\\') c = '/';
        const std::filesystem::path p = std::filesystem::path(name).lexically_normal();
        if (p.is_absolute() || p.empty()) std::abort();
        for (const auto& teil : p)
            if (teil == "..") std::abort();
        for (unsigned char c : text)
            if (c < 0x20 || c == 0x7F) std::abort();
    }

    if (ohmex::ServerGueltig(text)) {
        const std::string a = ohmex::Adresse(text, "/Uploads/Version_Ohmex.txt");
        if (!a.starts_with("https://") || a.find_first_of(" /?#@", 8) != 8 + text.size()) std::abort();
    }
    return 0;
}
