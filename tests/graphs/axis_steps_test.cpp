// The numbers of an axis scale without drawing: exponent, table index, first
// step and the widening that keeps labels apart.
#include "graphs/axis_steps.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct FirstStepCase {
    double range;
    int k;
    int index;
    double step;
};

TEST(FirstStepTest, PicksTheExponentAndTableIndexOfTheMantissa)
{
    const FirstStepCase cases[] = {
        {350, -3, 2, 20},    // mantissa 0.35
        {1, -1, 1, 0.1},     // exactly 1: mantissa 0.1
        {12.4, -2, 1, 1},    // 0.124
        {8.8, -1, 3, 0.5},   // 0.88
        {0.8, 0, 3, 0.05},   // below 1: k counts up, then one back
        {0.05, 1, 3, 0.005}, // 0.5
        {2, -1, 2, 0.2},     // 0.2 is the first mantissa of index 2
        {4, -1, 3, 0.5},     // 0.4 is the first of index 3
        {0.19, 0, 1, 0.01},
    };
    for (const FirstStepCase& c : cases) {
        const AxisStepChoice choice = FirstStep(c.range);
        EXPECT_EQ(choice.k, c.k) << c.range;
        EXPECT_EQ(choice.index, c.index) << c.range;
        EXPECT_DOUBLE_EQ(choice.step, c.step) << c.range;
    }
}

TEST(FirstStepTest, AFlatOrReversedRangeCountsAsOne)
{
    for (double range : {0.0, -3.0, std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()}) {
        const AxisStepChoice choice = FirstStep(range);
        EXPECT_EQ(choice.k, -1) << range;
        EXPECT_DOUBLE_EQ(choice.step, 0.1) << range;
    }
}

TEST(WidenStepTest, KeepsAStepWideEnoughForItsLabels)
{
    // 0 … 350 on 300 pixels with 13-pixel labels: 20 · 300/350 ≈ 17.1 ≥ 14.3.
    AxisStepChoice choice = FirstStep(350);
    WidenStep(choice, 300.0 / 350, 13);
    EXPECT_DOUBLE_EQ(choice.step, 20);
}

TEST(WidenStepTest, RunsThroughTheStepsAndDropsTwoAfterTheFirstDecade)
{
    // From 0.1 (range 1) the steps go 0.1, 0.2, 0.5, 1, 5, 10, 50, 100: with
    // one pixel per unit the label size alone decides where it stops.
    const struct {
        double labelSize;
        double step;
    } cases[] = {{0.05, 0.1}, {0.15, 0.2}, {0.3, 0.5}, {0.6, 1}, {1.5, 5},
                 {4.6, 10},   {9.1, 50},   {45.5, 100}, {91, 500}};
    for (const auto& c : cases) {
        AxisStepChoice choice = FirstStep(1);
        WidenStep(choice, 1, c.labelSize);
        EXPECT_DOUBLE_EQ(choice.step, c.step) << "label size " << c.labelSize;
    }
}

TEST(WidenStepTest, StartingAtIndexThreeGoesStraightToTheNextDecade)
{
    AxisStepChoice choice = FirstStep(8.8); // 0.5
    WidenStep(choice, 10, 6);               // 5 px < 6.6 → 1 → 10 px
    EXPECT_DOUBLE_EQ(choice.step, 1);
    EXPECT_EQ(choice.decade, 1);
}

TEST(WidenStepTest, AScaleThatIsNotPositiveLeavesTheStep)
{
    for (double scale : {0.0, -2.0, std::numeric_limits<double>::infinity()}) {
        AxisStepChoice choice = FirstStep(350);
        WidenStep(choice, scale, 13);
        EXPECT_DOUBLE_EQ(choice.step, 20) << scale;
    }
}

} // namespace

namespace {

struct SnapCase {
    double value, step;
    int k;
    double below, above;
};

TEST(StepSnapTest, RoundsToWholeStepsAndKeepsValuesLyingOnOne)
{
    const SnapCase cases[] = {
        {-7, 0.5, -1, -14, -14}, // 14 at 6 decimals is a hair off 14 in binary
        {7, 0.5, -1, 14, 14},
        {-2.3, 0.5, -1, -5, -4},
        {2.3, 5, -1, 0, 1},
        {0.3, 0.1, 0, 3, 3},     // 2.9999999999999996 before rounding
        {700, 30, -2, 23, 24},
        {0, 20, -3, 0, 0},
    };
    for (const SnapCase& c : cases) {
        EXPECT_EQ(StepsBelow(c.value, c.step, c.k), c.below) << c.value << " / " << c.step;
        EXPECT_EQ(StepsAbove(c.value, c.step, c.k), c.above) << c.value << " / " << c.step;
    }
}

} // namespace
