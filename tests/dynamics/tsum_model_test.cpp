/*
 * Checks sgTsumFill, which shifts the tangential force of one cylinder for the others, adds them
 * into the total over one period, and derives the power and the flywheel from it. It needs the TFi
 * that IndicatorShow calculates, so the tests get their state from Shown, which runs that first.
 * Some then alter the state before calling sgTsumFill, and the checks read both the state and the
 * table texts.
 */
#include "dynamics/indicator_model.h"
#include "dynamics/tsum_model.h"
#include "dynamics_support.h"

#include <gtest/gtest.h>

#include <cmath>

using dynamics_test::Engine;

namespace {

// The layout is set before IndicatorShow runs. EXPECT is used because gtest's ASSERT macros cannot
// stand in a function that returns a value.
SharedState Shown(bool diesel, bool vee, int cylinders, int teta = 90, int Measure = 0)
{
    SharedState st = Engine(diesel, Measure);
    st.bVobr = vee;
    st.icil = cylinders;
    st.mFiTeta = teta;
    EXPECT_TRUE(IndicatorShow(st).ok);
    return st;
}

// Skips the header row, so index 0 of the result is row 1 of the grid.
std::vector<std::string> column0(const GridTexts& grid)
{
    std::vector<std::string> angles;
    for (std::size_t r = 1; r < grid.size(); ++r)
        angles.push_back(grid[r][0]);
    return angles;
}

TEST(TotalForce, InLineFour)
{
    SharedState st = Shown(true, false, 4);
    const TsumOutcome out = sgTsumFill(st);
    ASSERT_TRUE(out.ok) << out.refusal;
    // The period is 720/4 = 180. At a step of 15° that is 13 rows, and the header makes 14.
    EXPECT_EQ(st.nT, 4);
    EXPECT_EQ(st.FiPeriod, 180);
    ASSERT_EQ(out.texts.sgTsum.size(), 14u);
    EXPECT_EQ(out.texts.sgTsum[0],
              (std::vector<std::string>{"φ, º", "T1, МПа", "T2, МПа", "T3, МПа", "T4, МПа", "ΣT, МПа"}));
    EXPECT_EQ(out.texts.sgTsum[13][0], "180");
    EXPECT_TRUE(out.texts.sgVobr.empty());
    // Cylinder 2 is two periods ahead of cylinder 0, 2 · 180 = 360°.
    for (int u = 0; u <= 180; ++u)
        EXPECT_DOUBLE_EQ(st.Tcyl[2][u], st.TFi[360 + u]);
}

TEST(TotalForce, VEightAddsPairs)
{
    SharedState st = Shown(false, true, 8, 90);
    const TsumOutcome out = sgTsumFill(st);
    ASSERT_TRUE(out.ok) << out.refusal;
    // Eight cylinders in a vee work as four pairs, so the period is 720/4 and not 720/8.
    EXPECT_EQ(st.nT, 4);
    EXPECT_EQ(st.FiPeriod, 180);
    ASSERT_EQ(st.TplFi.size(), 721u);
    // The second cylinder of a pair lags by the 90° vee angle. Before 90 the index wraps into the
    // end of the cycle: u = 0 reads 630 and u = 89 reads 719.
    for (int u = 0; u <= 720; ++u)
        EXPECT_DOUBLE_EQ(st.TplFi[u], st.TFi[u] + st.TFi[u >= 90 ? u - 90 : u + 630]);
    for (int d = 0; d < 4; ++d)
        for (int u = 0; u <= 180; ++u) {
            const int g = 180 * d + u;
            EXPECT_DOUBLE_EQ(st.Tcyl[d][u], st.TplFi[g > 720 ? g - 720 : g]);
        }
    const auto angles = column0(out.texts.sgVobr);
    // A step of 30° over 720 gives 25 rows. Two more hold the pressure peak at 375 and the same
    // peak in the second bank, 375 + 90 = 465.
    ASSERT_EQ(angles.size(), 27u);
    EXPECT_EQ(angles[13], "375");
    EXPECT_EQ(angles[17], "465");
    EXPECT_EQ(angles[18], "480");
    EXPECT_EQ(angles.back(), "720");
}

TEST(TotalForce, InLineFiveCutsTheLastRow)
{
    SharedState st = Shown(true, false, 5);
    const TsumOutcome out = sgTsumFill(st);
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(st.FiPeriod, 144);
    const auto angles = column0(out.texts.sgTsum);
    // The period 720/5 = 144 is no multiple of 15: ten rows from 0 to 135, then a shorter last
    // step to 144.
    ASSERT_EQ(angles.size(), 11u);
    EXPECT_EQ(angles[9], "135");
    EXPECT_EQ(angles.back(), "144");
}

TEST(TotalForce, InLineTwinShiftsBy180)
{
    SharedState st = Shown(true, false, 2);
    const TsumOutcome out = sgTsumFill(st);
    ASSERT_TRUE(out.ok);
    // Working strokes 180° apart do not repeat evenly, so the period stays the whole cycle. The
    // lagging cylinder wraps too: u = 0 reads 540.
    EXPECT_EQ(st.FiPeriod, 720);
    for (int u = 0; u <= 720; ++u)
        EXPECT_DOUBLE_EQ(st.Tcyl[1][u], st.TFi[u >= 180 ? u - 180 : u + 540]);
    const auto angles = column0(out.texts.sgTsum);
    // 25 rows at 30°, plus 375 and its shifted twin, 375 + 180 = 555.
    ASSERT_EQ(angles.size(), 27u);
    EXPECT_EQ(angles[13], "375");
    EXPECT_EQ(angles[20], "555");
    EXPECT_EQ(angles.back(), "720");
}

TEST(TotalForce, SingleCylinderInserts375)
{
    SharedState st = Shown(true, false, 1);
    const TsumOutcome out = sgTsumFill(st);
    ASSERT_TRUE(out.ok);
    const auto angles = column0(out.texts.sgTsum);
    // One cylinder has one peak, so only 375 joins the 25 regular rows.
    ASSERT_EQ(angles.size(), 26u);
    EXPECT_EQ(angles[12], "360");
    EXPECT_EQ(angles[13], "375");
    EXPECT_EQ(angles[14], "390");
    EXPECT_EQ(st.TsumFi.size(), 721u);
}

TEST(TotalForce, PowerIndependentOfTheSpeedUnit)
{
    SharedState rpm = Shown(true, false, 4, 0, 0);
    SharedState rad = Shown(true, false, 4, 0, 1);
    ASSERT_TRUE(sgTsumFill(rpm).ok);
    ASSERT_TRUE(sgTsumFill(rad).ok);
    EXPECT_NEAR(rad.mNe, rpm.mNe, 1e-4 * rpm.mNe);
}

TEST(TotalForce, ExcessAreaNeverNegativeAndZeroForAFlatForce)
{
    for (int cylinders : {1, 2, 3, 4, 6}) {
        SharedState st = Shown(true, false, cylinders);
        ASSERT_TRUE(sgTsumFill(st).ok);
        EXPECT_GE(st.mFizb, 0) << cylinders;
        EXPECT_GT(st.mIm, 0);
    }
    SharedState flat = Shown(true, false, 4);
    // Overwrites the calculated force after IndicatorShow. Four times 0.25 is exactly 1.0 in
    // binary, so the mean equals the sum at every degree and the zeros can be compared exactly.
    flat.TFi.fill(0.25);
    const TsumOutcome out = sgTsumFill(flat);
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(flat.mTsr, 1.0);
    EXPECT_EQ(flat.mFizb, 0);
    EXPECT_EQ(flat.mAizb, 0);
    EXPECT_EQ(flat.mIo, 0);
    EXPECT_EQ(flat.mIm, 0);
    EXPECT_EQ(flat.mmm, 0);
}

TEST(TotalForce, FlywheelFormulas)
{
    SharedState st = Shown(true, false, 4);
    const TsumOutcome out = sgTsumFill(st);
    ASSERT_TRUE(out.ok);
    // The inertia is the excess work over δ·ω². The diameter is 2.5 times the stroke 2·Rm, and the
    // mass follows from I = m·D²/4, a rim with all its mass at the diameter.
    EXPECT_NEAR(st.mIo, st.mAizb / (st.mDeln * st.omega * st.omega), 1e-12 * st.mIo);
    EXPECT_DOUBLE_EQ(st.mDm, 2.5 * 2 * st.Rm);
    EXPECT_NEAR(st.mmm, 4 * st.mIm / (st.mDm * st.mDm), 1e-12 * st.mmm);
    EXPECT_EQ(out.texts.txtmmm[0], ' ');
}

TEST(TotalForce, RefusedFlywheelKeepsTheForceAndItsPower)
{
    SharedState st = Shown(true, false, 4);
    st.mDeln = 0;
    const TsumOutcome out = sgTsumFill(st);
    // A bad flywheel input leaves ok true and still fills refusal, so a caller has to look at
    // both. The power text is filled, the flywheel texts stay empty.
    EXPECT_TRUE(out.ok);
    EXPECT_NE(out.refusal.find("δн"), std::string::npos);
    EXPECT_FALSE(out.texts.txtmNe.empty());
    EXPECT_TRUE(out.texts.txtmIm.empty());
}

TEST(TotalForce, RefusedEngineLeavesTheStateAlone)
{
    // IndicatorShow accepts a vee with one cylinder, sgTsumFill does not. The three values are a
    // marker: a successful run would replace them with a whole period.
    SharedState st = Shown(false, true, 1);
    st.TsumFi = {1, 2, 3};
    const TsumOutcome out = sgTsumFill(st);
    EXPECT_FALSE(out.ok);
    EXPECT_FALSE(out.refusal.empty());
    EXPECT_EQ(st.TsumFi.size(), 3u);
}

} // namespace
