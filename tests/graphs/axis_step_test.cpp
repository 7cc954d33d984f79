// AxisStep: the numbers it settles on and the ticks and labels it draws.
#include "canvas_fixture.h"
#include "graphs/graph_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The top byte is zero while a drawn pixel carries a fourth byte of its own, so a raw pixel equals
// this value only after masking.
constexpr QRgb kBlue = 0x0000FF;

// RawPixel indexes the scan line directly, so x and y must lie inside the image.
bool IsBlue(const QImage& image, int x, int y)
{
    return (RawPixel(image, x, y) & 0xFFFFFF) == kBlue;
}

// One call of the speed graph's axis test pattern. Calls share one step,
// two scales and two origins: pair 1 or 2.
struct PatternCall {
    int no;
    // The axis runs from pixel a to pixel b, and either may be the larger: call 1 goes from 500 to
    // 100, call 10 from 100 to 500.
    int a, b;
    // Five characters read by position, '1' for set. "01100" in call 6 computes the origin of a
    // vertical axis but takes the scale as given.
    const char* flags; // compute scale, compute origin, vertical, keep every label, label first
    int side, d;
    double max, min;
    // Index into the test's scale and origin arrays, whose entry 0 stays idle.
    int pair;
    // Expected after the call. The step is also handed to the next call, whichever pair that one
    // uses.
    double step, scale, origin;
    int ticks;
};

// Worked out by hand from the rules (label height 11 px, two-digit labels
// 12 px wide, "8.9" 15 px; every step holds with room to spare except call 2).
const PatternCall kPattern[] = {
    {1, 500, 100, "11111", 0, 160, 12.3, -0.1, 1, 1, 400.0 / 14, -1, 14},
    {2, 500, 250, "11111", 0, 120, -1.3, -10.1, 1, 0.5, 250.0 / 9.5, -10.5, 19},
    {3, 500, 300, "11111", 0, 80, 12.3, 0.1, 1, 1, 200.0 / 13, 0, 13},
    {4, 500, 100, "11100", 1, 200, 0.8, 0, 1, 0.05, 500, 0, 16},
    {5, 500, 100, "11111", 0, 200, 0.8, 0, 1, 0.05, 500, 0, 16},
    {6, 500, 100, "01100", 1, 600, 0.8, 0, 1, 0.05, 750, 0, 16},
    {7, 500, 100, "01100", 1, 640, 0.8, 0, 1, 0.05, 1000, 0, 16},
    {8, 500, 100, "01100", 1, 680, 0.8, 0, 1, 0.05, 1250, 0, 16},
    {9, 500, 100, "01100", 1, 720, 0.8, 0, 1, 0.05, 1500, 0, 16},
    {10, 100, 500, "01100", 1, 760, 0.8, 0, 1, 0.05, 1500, 0, 16},
    {11, 100, 500, "11100", 1, 800, -0.2, -0.8, 1, 0.05, 400.0 / 0.6, -0.8, 12},
    {12, 200, 600, "11010", 3, 600, 22, 0, 2, 2, 400.0 / 22, 0, 11},
    {13, 200, 600, "11010", 3, 580, 35, 0, 2, 2, 400.0 / 36, 0, 18},
    {14, 200, 600, "11000", 3, 560, 54.2, 0, 2, 5, 400.0 / 55, 0, 11},
    {15, 200, 600, "11010", 3, 540, 18.2, 0, 2, 1, 400.0 / 19, 0, 19},
    {16, 200, 400, "11011", 3, 620, 18.2, -23, 2, 5, 200.0 / 45, -25, 9},
    {17, 200, 600, "11010", 3, 520, 8.9, 0, 1, 0.5, 400.0 / 9, 0, 18},
    {18, 200, 600, "11011", 3, 500, 37, 0, 2, 2, 400.0 / 38, 0, 19},
    {19, 289, 600, "00011", 2, 500, 20, 0, 2, 2, 400.0 / 38, 0, 10},
    {20, 200, 600, "11000", 3, 100, 1.5, 1, 2, 0.05, 800, 1, 10},
    {21, 200, 600, "11011", 2, 100, 1.5, 1, 2, 0.05, 800, 1, 10},
    {22, 200, 600, "11011", 2, 80, 2, 1, 2, 0.1, 400, 1, 10},
    {23, 200, 600, "11011", 2, 60, 2.5, 1, 2, 0.1, 400.0 / 1.5, 1, 15},
    {24, 200, 600, "11011", 2, 40, 3, 1, 2, 0.2, 200, 1, 10},
    {25, 600, 200, "11011", 2, 20, 3, 1, 2, 0.2, 200, 1, 10},
    {26, 600, 200, "11000", 3, 640, 3, -1, 2, 0.5, 100, -1, 8},
};

// The calls must run in table order, because each starts from what earlier ones left behind. Call
// 10 computes no scale and relies on the 1500 of call 9; call 19 computes neither scale nor origin
// and relies on the 400/38 of call 18.
TEST(AxisStepTest, SpeedGraphTestPatternWithSharedScalesAndOrigins)
{
    // Large enough for the vertical axes, which stand at columns up to 800, and the horizontal
    // ones, which lie on rows up to 640.
    Canvas canvas = WhiteCanvas(903, 700);
    canvas.font = Tahoma8();
    // Call 2 keeps 0.5 only while 0.5 · 250/8.8 ≈ 14.2 px clears 1.1 labels.
    ASSERT_LT(1.1 * TextHeight(canvas), 0.5 * 250 / 8.8);

    // One step serves both pairs, while scale and origin are kept for each pair separately.
    double step = 0;
    double scale[3] = {};
    double origin[3] = {};
    double scaleAfterCall5 = 0;
    for (const PatternCall& call : kPattern) {
        // Calls 6 to 9 stretch the scale saved after call 5, not the running one, so the factors
        // do not multiply up: 500 becomes 750, 1000, 1250 and 1500.
        if (call.no >= 6 && call.no <= 9)
            scale[1] = scaleAfterCall5 * (1 + 0.5 * (call.no - 5));
        int a = call.a;
        // Call 19 starts its axis at the value 8.5 on the scale of call 18: 400/38 · 8.5 ≈ 89.47
        // rounds to 89, which gives pixel 289. The check keeps the table's own start in agreement
        // with this.
        if (call.no == 19) {
            origin[2] = 0;
            a = 200 + static_cast<int>(std::nearbyint(scale[2] * 8.5));
            EXPECT_EQ(a, call.a);
        }
        const std::string f = call.flags;
        AxisStepParams p{.a = a,
                         .b = call.b,
                         .computeScale = f[0] == '1',
                         .computeOrigin = f[1] == '1',
                         .vertical = f[2] == '1',
                         .keepEveryLabel = f[3] == '1',
                         .labelFirst = f[4] == '1',
                         .colour = 0,
                         .side = call.side,
                         .d = call.d,
                         .max = call.max,
                         .min = call.min,
                         .scale = scale[call.pair],
                         .origin = origin[call.pair],
                         .step = step};
        AxisStep(canvas, p);
        // Results are copied back even when the call did not compute them, so a given scale or
        // origin must come out unchanged for the calls after it.
        step = p.step;
        scale[call.pair] = p.scale;
        origin[call.pair] = p.origin;
        // Saved apart because scale[1] is overwritten from call 6 on.
        if (call.no == 5)
            scaleAfterCall5 = p.scale;

        // These checks let the loop go on after a mismatch. As later calls inherit the wrong
        // value, the first call reported is the one to look at.
        EXPECT_DOUBLE_EQ(p.step, call.step) << "call " << call.no;
        EXPECT_DOUBLE_EQ(p.scale, call.scale) << "call " << call.no;
        EXPECT_DOUBLE_EQ(p.origin, call.origin) << "call " << call.no;
        EXPECT_EQ(p.ticks, call.ticks) << "call " << call.no;
    }
}

struct AxisNumbersCase {
    const char* name;
    int a, b;
    double max, min;
    double scale; // given when not computed (0: computed)
    double step, resultScale, origin;
    int ticks;
};

// Each case stands alone, with fresh parameters and nothing handed on. For the negative minimum,
// −2.3 goes down to −2.5, and from there to 7 are 9.5 units or 19 steps of 0.5, so the scale is
// 400/9.5.
TEST(AxisStepTest, WorksOutStepScaleOriginAndTicks)
{
    const AxisNumbersCase cases[] = {
        // Step 20 holds (≈17.1 px); 17.5 steps round to the even 18.
        {"0 … 350 on 300 px", 300, 0, 350, 0, 0, 20, 300.0 / 360, 0, 18},
        {"a range of exactly 1", 1000, 0, 1, 0, 0, 0.1, 1000, 0, 10},
        // 0.5 → 1 → 5: 5 and 10 px are too tight for 11-px labels.
        {"widened past 2", 90, 10, 8, 0, 0, 5, 8, 0, 2},
        // Step 0.5: −2.3 / 0.5 = −4.6 goes down to −5.
        {"origin below a negative minimum", 500, 100, 7, -2.3, 0, 0.5, 400.0 / 9.5, -2.5, 19},
        // No range: counted as 1, at least one step.
        {"flat series", 500, 100, 4, 4, 0, 0.1, 4000, 4, 1},
        {"given scale", 500, 100, 8, 0, 20, 1, 20, 0, 8},
    };
    for (const AxisNumbersCase& c : cases) {
        Canvas canvas = WhiteCanvas(200, 600);
        // Side, position, colour and step are not named here and keep the defaults of
        // AxisStepParams.
        AxisStepParams p{.a = c.a,
                         .b = c.b,
                         .computeScale = c.scale == 0,
                         .computeOrigin = true,
                         .vertical = true,
                         .max = c.max,
                         .min = c.min,
                         .scale = c.scale};
        AxisStep(canvas, p);
        EXPECT_DOUBLE_EQ(p.step, c.step) << c.name;
        EXPECT_DOUBLE_EQ(p.scale, c.resultScale) << c.name;
        EXPECT_DOUBLE_EQ(p.origin, c.origin) << c.name;
        EXPECT_EQ(p.ticks, c.ticks) << c.name;
    }
}

// One value that is not a number is enough: min is an ordinary 0, yet not even the axis line may
// appear.
TEST(AxisStepTest, NonFiniteDataDrawsNothing)
{
    Canvas canvas = WhiteCanvas(100, 100);
    AxisStepParams p{.a = 90, .b = 10, .computeScale = true, .computeOrigin = true,
                     .vertical = true, .d = 50, .max = std::nan(""), .min = 0};
    AxisStep(canvas, p);
    EXPECT_FALSE(HasInk(canvas.image, canvas.image.rect()));
}

// Ticks are three pixels long (their end pixel left out) on the label side.
struct SideCase {
    int side;
    bool vertical;
    // Only the part across the axis is non-zero: dx for a vertical axis, dy for a horizontal one.
    int dx, dy; // one pixel along the tick
};

TEST(AxisStepTest, DrawsTheLineAndTicksOnTheSideOfTheLabels)
{
    const SideCase cases[] = {{kLabelsLeft, true, -1, 0},
                              {kLabelsRight, true, 1, 0},
                              {kLabelsAbove, false, 0, -1},
                              {kLabelsBelow, false, 0, 1}};
    for (const SideCase& c : cases) {
        Canvas canvas = WhiteCanvas(200, 200);
        // 0 … 8 from 150 to 70: step 5 at 8 px per unit, ticks at 150, 110, 70.
        AxisStepParams p{.a = 150, .b = 70, .computeScale = true, .computeOrigin = true,
                         .vertical = c.vertical, .colour = kBlue, .side = c.side, .d = 100,
                         .max = 8, .min = 0};
        AxisStep(canvas, p);
        // The count is of steps, so 2 means three marks. Every pixel checked below rests on it,
        // hence the assertion that stops the test.
        ASSERT_EQ(p.ticks, 2);
        // Turns a place along the axis and a distance from its line towards the labels into a
        // pixel, so that the same checks serve all four sides. The line itself is at distance 0,
        // on row or column 100.
        auto at = [&](int along, int across) {
            return c.vertical ? IsBlue(canvas.image, 100 + across * c.dx, along)
                              : IsBlue(canvas.image, along, 100 + across * c.dy);
        };
        // A tick covers distances 0, 1 and 2, so 2 is its last pixel and 3 must stay clear.
        for (int along : {150, 110, 70})
            EXPECT_TRUE(at(along, 2)) << "side " << c.side << " tick at " << along;
        for (int along : {150, 70}) // the ticks without a number
            EXPECT_FALSE(at(along, 3)) << "side " << c.side << " tick at " << along;
        // Pixel 130 is midway between the ticks at 150 and 110, where the line must be just one
        // pixel thick.
        EXPECT_TRUE(at(130, 0)) << "side " << c.side << ": axis line";
        EXPECT_FALSE(at(130, 1)) << "side " << c.side << ": no tick between";
        // The axis runs towards smaller pixel numbers, so 69 is the first one past its end at 70.
        EXPECT_FALSE(at(69, 0)) << "side " << c.side << ": nothing past the end";
    }
}

TEST(AxisStepTest, SkipsTicksBeyondTheEnd)
{
    Canvas canvas = WhiteCanvas(200, 200);
    // A given scale of 20 px per unit: steps of 1 at 150, 130 … 70; 50 is past b.
    AxisStepParams p{.a = 150, .b = 60, .computeOrigin = true, .vertical = true,
                     .colour = kBlue, .side = kLabelsLeft, .d = 100, .max = 8, .min = 0,
                     .scale = 20};
    AxisStep(canvas, p);
    // All 8 steps of the data range are counted, though only the five marks from 150 to 70 fit
    // before b = 60.
    EXPECT_EQ(p.ticks, 8);
    // Column 98 is the last pixel of a tick pointing left from the line at 100. Row 50 is still
    // inside the image, so a sixth mark would show there.
    EXPECT_TRUE(IsBlue(canvas.image, 98, 70));
    EXPECT_FALSE(IsBlue(canvas.image, 98, 50));
}

// Where the numbers of the vertical 0 … 8 axis (ticks at 150, 110, 70) go.
struct LabelRuleCase {
    bool keepEveryLabel;
    bool labelFirst;
    bool atStart, atMiddle, atEnd;
};

TEST(AxisStepTest, LeavesOutTheFirstNumberAndThoseCrowdingTheEndUnlessAsked)
{
    // The two flags act independently: labelFirst decides only about the number at 150,
    // keepEveryLabel only about the one at 70, and the middle number is there in all four cases.
    const LabelRuleCase cases[] = {{false, false, false, true, false},
                                   {false, true, true, true, false},
                                   {true, false, false, true, true},
                                   {true, true, true, true, true}};
    for (const LabelRuleCase& c : cases) {
        Canvas canvas = WhiteCanvas(200, 200);
        AxisStepParams p{.a = 150, .b = 70, .computeScale = true, .computeOrigin = true,
                         .vertical = true, .keepEveryLabel = c.keepEveryLabel,
                         .labelFirst = c.labelFirst, .side = kLabelsLeft, .d = 100, .max = 8,
                         .min = 0};
        AxisStep(canvas, p);
        // Numbers end 4 px left of the line, centred on their tick.
        auto labelAt = [&](int y) { return HasInk(canvas.image, QRect(60, y - 8, 36, 15)); };
        // The windows cover columns 60 to 95, short of the tick pixels from 98 on, and rows
        // 142–156, 102–116 and 62–76. They do not overlap, so neither a tick nor a neighbouring
        // number can answer for a missing one.
        EXPECT_EQ(labelAt(150), c.atStart) << c.keepEveryLabel << c.labelFirst;
        EXPECT_EQ(labelAt(110), c.atMiddle) << c.keepEveryLabel << c.labelFirst;
        EXPECT_EQ(labelAt(70), c.atEnd) << c.keepEveryLabel << c.labelFirst;
        EXPECT_FALSE(HasInk(canvas.image, QRect(101, 0, 99, 200))) << "nothing right of the line";
    }
}

TEST(AxisStepTest, NumbersOfAHorizontalAxisAreCentredOnTheirTicks)
{
    Canvas canvas = WhiteCanvas(300, 100);
    // 0 … 8 from 50 to 250: step 1 (25 px), ticks every 25 px, numbers below.
    AxisStepParams p{.a = 50, .b = 250, .computeScale = true, .computeOrigin = true,
                     .keepEveryLabel = true, .labelFirst = true, .side = kLabelsBelow, .d = 40,
                     .max = 8, .min = 0};
    AxisStep(canvas, p);
    // The range of 8 starts at a step of 0.5, only 12.5 px wide here, and widens to 1. The place
    // of the 5 below, 50 + 5 · 25 = 175, holds only for that step.
    ASSERT_DOUBLE_EQ(p.step, 1);
    canvas.font = Tahoma8();
    const int half = static_cast<int>(std::nearbyint(TextWidth(canvas, "5") / 2.0));
    const QRect label5(175 - half, 43, TextWidth(canvas, "5"), TextHeight(canvas) - 1);
    EXPECT_TRUE(HasInk(canvas.image, label5));
    // The rectangle ends at row 39, just short of the axis line on row 40.
    EXPECT_FALSE(HasInk(canvas.image, QRect(0, 0, 300, 40))) << "nothing above the line";
}

// A caption after the axis's end keeps a line's height of white after its last
// number: moved right when closer, never past the sheet's edge, and lifted
// above the number where the sheet has no room; left alone when clear.
TEST(CaptionAfterAxisTest, KeepsClearOfTheLastNumber)
{
    Canvas canvas = WhiteCanvas(320, 60);
    AxisStepParams axis{.a = 20, .b = 250, .computeScale = true, .computeOrigin = true, .keepEveryLabel = true,
                        .labelFirst = true, .side = kLabelsBelow, .d = 30, .max = 180, .min = 0};
    // The axis must be drawn first: this call fills in lastLabel, from which the caption is
    // placed. keepEveryLabel is set so that the number at the very end is not left out.
    AxisStep(canvas, axis);
    ASSERT_FALSE(axis.lastLabel.isNull());
    EXPECT_GT(axis.lastLabel.right(), 250) << "the last number is centred on the axis's end";
    const QString caption = "v, км/ч";
    const int line = TextHeight(canvas);
    const int top = 32; // the numbers' line
    // Counts the white columns between number and caption. With the number ending in column 255
    // and the caption's ink starting in 267, columns 256 to 266 are white, which makes 11.
    auto gap = [&](QPoint at) { return TextInk(canvas, at.x(), at.y(), caption).left() - axis.lastLabel.right() - 1; };
    const QPoint moved = CaptionAfterAxis(canvas, axis, {240, top}, caption);
    EXPECT_EQ(moved.y(), top);
    EXPECT_EQ(gap(moved), line) << "moved right the least that clears it";
    const QPoint clear(axis.lastLabel.right() + 20, top);
    EXPECT_EQ(CaptionAfterAxis(canvas, axis, clear, caption), clear) << "clear already: where asked";
    // Column 240 would run into the number, but a caption at the top of the sheet shares no row
    // with it, so it must not be moved.
    const QPoint above(240, 0);
    EXPECT_EQ(CaptionAfterAxis(canvas, axis, above, caption), above) << "not on the number's line";

    // The last number reaches past column 250, so fewer than 20 columns remain on this sheet, too
    // few for the white gap and the caption together.
    Canvas narrow = WhiteCanvas(270, 60);
    AxisStep(narrow, axis);
    const QPoint lifted = CaptionAfterAxis(narrow, axis, {225, top}, caption);
    EXPECT_LE(lifted.x() + TextWidth(narrow, caption), 270) << "no further than the sheet's edge";
    EXPECT_LT(lifted.y(), top);
    // A bottom row two above the number's top leaves exactly one white row between them.
    EXPECT_EQ(TextInk(narrow, lifted.x(), lifted.y(), caption).bottom(), axis.lastLabel.top() - 2)
        << "lifted above the number, no further";
}

} // namespace
