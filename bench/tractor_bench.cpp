// The tractor: one variant computed from the task to the traction table, and
// the traction graph drawn on a full-HD window with anti-aliasing and points.
#include "graphs/canvas.h"
#include "tractor/traction_graph.h"
#include "shell/state.h"
#include "speed/speed_model.h"
#include "speed/speed_table.h"
#include "tractor/traction_params.h"
#include "tractor/traction_table.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace tractor;

namespace {

void DemoTractor(SharedState& st)
{
    st.bDiz = true;
    st.iDiz = 1;
    st.MotorType = 1;
    st.nn = 2200;
    st.z = 8;
    st.zt = 2;
    st.Pn1 = 14.5;
    st.vn1 = 7.9;
    st.vtrv = 33;
    st.f = 0.08;
    st.fi = 0.6;
    st.lamk = 0.8;
    st.KPDtr = 0.9;
    st.Xe = 0.85;
    st.KPDb = 0.82;
    st.gen = 245;
    st.Delno = 0.4;
    st.Deltareg = 0.075;
    st.DelGtx = 0.25;
    st.Pnp = 9;
    st.EpsTag = 1.3;
    st.lamkol = 0.85;
    st.delkol = 1;
    st.bkol = 15.5;
    st.dkol = 38;
}

// Every step a user's "Далее" runs, from "Задание" to the traction table.
bool ComputeTractor(SharedState& st)
{
    return CalcNe(st).refusal.empty() && CalcSkor(st).ok && CalcKol(st, 0).refusal.empty() && sgSkorFill(st).ok
           && CalcTag(st).refusal.empty();
}

void BM_TractorVariant(benchmark::State& bench)
{
    for (auto _ : bench) {
        SharedState st;
        DemoTractor(st);
        benchmark::DoNotOptimize(ComputeTractor(st));
    }
}
BENCHMARK(BM_TractorVariant)->Unit(benchmark::kMicrosecond);

void BM_TractionGraphFullHD(benchmark::State& bench)
{
    SharedState& st = state();
    st = SharedState{};
    DemoTractor(st);
    ComputeTractor(st);
    st.bAntiAliasing = true;
    st.bColorLines = true;
    // The sheet a maximised 1920 × 1080 window holds at "1:1", on a plain
    // screen and on one scaled by 2 (a 4K screen: four times the pixels).
    const int H = 1080 - 4;
    const int W = static_cast<int>(std::nearbyint(H * 0.70721357850070721353));
    const double ratio = static_cast<double>(bench.range(0));
    for (auto _ : bench) {
        Canvas canvas;
        canvas.image = BlankImageAt(QSize(W, H), ratio);
        DrawTractionSheet(canvas, W, H, true);
        benchmark::DoNotOptimize(canvas.image.bits());
    }
}
BENCHMARK(BM_TractionGraphFullHD)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
