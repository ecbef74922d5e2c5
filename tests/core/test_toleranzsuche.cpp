#include "core/ereihen.h"
#include "core/toleranzsuche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace ohmex;

namespace {

constexpr std::array<char, 2> Trenner = {',', '.'};

// The text with every "," replaced by the given separator.
std::string mit(std::string text, char dezimal)
{
    std::replace(text.begin(), text.end(), ',', dezimal);
    return text;
}

std::string ersetzt(std::string text, const std::string& alt, const std::string& neu)
{
    for (std::size_t pos = 0; (pos = text.find(alt, pos)) != std::string::npos; pos += neu.size())
        text.replace(pos, alt.size(), neu);
    return text;
}

Toleranzergebnis suche(const std::string& text, int reihe, int art, char dezimal)
{
    return Toleranz_Berechnung(text, Reihe(reihe), art, maxF_je_Reihe[reihe], dezimal);
}

std::vector<std::pair<std::string, bool>> inhalt(const std::vector<Toleranzzeile>& zeilen)
{
    std::vector<std::pair<std::string, bool>> r;
    for (const auto& z : zeilen)
        r.emplace_back(z.text, z.gruen);
    return r;
}

const Toleranzzeile* finde(const std::vector<Toleranzzeile>& zeilen, const std::string& anfang)
{
    for (const auto& z : zeilen)
        if (z.text.rfind(anfang, 0) == 0)
            return &z;
    return nullptr;
}

using Marken = std::array<bool, 7>;
constexpr Marken bis_E24 = {true, true, true, true, false, false, false};
// 4,7 is one of the eleven E24 values that E192 holds as well.
constexpr Marken bis_E24_und_E192 = {true, true, true, true, false, false, true};
constexpr Marken alle = {true, true, true, true, true, true, true};
constexpr Marken keine = {};

} // namespace

TEST(Toleranzsuche, FetteReihenKommenNurAusDenGetipptenZiffern)
{
    struct Fall {
        const char* text;
        Marken fett;
    };
    const Fall faelle[] = {
        {"4,7k", bis_E24_und_E192},
        {"4,70 k\u2126", bis_E24_und_E192},
        {"47", bis_E24_und_E192},
        {"470", bis_E24_und_E192},
        {"5k", keine},
        {"100", alle},
        {"1000", alle},
        {"0,1", alle},
        {"4,7e3", keine}, // the digits read 4,73
        {"4,64k", {false, false, false, false, true, true, true}},
        {"4,75k", {false, false, false, false, false, true, true}},
        {"9,2k", {false, false, false, false, false, false, true}},
        {"9,19k", keine},
        // 0,022 scaled by ten lands one bit below 0,22; it is still the E3 value 22 mΩ.
        {"0,022", bis_E24},
        {"0,0012", {false, false, true, true, false, false, true}},
    };
    for (const char d : Trenner)
        for (const Fall& f : faelle) {
            SCOPED_TRACE(mit(f.text, d));
            EXPECT_EQ(suche(mit(f.text, d), 2, ArtR, d).fett, f.fett);
        }
}

TEST(Toleranzsuche, NurDerEigeneDezimaltrennerZaehltBeiDenMarken)
{
    // The other separator can only stand where the value reader skips it (after the
    // exponent); it is dropped, so both systems mark the same series.
    const auto komma = suche("4,7E0.", 2, ArtR, ',');
    const auto punkt = suche("4.7E0,", 2, ArtR, '.');
    ASSERT_TRUE(komma.gueltig);
    ASSERT_TRUE(punkt.gueltig);
    EXPECT_EQ(komma.fett, bis_E24_und_E192);
    EXPECT_EQ(punkt.fett, bis_E24_und_E192);
    // Digits that make no number ("4,73,") mark nothing, and the search still runs.
    const auto doppelt = suche("4,7E3,", 2, ArtR, ',');
    ASSERT_TRUE(doppelt.gueltig);
    EXPECT_EQ(doppelt.fett, keine);
    EXPECT_FALSE(doppelt.parallel.empty());
}

TEST(Toleranzsuche, NachbarnInDerGewaehltenReihe)
{
    struct Fall {
        const char* text;
        int reihe;
        int art;
        const char* unten;
        const char* oben;
    };
    const Fall faelle[] = {
        {"4,7k", 2, ArtR, "3,90 k\u2126", "5,60 k\u2126"}, // a series value: the ones beside it
        {"5k", 2, ArtR, "4,70 k\u2126", "5,60 k\u2126"},
        {"1k", 2, ArtR, "820,00 \u2126", "1,20 k\u2126"},
        {"10k", 2, ArtR, "8,20 k\u2126", "12,00 k\u2126"},
        {"4,7m", 2, ArtR, "3,90 m\u2126", "5,60 m\u2126"},
        {"4,7k", 5, ArtR, "4,64 k\u2126", "4,75 k\u2126"},
        {"4,7k", 6, ArtR, "4,64 k\u2126", "4,75 k\u2126"}, // E192 holds 4,70 itself
        {"9,2k", 6, ArtR, "9,09 k\u2126", "9,31 k\u2126"},
        {"9,2k", 5, ArtR, "9,09 k\u2126", "9,31 k\u2126"},
        {"100,00 nF", 5, ArtC, "97,60 nF", "102,00 nF"},
        {"22 \u00b5H", 0, ArtL, "10,00 \u00b5H", "47,00 \u00b5H"},
    };
    for (const char d : Trenner)
        for (const Fall& f : faelle) {
            SCOPED_TRACE(mit(f.text, d));
            const auto erg = suche(mit(f.text, d), f.reihe, f.art, d);
            EXPECT_EQ(erg.Tol_unten, mit(f.unten, d));
            EXPECT_EQ(erg.Tol_oben, mit(f.oben, d));
        }
}

TEST(Toleranzsuche, BeispielzeileFuer4k7)
{
    for (const char d : Trenner)
        for (const char* text : {"4,7k", "4,70 k\u2126"}) {
            SCOPED_TRACE(mit(text, d));
            const auto erg = suche(mit(text, d), 2, ArtR, d);
            const auto* z = finde(erg.parallel, mit(" " "  5,60k\t 27,00k\t", d));
            ASSERT_NE(z, nullptr);
            EXPECT_EQ(z->text, mit(" " "  5,60k\t 27,00k\t  4,64k\t-1,32%", d));
            EXPECT_TRUE(z->gruen);
            // Its mirror image is not shown.
            EXPECT_EQ(finde(erg.parallel, mit(" " " 27,00k\t  5,60k\t", d)), nullptr);
        }
}

TEST(Toleranzsuche, VollstaendigeListenE3)
{
    // Every unordered pair once, best coarse key first; of two mirrored lines the one with
    // the smaller first value is shown. "Ω" and "µ" are one character each in the fields.
    const std::vector<std::pair<std::string, bool>> parallel = {
        {"   4,70k\t100,00k\t  4,49k\t-4,49%", true},
        {"  10,00k\t 10,00k\t  5,00k\t6,38%", true},
        {"   4,70k\t 47,00k\t  4,27k\t-9,09%", true},
        {"   4,70k\t 22,00k\t  3,87k\t-17,60%", true},
        {"   4,70k\t 10,00k\t  3,20k\t-31,97%", false},
    };
    const std::vector<std::pair<std::string, bool>> reihe = {
        {" 100,00\u2126\t  4,70k\t  4,80k\t2,13%", true},
        {" 220,00\u2126\t  4,70k\t  4,92k\t4,68%", true},
        {"   2,20k\t  2,20k\t  4,40k\t-6,38%", true},
        {" 470,00\u2126\t  4,70k\t  5,17k\t10,00%", true},
        {"   1,00k\t  4,70k\t  5,70k\t21,28%", false},
        {"   1,00k\t  2,20k\t  3,20k\t-31,91%", false},
    };
    auto umgesetzt = [](std::vector<std::pair<std::string, bool>> zeilen, char d, bool kondensator) {
        for (auto& [text, gruen] : zeilen) {
            if (kondensator)
                text = ersetzt(ersetzt(text, "\u2126", "n"), "k", "\u00b5");
            text = mit(text, d);
        }
        return zeilen;
    };
    for (const char d : Trenner) {
        SCOPED_TRACE(d);
        const auto r = suche(mit("4,7k", d), 0, ArtR, d);
        EXPECT_EQ(inhalt(r.parallel), umgesetzt(parallel, d, false));
        EXPECT_EQ(inhalt(r.reihe), umgesetzt(reihe, d, false));
        EXPECT_EQ(r.Titel_parallel, " Parallelsch. =  5 mögliche Kombinationen ");
        EXPECT_EQ(r.Titel_reihe, " Reihensch. =  6 mögliche Kombinationen ");

        // Capacitors: sums in the parallel box, reciprocal sums in the series box.
        const auto c = suche(mit("4,7\u00b5", d), 0, ArtC, d);
        EXPECT_EQ(inhalt(c.parallel), umgesetzt(reihe, d, true));
        EXPECT_EQ(inhalt(c.reihe), umgesetzt(parallel, d, true));
        EXPECT_EQ(c.Titel_parallel, " Parallelsch. =  6 mögliche Kombinationen ");
        EXPECT_EQ(c.Titel_reihe, " Reihensch. =  5 mögliche Kombinationen ");
    }
}

TEST(Toleranzsuche, KondensatorParallelGleichWiderstandReihe)
{
    for (const int reihe : {3, 5}) {
        SCOPED_TRACE(reihe);
        const auto r = suche("4,7k", reihe, ArtR, ',');
        const auto c = suche("4,7k", reihe, ArtC, ',');
        ASSERT_FALSE(r.reihe.empty());
        auto erwartet = inhalt(r.reihe);
        for (auto& [text, gruen] : erwartet)
            text = ersetzt(text, "\u2126", "F");
        EXPECT_EQ(inhalt(c.parallel), erwartet);
        EXPECT_EQ(c.Titel_parallel, ersetzt(r.Titel_reihe, " Reihensch.", " Parallelsch."));
    }
}

TEST(Toleranzsuche, GrenzeDerToleranzUndFarbe)
{
    // E96 (maxF 1 %), series pair 1 Ω + 1 Ω = 2 Ω; the input sets its deviation.
    struct Fall {
        const char* text;
        const char* abweichung; // nullptr: not listed
        bool gruen;
    };
    const Fall faelle[] = {
        {"1,99004975124378", "0,50%", true},   // 0,500: exactly half the tolerance
        {"2,01005025125628", "-0,50%", true},  // -0,500
        {"1,99002994995075", "0,50%", false},  // 0,501
        {"2,01007045296938", "-0,50%", false}, // -0,501
        {"1,98020194099394", "1,00%", false},  // 0,9998
        {"2,02019793899406", "-1,00%", false}, // -0,9998
        {"1,98019801980198", nullptr, false},  // 1,000 from above
        {"2,02020202020202", nullptr, false},  // -0,99999999999999: equals maxF
        {"1,98019900009852", nullptr, false},  // 0,99995: within 1e-4 of maxF
        {"2,02020099989848", nullptr, false},  // -0,99995
    };
    for (const char d : Trenner)
        for (const Fall& f : faelle) {
            SCOPED_TRACE(mit(f.text, d));
            const auto erg = suche(mit(f.text, d), 5, ArtR, d);
            ASSERT_TRUE(erg.gueltig);
            const auto* z = finde(erg.reihe, mit(" " "  1,00\u2126\t  1,00\u2126\t  2,00\u2126\t", d));
            if (f.abweichung == nullptr) {
                EXPECT_EQ(z, nullptr);
                continue;
            }
            ASSERT_NE(z, nullptr);
            EXPECT_EQ(z->text, mit(std::string(" " "  1,00\u2126\t  1,00\u2126\t  2,00\u2126\t") + f.abweichung, d));
            EXPECT_EQ(z->gruen, f.gruen);
        }
}

TEST(Toleranzsuche, SortiertNachGrobemSchluessel)
{
    // -1,88 has the key -1,8 and so comes before 1,86 (key 1,86).
    const auto erg = suche("4,7k", 3, ArtR, ',');
    const auto* minus = finde(erg.parallel, " " "  6,20k\t 18,00k\t  4,61k\t-1,88%");
    const auto* plus = finde(erg.parallel, " " "  5,60k\t 33,00k\t  4,79k\t1,86%");
    ASSERT_NE(minus, nullptr);
    ASSERT_NE(plus, nullptr);
    EXPECT_LT(minus, plus);
}

TEST(Toleranzsuche, JedesPaarNurEinmal)
{
    for (const char* text : {"4,7k", "1k", "3,3k"})
        for (const int art : {ArtR, ArtL, ArtC})
            for (const int reihe : {3, 4, 5}) {
                SCOPED_TRACE(std::string(text) + " " + std::to_string(art) + " " + std::to_string(reihe));
                const auto erg = suche(text, reihe, art, ',');
                for (const auto* liste : {&erg.parallel, &erg.reihe}) {
                    ASSERT_FALSE(liste->empty());
                    std::set<std::pair<std::string, std::string>> paare;
                    for (const auto& z : *liste) {
                        const auto tab1 = z.text.find('\t');
                        const auto tab2 = z.text.find('\t', tab1 + 1);
                        std::string a = z.text.substr(0, tab1), b = z.text.substr(tab1 + 1, tab2 - tab1 - 1);
                        a.erase(0, a.find_first_not_of(' '));
                        b.erase(0, b.find_first_not_of(' '));
                        EXPECT_TRUE(paare.insert(std::minmax(a, b)).second) << z.text;
                    }
                }
            }
}

TEST(Toleranzsuche, AbweichungNullOhneVorzeichen)
{
    // 1 / (1/10µ + 1/15µ) is 6µ one bit low; the deviation reads 0,00 %, not -0,00 %.
    for (const char d : Trenner) {
        const auto erg = suche(mit("6\u00b5", d), 2, ArtC, d);
        const auto* z = finde(erg.reihe, mit(" " " 10,00\u00b5\t 15,00\u00b5\t", d));
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->text, mit(" " " 10,00\u00b5\t 15,00\u00b5\t  6,00\u00b5\t0,00%", d));
        for (const auto& zeile : erg.reihe)
            EXPECT_EQ(zeile.text.find("-0" + std::string(1, d) + "00%"), std::string::npos) << zeile.text;
    }
}

TEST(Toleranzsuche, AndereReiheAendertAllesAusserDenMarken)
{
    const auto e12 = suche("4,7k", 2, ArtR, ',');
    const auto e24 = suche("4,7k", 3, ArtR, ',');
    EXPECT_EQ(e12.fett, e24.fett);
    EXPECT_NE(inhalt(e12.parallel), inhalt(e24.parallel));
    EXPECT_NE(inhalt(e12.reihe), inhalt(e24.reihe));
    EXPECT_NE(e12.Titel_parallel, e24.Titel_parallel);
    EXPECT_NE(e12.Titel_reihe, e24.Titel_reihe);
    EXPECT_EQ(e24.Tol_unten, "4,30 k\u2126");
    EXPECT_EQ(e24.Tol_oben, "5,10 k\u2126");
    EXPECT_EQ(e12.Titel_parallel,
              " Parallelsch. =  " + std::to_string(e12.parallel.size()) + " mögliche Kombinationen ");
    EXPECT_EQ(e12.Titel_reihe, " Reihensch. =  " + std::to_string(e12.reihe.size()) + " mögliche Kombinationen ");
}

TEST(Toleranzsuche, WerteAnDenGrenzenDesFeldes)
{
    for (const char* text : {"1E-27", "1E27"})
        for (const int art : {ArtR, ArtL, ArtC})
            for (int reihe = 0; reihe < 6; ++reihe) {
                SCOPED_TRACE(std::string(text) + " " + std::to_string(art) + " " + std::to_string(reihe));
                const auto erg = suche(text, reihe, art, ',');
                ASSERT_TRUE(erg.gueltig);
                EXPECT_FALSE(erg.parallel.empty());
                EXPECT_FALSE(erg.reihe.empty());
            }
}

TEST(Toleranzsuche, UngueltigerWertSuchtNicht)
{
    for (const char* text : {"", "abc", "0", "0,00 k\u2126", "-4,7k", "-1", "1E-400", "1E400", "nan", "inf"}) {
        SCOPED_TRACE(text);
        const auto erg = suche(text, 5, ArtR, ',');
        EXPECT_FALSE(erg.gueltig);
        EXPECT_TRUE(erg.parallel.empty());
        EXPECT_TRUE(erg.reihe.empty());
        EXPECT_TRUE(erg.Tol_oben.empty());
    }
    EXPECT_FALSE(suche("4,7k", 2, -1, ',').gueltig);
    EXPECT_FALSE(suche("4,7k", 2, 3, ',').gueltig);
    const double eins[] = {1.0};
    EXPECT_FALSE(Toleranz_Berechnung("4,7k", eins, ArtR, 10, ',').gueltig);
}

// Off the showing page the values from 1 to below 1000 carry no unit symbol in their fields.
TEST(Toleranzsuche, OhneAktiveSeiteKeinEinheitzeichenImBereichEins)
{
    const auto aktiv = Toleranz_Berechnung("150", ReiheE12, ArtR, 10, ',', true);
    const auto still = Toleranz_Berechnung("150", ReiheE12, ArtR, 10, ',', false);
    ASSERT_TRUE(aktiv.gueltig && still.gueltig);
    ASSERT_FALSE(still.parallel.empty());
    EXPECT_NE(aktiv.parallel.front().text.find("\u2126"), std::string::npos);
    for (const auto& z : still.parallel)
        EXPECT_EQ(z.text.find("\u2126"), std::string::npos) << z.text;
    EXPECT_EQ(still.Tol_oben, aktiv.Tol_oben);
}

// E192 is item 6: its pairs lie within its half percent, best first, and 4,7k (an E192 value
// itself) has exact pairs.
TEST(Toleranzsuche, E192MitHalbemProzent)
{
    for (const char d : Trenner) {
        const auto erg = suche(mit("4,7k", d), 6, ArtR, d);
        ASSERT_TRUE(erg.gueltig);
        EXPECT_EQ(maxF_je_Reihe[6], 0.5);
        ASSERT_FALSE(erg.parallel.empty());
        ASSERT_FALSE(erg.reihe.empty());
        EXPECT_TRUE(erg.reihe.front().text.ends_with(mit("0,00%", d))) << erg.reihe.front().text;
        for (const auto* liste : {&erg.parallel, &erg.reihe})
            for (const auto& z : *liste) {
                const std::string abw = mit(z.text.substr(z.text.rfind('\t') + 1), ',');
                EXPECT_LE(std::abs(std::stod(ersetzt(abw, ",", "."))), 0.5) << z.text; // shown to two decimals
            }
        // Many more pairs than in E96 with its whole percent.
        EXPECT_GT(erg.reihe.size(), suche(mit("4,7k", d), 5, ArtR, d).reihe.size());
    }
}
