/*
 * Checks how SMD marking codes are read into a value with a tolerance text, and how a value is
 * turned back into codes. A table of codes drives the reading tests; a table of values produces
 * code lists that go through the same reader again, so the two directions check each other. The
 * component kind travels with the code because the same digits differ by kind: "472" is 4700 ohms
 * on a resistor but 4.7 nF on a capacitor. Values without an exact code are checked against the
 * nearest E24 and E96 values.
 */
#include "core/smdcode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace ohmex;

namespace {

constexpr auto R = SmdBauteil::Widerstand;
constexpr auto C = SmdBauteil::Kondensator;

struct Fall {
    const char* code;
    SmdBauteil art;
    double wert;
    const char* toleranz;
};

// Published examples of each form, read in both cases of the letters.
const Fall Faelle[] = {
    {"472", R, 4700, ""},       {"100", R, 10, ""},        {"103", R, 10000, ""},    {"105", R, 1e6, ""},
    {"4702", R, 47000, ""},     {"1001", R, 1000, ""},     {"1000", R, 100, ""},     {"4991", R, 4990, ""},
    {"4R7", R, 4.7, ""},        {"R47", R, 0.47, ""},      {"10R0", R, 10, ""},      {"0R1", R, 0.1, ""},
    {"47R", R, 47, ""},         {"R001", R, 0.001, ""},    {"0", R, 0, ""},          {"00", R, 0, ""},
    {"000", R, 0, ""},          {"01C", R, 10000, ""},     {"68X", R, 49.9, ""},     {"01A", R, 100, ""},
    {"96F", R, 97.6e6, ""},     {"01Z", R, 0.1, ""},       {"01Y", R, 1, ""},        {"01S", R, 10, ""},
    {"01H", R, 1000, ""},       {"30D", R, 200000, ""},    {"01B", R, 1000, ""},
    {"104", C, 100e-9, ""},     {"109", C, 1e-12, ""},     {"108", C, 0.1e-12, ""},  {"479", C, 4.7e-12, ""},
    {"106", C, 10e-6, ""},      {"47", C, 47e-12, ""},     {"4n7", C, 4.7e-9, ""},   {"p47", C, 0.47e-12, ""},
    {"2\u00B52", C, 2.2e-6, ""}, {"2u2", C, 2.2e-6, ""},    {"100n", C, 100e-9, ""},  {"n47", C, 0.47e-9, ""},
    {"104K", C, 100e-9, "\u00B110 %"},  {"104k", C, 100e-9, "\u00B110 %"},   {"479C", C, 4.7e-12, "\u00B10,25 pF"},
    {"4n7J", C, 4.7e-9, "\u00B15 %"},   {"105Z", C, 1e-6, "+80 %/\u221220 %"}, {"109B", C, 1e-12, "\u00B10,1 pF"},
    {"223M", C, 22e-9, "\u00B120 %"},   {"102D", C, 1e-9, "\u00B10,5 pF"},   {"103F", C, 10e-9, "\u00B11 %"},
    {"103G", C, 10e-9, "\u00B12 %"},
};

// Shifts only A to Z, so the bytes of the micro sign in "2µ2" pass through unchanged.
std::string klein(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

} // namespace

TEST(SmdCode, VeroeffentlichteBeispieleWerdenGelesen)
{
    for (const auto& f : Faelle) {
        // Three spellings per row: as listed, in lower case and with a blank on both sides. "01C"
        // must also read as "01c" and " 01C ".
        for (const std::string& code : {std::string(f.code), klein(f.code), " " + std::string(f.code) + " "}) {
            SCOPED_TRACE(code);
            const auto w = SMD_Code_lesen(code, f.art, ',');
            ASSERT_TRUE(w.has_value());
            EXPECT_DOUBLE_EQ(w->wert, f.wert);
            EXPECT_EQ(w->toleranz, f.toleranz);
        }
    }
    // The separator changes only the tolerance text. Direct access to the result relies on the
    // loop above having already read "479C".
    EXPECT_EQ(SMD_Code_lesen("479C", C, '.')->toleranz, "\u00B10.25 pF");
}

TEST(SmdCode, KeinCodeDieserArt)
{
    for (const char* code : {"12Q", "4R7R", "97A", "00A", "", " ", "R", "12345", "4R7777", "1R2R", "ab"})
        EXPECT_FALSE(SMD_Code_lesen(code, R, ',')) << code;
    // Capacitor forms are no resistor codes and the other way round; 7 is no power of a capacitor code.
    for (const char* code : {"4n7", "p47", "104K"})
        EXPECT_FALSE(SMD_Code_lesen(code, R, ',')) << code;
    // The zero forms "0", "00" and "000" are valid for resistors but must be refused here.
    for (const char* code : {"107", "4R7", "01X", "4n7n", "104KK", "12Q", "", "K", "n", "4n7Q", "0", "00", "000", "0n0", "00K"})
        EXPECT_FALSE(SMD_Code_lesen(code, C, ',')) << "C " << code;
}

// Every code listed for a value reads back as that value, and the expected ones are among them.
TEST(SmdCode, JederCodeEinesWertesBezeichnetGenauIhn)
{
    const struct {
        double wert;
        SmdBauteil art;
        std::vector<std::string> codes;
    } faelle[] = {
        {10000, R, {"103", "1002", "01C"}},
        {4700, R, {"472", "4701"}},
        {4.7, R, {"4R7", "4R70"}},
        {0.47, R, {"R47", "R470"}},
        {10, R, {"100", "10R0", "10R", "01X"}},
        {49.9, R, {"49R9", "68X"}},
        {0, R, {"0", "00", "000"}},
        {100e-9, C, {"104", "100n"}},
        {4.7e-12, C, {"479", "4p7"}},
        {0.47e-12, C, {"478", "p47"}},
        {2.2e-6, C, {"225", "2\u00B52"}},
        {47e-12, C, {"470", "47", "47p"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert);
        const auto codes = SMD_Codes(f.wert, f.art);
        // Compares whole vectors, so an extra, missing or reordered code fails.
        EXPECT_EQ(codes, f.codes);
        for (const auto& c : codes) {
            const auto w = SMD_Code_lesen(c, f.art, ',');
            ASSERT_TRUE(w) << c;
            // The bound is relative and shrinks to 0 for the 0 ohm row, so the comparison has to
            // be <= and not <.
            EXPECT_TRUE(std::fabs(w->wert - f.wert) <= 1e-12 * f.wert) << c;
        }
    }
    EXPECT_EQ(SMD_Codes_Text(10000, R, ','), "103   1002   01C");
}

TEST(SmdCode, OhneGenauenCodeDieNaechstenAusE24UndE96)
{
    // 4812 lies between 4700 and 5100 in E24, and between 4750 and 4870 in E96, where 4870 is
    // closer by 58 to 62. "67B" is 487 times 10.
    const auto n = SMD_Naechste_Codes(4812, R);
    EXPECT_DOUBLE_EQ(n.e24, 4700);
    EXPECT_DOUBLE_EQ(n.e96, 4870);
    EXPECT_EQ(n.code24, "472");
    EXPECT_EQ(n.code96, "67B");
    EXPECT_EQ(SMD_Codes_Text(4812, R, ','),
              "kein Code f\u00FCr genau diesen Wert\rn\u00E4chste Codes:\rE24: 472  (4,70 k\u2126)\rE96: 67B  (4,87 k\u2126)");
    // Across a decade: 9,8 kΩ lies nearest 10 kΩ of the next decade in E24.
    EXPECT_DOUBLE_EQ(SMD_Naechste_Codes(9800, R).e24, 10000);
    // Three digits carry two significant figures: 47 times 10^2 pF is "472", while 4.87 nF needs
    // the letter form "4n87".
    const auto c = SMD_Naechste_Codes(4.812e-9, C);
    EXPECT_EQ(c.code24, "472");
    EXPECT_EQ(c.code96, "4n87");
}
