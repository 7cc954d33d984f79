// DrawAxis: axes that may straddle zero, with ends snapped to whole steps.
#include "canvas_fixture.h"
#include "graphs/graph_axis.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr QRgb kBlue = 0x0000FF;

struct DrawAxisCase {
    const char* name;
    DrawAxisParams in;
    // expected
    double step, scale, low, high;
    int ticks, start, end, zeroPixel;
};

DrawAxisParams Auto(bool vertical, int start, int end, double min, double max, int zeroPixel)
{
    return {.vertical = vertical, .computeStep = true, .computeScale = true, .snapHigh = true,
            .snapLow = true, .max = max, .min = min, .start = start, .end = end,
            .zeroPixel = zeroPixel};
}

DrawAxisParams Fixed(bool vertical, int start, int end, double step, double scale, double min,
                     double max, bool snap)
{
    return {.vertical = vertical, .snapHigh = snap, .snapLow = snap, .max = max, .min = min,
            .start = start, .end = end, .step = step, .scale = scale, .zeroPixel = -7};
}

TEST(DrawAxisTest, WorksOutStepScaleEndsAndTheZeroPixel)
{
    DrawAxisCase cases[] = {
        // 17.5 steps of 20 widen to 18: 0 … 360 over the 300 pixels.
        {"0 … 350 on 300 px", Auto(true, 300, 0, 0, 350, 300), 20, 300.0 / 360, 0, 360, 18, 300,
         0, 300},
        // Snapped to −4 … 8; zero lies 4 steps right of the start.
        {"straddling zero", Auto(false, 100, 500, -3.2, 7.9, 100), 1, 400.0 / 12, -4, 8, 12, 100,
         500, 233},
        // All below zero: the high end is 0, the pixel of zero the end.
        {"at and below zero", Auto(false, 0, 350, -7, 0, 1000), 0.5, 50, -7, 0, 14, 0, 350, 350},
        // A computed scale is measured from the zero pixel when it lies above
        // the start: 100 px for 5 units widens 0.5 to 1.
        {"scale from the zero pixel", Auto(true, 400, 100, -1, 4, 200), 1, 60, -1, 4, 5, 400, 100,
         340},
        {"scale from the start", Auto(true, 400, 100, -1, 4, 400), 0.5, 60, -1, 4, 10, 400, 100,
         340},
        // A fixed scale moves the snapped ends outwards: 10 → 0 is 5 px down,
        // 700 → 720 is 10 px up.
        {"fixed step and scale, snapped", Fixed(true, 400, 100, 30, 0.5, 10, 700, true), 30, 0.5,
         0, 720, 24, 405, 90, -7},
        // Unsnapped ends move inwards: the first whole step above 2.3 is 5
        // (27 px to the right), and the end gives up the 2.4 units to 40.
        {"fixed step and scale, not snapped", Fixed(false, 100, 500, 5, 10, 2.3, 37.6, false), 5,
         10, 5, 40, 7, 127, 476, -7},
    };
    // The narrower of the two zero-straddling ranges picks the step with a
    // fixed scale: 9 (→ 0.5) rather than the 14 of the whole range (→ 1).
    DrawAxisParams largestSide = Auto(true, 2000, 100, -9, 5, 2000);
    largestSide.computeScale = false;
    largestSide.scale = 100;

    Canvas canvas = WhiteCanvas(100, 100);
    canvas.font = Tahoma8();
    // "-7.0" must fit 25 px with room (else the third case widens).
    ASSERT_LT(1.1 * TextWidth(canvas, "-7.0"), 25);
    for (DrawAxisCase& c : cases) {
        DrawAxisParams p = c.in;
        DrawAxis(canvas, p);
        EXPECT_DOUBLE_EQ(p.step, c.step) << c.name;
        EXPECT_DOUBLE_EQ(p.scale, c.scale) << c.name;
        EXPECT_DOUBLE_EQ(p.low, c.low) << c.name;
        EXPECT_DOUBLE_EQ(p.high, c.high) << c.name;
        EXPECT_EQ(p.ticks, c.ticks) << c.name;
        EXPECT_EQ(p.start, c.start) << c.name;
        EXPECT_EQ(p.end, c.end) << c.name;
        EXPECT_EQ(p.zeroPixel, c.zeroPixel) << c.name;
    }
    DrawAxis(canvas, largestSide);
    EXPECT_DOUBLE_EQ(largestSide.step, 0.5);
    EXPECT_DOUBLE_EQ(largestSide.low, -9);
    EXPECT_DOUBLE_EQ(largestSide.high, 5);
    EXPECT_EQ(largestSide.ticks, 28);
    EXPECT_EQ(largestSide.zeroPixel, 1100);
    EXPECT_FALSE(HasInk(canvas.image, canvas.image.rect())) << "nothing drawn unless asked";
}

TEST(DrawAxisTest, UnsnappedLowEndBelowZeroGoesDownAWholeStepAndTheStartMovesUp)
{
    Canvas canvas = WhiteCanvas(100, 100);
    DrawAxisParams p = Auto(true, 300, 50, -2.5, 10, 300);
    p.snapLow = false;
    DrawAxis(canvas, p);
    EXPECT_DOUBLE_EQ(p.low, -3);
    EXPECT_EQ(p.start, 290); // half a step of 20 px
    EXPECT_DOUBLE_EQ(p.scale, 240.0 / 13);
    EXPECT_EQ(p.ticks, 13);
    EXPECT_EQ(p.zeroPixel, 235); // 290 − 3 · 18.46
}

TEST(DrawAxisTest, DrawsTheLineBetweenTheMovedEnds)
{
    Canvas canvas = WhiteCanvas(200, 500);
    DrawAxisParams p = Fixed(true, 400, 100, 30, 0.5, 10, 700, true);
    p.draw = true;
    p.colour = kBlue;
    p.side = kLabelsLeft;
    p.cross = 150;
    DrawAxis(canvas, p);
    auto blue = [&](int x, int y) { return (RawPixel(canvas.image, x, y) & 0xFFFFFF) == kBlue; };
    EXPECT_TRUE(blue(150, 405));
    EXPECT_FALSE(blue(150, 406));
    EXPECT_TRUE(blue(150, 90));
    EXPECT_FALSE(blue(150, 89));
    EXPECT_TRUE(blue(148, 405 - 15)) << "a tick every 15 px";
    EXPECT_TRUE(HasInk(canvas.image, QRect(0, 0, 146, 500))) << "numbers left of the line";
}

// With a given step too tight for Tahoma numbers the labels switch to the
// narrow face of the axis's direction.
struct NarrowCase {
    bool vertical;
    const char* family;
};

TEST(DrawAxisTest, TightGivenStepsUseTheNarrowFont)
{
    for (const NarrowCase& c : {NarrowCase{false, "Arial Narrow"}, NarrowCase{true, "Calibri"}}) {
        // 10 … 15 in one step of 5: 20 px across for "15.0" or 11 px up for
        // 11-px lines are both below 1.1 labels. Only the label "15" is drawn.
        DrawAxisParams p{.vertical = c.vertical, .draw = true, .snapHigh = true, .snapLow = true,
                         .keepEveryLabel = true, .colour = kBlue,
                         .side = c.vertical ? kLabelsLeft : kLabelsBelow, .cross = 100,
                         .max = 15, .min = 10, .start = c.vertical ? 200 : 20,
                         .end = c.vertical ? 189 : 40, .step = 5,
                         .scale = c.vertical ? 2.2 : 4};
        Canvas drawn = WhiteCanvas(300, 300);
        DrawAxis(drawn, p);

        Canvas expected = WhiteCanvas(300, 300);
        expected.font = QFont(c.family, 8);
        expected.fontColor = QColor(kBlue);
        const int w = TextWidth(expected, "15");
        const int h = TextHeight(expected);
        QRect region;
        if (c.vertical) {
            DrawText(expected, 100 - w - 4, 189 - static_cast<int>(std::nearbyint(h / 2.0)) - 1, "15");
            region = QRect(0, 150, 96, 100);
        } else {
            DrawText(expected, 40 - static_cast<int>(std::nearbyint(w / 2.0)), 102, "15");
            region = QRect(0, 103, 300, 40);
        }
        ASSERT_TRUE(HasInk(expected.image, region));
        EXPECT_EQ(drawn.image.copy(region), expected.image.copy(region)) << c.family;
    }
}

TEST(DrawAxisTest, AGivenStepWithRoomKeepsTahoma)
{
    Canvas drawn = WhiteCanvas(300, 100);
    DrawAxisParams p{.draw = true, .snapHigh = true, .snapLow = true, .keepEveryLabel = true,
                     .colour = kBlue, .side = kLabelsBelow, .cross = 30, .max = 15, .min = 10,
                     .start = 20, .end = 120, .step = 5, .scale = 20};
    DrawAxis(drawn, p);
    Canvas expected = WhiteCanvas(300, 100);
    expected.fontColor = QColor(kBlue);
    const int w = TextWidth(expected, "15");
    DrawText(expected, 120 - static_cast<int>(std::nearbyint(w / 2.0)), 32, "15");
    const QRect region(80, 33, 100, 40);
    EXPECT_EQ(drawn.image.copy(region), expected.image.copy(region));
}

} // namespace
