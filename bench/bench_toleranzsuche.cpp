#include "core/ereihen.h"
#include "core/toleranzsuche.h"

#include <benchmark/benchmark.h>

namespace {

// The finest series is the worst case of the page: 289 x 289 ordered pairs, both circuits.
void BM_Toleranzsuche_E96(benchmark::State& state, const char* feldtext, int art)
{
    for (auto _ : state) {
        auto erg = ohmex::Toleranz_Berechnung(feldtext, ohmex::ReiheE96, art, ohmex::maxF_je_Reihe[5], ',');
        benchmark::DoNotOptimize(erg);
    }
}

BENCHMARK_CAPTURE(BM_Toleranzsuche_E96, R_4_70k, "4,70 k\u2126", ohmex::ArtR)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Toleranzsuche_E96, C_100n, "100,00 nF", ohmex::ArtC)->Unit(benchmark::kMicrosecond);

} // namespace
