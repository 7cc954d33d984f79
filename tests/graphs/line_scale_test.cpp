// Lines on a page drawn at print resolution keep their weight: under a line
// scale of 3 every pen and every anti-aliased line is three pixels wide,
// dotted lines stay dot and gap; a scale of 1 leaves the screen's pixels.
#include "canvas_fixture.h"
#include "graphs/graph_toolkit.h"

#include <gtest/gtest.h>

namespace {

// Rows of column x that are not white.
std::vector<int> InkRows(const QImage& image, int x)
{
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if ((RawPixel(image, x, y) & 0xFFFFFF) != 0xFFFFFF)
            rows.push_back(y);
    return rows;
}

TEST(LineScaleTest, PenLinesAreScaleTimesWide)
{
    for (int scale : {1, 3}) {
        Canvas canvas = WhiteCanvas(40, 21);
        canvas.lineScale = scale;
        DrawLine(canvas, {0, 10}, {40, 10});
        if (scale == 1)
            EXPECT_EQ(InkRows(canvas.image, 20), std::vector<int>({10}));
        else
            EXPECT_EQ(InkRows(canvas.image, 20), std::vector<int>({9, 10, 11}));
    }
}

TEST(LineScaleTest, DottedLinesKeepDotAndGapOfTheWidth)
{
    Canvas canvas = WhiteCanvas(60, 21);
    canvas.lineScale = 3;
    SetPen(canvas, 0x000000, Qt::DotLine, 1);
    DrawLine(canvas, {0, 10}, {60, 10});
    std::string pattern;
    for (int x = 0; x < 18; ++x)
        pattern += (RawPixel(canvas.image, x, 10) & 0xFFFFFF) == 0 ? '#' : '.';
    EXPECT_EQ(pattern, "###...###...###...");
}

TEST(LineScaleTest, AntiAliasedLinesAreScaleLinesSideBySide)
{
    Canvas canvas = WhiteCanvas(40, 21);
    canvas.lineScale = 3;
    TPixmap pixmap;
    ImageToPixmap(canvas, pixmap);
    LineAA(canvas, pixmap, 0x000000, 2, 10, 38, 10);
    for (int y = 0; y < 21; ++y) {
        const bool full = pixmap[y][20] == 0xFF000000u;
        EXPECT_EQ(full, y >= 9 && y <= 11) << "row " << y;
        if (!full) {
            EXPECT_EQ(pixmap[y][20], kWhite) << "row " << y;
        }
    }
}

TEST(LineScaleTest, PointCirclesAreDrawnWithTheWiderPen)
{
    Canvas thin = WhiteCanvas(30, 30);
    Canvas wide = WhiteCanvas(30, 30);
    wide.lineScale = 3;
    DrawLabelPoint(thin, 15, 15, 9, 9, {}, 0, 0x000000);
    DrawLabelPoint(wide, 15, 15, 9, 9, {}, 0, 0x000000);
    EXPECT_GT(InkRows(wide.image, 15).size(), InkRows(thin.image, 15).size());
    EXPECT_FALSE(HasInk(wide.image, QRect(0, 0, 30, 9))) << "the circle keeps its place and size";
}

// Tick marks and the gap before their numbers grow with the scale, as the
// numbers themselves do; on screen the tick stays 3 pixels long.
TEST(LineScaleTest, AxisTicksGrowWithTheScale)
{
    for (int scale : {1, 3}) {
        Canvas canvas = WhiteCanvas(200, 200);
        canvas.lineScale = scale;
        AxisStepParams p;
        p.a = 180;
        p.b = 20;
        p.computeScale = p.computeOrigin = true;
        p.vertical = true;
        p.labelFirst = true;
        p.side = kLabelsLeft;
        p.d = 150;
        p.max = 10;
        AxisStep(canvas, p);
        const auto ink = [&](int x) { return (RawPixel(canvas.image, x, p.a) & 0xFFFFFF) != 0xFFFFFF; };
        EXPECT_TRUE(ink(p.d - 3 * scale + 1)) << "tick end, scale " << scale;
        EXPECT_FALSE(ink(p.d - 3 * scale - 1)) << "gap before the number, scale " << scale;
        EXPECT_TRUE(HasInk(canvas.image, QRect(0, p.a - 20 * scale, p.d - 3 * scale - 1, 40 * scale)))
            << "the number left of the gap, scale " << scale;
    }
}

} // namespace
