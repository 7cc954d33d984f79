// Getting a graph out at print quality: the graph drawn anew on an A4 page at
// 300 dpi (two axes, ten anti-aliased curves), then written as PNG, PDF or
// SVG. What the user waits for after choosing the file. The raster page
// (pixels, Wu lines through the pixel matrix) against the vector page (lines
// and texts through a painter).
#include "graphs/graph_toolkit.h"
#include "graphs/graph_window.h"

#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

class BenchGraph : public GraphWindow {
protected:
    void DrawGr(bool /*bShowPoint1*/) override
    {
        BeginDrawGr();
        Canvas& canvas = imgGr->canvas();
        const int w = SheetSize(canvas).width();
        const int h = SheetSize(canvas).height();
        const int text = TextHeight(canvas);
        AxisStepParams y{.a = h - 3 * text, .b = 2 * text, .computeScale = true,
                         .computeOrigin = true, .vertical = true, .labelFirst = true,
                         .side = kLabelsLeft, .d = 6 * text, .max = 1, .min = 0};
        AxisStep(canvas, y);
        AxisStepParams x{.a = 6 * text, .b = w - 3 * text, .computeScale = true,
                         .computeOrigin = true, .labelFirst = true, .side = kLabelsBelow,
                         .d = h - 3 * text, .max = 1, .min = 0};
        AxisStep(canvas, x);
        ImageToPixmap(canvas, state().Pixmap);
        for (int c = 0; c < 10; ++c) {
            std::vector<double> xs;
            std::vector<double> ys;
            for (int k = 0; k < 500; ++k) {
                xs.push_back(k / 499.0);
                ys.push_back(0.5 + 0.45 * std::sin(6.2832 * (xs.back() * (1 + c * 0.3)) + c));
            }
            DrawPolyline(canvas, state().Pixmap, xs, ys, x.a, y.a, y.b, x.scale, y.scale, 0, 0,
                         0x800000, Qt::SolidLine, 0);
        }
        PixmapToImage(canvas);
    }
};

struct Fixture {
    Fixture()
    {
        state().bAntiAliasing = true;
        window.resize(903, 640);
        window.imgGrDblClick();
    }
    BenchGraph window;
    QTemporaryDir folder;
};

void BM_DrawA4At300Dpi(benchmark::State& bench)
{
    Fixture f;
    for (auto _ : bench)
        benchmark::DoNotOptimize(f.window.PrintQualityImage().constBits());
}
BENCHMARK(BM_DrawA4At300Dpi)->Unit(benchmark::kMillisecond);

// The same page as lines and text, recorded without being written.
void BM_DrawA4VectorPage(benchmark::State& bench)
{
    Fixture f;
    for (auto _ : bench) {
        QPicture picture;
        QPainter painter(&picture);
        f.window.PaintGraph(painter, QRectF(0, 0, 1050, 720));
        painter.end();
        benchmark::DoNotOptimize(picture.size());
    }
}
BENCHMARK(BM_DrawA4VectorPage)->Unit(benchmark::kMillisecond);

void BM_SavePngA4At300Dpi(benchmark::State& bench)
{
    Fixture f;
    for (auto _ : bench)
        f.window.SaveGraph(f.folder.filePath("graph.png"), GraphWindow::GraphFile::PngPrintQuality);
}
BENCHMARK(BM_SavePngA4At300Dpi)->Unit(benchmark::kMillisecond);

void BM_SavePdfA4(benchmark::State& bench)
{
    Fixture f;
    for (auto _ : bench)
        f.window.SaveGraph(f.folder.filePath("graph.pdf"), GraphWindow::GraphFile::Pdf);
}
BENCHMARK(BM_SavePdfA4)->Unit(benchmark::kMillisecond);

void BM_SaveSvg(benchmark::State& bench)
{
    Fixture f;
    for (auto _ : bench)
        f.window.SaveGraph(f.folder.filePath("graph.svg"), GraphWindow::GraphFile::Svg);
}
BENCHMARK(BM_SaveSvg)->Unit(benchmark::kMillisecond);

} // namespace
