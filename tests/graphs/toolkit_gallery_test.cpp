// A test sheet of the toolkit for a look: axes of both routines on all four
// sides, axes straddling zero, plain and anti-aliased curves, texts with
// every placement code and point marks. Saved as gallery/toolkit.png.
#include "canvas_fixture.h"
#include "gallery.h"
#include "graphs/graph_toolkit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Draws four groups of samples on one white canvas and saves the picture for a person to judge,
// since the only assertion is that saving succeeds. Each group keeps to its own area through fixed
// pixel coordinates, so a sample that is moved or widened can run into its neighbour. The groups
// share the canvas and the global state, whose pixel matrix and anti-aliasing flag the curves use.
// The test resets that state before and after drawing.
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kGreen = 0x008000;
constexpr QRgb kNavy = 0x000080;
constexpr QRgb kMaroon = 0x800000;
constexpr QRgb kPurple = 0x800080;
constexpr QRgb kSilver = 0xC0C0C0;

void AxesOfAxisStep(Canvas& canvas)
{
    TextOutAt(canvas, 20, 12, 9, 9, "AxisStep: sides 0, 1 (vertical), 2, 3 (horizontal)", kBlack);
    AxisStepParams left{.a = 280, .b = 40, .computeScale = true, .computeOrigin = true,
                        .vertical = true, .labelFirst = true, .colour = kGreen,
                        .side = kLabelsLeft, .d = 60, .max = 87.5, .min = 0};
    AxisStep(canvas, left);
    // Unlike the left axis, this range straddles zero, from -0.35 to 0.8, and labelFirst stays
    // unset.
    AxisStepParams right{.a = 280, .b = 40, .computeScale = true, .computeOrigin = true,
                         .vertical = true, .colour = kNavy, .side = kLabelsRight, .d = 80,
                         .max = 0.8, .min = -0.35};
    AxisStep(canvas, right);
    // The range 800 to 2400 does not contain zero, while the axis below it runs from -1 to 3 and
    // does.
    AxisStepParams above{.a = 130, .b = 400, .computeScale = true, .computeOrigin = true,
                         .keepEveryLabel = true, .labelFirst = true, .colour = kMaroon,
                         .side = kLabelsAbove, .d = 80, .max = 2400, .min = 800};
    AxisStep(canvas, above);
    AxisStepParams below{.a = 130, .b = 400, .computeScale = true, .computeOrigin = true,
                         .colour = kPurple, .side = kLabelsBelow, .d = 140, .max = 3, .min = -1};
    AxisStep(canvas, below);
}

void AxesOfDrawAxis(Canvas& canvas)
{
    TextOutAt(canvas, 470, 12, 9, 9, "DrawAxis: ranges straddling zero", kBlack);
    DrawAxisParams vertical{.vertical = true, .draw = true, .computeStep = true,
                            .computeScale = true, .snapHigh = true, .snapLow = true,
                            .labelFirst = true, .colour = kBlack, .side = kLabelsLeft,
                            .cross = 520, .max = 7.9, .min = -3.2, .start = 280, .end = 40,
                            .zeroPixel = 280};
    DrawAxis(canvas, vertical);
    // The row to cross at is read from vertical.zeroPixel after the vertical call, so that axis
    // has to be drawn first. Read earlier, it would still be 280, the pixel of the low end.
    DrawAxisParams horizontal{.draw = true, .computeStep = true, .computeScale = true,
                              .snapHigh = true, .snapLow = true, .colour = kBlack,
                              .side = kLabelsBelow, .cross = vertical.zeroPixel, .max = 75,
                              .min = -40, .start = 460, .end = 880, .zeroPixel = 460};
    DrawAxis(canvas, horizontal);
    // A given step too tight for Tahoma: narrow numbers.
    DrawAxisParams tight{.draw = true, .snapHigh = true, .snapLow = true, .keepEveryLabel = true,
                         .labelFirst = true, .colour = kMaroon, .side = kLabelsAbove,
                         .cross = 70, .max = 180, .min = 0, .start = 560, .end = 860,
                         .step = 10, .scale = 300.0 / 180};
    DrawAxis(canvas, tight);
}

// Plots 61 points, x from 0 to 6, at 70 pixels per unit across and 90 per unit up. The baseline is
// therefore 6 · 70 = 420 pixels long, and a sine of 1 lies 90 pixels above it, at row 380.
void Curves(Canvas& canvas)
{
    TextOutAt(canvas, 20, 330, 9, 9, "DrawPolyline: plain, dotted, anti-aliased", kBlack);
    std::vector<double> x;
    std::vector<double> y;
    for (int k = 0; k <= 60; ++k) {
        x.push_back(k / 10.0);
        y.push_back(std::sin(k / 10.0));
    }
    const int x0 = 40;
    const int y0 = 470;
    DrawLine(canvas, {x0, y0}, {x0 + 420, y0});
    state().bAntiAliasing = false;
    const QPoint plain = DrawPolyline(canvas, state().Pixmap, x, y, x0, y0, 350, 70, 90, 0, 0,
                                      kNavy, Qt::SolidLine, 15);
    // Halves the sine about the same baseline: peaks of 45 pixels instead of 90 keep the dotted
    // curve apart from the solid one.
    std::vector<double> shifted(y.size());
    for (std::size_t k = 0; k < y.size(); ++k)
        shifted[k] = y[k] * 0.5;
    DrawPolyline(canvas, state().Pixmap, x, shifted, x0, y0, 350, 70, 90, 0, 0, kSilver,
                 Qt::DotLine, 0);

    // Anti-aliased strokes go to the matrix, so it first takes a copy of everything drawn so far.
    // Anything drawn straight on the image from here to PixmapToImage would be overwritten by the
    // copy back.
    ImageToPixmap(canvas, state().Pixmap);
    state().bAntiAliasing = true;
    std::vector<double> cosine(x.size());
    for (std::size_t k = 0; k < x.size(); ++k)
        cosine[k] = std::cos(x[k]);
    const QPoint smooth = DrawPolyline(canvas, state().Pixmap, x, cosine, x0, y0, 350, 70, 90, 0,
                                       0, kMaroon, Qt::SolidLine, 31);
    // Two shallow lines cross, with fractional ends: 35.7 rows over 380.4 columns is a change of
    // row about every 11 pixels, where steps would show most.
    LineAA(canvas, state().Pixmap, 0xFF0000, 60.3, 360.2, 440.7, 395.9);
    LineAA(canvas, state().Pixmap, 0x00FF00, 60.3, 395.9, 440.7, 360.2);
    PixmapToImage(canvas);
    state().bAntiAliasing = false;

    // The names stand at the points DrawPolyline returned, and are written only after the matrix
    // is back in the image, or the copy would wipe them.
    TextOutAt(canvas, plain.x(), plain.y(), 2, 0, "sin", kNavy);
    TextOutAt(canvas, smooth.x(), smooth.y(), 3, 1, "cos", kMaroon);
    // Every tenth sample gives seven marks, at x = 0, 1 … 6, which should sit on the solid sine.
    // DrawDataPoint takes the vertical scale and value before the horizontal ones, the reverse of
    // DrawPolyline.
    for (std::size_t k = 0; k < x.size(); k += 10)
        DrawDataPoint(canvas, x0, y0, kNavy, 350, 90, 70, 0, 0, y[k], x[k]);
}

void Labels(Canvas& canvas)
{
    TextOutAt(canvas, 500, 330, 9, 9, "DrawLabelPoint (v 2, 4, 3 × h 0, 4, 1) and TextOutAt",
              kBlack);
    const int vs[] = {2, 4, 3};
    const int hs[] = {0, 4, 1};
    // Rows change the vertical code and columns the horizontal one, so all nine pairs appear, and
    // each text names its own pair.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            DrawLabelPoint(canvas, 560 + 110 * col, 380 + 50 * row, vs[row], hs[col],
                           QString("v%1 h%2").arg(vs[row]).arg(hs[col]), kBlack, kMaroon);
    const int codes[] = {0, 1, 2, 3, 9};
    // The small cross marks the very point handed to TextOutAt, which shows where each code puts
    // the text relative to it. Both codes are equal here, so mixed pairs are not covered by this
    // row.
    for (int i = 0; i < 5; ++i) {
        const int x = 520 + 80 * i;
        DrawLine(canvas, {x - 3, 560}, {x + 4, 560});
        DrawLine(canvas, {x, 557}, {x, 564});
        TextOutAt(canvas, x, 560, codes[i], codes[i], QString("v=h=%1").arg(codes[i]), kGreen);
    }
}

TEST(ToolkitGalleryTest, RendersTheTestSheet)
{
    // A matrix or flag left by another test would otherwise carry over into the sheet.
    state() = SharedState{};
    Canvas canvas = WhiteCanvas(903, 640);
    AxesOfAxisStep(canvas);
    AxesOfDrawAxis(canvas);
    Curves(canvas);
    Labels(canvas);
    state() = SharedState{};
    EXPECT_TRUE(SaveToGallery("toolkit", canvas.image));
}

} // namespace
