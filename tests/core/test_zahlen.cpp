/*
 * Checks the conversions between numbers and text in core/zahlen.h: lenient and strict parsing,
 * output with SI prefixes, shortest and fixed decimal output, and the prefix lookups behind them.
 * Most checks are tables of input and expected result. The parameterised suite runs its tables
 * once with a comma and once with a point as decimal separator, turning each comma-form text into
 * the form under test first. Other tests walk the prefix table Vorsatz, feed random input, or send
 * written text back through the parser, so that output and input are held to the same format.
 */
#include "core/zahlen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace ohmex;

namespace {

// Cases are written with ","; under "." the two separators trade places, so "1.5" (an
// error with ",") becomes "1,5" (an error with ".").
std::string Fuer(char dezimal, std::string_view text) {
    // A string_view is read-only, so the swap needs its own copy.
    std::string s(text);
    // Both separators trade places in one pass. The else-if keeps a character from being swapped
    // back: "1,5.2" becomes "1.5,2".
    if (dezimal == '.') {
        for (char& c : s) {
            if (c == ',') c = '.';
            else if (c == '.') c = ',';
        }
    }
    return s;
}

// Fixture whose parameter is the decimal separator, so each TEST_P on it runs twice. d() goes to
// the function under test, T() converts the comma-form table text to match.
class Zahlen : public testing::TestWithParam<char> {
protected:
    char d() const { return GetParam(); }
    std::string T(std::string_view text) const { return Fuer(GetParam(), text); }
};

INSTANTIATE_TEST_SUITE_P(Trenner, Zahlen, testing::Values(',', '.'),
                         [](const testing::TestParamInfo<char>& info) {
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter name, so the separators need words.
                             return std::string(info.param == ',' ? "Komma" : "Punkt");
                         });

const double Unendlich = std::numeric_limits<double>::infinity();
// NaN compares unequal even to itself, so it serves only as input here, and the checks compare the
// resulting text or prefix.
const double KeineZahl = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------- Zahleneingabe

struct Eingabefall {
    // Comma form, passed through T() before use. Raw bytes such as \xB5 are deliberate: they put
    // invalid UTF-8 in front of the parser.
    const char* text;
    double wert;
};

// Each result must be the double nearest the exact decimal value, hence ==.
const Eingabefall Eingaben[] = {
    {"39,00 k\u2126", 39000},
    {"50,00 \u00B5H", 5e-5},
    {"2,2 uF", 2.2e-6},
    {"100 nF", 1e-7},
    {"1,5 mV", 0.0015},
    {"12,00 V", 12},
    {" -5 V", -5},
    {"4,7E-6", 4.7e-6},
    {"1,5e3", 1500},
    {"2E+3 \u2126", 2000},
    {"1,5 E", 1.5e18},     // prefix exa: no exponent character follows
    {"1 K", 1},            // "K" is no prefix
    {"4k7", 47},           // a prefix between digits is none
    {"1e", 1},
    {"1E", 1e18},
    {"1E5 k", 100000},     // exponent form ignores the prefix
    {"2E01234", 2e123},    // only four characters after "E" count
    {"5  k", 5000},
    {"3 \u00B5", 3e-6},
    {"3 u", 3e-6},
    {"3 \u03BC", 3},       // Greek mu is no prefix
    {"\x01\x02 5k", 5000}, // leading control characters go
    {"0,1 k", 100},
    {"-2,5 m", -0.0025},
    {"+8,2 p", 8.2e-12},
    {",5 k", 500},
    {"22,", 22},
    {"1,5 E3 k", 1500},
    {"82e-10", 82e-10},
    {"1E-999", 0},         // underflow is zero
    {"-0", 0},
    {"3 \xB5", 3},         // a lone Latin-1 byte is invalid UTF-8, so no prefix
    {"7 \xCE", 7},
};

TEST_P(Zahlen, ZahleneingabeBeispiele) {
    for (const auto& fall : Eingaben) {
        const std::string text = T(fall.text);
        SCOPED_TRACE(text);
        // == treats -0.0 and 0.0 as equal, so the "-0" case does not pin the sign of the result.
        EXPECT_EQ(Zahleneingabe(text, d()), fall.wert);
    }
}

TEST_P(Zahlen, ZahleneingabeJederVorsatz) {
    for (const auto& v : Vorsatz) {
        // The trailing X stands for a unit and must not disturb the prefix: "1,5 kX" gives 1500.
        const std::string text = T("1,5 ") + std::string(v.zeichen) + "X";
        SCOPED_TRACE(text);
        // The product 1.5 * faktor is rounded on its own, so a few units in the last place are
        // allowed here, unlike in the table above.
        EXPECT_DOUBLE_EQ(Zahleneingabe(text, d()), 1.5 * v.faktor);
    }
}

TEST_P(Zahlen, ZahleneingabeFehler) {
    // Also in comma form: "1.5" turns into "1,5" for the point run and so stays an error in both.
    const char* const fehler[] = {
        "1.5", "", "abc", "E", "-", "+-1", "1,2,3", ",", "   ", "k", "1E+-3", "1E-", "1E5-",
        "1E9999", "1E99999", "-1e+999", "1,5.2 k", "--3",
        "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000 Y",
    };
    for (const char* f : fehler) {
        const std::string text = T(f);
        SCOPED_TRACE(text);
        EXPECT_THROW(Zahleneingabe(text, d()), Umwandlungsfehler);
    }
}

TEST(ZahleneingabeGrenzen, LangeZiffernfolgen) {
    const std::string einsen(10000, '1');
    EXPECT_THROW(Zahleneingabe(einsen, ','), Umwandlungsfehler);
    // Read in full, the exponent would bring the value back to about 1.1. With -999 it stays near
    // 1e9000, beyond double, so it must throw.
    EXPECT_THROW(Zahleneingabe(einsen + "E-9999", ','), Umwandlungsfehler); // only "-999" counts
    // 1.111... times 1000 is 10000/9, so surplus decimals must neither overflow nor be refused.
    EXPECT_DOUBLE_EQ(Zahleneingabe("1," + einsen + " k", ','), 10000.0 / 9.0);
    // About 1e-9998 after the prefix, which underflows to zero instead of throwing.
    EXPECT_EQ(Zahleneingabe("0," + std::string(10000, '0') + "1 k", ','), 0.0);
    // Leading zeros add length but no magnitude, so they must not count as overflow.
    EXPECT_EQ(Zahleneingabe(std::string(10000, '0') + "47 k", ','), 47000.0);
}

// Random texts from the characters users and broken files produce: the result is a finite
// number or Umwandlungsfehler, nothing else.
TEST(ZahleneingabeGrenzen, ZufallstexteGebenZahlOderFehler) {
    // Repeated entries make digits and blanks more likely. The byte sequences include a cut-off
    // ohm sign, a surrogate, an overlong form and a code point past U+10FFFF. The NUL needs the
    // count constructor, since a "\0" literal would become an empty string.
    const std::vector<std::string> bausteine = {
        "0", "1", "2", "5", "7", "9", "0", "1", ",", ".", "+", "-", "e", "E", "k", "M", "G", "T",
        "P", "Y", "Z", "m", "u", "n", "p", "f", "a", "z", "y", "K", " ", " ", "\t", "\x01", "\x1F",
        "\x7F", "\u00B5", "\u2126", "\u03BC", "\xB5", "\xC2", "\xE2\x84", "\xFF", "\xF4\x90\x80\x80",
        "\xED\xA0\x80", "\xC0\x80", "F", "V", "%", "\u00B0C", std::string(1, '\0'),
    };
    // The fixed seed makes a failure repeatable with the same standard library; the distributions
    // may yield other values in another one.
    std::mt19937 zufall(20240611);
    std::uniform_int_distribution<std::size_t> baustein(0, bausteine.size() - 1);
    std::uniform_int_distribution<int> laenge(0, 14);
    std::uniform_int_distribution<int> art(0, 99);
    // The standard does not allow char as the type of this distribution, hence int and the casts
    // below.
    std::uniform_int_distribution<int> ziffer('0', '9');
    // The range spans the roughly 309 digits a double can hold, so long runs occur on both sides
    // of overflow.
    std::uniform_int_distribution<int> langeFolge(20, 800);

    int fehlschlaege = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        const int n = laenge(zufall);
        for (int k = 0; k < n; ++k) {
            const int a = art(zufall);
            if (a < 2) { // a long run of digits
                const int l = langeFolge(zufall);
                for (int j = 0; j < l; ++j) text.push_back(static_cast<char>(ziffer(zufall)));
            } else if (a < 4) { // a long exponent
                // Of a, 2 picks "E" and 3 picks "e-". Eight digits exceed the four exponent
                // characters the parser reads.
                text += (a == 2 ? "E" : "e-");
                for (int j = 0; j < 8; ++j) text.push_back(static_cast<char>(ziffer(zufall)));
            } else {
                text += bausteine[baustein(zufall)];
            }
        }
        const char dezimal = (i % 2 == 0) ? ',' : '.';
        // Only Umwandlungsfehler is accepted; another exception type escapes the loop and fails
        // the test.
        try {
            const double wert = Zahleneingabe(text, dezimal);
            // Every non-finite result is counted, but only the first five are printed, so a broken
            // parser does not flood the log.
            if (!std::isfinite(wert) && ++fehlschlaege <= 5) ADD_FAILURE() << "nicht endlich: " << text;
        } catch (const Umwandlungsfehler&) {
        }
    }
    EXPECT_EQ(fehlschlaege, 0);
}

// ---------------------------------------------------------------- Zahlenausgabe

struct Ausgabefall {
    double wert;
    // The blank after the number stays even without a prefix, so a unit can be appended directly.
    const char* text;
};

// Unlike EinheitVorsatz, the output picks the prefix by magnitude, so -1500 gives "-1,50 k". Above
// the largest prefix the number simply grows: 1.5e30 / 1e24 is 1500000. Both zeros print without a
// sign.
const Ausgabefall Ausgaben[] = {
    {39000, "39,00 k"},
    {4.7e-6, "4,70 \u00B5"},
    {2.2e-6, "2,20 \u00B5"},
    {-0.0022, "-2,20 m"},
    {0, "0,00 "},
    {-0.0, "0,00 "},
    {1, "1,00 "},
    {1e9, "1,00 G"},
    {1.5e30, "1500000,00 Y"},
    {-1500, "-1,50 k"},
    {999.996, "1000,00 "}, // rounding does not change the range
    {999.994, "999,99 "},
    {1000, "1,00 k"},
    {0.001, "1,00 m"},
    {1e-24, "1,00 y"},
    {5e-25, "5,00E-25 "},  // below the smallest prefix: mantissa and exponent
    {-5e-25, "-5,00E-25 "},
    {1e-27, "1,00E-27 "},
    {Unendlich, "INF "},
    {-Unendlich, "-INF "},
    {KeineZahl, "NAN "},
};

TEST_P(Zahlen, ZahlenausgabeBeispiele) {
    for (const auto& fall : Ausgaben) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(Zahlenausgabe(fall.wert, d()), T(fall.text));
    }
}

TEST_P(Zahlen, ZahlenausgabeJedePotenz) {
    for (const auto& v : Vorsatz) {
        if (v.zeichen == "u") continue; // output writes the micro sign
        SCOPED_TRACE(v.faktor);
        // A value equal to a factor must already take that prefix, so the lower bound of each
        // range is inclusive.
        EXPECT_EQ(Zahlenausgabe(v.faktor, d()), T("1,00 ") + std::string(v.zeichen));
        EXPECT_EQ(Zahlenausgabe(-4.7 * v.faktor, d()), T("-4,70 ") + std::string(v.zeichen));
    }
}

// ---------------------------------------------------------------- EinheitVorsatz, AnzeigeWert

struct Bereichsfall {
    double wert;
    const char* vorsatz;
    double anzeige;
};

// An empty prefix means the value lies in [1, 1000). Two blanks mean that no range applies, as for
// zero and negative values; the scale is then 1e27, so -1e-20 shows as -1e7. Y has no upper bound,
// so 1e27 shows as 1000.
const Bereichsfall Bereiche[] = {
    {1e-6, "\u00B5", 1},
    {999000, "k", 999},
    {1000, "k", 1},
    {999.999, "", 999.999},
    {1, "", 1},
    {0.999, "m", 999},
    {1e24, "Y", 1},
    {1e27, "Y", 1000},
    {1e-24, "y", 1},
    {0, "  ", 0},
    {-5, "  ", -5e27},
    {-1e-20, "  ", -1e7},
};

TEST(Bereich, EinheitVorsatzUndAnzeigeWert) {
    for (const auto& fall : Bereiche) {
        SCOPED_TRACE(fall.wert);
        EXPECT_EQ(EinheitVorsatz(fall.wert), fall.vorsatz);
        EXPECT_DOUBLE_EQ(AnzeigeWert(fall.wert), fall.anzeige);
    }
    // The second argument replaces the empty prefix only: 47 returns the unit itself, 4700 returns
    // "k" without it.
    EXPECT_EQ(EinheitVorsatz(47, Ohm), Ohm);
    EXPECT_EQ(EinheitVorsatz(4700, Ohm), "k");
    EXPECT_EQ(EinheitVorsatz(0.047, "F"), "m");
    EXPECT_EQ(EinheitVorsatz(KeineZahl), "  ");
}

// Around every power, just below, at and just above it: the scaled value stays in [1, 1000),
// the prefix is the one Zahlenausgabe writes, and prefix times scaled value gives the value back.
TEST(Bereich, AnzeigeWertUndVorsatzPassenZusammen) {
    // 999.995 matters because two-decimal rounding would reach 1000 while the prefix must still
    // follow the unrounded value.
    std::vector<double> werte = {999999.9999999999, 999.995, 999990.0, 0.99999999999999989, 2.5e-22};
    for (const auto& v : Vorsatz) {
        // For k this probes 1000, 1000000 and 999, the last of which belongs to the range below.
        for (double w : {v.faktor, 1000 * v.faktor, 0.999 * v.faktor}) {
            werte.push_back(std::nextafter(w, 0.0));
            werte.push_back(w);
            werte.push_back(std::nextafter(w, Unendlich));
        }
    }
    werte.push_back(1.0);
    werte.push_back(std::nextafter(1.0, 0.0));
    werte.push_back(std::nextafter(1000.0, 0.0));
    for (double w : werte) {
        // Below the smallest prefix EinheitVorsatz gives two blanks and Zahlenausgabe an exponent,
        // so the relations checked here do not apply. This drops, for example, 0.999 * 1e-24.
        if (w < 1e-24) continue;
        // Neighbouring doubles look alike in default decimal output; hexfloat tells them apart.
        SCOPED_TRACE(testing::Message() << std::hexfloat << w);
        const std::string vorsatz = EinheitVorsatz(w);
        const double anzeige = AnzeigeWert(w);
        EXPECT_GE(anzeige, 1.0);
        if (vorsatz != "Y") {
            EXPECT_LT(anzeige, 1000.0);
        }
        const std::string ausgabe = Zahlenausgabe(w, ',');
        // The prefix is whatever follows the blank; without one the blank is last and substr
        // yields an empty string.
        EXPECT_EQ(ausgabe.substr(ausgabe.find(' ') + 1), vorsatz);
        const double zurueck = anzeige * (vorsatz.empty() ? 1.0 : EinheitinWert(vorsatz));
        // Scaling and scaling back each round, so the quotient may miss 1 by a few units in the
        // last place.
        EXPECT_NEAR(zurueck / w, 1.0, 1e-15);
    }
}

// ---------------------------------------------------------------- Grenzwert

struct Grenzfall {
    double wert;
    const char* text;
};

// Grenzwert drops trailing zeros and sets the prefix directly after the number: 9.99e7 gives
// "99,9M". For 1e-27 the 1e27 scale gives 1, followed by the two-blank prefix.
const Grenzfall Grenzen[] = {
    {1e-9, "1n"},     {9.99e-10, "999p"}, {9.99e-13, "999f"}, {1e-14, "10f"},    {1e-10, "100p"},
    {1e-7, "100n"},   {1e-6, "1\u00B5"},  {0.001, "1m"},      {0.01, "10m"},     {0.4, "400m"},
    {0.999, "999m"},  {1, "1"},           {1.25, "1,25"},     {1.3, "1,3"},      {38, "38"},
    {100, "100"},     {10000, "10k"},     {999000, "999k"},   {9.99e7, "99,9M"}, {1e9, "1G"},
    {1e12, "1T"},     {1e27, "1000Y"},    {1e-27, "1  "},
};

TEST_P(Zahlen, GrenzwertBeispiele) {
    for (const auto& fall : Grenzen) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(Grenzwert(fall.wert, d()), T(fall.text));
    }
    // As with EinheitVorsatz, the unit appears only where no prefix is needed, so 4700 ends in "k"
    // alone.
    EXPECT_EQ(Grenzwert(4.7, d(), Ohm), T("4,7") + std::string(Ohm));
    EXPECT_EQ(Grenzwert(4700, d(), Ohm), T("4,7k"));
}

// ---------------------------------------------------------------- EinheitinWert

TEST(EinheitinWert, Beispiele) {
    // Only the leading character decides, and anything that is no prefix counts as 1. Plain "u" is
    // 1 here, although Zahleneingabe reads it as micro.
    const struct {
        const char* text;
        double faktor;
    } faelle[] = {
        {"\u00B5F", 1e-6}, {"k\u2126", 1e3}, {"\u2126", 1}, {"u", 1},       {"", 1},
        {" ", 1},          {"M\u2126", 1e6}, {"mA", 1e-3},  {"\u03BCF", 1}, {"\xB5", 1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(EinheitinWert(fall.text), fall.faktor);
    }
    for (const auto& v : Vorsatz) {
        // "u" is in the table for input, but EinheitinWert yields 1 for it, so its factor would
        // not match.
        if (v.zeichen != "u") {
            EXPECT_EQ(EinheitinWert(v.zeichen), v.faktor) << v.zeichen;
        }
    }
}

// ---------------------------------------------------------------- KurzText, FestText

TEST_P(Zahlen, KurzTextBeispiele) {
    // At most 15 significant digits, trailing zeros dropped. 0.0001 is still written plainly, 1e-5
    // with an exponent. The form is chosen after rounding: 999999999999999.9 becomes "1E15", not
    // sixteen digits.
    const struct {
        double wert;
        const char* text;
    } faelle[] = {
        {2.6, "2,6"},
        {36500, "36500"},
        {1e-5, "1E-5"},
        {0.0001, "0,0001"},
        {1e15, "1E15"},
        {999999999999999.9, "1E15"},
        {123456789012345, "123456789012345"},
        {1.5e20, "1,5E20"},
        {-2e-7, "-2E-7"},
        {-1.5, "-1,5"},
        {100, "100"},
        {1.0 / 3, "0,333333333333333"},
        {1e-300, "1E-300"},
        {1.7976931348623157e308, "1,79769313486232E308"},
        {0, "0"},
        {-0.0, "0"},
        {Unendlich, "INF"},
        {KeineZahl, "NAN"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(KurzText(fall.wert, d()), T(fall.text));
    }
}

TEST_P(Zahlen, FestTextBeispiele) {
    // The minus sign goes when all printed digits are zero: -0.001 with two places gives "0,00",
    // but -0.006 rounds to "-0,01". A negative count of places acts like zero.
    const struct {
        double wert;
        int nachkomma;
        const char* text;
    } faelle[] = {
        {12, 2, "12,00"},         {1234567.891, 2, "1234567,89"}, {-3.14159, 3, "-3,142"},
        {0.5, 3, "0,500"},        {-0.006, 2, "-0,01"},           {-0.001, 2, "0,00"},
        {-0.0, 2, "0,00"},        {-0.4, 0, "0"},                 {7.25, -1, "7"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(FestText(fall.wert, fall.nachkomma, d()), T(fall.text));
    }
    // 1e22 is exactly representable as a double, so all its digits must be zeros and no exponent
    // may appear.
    EXPECT_EQ(FestText(1e22, 1, d()), "1" + std::string(22, '0') + T(",0"));
    EXPECT_EQ(FestText(-Unendlich, 2, d()), "-INF");
}

// ---------------------------------------------------------------- TextZuZahl, TextZuGanzzahl

TEST_P(Zahlen, TextZuZahlBeispiele) {
    // Stricter than Zahleneingabe: apart from surrounding blanks the whole text must be a number.
    // The exponent is not cut after four characters, so "1e+0005" gives 1e5.
    const struct {
        const char* text;
        double wert;
    } faelle[] = {
        {"1e-5", 1e-5}, {"82e-10", 82e-10}, {"2,6", 2.6},   {" 2,6  ", 2.6},
        {"-2E-7", -2e-7}, {"+1,5", 1.5},    {",5", 0.5},    {"5,", 5},
        {"1E15", 1e15}, {"0,0001", 0.0001}, {"1e-400", 0},  {"1e+0005", 1e5},
        {"1,79769313486231E308", 1.79769313486231e308},
    };
    for (const auto& fall : faelle) {
        const std::string text = T(fall.text);
        SCOPED_TRACE(text);
        EXPECT_EQ(TextZuZahl(text, d()), fall.wert);
    }
    // The last entry exceeds the largest double, about 1.79769313486231571E308, while the same
    // text ending in 231 is accepted above.
    const char* const fehler[] = {"",    " ",    "1.5", "+-1", "--1", "1,2,3", "inf", "nan", "INF",
                                  "1e",  "1e+",  "e5",  "1 5", "0x10", "1e999", "1,5k", ",",  "-",
                                  "1e5.", "\t1", "1,5 V", "1,79769313486232E308"};
    for (const char* f : fehler) {
        const std::string text = T(f);
        SCOPED_TRACE(text);
        EXPECT_THROW(TextZuZahl(text, d()), Umwandlungsfehler);
    }
}

// Every finite value's short text reads back; values of at most 15 significant digits exactly.
TEST_P(Zahlen, KurzTextLiestSichZurueck) {
    for (double w : {2.6, 0.1, 36500.0, 1e-5, 23.5, 1e-300, -4.2, 3.0, 123456789012345.0}) {
        SCOPED_TRACE(w);
        EXPECT_EQ(TextZuZahl(KurzText(w, d()), d()), w);
    }
    for (double w : {1.0 / 3, -2.0 / 3, 3.141592653589793, 1.7e308}) {
        SCOPED_TRACE(w);
        EXPECT_NEAR(TextZuZahl(KurzText(w, d()), d()) / w, 1.0, 1e-15);
    }
    // 15 digits cannot carry the very largest doubles: the largest one rounds up past the range.
    EXPECT_THROW(TextZuZahl(KurzText(std::numeric_limits<double>::max(), d()), d()), Umwandlungsfehler);

    std::mt19937_64 zufall(7);
    for (int i = 0; i < 20000; ++i) {
        double w;
        const std::uint64_t bits = zufall();
        // Random bits cover the whole exponent range evenly, unlike a uniform distribution over
        // values; memcpy reinterprets them without breaking aliasing rules.
        std::memcpy(&w, &bits, sizeof w);
        // Drops zeros, subnormals, infinities and NaN. Subnormals carry too few digits for a
        // relative check, and values near the maximum could round out of range.
        if (!std::isnormal(w) || std::fabs(w) > 1.7e308) continue;
        const std::string text = KurzText(w, d());
        SCOPED_TRACE(text);
        // Rounding to 15 digits can shift a value with a mantissa near 1 by a relative 5e-15,
        // hence the wider tolerance than above.
        ASSERT_NEAR(TextZuZahl(text, d()) / w, 1.0, 1e-14);
    }
}

TEST(TextZuGanzzahl, Beispiele) {
    EXPECT_EQ(TextZuGanzzahl("12"), 12);
    EXPECT_EQ(TextZuGanzzahl(" -7 "), -7);
    EXPECT_EQ(TextZuGanzzahl("+3"), 3);
    // A leading zero does not switch to octal, which would give 83.
    EXPECT_EQ(TextZuGanzzahl("0123"), 123);
    EXPECT_EQ(TextZuGanzzahl("9223372036854775807"), std::numeric_limits<long long>::max());
    EXPECT_EQ(TextZuGanzzahl("-9223372036854775808"), std::numeric_limits<long long>::min());
    // The last entry is one above the long long maximum and must throw instead of wrapping around.
    for (const char* f : {"", "+", "-", "1,0", "+-1", "-+1", "--1", "1 2", "0x1", "1e3", "9223372036854775808"}) {
        EXPECT_THROW(TextZuGanzzahl(f), Umwandlungsfehler) << f;
    }
}

} // namespace

// The E-series field reads back what it wrote, also below the smallest prefix.
TEST_P(Zahlen, ZahlenausgabeUnterYoktoLiestSichZurueck) {
    // The values have at most three significant digits, so the two decimals of the output lose
    // nothing: 9.99e-25 becomes "9,99E-25 F", and the unit after the blank is ignored on reading.
    for (double w : {1e-27, 3.3e-26, 9.99e-25}) {
        SCOPED_TRACE(w);
        EXPECT_DOUBLE_EQ(Zahleneingabe(Zahlenausgabe(w, d()) + "F", d()), w);
    }
}
