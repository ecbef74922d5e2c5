#pragma once
// The settings file "OhmexV121.ini": a Windows initialisation file held in memory.
// Sections and "key=value" lines can be read and changed; everything else in the file
// (lines before the first section, comments, unknown lines) is kept as it stood, so a
// save changes only what was written. All texts are UTF-8.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ohmex {

inline constexpr std::string_view IniDateiName = "OhmexV121.ini";
// A settings file is a few kilobytes; anything beyond this is no settings file.
inline constexpr std::size_t IniDateiHoechstgroesse = 1 << 20;

// Raised when the settings file cannot be read or written; what() is the text for the error box.
struct Einstellungsfehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class IniDatei {
public:
    // An empty file: no sections.
    IniDatei() = default;

    // Parses file contents: UTF-8 after a byte-order mark, without one UTF-8 if valid,
    // otherwise Windows-1252; lines end with CR LF, LF or CR.
    static IniDatei ausBytes(std::string_view bytes);

    // Reads a file; a missing file gives an empty one; throws Einstellungsfehler if it cannot be read.
    static IniDatei laden(const std::filesystem::path& datei);

    // Value of a key (section and key names ignore letter case); nullopt when it is missing.
    std::optional<std::string> lesen(std::string_view abschnitt, std::string_view schluessel) const;

    // Sets a key, also the writer of text values: an existing key keeps its place and spelling,
    // a new one goes to the end of its section, a new section to the end of the file.
    void schreiben(std::string_view abschnitt, std::string_view schluessel, std::string_view wert);

    // File contents: byte-order mark, CR LF line ends, an empty line after each section.
    std::string text() const;

    // Writes text() through a temporary file beside the target renamed over it (see
    // Datei_ersetzen; never more than IniDateiHoechstgroesse, the reader's limit),
    // creating missing folders first; throws Einstellungsfehler.
    void speichern(const std::filesystem::path& datei) const;

    // --- value kinds; `aktuell` is the current decimal separator ---

    // Separator the file was written with ([Dezimalseparator] Dezimals): ',' or '.', anything else ','.
    char gespeichertesTrennzeichen() const;

    // Records the separator the values are written with.
    void Trennzeichen_schreiben(char aktuell);

    // Number with the stored separator replaced by the current one; a missing key uses the
    // text `vorgabe`; throws Umwandlungsfehler naming the value, section and key.
    double Zahl_lesen(std::string_view abschnitt, std::string_view schluessel, std::string_view vorgabe,
                      char aktuell) const;

    // Number converted as it stands (no separator replacement); missing or unreadable gives `vorgabe`.
    double EinfacheZahl_lesen(std::string_view abschnitt, std::string_view schluessel, double vorgabe,
                              char aktuell) const;

    // Whole number; missing or unreadable gives `vorgabe`, a negative one `beiNegativ` when given.
    int Ganzzahl_lesen(std::string_view abschnitt, std::string_view schluessel, int vorgabe,
                       std::optional<int> beiNegativ = std::nullopt) const;

    // Whole number other than 0 is true; missing or unreadable gives `vorgabe`.
    bool Wahrheit_lesen(std::string_view abschnitt, std::string_view schluessel, bool vorgabe) const;

    // Text with the stored separator replaced by the current one; a missing key gives `vorgabe`
    // written with ',', whose ',' is replaced by the current separator.
    std::string Text_lesen(std::string_view abschnitt, std::string_view schluessel, std::string_view vorgabe,
                           char aktuell) const;

    // As Text_lesen, but a stored text that `brauchbar` refuses throws Umwandlungsfehler naming
    // the text, section and key, as a number key that does not convert does; so a text a field
    // cannot take counts as a damaged file. A missing key gives `vorgabe` unchecked.
    std::string Text_lesen(std::string_view abschnitt, std::string_view schluessel, std::string_view vorgabe,
                           char aktuell, const std::function<bool(std::string_view)>& brauchbar) const;

    // Text exactly as stored, without separator replacement; a missing key gives `vorgabe`.
    std::string Rohtext_lesen(std::string_view abschnitt, std::string_view schluessel,
                              std::string_view vorgabe) const;

    // Number in its shortest general form with the current separator ("2,6", "1E-5").
    void Zahl_schreiben(std::string_view abschnitt, std::string_view schluessel, double wert, char aktuell);

    // Whole number in decimal digits.
    void Ganzzahl_schreiben(std::string_view abschnitt, std::string_view schluessel, long long wert);

    // "1" or "0".
    void Wahrheit_schreiben(std::string_view abschnitt, std::string_view schluessel, bool wert);

private:
    struct Zeile {
        std::string roh;        // as it stood in the file; written back while unchanged
        std::string schluessel; // spelling of the key; empty when the line is no entry
        std::string wert;
        bool eintrag = false;
        bool geaendert = false;
    };
    struct Abschnitt {
        std::string kopf; // header line as it stood, or "[name]" for a new section
        std::string name;
        std::vector<Zeile> zeilen;
    };

    template <class Selbst>
    static auto finden(Selbst& ini, std::string_view abschnitt, std::string_view schluessel)
        -> decltype(&ini.abschnitte_.front().zeilen.front());

    std::vector<std::string> vorspann_; // lines before the first section
    std::vector<Abschnitt> abschnitte_;
};

} // namespace ohmex
