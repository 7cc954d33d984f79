// The automobile calculation from the task to the fuel economy table, and
// the two automobile graphs drawn at full-HD with anti-aliasing and points.
#include "automobile/auto_params.h"
#include "automobile/dynamic_model.h"
#include "automobile/economy_model.h"
#include "automobile/dynamic_graph.h"
#include "automobile/economy_graph.h"
#include "shell/state.h"
#include "speed/speed_model.h"
#include "speed/speed_table.h"

#include <benchmark/benchmark.h>

namespace {

// The wizard's demonstration task, petrol, three roads of the loaded automobile.
void DemoTask(SharedState& st)
{
    // Starts from a default SharedState, so nothing an earlier benchmark left in the shared object
    // reaches this run; fields not set below keep their defaults.
    st = SharedState{};
    st.PramUskor = 2;
    st.nn = 3200;
    st.gen = 326;
    st.z = 5;
    st.mg = 4.2;
    st.Gmax = 2.25;
    st.vmax = 81;
    st.Psipr = 0.019;
    st.Psimax = 0.33;
    st.KPDtr = 0.9;
    st.K = 0.65;
    st.B = 1.69;
    st.H = 2.22;
    st.Delno = 0.2;
    st.Deltareg = 1.2;
    st.lamkol = 0.9;
    st.delkol = 1;
    st.bkol = 8.25;
    st.dkol = 20;
    st.ro = 0.725;
    st.bUniversDin = true;
    st.bGruzEcon = true;
    st.LinEcon = 3;
    // One value for each of the LinEcon roads, taken from Psipr, which must be set before: 0.019
    // gives 0.0152, 0.019 and 0.0228.
    st.PsiEcon = {0.8 * st.Psipr, st.Psipr, 1.2 * st.Psipr};
    // One zeroed slot per road in each of these columns; the 3 has to change together with LinEcon
    // and the PsiEcon list.
    for (std::vector<double>* line : {&st.QsnLin, &st.QsmaxLin, &st.vmaxLin, &st.QsminLin, &st.vQsminLin, &st.Qs0Lin})
        line->assign(3, 0.0);
}

void Compute(SharedState& st)
{
    automobile::CalcNe(st);
    CalcSkor(st);
    automobile::CalcKol(st, false);
    sgSkorFill(st);
    benchmark::DoNotOptimize(DinTable(st));
    benchmark::DoNotOptimize(EconTable(st));
}

// The task is refilled in each pass, so all passes compute from the same inputs; the reset and its
// vector allocations count in the time.
void BM_WholeAutomobileVariant(benchmark::State& bench)
{
    SharedState& st = state();
    for (auto _ : bench) {
        DemoTask(st);
        Compute(st);
    }
}
BENCHMARK(BM_WholeAutomobileVariant)->Unit(benchmark::kMicrosecond);

// The variant is computed once before the loop, so only DrawGr is timed. DrawGr is passed just a
// flag; the task and its results wait in state().
template <class Graph>
void DrawFullHd(benchmark::State& bench, Graph* graph)
{
    SharedState& st = state();
    DemoTask(st);
    Compute(st);
    // Set after DemoTask, whose reset would wipe both flags.
    st.bAntiAliasing = true;
    st.bColorLines = true;
    graph->resize(1924, 1084);
    for (auto _ : bench)
        graph->DrawGr(true);
}

void BM_DynamicGraph(benchmark::State& bench)
{
    TfmGrDin graph;
    DrawFullHd(bench, &graph);
}
BENCHMARK(BM_DynamicGraph)->Unit(benchmark::kMillisecond);

void BM_EconomyGraph(benchmark::State& bench)
{
    TfmGrEcon graph;
    DrawFullHd(bench, &graph);
}
BENCHMARK(BM_EconomyGraph)->Unit(benchmark::kMillisecond);

} // namespace
