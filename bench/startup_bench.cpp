// The program's start to its first idle moment: every window created, the
// main window shown and painted. Grows with every window added.
#include "app/forms.h"
#include "app/main_window.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_StartToFirstIdle(benchmark::State& state)
{
    for (auto _ : state) {
        CreateForms({"tracauto"});
        fmMain->show();
        QApplication::processEvents();
        state.PauseTiming();
        DestroyForms();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstIdle)->Unit(benchmark::kMillisecond);

} // namespace
