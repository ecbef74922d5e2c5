#include "core/normwerte.h"
#include "core/toleranzsuche.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int E96 = 5, E192 = 6;

// The page's heaviest value search: 577 values, every connection of up to three parts.
void BM_Normwert_Wert_E192_bis3(benchmark::State& state, double ziel)
{
    for (auto _ : state) {
        const auto menge = ohmex::Normwerte_Dekaden(E192, ziel);
        auto liste = ohmex::Normwert_Wert(menge, ohmex::ArtR, 3, ziel);
        benchmark::DoNotOptimize(liste);
    }
}

// The first-start ranges: 289 resistors (1 kΩ ... 1 MΩ) twice and 481 capacitors (1 nF ... 100 µF).
void BM_Normwert_NE555_E96(benchmark::State& state, double f, double d)
{
    for (auto _ : state) {
        const auto R = ohmex::Normwerte_Bereich(E96, 1e3, 1e6);
        const auto C = ohmex::Normwerte_Bereich(E96, 1e-9, 1e-4);
        auto liste = ohmex::Normwert_NE555(R, C, f, d);
        benchmark::DoNotOptimize(liste);
    }
}

BENCHMARK_CAPTURE(BM_Normwert_Wert_E192_bis3, R_4_7k, 4700.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Normwert_Wert_E192_bis3, R_1_234k, 1234.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Normwert_NE555_E96, f_1kHz_60, 1000.0, 0.6)->Unit(benchmark::kMillisecond);

} // namespace
