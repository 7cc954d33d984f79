// A canvas on a screen scaled by 2: the layout stays in logical pixels (the
// same record as on a plain screen), while lines, marks and texts are drawn
// at the image's own resolution, not as a plain picture doubled.
#include "canvas_fixture.h"
#include "graphs/graph_toolkit.h"

#include <gtest/gtest.h>

namespace {

// What the helpers draw on a 200 × 120 sheet at the pixel ratio, recorded.
struct Drawn {
    Canvas canvas;
    DrawingRecord record;
};

void DrawSample(Canvas& canvas, bool antiAliased)
{
    state().bAntiAliasing = antiAliased;
    AxisStepParams y{.a = 100, .b = 10, .computeScale = true, .computeOrigin = true, .vertical = true,
                     .keepEveryLabel = true, .labelFirst = true, .side = kLabelsLeft, .d = 40, .max = 10, .min = 0};
    AxisStep(canvas, y);
    DrawText(canvas, 60, 10, "Ne, кВт");
    const double xs[] = {0, 1, 2, 3}, ys[] = {1, 6, 3, 8};
    ImageToPixmap(canvas, state().Pixmap);
    DrawPolyline(canvas, state().Pixmap, xs, ys, 40, 100, 10, 40, y.scale, 0, 0, 0x800000, Qt::SolidLine, 0);
    if (antiAliased)
        PixmapToImage(canvas);
    DrawDataPoint(canvas, 40, 100, 0x800000, 10, y.scale, 40, 0, 0, 6, 1);
    state().bAntiAliasing = false;
}

Drawn At(double ratio, bool antiAliased)
{
    Drawn d;
    d.canvas.image = BlankImageAt(QSize(200, 120), ratio);
    d.record.Clear(SheetSize(d.canvas));
    d.canvas.record = &d.record;
    DrawSample(d.canvas, antiAliased);
    d.canvas.record = nullptr;
    return d;
}

// Device pixels of the finer image that differ from the plain image doubled:
// the detail a doubled picture lacks.
int Finer(const QImage& plain, const QImage& fine)
{
    const QImage doubled = plain.scaled(fine.size()).convertToFormat(QImage::Format_RGB32);
    int differ = 0;
    for (int y = 0; y < fine.height(); ++y)
        for (int x = 0; x < fine.width(); ++x)
            differ += std::abs(qGray(doubled.pixel(x, y)) - qGray(fine.pixel(x, y))) > 48;
    return differ;
}

TEST(PixelRatio, SameLayoutFinerPixels)
{
    for (const bool antiAliased : {false, true}) {
        SCOPED_TRACE(antiAliased ? "anti-aliased" : "plain");
        const Drawn plain = At(1, antiAliased);
        const Drawn fine = At(2, antiAliased);
        EXPECT_EQ(SheetSize(fine.canvas), QSize(200, 120));
        EXPECT_EQ(fine.canvas.image.size(), QSize(400, 240));
        ASSERT_EQ(fine.record.texts.size(), plain.record.texts.size());
        for (std::size_t i = 0; i < plain.record.texts.size(); ++i) {
            EXPECT_EQ(fine.record.texts[i].text, plain.record.texts[i].text);
            EXPECT_EQ(fine.record.texts[i].ink, plain.record.texts[i].ink) << "laid out in logical pixels";
        }
        ASSERT_EQ(fine.record.lines.size(), plain.record.lines.size());
        for (std::size_t i = 0; i < plain.record.lines.size(); ++i)
            EXPECT_EQ(fine.record.lines[i].line, plain.record.lines[i].line);
        ASSERT_EQ(fine.record.marks.size(), 1u);
        EXPECT_EQ(fine.record.marks[0].centre, plain.record.marks[0].centre);
        EXPECT_GT(Finer(plain.canvas.image, fine.canvas.image), 200) << "not the plain picture doubled";
    }
}

// A logical pixel is 2 × 2 device pixels: a line through its centre covers
// them all, for the axis drawn plain and for a Wu line.
TEST(PixelRatio, LinesCoverTheirLogicalPixels)
{
    for (const bool antiAliased : {false, true}) {
        SCOPED_TRACE(antiAliased ? "anti-aliased" : "plain");
        state().bAntiAliasing = antiAliased;
        Canvas canvas;
        canvas.image = BlankImageAt(QSize(60, 40), 2);
        ImageToPixmap(canvas, state().Pixmap);
        const double xs[] = {0, 40}, ys[] = {0, 0};
        DrawPolyline(canvas, state().Pixmap, xs, ys, 10, 20, 0, 1, 1, 0, 0, 0x000000, Qt::SolidLine, 0);
        if (antiAliased)
            PixmapToImage(canvas);
        state().bAntiAliasing = false;
        for (const int x : {12, 30, 48})
            for (const int device : {0, 1}) {
                EXPECT_EQ(RawPixel(canvas.image, 2 * x + device, 40) & 0xFFFFFF, 0u) << x;
                EXPECT_EQ(RawPixel(canvas.image, 2 * x + device, 41) & 0xFFFFFF, 0u) << x;
            }
        EXPECT_FALSE(HasInk(canvas.image, QRect(0, 42, 120, 38))) << "nothing below the logical row";
        EXPECT_FALSE(HasInk(canvas.image, QRect(0, 0, 120, 40))) << "nothing above it";
    }
}

} // namespace
