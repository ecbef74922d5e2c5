// Start-up: from Programmstart until the main window is shown with every page built and
// filled, once at a first start and once reading a settings file, then closed without saving.

#include "programmlauf.h"

#include "ui/programmstart.h"
#include "ui/tform1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_Start(benchmark::State& state, bool mitEinstellungen)
{
    Anwendung_sicherstellen();
    std::unique_ptr<QTemporaryDir> ordner(Programmordner_anlegen());
    const std::filesystem::path pfad = ordner->path().toStdString();
    if (mitEinstellungen) {
        // One run that saves, so every following start reads the settings and the data file.
        TForm1* f = Programmstart(pfad);
        QCoreApplication::processEvents();
        f->findChild<QPushButton*>("Button3")->click();
        delete f;
    }
    for (auto _ : state) {
        TForm1* f = Programmstart(pfad);
        QCoreApplication::processEvents();
        state.PauseTiming();
        delete f; // no close, so nothing is written between the runs
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(BM_Start, ErsterStart, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Start, MitEinstellungen, true)->Unit(benchmark::kMillisecond);

} // namespace
