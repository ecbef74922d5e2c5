#pragma once
// Arithmetic and texts of the page "LED-Vorwiderstand": the series resistor of a string
// of equal LEDs on a supply voltage. Voltages in V, currents in A, resistances in Ω,
// powers in W. The decimal separator is always passed in.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ohmex {

// Items of the colour choice, in their order on the page.
enum LedFarbe : int { LED_Rot, LED_Blau, LED_Gruen, LED_Weiss, LED_Gelb, LED_User };

// One colour: caption and the accepted forward voltages (V, both inclusive).
struct LedFarbeintrag {
    std::string_view text;
    double unten, oben;
};

inline constexpr std::array<LedFarbeintrag, 6> LED_Farben{{
    {"Rot", 1.1, 2.0},
    {"Blau", 3.5, 4.2},
    {"Gr\u00FCn", 1.8, 2.4},
    {"Wei\u00DF ", 3.8, 4.2},
    {"Gelb", 1.9, 2.6},
    {"User", 1.6, 6.3},
}};

// Count of LEDs (1 ... 5) that the first five items of the count choice stand for.
inline constexpr int LED_FesteAnzahlen = 5;
// Smallest count the free count field takes; smaller entries become this.
inline constexpr int LED_kleinsteFreieAnzahl = 6;

// Whether n LEDs of forward voltage Uf (V) need more than U (V). Products such as 3 · 1.6
// land a hair above the decimal result, so equality within rounding counts as fitting.
bool LED_zuViele(int n, double Uf, double U);

// The largest count not above n whose string fits into U (V); 0 when not even one fits.
int LED_Anzahl_verringern(int n, double Uf, double U);

// Whether U (V) is below Uf (V) by more than 1 mV, so one LED cannot be driven.
bool LED_Spannung_zu_gering(double U, double Uf);

// Count of an item of the count choice: items 0 ... 4 give 1 ... 5, item 5 the free count,
// no item (-1) gives 1.
int LED_Anzahl_aus_Auswahl(int index, int freieAnzahl);

// Item of the count choice for a count: 1 ... 5 give 0 ... 4, more give 5; none for 0.
std::optional<int> LED_Auswahl_fuer_Anzahl(int n);

// The free count field's text as a count: digits only; none for an empty or other text.
std::optional<int> LED_Zahl_lesen(std::string_view text);

// Result of the calculation.
struct LED_Ergebnis {
    enum Art {
        Wert,            // R and P hold the result
        KeinStrom,       // I is zero or negative, or the result is no finite number
        ZuWenigSpannung, // U is clearly below n · Uf: no resistor makes the string light
    };
    Art art = Wert;
    double R = 0; // Ω; below 0.0099 Ω it is 0
    double P = 0; // W; 0 when R is 0
};

// R = (U − n · Uf) / I and P = (U − n · Uf) · I for n LEDs of Uf (V) at I (A) on U (V).
LED_Ergebnis LED_Vorwiderstand_berechnen(double U, double I, double Uf, int n);

// --- messages (UTF-8, CR as "\r") ---

inline constexpr std::string_view Meldung_LED_Anzahl =
    "F\u00FCr die gew\u00E4hlte Zahl von LEDs ist die vorgegebene Spannung U zu gering.\r\r"
    "Die Zahl der LEDs wird verringert. Alternative: Die Spannung U erh\u00F6hen!";
inline constexpr std::string_view Meldung_LED_Farbe =
    "F\u00FCr diese LED-Farbe ist die Spannung U zu gering.\r\rDie Spannung wird automatisch erh\u00F6ht!";

// Cross check of the supply field: U (V) too small for the string at Uf (V).
std::string Meldung_LED_U(double U, double Uf, char dezimal);
// Cross check of the forward-voltage field: Uf (V) too high for the string on U (V).
std::string Meldung_LED_Uf(double Uf, double U, char dezimal);

} // namespace ohmex
