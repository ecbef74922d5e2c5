#pragma once
// Standard-value search: the buyable parts (an E-series or one's own stock) that come
// closest to a value, a divider, an LM317 output or an NE555 frequency and duty share.
// Values in Ω, H, F, V and Hz; shares and deviations as fractions unless named percent.

#include <array>
#include <atomic>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ohmex {

// Tasks as the items of the page's task group.
enum class Normaufgabe : int { Wert = 0, Teiler = 1, LM317 = 2, NE555 = 3 };

// How the parts of a task-Wert solution are connected; "+" is the series, "∥" the parallel
// connection. Teiler, LM317 and NE555 solutions are Einzeln records of named parts.
enum class Schaltung : int {
    Einzeln,       // a
    Reihe2,        // a + b
    Parallel2,     // a ∥ b
    Reihe3,        // a + b + c
    Parallel3,     // a ∥ b ∥ c
    ReiheParallel, // a + (b ∥ c)
    ParallelReihe, // a ∥ (b + c)
};

// Number of lines a search returns at most.
inline constexpr std::size_t Normwert_Loesungszahl = 20;

// Deviations closer than this count as equal in the ranking (fraction).
inline constexpr double Normwert_Gleichheit = 1e-12;

// One solution. teile in a fixed order: for Wert the canonical order of the connection
// (a <= b <= c where the connection allows swapping, b <= c inside the brackets), for
// Teiler and LM317 R1, R2, for NE555 R1, R2, C; unused places are 0.
struct Normloesung {
    Schaltung schaltung = Schaltung::Einzeln;
    int teilzahl = 0;
    std::array<double, 3> teile{};
    double wert = 0;        // the value, U2 (V) or f (Hz) the parts give
    double tastgrad = 0;    // NE555 only: share of the high time (fraction)
    double abweichung = 0;  // (wert − target) / target
    double abweichungD = 0; // NE555 only: (tastgrad − target) / target
    double rang = 0;        // |abweichung| (+ |abweichungD| for NE555)
};

// Ranking: rang compared in steps of Normwert_Gleichheit, then fewer parts, then the smaller
// sum of the parts' values (to twelve digits); the connection and the parts only make the
// order total.
bool Normwert_vor(const Normloesung& x, const Normloesung& y);

// Value of a connection of the parts a, b, c (Ω, H or F); art 0 R, 1 L add in series,
// art 2 C adds in parallel. Unused parts are ignored.
double Schaltungswert(Schaltung s, int art, double a, double b, double c);

// --- value sets ---

// Values of series index reihe (0 E3 ... 6 E192) over the three decades 0,1·d ... 100·d
// around ziel (Ω, H or F), d the decade factor the E-series page takes; ascending.
std::vector<double> Normwerte_Dekaden(int reihe, double ziel);

// Values of series index reihe inside [min, max] (both inclusive to 1e-12), ascending.
std::vector<double> Normwerte_Bereich(int reihe, double min, double max);

// Values in ascending order without repeats (equal to 1e-12 counts as a repeat); drops
// what is not positive and finite.
std::vector<double> Normwerte_Menge(std::vector<double> werte);

// A value in the letter code of IEC 60062 (RKM): digits, one letter standing for the
// decimal separator, digits ("4k7" 4700, "2M2", "4n7" 4,7e-9, "2R2" 2,2, "R47" 0,47), an
// optional unit after it ("4k7 Ω"); none when the text is not in that code. The letter is
// R for none or an SI prefix (K for k), never E, which would read as an exponent.
std::optional<double> Kenncode_lesen(std::string_view text);

// A stock read from text: the values in the order given and the entries that did not
// convert, as typed.
struct Vorratsliste {
    std::vector<double> werte;
    std::vector<std::string> fehler;
};

// Entries separated by ";", line breaks, blanks or tabs; a blank before a prefix or unit
// belongs to the number before it ("4,7 kΩ" is one entry). Each entry in the program's input
// syntax with "," or "." as decimal separator or in the letter code above; an entry that does not begin like a number
// or whose value is not positive and finite is an error.
Vorratsliste Vorrat_lesen(std::string_view text, char dezimal);

// The German message naming the entries that did not convert; empty when there are none.
std::string Vorrat_Fehlermeldung(const Vorratsliste& v);

// --- the four tasks; each returns at most Normwert_Loesungszahl distinct solutions, best
// first. A set abbruch flag ends the search early with an empty result. ---

// Value ziel (Ω, H, F) from 1 up to maxTeile (1 ... 3) parts of menge (ascending, no repeats).
std::vector<Normloesung> Normwert_Wert(std::span<const double> menge, int art, int maxTeile, double ziel,
                                       const std::atomic<bool>* abbruch = nullptr);

// Divider U2 = U · R2 / (R1 + R2) (V) with R1, R2 from menge (Ω). Empty unless 0 < U2 < U.
double Teiler_U2(double U, double R1, double R2);
std::vector<Normloesung> Normwert_Teiler(std::span<const double> menge, double U, double U2,
                                         const std::atomic<bool>* abbruch = nullptr);

// LM317 output U2 = 1,25 V · (1 + R2 / R1) (V) with R1 from r1 and R2 from r2 (Ω, each
// ascending without repeats). Empty unless U2 > 1,25 V.
std::vector<Normloesung> Normwert_LM317(std::span<const double> r1, std::span<const double> r2, double U2,
                                        const std::atomic<bool>* abbruch = nullptr);

// NE555 astable: share of the high time d = (R1 + R2) / (R1 + 2·R2) (fraction) for R1, R2 in Ω.
double NE555_Tastgrad(double R1, double R2);
// NE555 astable: frequency f (Hz) and share of the high time d (fraction, 0,5 < d < 1) with
// R1, R2 from widerstaende (Ω) and C from kondensatoren (F).
std::vector<Normloesung> Normwert_NE555(std::span<const double> widerstaende, std::span<const double> kondensatoren,
                                        double f, double d, const std::atomic<bool>* abbruch = nullptr);

// --- texts ---

// Short value text of a part: "4,7k", "470", "10n".
std::string Normwert_Teiltext(double wert, char dezimal);

// Signed deviation in percent, two decimals: "−0,32 %" (U+2212), "+0,00 %".
std::string Normwert_Abweichungstext(double abweichung, char dezimal);

// The three columns of a line: parts ("4,7k + (1,2k ∥ 3,3k)", "R1 6,8k  R2 4,7k",
// "R1 10k  R2 47k  C 10n"), result ("4,71 kΩ", "U2 = 4,86 V", "f = 1,00 kHz  d = 60,12 %"),
// deviation (NE555: the f deviation, two blanks, the d deviation).
struct Normzeile {
    std::string teile, ergebnis, abweichung;
};
Normzeile Normwert_Zeile(const Normloesung& l, Normaufgabe aufgabe, int art, char dezimal);

// The lines of a result list, columns padded with blanks to a common width (for a
// fixed-pitch font): parts, "  =  " or two blanks, result, two blanks, deviation.
std::vector<std::string> Normwert_Liste(std::span<const Normloesung> loesungen, Normaufgabe aufgabe, int art,
                                        char dezimal);

} // namespace ohmex
