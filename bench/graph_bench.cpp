// Anti-aliased curves the way the graphs draw them: the image into the pixel
// matrix, ten curves of 500 points, the matrix back onto the image; and one
// axis with its numbers.
#include "graphs/graph_toolkit.h"
#include "shell/state.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

struct Curve {
    std::vector<double> x;
    std::vector<double> y;
};

// Ten wavy curves across the whole image, values 0 … 1 over 0 … 1.
std::vector<Curve> TenCurves()
{
    std::vector<Curve> curves(10);
    for (int c = 0; c < 10; ++c)
        for (int k = 0; k < 500; ++k) {
            const double t = k / 499.0;
            curves[c].x.push_back(t);
            curves[c].y.push_back(0.5 + 0.45 * std::sin(6.2832 * (t * (1 + c * 0.3)) + c));
        }
    return curves;
}

void BM_TenAntiAliasedCurves(benchmark::State& bench)
{
    const int width = static_cast<int>(bench.range(0));
    const int height = static_cast<int>(bench.range(1));
    Canvas canvas;
    canvas.image = BlankImage(width, height);
    const std::vector<Curve> curves = TenCurves();
    state().bAntiAliasing = true;
    for (auto _ : bench) {
        ImageToPixmap(canvas, state().Pixmap);
        for (const Curve& curve : curves)
            DrawPolyline(canvas, state().Pixmap, curve.x, curve.y, 20, height - 20, 0, width - 40,
                         height - 40, 0, 0, 0x800000, Qt::SolidLine, 0);
        PixmapToImage(canvas);
        benchmark::DoNotOptimize(canvas.image.constBits());
    }
    state().bAntiAliasing = false;
}
BENCHMARK(BM_TenAntiAliasedCurves)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

void BM_AxisStep(benchmark::State& bench)
{
    Canvas canvas;
    canvas.image = BlankImage(400, 700);
    for (auto _ : bench) {
        AxisStepParams p{.a = 660, .b = 40, .computeScale = true, .computeOrigin = true,
                         .vertical = true, .labelFirst = true, .colour = 0x008000,
                         .side = kLabelsLeft, .d = 60, .max = 87.5, .min = 0};
        AxisStep(canvas, p);
        benchmark::DoNotOptimize(p.scale);
    }
}
BENCHMARK(BM_AxisStep)->Unit(benchmark::kMicrosecond);

} // namespace
