#include "core/eingabe.h"

namespace ohmex {

std::string Meldung_keineZahl(std::string_view feldtext)
{
    std::string s = "Die eingegebene Zahl ";
    s += feldtext;
    s += "  ist keine Gleitkommazahl !";
    return s;
}

std::string Meldung_Bereich(std::string_view feldtext, std::string_view unten, std::string_view oben,
                            std::string_view einheit, const Bereichsmeldung& form)
{
    std::string s = "Die Eingabe ";
    s += feldtext;
    s += form.nachText;
    s += "  ist au\u00DFerhalb\r\rdes g\u00FCltigen Wertebereiches: ";
    s += unten;
    if (form.einheitNachUnten)
        s += einheit;
    s += " bis ";
    s += oben;
    s += einheit;
    return s;
}

} // namespace ohmex
