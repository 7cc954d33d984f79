/*
 * Checks the text grid of the forces table, the rule for finishing the forces page without a
 * graph, and the limits on the flywheel inputs, all without windows. The table tests run
 * IndicatorShow first, because sgTZFill builds on the results it leaves in the state. The grid is
 * indexed by row and then column, with the headings in row 0.
 */
#include "dynamics/forces_model.h"
#include "dynamics/indicator_model.h"
#include "dynamics_support.h"
#include "shell/numeric_text.h"

#include <gtest/gtest.h>

using dynamics_test::Engine;

namespace {

TEST(ForcesTable, AnglesWithZdBetween360And390)
{
    SharedState st = Engine(true);
    ASSERT_TRUE(IndicatorShow(st).ok);
    const GridTexts grid = sgTZFill(st);
    ASSERT_EQ(grid.size(), 27u);
    EXPECT_EQ(grid[0][6], "Z1, МПа");
    EXPECT_EQ(grid[13][0], "360");
    EXPECT_EQ(grid[14][0], "375");
    EXPECT_EQ(grid[15][0], "390");
    EXPECT_EQ(grid[26][0], "720");
    for (const auto& row : grid)
        EXPECT_EQ(row.size(), 7u);
}

TEST(ForcesTable, FactorsAtTheDeadCentres)
{
    SharedState st = Engine(false);
    ASSERT_TRUE(IndicatorShow(st).ok);
    const GridTexts grid = sgTZFill(st);
    const auto& angles = TZAngles();
    for (std::size_t r = 0; r < angles.size(); ++r) {
        if (angles[r] % 180 != 0)
            continue;
        EXPECT_EQ(grid[r + 1][2], "0") << angles[r];
        // At 540 the remainder by 360 is 180, giving -1; at 0, 360 and 720 it is 0, giving 1.
        EXPECT_EQ(grid[r + 1][4], angles[r] % 360 == 0 ? "1" : "-1") << angles[r];
    }
}

TEST(ForcesTable, Z1AddsTheRodsCentrifugalForce)
{
    SharedState st = Engine(true);
    ASSERT_TRUE(IndicatorShow(st).ok);
    // Overwritten after IndicatorShow so the values stay: row 2 is 30°, and 1.0 - 0.25 gives 0.75.
    st.ZFi[30] = 1.0;
    st.mPs = -0.25;
    EXPECT_EQ(sgTZFill(st)[2][6], RoundToStr(3, 0.75));
}

TEST(ForcesPage, DoneWithoutGraph)
{
    SharedState st;
    st.icil = 4;
    EXPECT_FALSE(TZWithoutGraph(st));
    st.bNoZ = true;
    EXPECT_FALSE(TZWithoutGraph(st));
    st.bVobr = true;
    EXPECT_TRUE(TZWithoutGraph(st));
    st.bNoZ = false;
    st.icil = 2;
    EXPECT_TRUE(TZWithoutGraph(st));
}

TEST(FlywheelInputs, MeaninglessValuesRefused)
{
    for (double v : {0.0, -0.01, -1.0})
        EXPECT_FALSE(DelnRefusal(v).empty()) << v;
    EXPECT_TRUE(DelnRefusal(0.01).empty());
    for (double v : {0.0, -0.5, 1.01})
        EXPECT_FALSE(kImRefusal(v).empty()) << v;
    for (double v : {0.5, 1.0})
        EXPECT_TRUE(kImRefusal(v).empty()) << v;
    for (double v : {0.0, -2.0})
        EXPECT_FALSE(kDmRefusal(v).empty()) << v;
    EXPECT_TRUE(kDmRefusal(2.5).empty());
    // NaN compares false with any limit, so a plain test for too small would let it through.
    EXPECT_FALSE(DelnRefusal(std::nan("")).empty());
}

} // namespace
