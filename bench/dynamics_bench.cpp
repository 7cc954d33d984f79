// The engine dynamics: the per-degree computation with the total tangential
// force, and each of the three graphs at 1920 × 1080 with anti-aliasing.
#include "dynamics/indicator_model.h"
#include "dynamics/tsum_model.h"
#include "dynamics/motor_pv_graph.h"
#include "dynamics/motor_tsum_graph.h"
#include "dynamics/motor_tz_graph.h"
#include "shell/state.h"
#include "thermal/thermal_model.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// The automobile demonstration: a petrol V8.
void PetrolV8()
{
    SharedState& st = state();
    // The reset comes first: ProgCalc and the assignments below write into this same object, and
    // values of an earlier benchmark must not mix in.
    st = SharedState{};
    ThermalSwitches s;
    // The default switches choose the motor type here and go on to ProgCalc, so the demonstration
    // inputs and the calculation agree on the engine.
    const ThermalInputs in = ThermalDemo(TipMotor(s));
    ProgCalc(in, s, st);
    st.nn = in.nnMot;
    st.Nen = in.Nen;
    st.icil = 8;
    st.bVobr = true;
    st.mFiTeta = 90;
    st.mFiPsi = 50;
    st.mmp = 120;
    st.mms = 150;
    st.mDeln = 0.015;
    st.mkIm = 0.9;
    st.mkDm = 2.5;
    st.bAntiAliasing = true;
    st.bColorLines = true;
    // Both stages run once here, so a benchmark that repeats only CalcP or only sgTsumFill starts
    // from a state already filled by the whole chain.
    IndicatorShow(st);
    sgTsumFill(st);
}

void BM_CalcPAndTsum(benchmark::State& bench)
{
    PetrolV8();
    for (auto _ : bench) {
        CalcP(state());
        sgTsumFill(state());
        benchmark::DoNotOptimize(state().mmm);
    }
}
BENCHMARK(BM_CalcPAndTsum)->Unit(benchmark::kMicrosecond);

// CalcP apart from the table; with BM_TsumFill it splits the time that BM_CalcPAndTsum measures as
// one.
void BM_CalcP(benchmark::State& bench)
{
    PetrolV8();
    for (auto _ : bench) {
        CalcP(state());
        benchmark::DoNotOptimize(state().TFi[375]);
    }
}
BENCHMARK(BM_CalcP)->Unit(benchmark::kMicrosecond);

void BM_TsumFill(benchmark::State& bench)
{
    PetrolV8();
    for (auto _ : bench) {
        sgTsumFill(state());
        benchmark::DoNotOptimize(state().mmm);
    }
}
BENCHMARK(BM_TsumFill)->Unit(benchmark::kMicrosecond);

// PetrolV8 runs in here, after the caller has made the graph, and stays outside the timed loop.
// Item belongs to the graph, so that reset leaves it alone.
template <class Graph>
void drawAt1920(benchmark::State& bench, Graph& graph, int item)
{
    PetrolV8();
    // Cleared before the resize, so that the size applies to a normal window and not to a
    // maximised or full-screen one.
    graph.setWindowState(Qt::WindowNoState);
    graph.resize(1924, 1084);
    graph.Item = item;
    for (auto _ : bench) {
        graph.DrawGr(true);
        benchmark::DoNotOptimize(graph.imgGr->canvas().image.constBits());
    }
}

void BM_DrawIndicatorDiagram(benchmark::State& bench)
{
    TfmGrMotorPV graph;
    drawAt1920(bench, graph, static_cast<int>(bench.range(0)));
}
BENCHMARK(BM_DrawIndicatorDiagram)->Arg(5)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_DrawForces(benchmark::State& bench)
{
    TfmGrMotorTZ graph;
    drawAt1920(bench, graph, 0);
}
BENCHMARK(BM_DrawForces)->Unit(benchmark::kMillisecond);

void BM_DrawTotalForce(benchmark::State& bench)
{
    TfmGrMotorTsum graph;
    // Kept in the graph and not in state(), so it survives the reset inside drawAt1920.
    graph.AlternateChecked = false;
    drawAt1920(bench, graph, 4);
}
BENCHMARK(BM_DrawTotalForce)->Unit(benchmark::kMillisecond);

} // namespace
