#pragma once
// Both decimal separators for tables of text cases.

#include <string>

namespace pruefung {

inline constexpr char Separatoren[] = {',', '.'};

// The text with every "," replaced by the separator under test.
inline std::string mit(std::string text, char dezimal)
{
    for (char& c : text)
        if (c == ',')
            c = dezimal;
    return text;
}

} // namespace pruefung
