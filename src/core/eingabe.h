#pragma once
// The two messages every input field shares. CR is "\r"; the two blanks before
// "ist" belong to the texts.

#include <string>
#include <string_view>

namespace ohmex {

// "Die eingegebene Zahl <text>  ist keine Gleitkommazahl !"
std::string Meldung_keineZahl(std::string_view feldtext);

// The pieces of a range message; the defaults give the common form
// "Die Eingabe <text>  ist außerhalb\r\rdes gültigen Wertebereiches: <unten><einheit> bis <oben><einheit>".
struct Bereichsmeldung {
    std::string_view nachText;          // inserted right after the field text
    bool einheitNachUnten = true;       // some fields leave the unit out after the lower limit
};

// Range message for a field text, the two limit texts and the unit symbol.
std::string Meldung_Bereich(std::string_view feldtext, std::string_view unten, std::string_view oben,
                            std::string_view einheit, const Bereichsmeldung& form = {});

// Message of a field that takes only the values of a list:
// "Die eingegebene Zahl <text><einheit>  ist außerhalb der möglichen <was>\r\r<liste>".
std::string Meldung_Liste(std::string_view feldtext, std::string_view einheit, std::string_view was,
                          std::string_view liste);

} // namespace ohmex
