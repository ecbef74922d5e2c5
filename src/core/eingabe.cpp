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

std::string Meldung_Liste(std::string_view feldtext, std::string_view einheit, std::string_view was,
                          std::string_view liste)
{
    std::string s = "Die eingegebene Zahl ";
    s += feldtext;
    s += einheit;
    s += "  ist au\u00DFerhalb der m\u00F6glichen ";
    s += was;
    s += "\r\r";
    s += liste;
    return s;
}

} // namespace ohmex
