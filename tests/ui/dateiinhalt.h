#pragma once
// What the tests read back from the files the program wrote.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

// The whole file as bytes; empty when it cannot be read.
inline std::string Inhalt(const std::filesystem::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// The window's place follows every other section and depends on the screen the test runs
// on: a file must end in exactly that section, which is cut off before comparing.
inline std::string ohneFensterlage(const std::string& datei)
{
    const auto anfang = datei.rfind("[Fenster]\r\n");
    if (anfang == std::string::npos) {
        ADD_FAILURE() << "no section [Fenster]";
        return datei;
    }
    const std::string abschnitt = datei.substr(anfang);
    EXPECT_TRUE(std::regex_match(abschnitt, std::regex("\\[Fenster\\]\r\nLinks=-?[0-9]+\r\nOben=-?[0-9]+\r\n\r\n")))
        << abschnitt;
    return datei.substr(0, anfang);
}
