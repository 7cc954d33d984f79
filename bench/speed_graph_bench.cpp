// The whole speed characteristic graph: DrawGr of a diesel with point marks,
// anti-aliased, in a window whose image area is 1920 × 1080 (the image keeps
// its √2 : 1 proportion inside it).
#include "speed/speed_graph.h"
#include "shell/state.h"
#include "speed/speed_model.h"
#include "speed/speed_table.h"

#include <benchmark/benchmark.h>

namespace {

void PrepareDiesel()
{
    SharedState& st = state();
    st.bDiz = true;
    st.iDiz = 1;
    st.MotorType = 1;
    st.Nen = 98.6;
    st.nn = 2200;
    st.gen = 245;
    st.Delno = 0.4;
    st.Deltareg = 0.075;
    st.DelGtx = 0.25;
    st.bAntiAliasing = true;
    st.bColorLines = true;
    CalcSkor(st);
    sgSkorFill(st);
}

void BM_SpeedGraphDrawGr(benchmark::State& bench)
{
    PrepareDiesel();
    TfmGrSkor graph;
    graph.resize(1924, 1084);
    for (auto _ : bench) {
        graph.DrawGr(true);
        benchmark::DoNotOptimize(graph.imgGr->canvas().image.constBits());
    }
}
BENCHMARK(BM_SpeedGraphDrawGr)->Unit(benchmark::kMillisecond);

} // namespace
