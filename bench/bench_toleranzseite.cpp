// The whole update of the E-series page in the finest series: search, both result boxes
// filled and laid out, and the page painted.

#include "programmlauf.h"

#include "ui/programmstart.h"
#include "ui/radiogruppe.h"
#include "ui/seiten/toleranzseite.h"
#include "ui/seitenreiter.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One program run for all benchmarks. The window is never torn down (the process ends right
// after); its folder is removed at exit.
ToleranzSeite* seite()
{
    static std::unique_ptr<QTemporaryDir> ordner;
    static ToleranzSeite* s = [] {
        Anwendung_sicherstellen();
        ordner.reset(Programmordner_anlegen());
        TForm1* f = Programmstart(ordner->path().toStdString());
        f->PageControl1->setCurrentIndex(1);
        auto* t = f->findChild<ToleranzSeite*>("TabSheet5");
        f->findChild<RadioGruppe*>("RG_Toleranzen_EReihen")->setItemIndex(5);
        QCoreApplication::processEvents();
        return t;
    }();
    return s;
}

void BM_Toleranzseite_E96(benchmark::State& state, double ohm)
{
    ToleranzSeite* t = seite();
    t->Toleranz.Toleranz_R = ohm;
    for (auto _ : state) {
        t->Toleranz_Wert_anzeigen();
        QCoreApplication::processEvents();
    }
    state.counters["Zeilen"] = static_cast<double>(
        t->findChild<QTextEdit*>("RE_Toleranz_parallel")->document()->blockCount()
        + t->findChild<QTextEdit*>("RE_Toleranz_seriell")->document()->blockCount());
}

BENCHMARK_CAPTURE(BM_Toleranzseite_E96, R_1k, 1000.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Toleranzseite_E96, R_4_7k, 4700.0)->Unit(benchmark::kMillisecond);

} // namespace
