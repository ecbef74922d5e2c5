#include "core/normwerte.h"

#include "core/ereihen.h"
#include "core/lm317.h"
#include "core/ne555.h"
#include "core/toleranzsuche.h"
#include "core/zahlen.h"
#include "trenner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace ohmex;
using pruefung::mit;
using pruefung::Separatoren;

namespace {

constexpr int E3 = 0, E6 = 1, E12 = 2, E24 = 3, E96 = 5, E192 = 6;

// ---------------------------------------------------------------- brute-force references

// Every solution of the whole set, ordered, cut to the length of a result list.
std::vector<Normloesung> besteVonAllen(std::vector<Normloesung> alle)
{
    std::sort(alle.begin(), alle.end(), Normwert_vor);
    if (alle.size() > Normwert_Loesungszahl)
        alle.resize(Normwert_Loesungszahl);
    return alle;
}

Normloesung mitWert(Schaltung s, int teilzahl, double a, double b, double c, double wert, double ziel)
{
    Normloesung l;
    l.schaltung = s;
    l.teilzahl = teilzahl;
    l.teile = {a, b, c};
    l.wert = wert;
    l.abweichung = (wert - ziel) / ziel;
    l.rang = std::fabs(wert - ziel) / ziel;
    return l;
}

std::vector<Normloesung> wertAlle(const std::vector<double>& v, int art, int maxTeile, double ziel)
{
    std::vector<Normloesung> alle;
    const auto dazu = [&](Schaltung s, int n, double a, double b, double c) {
        alle.push_back(mitWert(s, n, a, b, c, Schaltungswert(s, art, a, b, c), ziel));
    };
    const std::size_t N = v.size();
    for (std::size_t i = 0; i < N; ++i) {
        dazu(Schaltung::Einzeln, 1, v[i], 0, 0);
        for (std::size_t j = 0; j < N && maxTeile >= 2; ++j) {
            if (i <= j) {
                dazu(Schaltung::Reihe2, 2, v[i], v[j], 0);
                dazu(Schaltung::Parallel2, 2, v[i], v[j], 0);
            }
            for (std::size_t k = j; k < N && maxTeile >= 3; ++k) {
                if (i <= j) {
                    dazu(Schaltung::Reihe3, 3, v[i], v[j], v[k]);
                    dazu(Schaltung::Parallel3, 3, v[i], v[j], v[k]);
                }
                dazu(Schaltung::ReiheParallel, 3, v[i], v[j], v[k]);
                dazu(Schaltung::ParallelReihe, 3, v[i], v[j], v[k]);
            }
        }
    }
    return besteVonAllen(std::move(alle));
}

template <class Ausgang>
std::vector<Normloesung> paarAlle(const std::vector<double>& r1, const std::vector<double>& r2, double ziel,
                                  Ausgang ausgang)
{
    std::vector<Normloesung> alle;
    for (const double R1 : r1)
        for (const double R2 : r2)
            alle.push_back(mitWert(Schaltung::Einzeln, 2, R1, R2, 0, ausgang(R1, R2), ziel));
    return besteVonAllen(std::move(alle));
}

std::vector<Normloesung> ne555Alle(const std::vector<double>& R, const std::vector<double>& C, double f, double d)
{
    std::vector<Normloesung> alle;
    for (const double R1 : R)
        for (const double R2 : R)
            for (const double c : C) {
                Normloesung l;
                l.teilzahl = 3;
                l.teile = {R1, R2, c};
                l.wert = NE555_astabil(R1, R2, c).F;
                l.tastgrad = (R1 + R2) / (R1 + 2 * R2);
                l.abweichung = (l.wert - f) / f;
                l.abweichungD = (l.tastgrad - d) / d;
                l.rang = std::fabs(l.wert - f) / f + std::fabs(l.tastgrad - d) / d;
                alle.push_back(l);
            }
    return besteVonAllen(std::move(alle));
}

std::string beschreibung(const std::vector<Normloesung>& liste, Normaufgabe aufgabe, int art)
{
    std::string t;
    for (const std::string& zeile : Normwert_Liste(liste, aufgabe, art, ','))
        t += zeile + "\n";
    return t;
}

// Same solutions, same order, same numbers to the last bit.
void gleicheListen(const std::vector<Normloesung>& ist, const std::vector<Normloesung>& soll, Normaufgabe aufgabe,
                   int art)
{
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t k = 0; k < ist.size(); ++k) {
        const Normloesung &a = ist[k], &b = soll[k];
        const bool gleich = a.schaltung == b.schaltung && a.teilzahl == b.teilzahl && a.teile == b.teile &&
                            a.wert == b.wert && a.rang == b.rang && a.abweichung == b.abweichung &&
                            a.tastgrad == b.tastgrad && a.abweichungD == b.abweichungD;
        ASSERT_TRUE(gleich) << "Zeile " << k << "\nist:\n"
                            << beschreibung(ist, aufgabe, art) << "soll:\n"
                            << beschreibung(soll, aufgabe, art);
    }
}

std::vector<double> dekaden(int reihe, double ziel) { return Normwerte_Dekaden(reihe, ziel); }

std::vector<std::string> teiletexte(const std::vector<Normloesung>& liste, Normaufgabe aufgabe, int art)
{
    std::vector<std::string> t;
    for (const Normloesung& l : liste)
        t.push_back(Normwert_Zeile(l, aufgabe, art, ',').teile);
    return t;
}

// Targets spread over the decades, reproducible.
std::vector<double> streuziele(double von, double bis, int anzahl)
{
    std::vector<double> z;
    std::uint64_t s = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < anzahl; ++i) {
        s = s * 6364136223846793005u + 1442695040888963407u;
        const double u = static_cast<double>(s >> 11) / 9007199254740992.0;
        z.push_back(von * std::pow(bis / von, u));
    }
    return z;
}

} // namespace

// ---------------------------------------------------------------- value sets

TEST(Normwerte_Dekaden, DreiDekadenUmDasZiel)
{
    const struct {
        int reihe;
        double ziel, erster, letzter;
        std::size_t anzahl;
    } faelle[] = {
        {E24, 4700, 100, 100000, 73},
        {E192, 1234, 100, 100000, 577},
        {E12, 1e-7, 1e-8, 1e-5, 37},       // 100 n: d = 100 n
        {E3, 9.9999999, 1, 1000, 10},      // just below 10 the page already counts the next decade
        {E6, 9.99999, 0.1, 100, 19},
        {E96, 2.5e-5, 1e-6, 1e-3, 289},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ziel);
        const auto v = dekaden(f.reihe, f.ziel);
        ASSERT_EQ(v.size(), f.anzahl);
        EXPECT_EQ(v.front(), f.erster);
        EXPECT_EQ(v.back(), f.letzter);
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
    }
    // The nearest doubles of the decimal values, not products with a drifting factor.
    const auto e24 = dekaden(E24, 4700);
    EXPECT_NE(std::find(e24.begin(), e24.end(), 4700.0), e24.end());
    const auto e12 = dekaden(E12, 1e-7);
    EXPECT_NE(std::find(e12.begin(), e12.end(), 8.2e-8), e12.end());
    EXPECT_NE(std::find(e12.begin(), e12.end(), 3.3e-6), e12.end());
    EXPECT_TRUE(dekaden(7, 4700).empty());
    EXPECT_TRUE(dekaden(E24, 0).empty());
    EXPECT_TRUE(dekaden(E24, -5).empty());
}

TEST(Normwerte_Bereich, ReihenwerteImBereich)
{
    const auto r = Normwerte_Bereich(E24, 1000, 1e6);
    ASSERT_EQ(r.size(), 73u);
    EXPECT_EQ(r.front(), 1000);
    EXPECT_EQ(r.back(), 1e6);
    const auto c = Normwerte_Bereich(E3, 1e-9, 1e-4);
    EXPECT_EQ(c, (std::vector<double>{1e-9, 2.2e-9, 4.7e-9, 1e-8, 2.2e-8, 4.7e-8, 1e-7, 2.2e-7, 4.7e-7, 1e-6,
                                      2.2e-6, 4.7e-6, 1e-5, 2.2e-5, 4.7e-5, 1e-4}));
    // Limits between series values: only what lies inside.
    EXPECT_EQ(Normwerte_Bereich(E12, 1100, 2000), (std::vector<double>{1200, 1500, 1800}));
    EXPECT_EQ(Normwerte_Bereich(E192, 9150, 9250), (std::vector<double>{9200}));
    EXPECT_TRUE(Normwerte_Bereich(E12, 2000, 1000).empty());
    EXPECT_TRUE(Normwerte_Bereich(E12, 0, 1000).empty());
}

TEST(Normwerte_Menge, SortiertOhneWiederholung)
{
    EXPECT_EQ(Normwerte_Menge({4700, 1000, 4700, 10000, 1000.0000000000001, -5, 0, 2200}),
              (std::vector<double>{1000, 2200, 4700, 10000}));
    EXPECT_TRUE(Normwerte_Menge({}).empty());
}

// ---------------------------------------------------------------- stock

TEST(Vorrat_lesen, TrennerUndLeerzeichenVorEinheit)
{
    const struct {
        const char* text;
        std::vector<double> werte;
    } faelle[] = {
        {"4,7 k\u2126", {4700}},
        {"4k7 10k", {4700, 10000}},
        {"2M2; R47\n4n7 2R2", {2.2e6, 0.47, 4.7e-9, 2.2}},
        {"4k7 \u2126 1k5\u2126", {4700, 1500}},
        {"1k;2,2k\n3,3k\r\n  4,7k\t10 k", {1000, 2200, 3300, 4700, 10000}},
        {"100 nF; 4,7 \u00B5F 22 n", {1e-7, 4.7e-6, 2.2e-8}},
        {"10 \u00B5H; 1 mH 2,2 H", {1e-5, 1e-3, 2.2}},
        {"10k 10k 10k", {10000, 10000, 10000}},
        {"470 Ohm 1 M", {470, 1e6}},
        {"", {}},
        {" ;\n; ", {}},
    };
    for (const char dezimal : Separatoren)
        for (const auto& f : faelle) {
            const std::string text = mit(f.text, dezimal);
            SCOPED_TRACE(text);
            const Vorratsliste v = Vorrat_lesen(text, dezimal);
            EXPECT_EQ(v.werte, f.werte);
            EXPECT_TRUE(v.fehler.empty());
        }
    // Both separators read whatever the program's one is, as typed values do.
    EXPECT_EQ(Vorrat_lesen("4.7k 2,2k", ',').werte, (std::vector<double>{4700, 2200}));
    EXPECT_EQ(Vorrat_lesen("4.7k 2,2k", '.').werte, (std::vector<double>{4700, 2200}));
}

// The letter code hobbyists write on parts and in lists reads as the value it stands for.
TEST(Kenncode_lesen, BuchstabeStattKomma)
{
    const struct {
        const char* text;
        std::optional<double> wert;
    } faelle[] = {
        {"4k7", 4700},        {"4K7", 4700},        {"2M2", 2.2e6},      {"4n7", 4.7e-9},
        {"2R2", 2.2},         {"R47", 0.47},        {"47R", 47},         {"0R1", 0.1},
        {"k47", 470},         {"1k", 1000},         {"6m8", 6.8e-3},     {"2p2", 2.2e-12},
        {"4u7", 4.7e-6},      {"4\u00B5" "7", 4.7e-6}, {"1G5", 1.5e9},   {"4k7\u2126", 4700},
        {"4k7 \u2126", 4700}, {"4n7F", 4.7e-9},    {"10\u00B5H", 1e-5}, {"100R Ohm", 100},
        // not the letter code: the one parser decides
        {"4,7k", {}},         {"4.7k", {}},         {"47", {}},          {"k", {}},
        {"R", {}},            {"4k7k", {}},         {"4kk7", {}},        {"4E7", {}},
        {"4x7", {}},          {"4k7V", {}},         {"-4k7", {}},        {"4 k7", {}},
        {"", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const auto w = Kenncode_lesen(f.text);
        ASSERT_EQ(w.has_value(), f.wert.has_value());
        if (w) {
            EXPECT_EQ(*w, *f.wert);
        }
    }
    // The same double as the value written with a separator.
    EXPECT_EQ(*Kenncode_lesen("4k7"), Zahleneingabe("4,7k", ','));
    EXPECT_EQ(*Kenncode_lesen("R47"), Zahleneingabe("0,47", ','));
}

TEST(Vorrat_lesen, FalscheEintraegeBenanntDieAnderenBleiben)
{
    for (const char dezimal : Separatoren) {
        const Vorratsliste v = Vorrat_lesen(mit("1k; abc 2,2k\n0; -5k x7 3,3 k\u2126; 1,2,3", dezimal), dezimal);
        EXPECT_EQ(v.werte, (std::vector<double>{1000, 2200, 3300}));
        EXPECT_EQ(v.fehler, (std::vector<std::string>{"abc", "0", "-5k", "x7", mit("1,2,3", dezimal)}));
        EXPECT_EQ(Vorrat_Fehlermeldung(v),
                  "Diese Eintr\u00E4ge des Vorrats sind keine g\u00FCltigen Werte und bleiben unbeachtet:\r\r"
                  "\u201Eabc\u201C, \u201E0\u201C, \u201E-5k\u201C, \u201Ex7\u201C, \u201E" +
                      mit("1,2,3", dezimal) + "\u201C");
    }
    EXPECT_EQ(Vorrat_Fehlermeldung(Vorrat_lesen("1k x5", ',')),
              "Dieser Eintrag des Vorrats ist kein g\u00FCltiger Wert und bleibt unbeachtet:\r\r\u201Ex5\u201C");
    EXPECT_EQ(Vorrat_Fehlermeldung(Vorrat_lesen("1k 5k", ',')), "");
}

// ---------------------------------------------------------------- ranking

TEST(Normwert_vor, RangDannTeilzahlDannSumme)
{
    const auto l = [](double rang, int teilzahl, double a, double b, double c = 0) {
        Normloesung x;
        x.rang = rang;
        x.teilzahl = teilzahl;
        x.teile = {a, b, c};
        x.schaltung = teilzahl == 1 ? Schaltung::Einzeln : teilzahl == 2 ? Schaltung::Reihe2 : Schaltung::Reihe3;
        return x;
    };
    // A clearly smaller deviation wins over fewer parts.
    EXPECT_TRUE(Normwert_vor(l(1e-6, 3, 1, 2, 3), l(2e-6, 1, 1, 0)));
    // Within 1e-12 the deviations are equal: fewer parts first ...
    EXPECT_TRUE(Normwert_vor(l(3e-13, 2, 10, 20), l(0, 3, 1, 1, 1)));
    EXPECT_FALSE(Normwert_vor(l(0, 3, 1, 1, 1), l(3e-13, 2, 10, 20)));
    // ... then the smaller sum of values.
    EXPECT_TRUE(Normwert_vor(l(1e-13, 2, 1000, 2000), l(0, 2, 6000, 6000)));
    EXPECT_FALSE(Normwert_vor(l(0, 2, 6000, 6000), l(1e-13, 2, 1000, 2000)));
    // A solution is not before itself.
    EXPECT_FALSE(Normwert_vor(l(0.01, 2, 1, 2), l(0.01, 2, 1, 2)));
}

// A stock with many exact solutions: the ties sort by the number of parts and then by the
// sum, and each unordered choice appears once.
TEST(Normwert_Wert, GleichstaendeNachTeilzahlUndSumme)
{
    const std::vector<double> vorrat = Normwerte_Menge({1000, 2000, 3000, 4000, 6000, 12000});
    const auto liste = Normwert_Wert(vorrat, ArtR, 3, 3000);
    const std::vector<std::string> exakt = {
        "3k",
        "1k + 2k",
        "6k \u2225 6k",
        "4k \u2225 12k",
        "1k + 1k + 1k",
        "2k + (2k \u2225 2k)",
        "1k + (4k \u2225 4k)",
        "1k + (3k \u2225 6k)",
        "6k \u2225 (2k + 4k)",
        "6k \u2225 (3k + 3k)",
        "4k \u2225 (6k + 6k)",
        "12k \u2225 (1k + 3k)",
        "12k \u2225 (2k + 2k)",
        "6k \u2225 12k \u2225 12k",
    };
    ASSERT_EQ(liste.size(), Normwert_Loesungszahl);
    auto texte = teiletexte(liste, Normaufgabe::Wert, ArtR);
    EXPECT_EQ(std::vector<std::string>(texte.begin(), texte.begin() + static_cast<long>(exakt.size())), exakt);
    for (std::size_t k = 0; k < exakt.size(); ++k)
        EXPECT_LE(liste[k].rang, 1e-15) << k;
    EXPECT_GT(liste[exakt.size()].rang, 1e-3);
    gleicheListen(liste, wertAlle(vorrat, ArtR, 3, 3000), Normaufgabe::Wert, ArtR);

    // Capacitors add in parallel: the same values in the same order, with the symbols swapped.
    const std::vector<double> nano = Normwerte_Menge({1e-9, 2e-9, 3e-9, 4e-9, 6e-9, 12e-9});
    const auto c = Normwert_Wert(nano, ArtC, 3, 3e-9);
    texte = teiletexte(c, Normaufgabe::Wert, ArtC);
    EXPECT_EQ(texte[1], "1n \u2225 2n");
    EXPECT_EQ(texte[2], "6n + 6n");
    EXPECT_EQ(texte[5], "2n \u2225 (2n + 2n)");
    EXPECT_EQ(texte[8], "6n + (2n \u2225 4n)");
    gleicheListen(c, wertAlle(nano, ArtC, 3, 3e-9), Normaufgabe::Wert, ArtC);
}

TEST(Normwert_Wert, ErsteZeileIstDasOptimumWieBeiVollerSuche)
{
    struct Fall {
        int reihe, art, maxTeile;
        double ziel;
    };
    std::vector<Fall> faelle = {
        {E12, ArtR, 3, 4700},  {E12, ArtR, 3, 1234},  {E12, ArtR, 3, 5000},   {E12, ArtR, 2, 5000},
        {E12, ArtR, 1, 5000},  {E12, ArtL, 3, 8.2e-6}, {E12, ArtC, 3, 1e-7},  {E12, ArtC, 2, 3.3e-10},
        {E6, ArtR, 3, 9.99},   {E6, ArtR, 3, 1000},   {E3, ArtC, 3, 1.5e-6},  {E24, ArtR, 3, 583.33},
        {E24, ArtC, 3, 6.8e-9}, {E24, ArtR, 2, 1.234e5},
    };
    for (const double z : streuziele(1e-3, 1e7, 60))
        faelle.push_back({E6, ArtR, 3, z});
    for (const double z : streuziele(1e-12, 1e-3, 30))
        faelle.push_back({E12, ArtC, 3, z});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "E-Index " << f.reihe << " Art " << f.art << " bis " << f.maxTeile
                                        << " Ziel " << f.ziel);
        const auto menge = dekaden(f.reihe, f.ziel);
        gleicheListen(Normwert_Wert(menge, f.art, f.maxTeile, f.ziel), wertAlle(menge, f.art, f.maxTeile, f.ziel),
                      Normaufgabe::Wert, f.art);
    }
}

TEST(Normwert_Wert, WerteWiederholtUndVorratMitBeliebigenWerten)
{
    // 10k ∥ 10k from a stock that holds 10k once.
    const std::vector<double> vorrat = Normwerte_Menge({10000, 3300, 1234});
    const auto liste = Normwert_Wert(vorrat, ArtR, 2, 5000);
    ASSERT_FALSE(liste.empty());
    EXPECT_EQ(Normwert_Zeile(liste[0], Normaufgabe::Wert, ArtR, ',').teile, "10k \u2225 10k");
    EXPECT_EQ(liste[0].rang, 0);
    // Fewer than 20 solutions exist: all of them, each once.
    const std::vector<double> zwei = {1000, 2000};
    EXPECT_EQ(Normwert_Wert(zwei, ArtR, 2, 1500).size(), 2u + 3u + 3u);
    gleicheListen(Normwert_Wert(zwei, ArtR, 3, 1500), wertAlle(zwei, ArtR, 3, 1500), Normaufgabe::Wert, ArtR);
    const std::vector<double> krumm = Normwerte_Menge({123.4, 5678, 91011, 12.5, 777, 3141.59, 2718.28, 47000});
    for (const double ziel : {1000.0, 2345.6, 10.0, 99999.0})
        gleicheListen(Normwert_Wert(krumm, ArtR, 3, ziel), wertAlle(krumm, ArtR, 3, ziel), Normaufgabe::Wert, ArtR);
    EXPECT_TRUE(Normwert_Wert({}, ArtR, 3, 1000).empty());
    EXPECT_TRUE(Normwert_Wert(krumm, ArtR, 3, 0).empty());
    EXPECT_TRUE(Normwert_Wert(krumm, 3, 3, 1000).empty());
}

// Small stocks of round values hit many exact and near-exact ties across connections; the
// search must order them exactly as the full sort does.
TEST(Normwert_Wert, GleichstaendeInZufaelligenVorraetenWieBeiVollerSuche)
{
    const double auswahl[] = {1, 1.5, 2, 2.2, 3, 3.3, 4, 4.7, 5, 6, 8, 10, 12, 15, 20, 24};
    std::uint64_t s = 12345;
    const auto zufall = [&s](std::uint64_t n) {
        s = s * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::size_t>((s >> 33) % n);
    };
    for (int runde = 0; runde < 40; ++runde) {
        std::vector<double> roh;
        const std::size_t anzahl = 4 + zufall(5);
        for (std::size_t k = 0; k < anzahl; ++k)
            roh.push_back(auswahl[zufall(std::size(auswahl))] * 1000);
        const std::vector<double> vorrat = Normwerte_Menge(roh);
        // Targets that some connections meet exactly: a sum, a parallel pair, a value itself.
        const double a = vorrat[zufall(vorrat.size())], b = vorrat[zufall(vorrat.size())];
        for (const double ziel : {a + b, a * b / (a + b), a, a + a * b / (a + b), 2500.0}) {
            for (const int art : {ArtR, ArtC}) {
                SCOPED_TRACE(testing::Message() << "Runde " << runde << " Ziel " << ziel << " Art " << art);
                gleicheListen(Normwert_Wert(vorrat, art, 3, ziel), wertAlle(vorrat, art, 3, ziel), Normaufgabe::Wert,
                              art);
            }
        }
    }
}

TEST(Normwert_Wert, AbbruchGibtNichts)
{
    const std::atomic<bool> abbruch{true};
    EXPECT_TRUE(Normwert_Wert(dekaden(E24, 4700), ArtR, 3, 4700, &abbruch).empty());
    EXPECT_TRUE(Normwert_NE555(Normwerte_Bereich(E12, 1e3, 1e6), Normwerte_Bereich(E6, 1e-9, 1e-6), 1000, 0.6,
                               &abbruch)
                    .empty());
}

// ---------------------------------------------------------------- divider, LM317, NE555

TEST(Normwert_Teiler, ErsteZeileIstDasOptimumWieBeiVollerSuche)
{
    const auto e24 = Normwerte_Bereich(E24, 1000, 1e6);
    const struct {
        double U, U2;
    } faelle[] = {{12, 5}, {5, 3.3}, {9, 4.5}, {24, 0.1}, {15, 14.9}, {3.3, 1.8}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.U2);
        gleicheListen(Normwert_Teiler(e24, f.U, f.U2),
                      paarAlle(e24, e24, f.U2, [&](double R1, double R2) { return Teiler_U2(f.U, R1, R2); }),
                      Normaufgabe::Teiler, ArtR);
    }
    // Half the voltage: R1 = R2 exactly, the smallest pair first.
    const auto halb = Normwert_Teiler(e24, 9, 4.5);
    EXPECT_EQ(Normwert_Zeile(halb[0], Normaufgabe::Teiler, ArtR, ',').teile, "R1 1k  R2 1k");
    EXPECT_EQ(Normwert_Zeile(halb[1], Normaufgabe::Teiler, ArtR, ',').teile, "R1 1,1k  R2 1,1k");
    EXPECT_DOUBLE_EQ(Teiler_U2(12, 6800, 4700), 12 * 4700 / (6800 + 4700.0));
    EXPECT_TRUE(Normwert_Teiler(e24, 5, 5).empty());
    EXPECT_TRUE(Normwert_Teiler(e24, 5, 0).empty());
}

TEST(Normwert_LM317, ErsteZeileIstDasOptimumWieBeiVollerSuche)
{
    const auto e24 = Normwerte_Bereich(E24, 100, 10000);
    for (const double U2 : {5.0, 3.3, 12.0, 2.5, 1.3, 30.0}) {
        SCOPED_TRACE(U2);
        gleicheListen(Normwert_LM317(e24, e24, U2), paarAlle(e24, e24, U2, LM317_Ausgangsspannung),
                      Normaufgabe::LM317, ArtR);
    }
    // R1 from a narrower set than R2, as the page hands them: every R1 of the list is from it.
    const auto r1 = Normwerte_Bereich(E24, 100, 1000), r2 = Normwerte_Bereich(E24, 100, 1e6);
    for (const double U2 : {5.0, 30.0, 1.3}) {
        SCOPED_TRACE(U2);
        const auto liste = Normwert_LM317(r1, r2, U2);
        gleicheListen(liste, paarAlle(r1, r2, U2, LM317_Ausgangsspannung), Normaufgabe::LM317, ArtR);
        for (const auto& l : liste)
            EXPECT_LE(l.teile[0], 1000);
    }
    // The page's own arithmetic backwards: the R2 it computes for U2 gives U2 again.
    LM317_Eingaben e;
    e.U2 = 5;
    e.R1 = 240;
    EXPECT_DOUBLE_EQ(LM317_Ausgangsspannung(240, LM317_Berechnung(e).R2), 5);
    EXPECT_TRUE(Normwert_LM317(e24, e24, 1.25).empty());
    EXPECT_TRUE(Normwert_LM317({}, e24, 5).empty());
}

TEST(Normwert_NE555, ErsteZeileIstDasOptimumWieBeiVollerSuche)
{
    const auto R = Normwerte_Bereich(E12, 1000, 100000);
    const auto C = Normwerte_Bereich(E6, 1e-9, 1e-6);
    const struct {
        double f, d;
    } faelle[] = {{1000, 0.6}, {50, 0.75}, {10000, 0.51}, {1, 0.99}, {2e5, 0.6667}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.f);
        gleicheListen(Normwert_NE555(R, C, f.f, f.d), ne555Alle(R, C, f.f, f.d), Normaufgabe::NE555, ArtR);
    }
    // The times of the NE555 page.
    const auto l = Normwert_NE555(std::vector<double>{10000, 47000}, std::vector<double>{1e-8}, 1385.5, 0.548);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0].teile, (std::array<double, 3>{10000, 47000, 1e-8}));
    EXPECT_EQ(l[0].wert, NE555_astabil(10000, 47000, 1e-8).F);
    EXPECT_DOUBLE_EQ(l[0].tastgrad, 57.0 / 104.0);
    EXPECT_EQ(NE555_Tastgrad(10000, 47000), 57000.0 / 104000.0);
}

// ---------------------------------------------------------------- texts

TEST(Normwert_Abweichungstext, VorzeichenUndZweiStellen)
{
    const struct {
        double abweichung;
        const char* text;
    } faelle[] = {
        {-0.0032, "\u22120,32 %"}, {0, "+0,00 %"},          {0.00004, "+0,00 %"}, {-0.00004, "+0,00 %"},
        {0.0123456, "+1,23 %"},   {-0.5, "\u221250,00 %"}, {1.5, "+150,00 %"},
    };
    for (const char dezimal : Separatoren)
        for (const auto& f : faelle)
            EXPECT_EQ(Normwert_Abweichungstext(f.abweichung, dezimal), mit(f.text, dezimal)) << f.abweichung;
}

TEST(Normwert_Zeile, TeileErgebnisAbweichung)
{
    for (const char dezimal : Separatoren) {
        Normloesung w = mitWert(Schaltung::ReiheParallel, 3, 4700, 1200, 3300, 4700 + 1200.0 * 3300 / 4500, 5600);
        Normzeile z = Normwert_Zeile(w, Normaufgabe::Wert, ArtR, dezimal);
        EXPECT_EQ(z.teile, mit("4,7k + (1,2k \u2225 3,3k)", dezimal));
        EXPECT_EQ(z.ergebnis, mit("5,58 k\u2126", dezimal));
        EXPECT_EQ(z.abweichung, mit("\u22120,36 %", dezimal));

        w = mitWert(Schaltung::ParallelReihe, 3, 1e-8, 2.2e-9, 4.7e-9, 0, 1);
        EXPECT_EQ(Normwert_Zeile(w, Normaufgabe::Wert, ArtC, dezimal).teile, mit("10n \u2225 (2,2n + 4,7n)", dezimal));
        w = mitWert(Schaltung::Parallel3, 3, 470, 470, 1e6, 0, 1);
        EXPECT_EQ(Normwert_Zeile(w, Normaufgabe::Wert, ArtR, dezimal).teile, "470 \u2225 470 \u2225 1M");

        Normloesung t = mitWert(Schaltung::Einzeln, 2, 6800, 4700, 0, Teiler_U2(12, 6800, 4700), 5);
        z = Normwert_Zeile(t, Normaufgabe::Teiler, ArtR, dezimal);
        EXPECT_EQ(z.teile, mit("R1 6,8k  R2 4,7k", dezimal));
        EXPECT_EQ(z.ergebnis, mit("U2 = 4,90 V", dezimal));
        EXPECT_EQ(z.abweichung, mit("\u22121,91 %", dezimal));

        Normloesung n;
        n.teilzahl = 3;
        n.teile = {10000, 47000, 1e-8};
        n.wert = NE555_astabil(10000, 47000, 1e-8).F;
        n.tastgrad = NE555_Tastgrad(10000, 47000);
        n.abweichung = (n.wert - 1000) / 1000;
        n.abweichungD = (n.tastgrad - 0.6) / 0.6;
        z = Normwert_Zeile(n, Normaufgabe::NE555, ArtR, dezimal);
        EXPECT_EQ(z.teile, mit("R1 10k  R2 47k  C 10n", dezimal));
        EXPECT_EQ(z.ergebnis, mit("f = 1,39 kHz  d = 54,81 %", dezimal));
        EXPECT_EQ(z.abweichung, mit("+38,55 %  \u22128,65 %", dezimal));
    }
}

TEST(Normwert_Liste, SpaltenUntereinander)
{
    const std::vector<Normloesung> l = {
        mitWert(Schaltung::Einzeln, 1, 4700, 0, 0, 4700, 4700),
        mitWert(Schaltung::ReiheParallel, 3, 4700, 1200, 3300, 4700 + 1200.0 * 3300 / 4500, 4700),
        mitWert(Schaltung::Reihe2, 2, 470, 470, 0, 940, 4700),
    };
    // Parts padded to the widest, results right-aligned.
    const std::string lang = "4,7k + (1,2k \u2225 3,3k)";
    EXPECT_EQ(Normwert_Liste(l, Normaufgabe::Wert, ArtR, ','),
              (std::vector<std::string>{
                  "4,7k" + std::string(16, ' ') + "  =   4,70 k\u2126  +0,00 %",
                  lang + "  =   5,58 k\u2126  +18,72 %",
                  "470 + 470" + std::string(11, ' ') + "  =  940,00 \u2126  \u221280,00 %",
              }));
}
