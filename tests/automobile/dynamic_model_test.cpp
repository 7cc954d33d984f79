// The dynamic characteristic table and the scale ends it leaves.
#include "auto_support.h"
#include "automobile/dynamic_model.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Runs DinTable on a prepared task and checks both of its results: the grid of texts it returns
// and the numbers it leaves in the state, such as Dmax, vmaxDin and Gscale. The task is loaded
// before Prepared works on it, and the diesel test repeats that pair for each type. LoadScale is
// then tested by itself against a plain stepping loop.
class DynamicModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        autotest::DemoTask(st);
        autotest::Prepared(st);
    }
    SharedState st;
};

TEST_F(DynamicModel, DemonstrationTableLayout)
{
    const GridTexts rows = DinTable(st);
    // One header row and five gears of seven points each: 1 + 5 · 7 = 36. The second gear
    // therefore starts at row 8.
    ASSERT_EQ(rows.size(), 36u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Передача", "Точка", "nд, мин-¹", "v, км/ч", "Mд, Н·м", "Pк, Н",
                                                 "Pв, Н", "D"}));
    EXPECT_EQ(rows[1][0], "1");
    EXPECT_EQ(rows[2][0], "");
    EXPECT_EQ(rows[8][0], "2");
    EXPECT_EQ(rows[7][1], "7");
    EXPECT_EQ(rows[3][2], "1600");
    // The state's arrays are indexed by point first, then by gear.
    ASSERT_EQ(st.vDin.size(), 7u);
    ASSERT_EQ(st.vDin[0].size(), 5u);
}

TEST_F(DynamicModel, MaximumTorquePointOfFirstGearTopsTheScale)
{
    for (const bool loaded : {false, true}) {
        st.bGruzDin = loaded;
        const GridTexts rows = DinTable(st);
        EXPECT_EQ(rows[3][4], RoundToStr(1, st.Mmax));
        const double G = loaded ? st.Go : st.Ga;
        const double v = st.vDin[2][0];
        // The speed is in km/h; dividing its square by 3.6 · 3.6 turns it into m/s squared.
        const double Pv = st.K * st.Flob * v * v / (3.6 * 3.6);
        EXPECT_NEAR(st.Dmax, (st.Mmax * st.iz[0] * st.KPDtr / st.rk - Pv) / G, 1e-12);
        EXPECT_DOUBLE_EQ(st.Dmax, st.DDin[2][0]);
        if (loaded) {
            EXPECT_NEAR(st.Dmax, st.Psimax - Pv / st.Go, 1e-12);
        }
    }
}

TEST_F(DynamicModel, TopSpeedIsTheTopGearAtIdleSpeed)
{
    DinTable(st);
    EXPECT_NEAR(st.vmaxDin, 97.2, 1e-9);
    EXPECT_EQ(RoundToStr(2, st.vmaxDin), "97.2");
}

TEST_F(DynamicModel, LoadScaleEndsAtTheNextHalfNotBelowGmax)
{
    // 1.2 gives the lowest end, 1.5. An excess of 1e-10 over 3 vanishes in rounding to seven
    // decimals, while 3.01 moves on to 3.5.
    const std::pair<double, double> cases[] = {{2.25, 2.5}, {2, 2}, {1.5, 1.5}, {1.2, 1.5},
                                               {3.0000000001, 3}, {3.01, 3.5}};
    for (const auto& [Gmax, Gscale] : cases) {
        st.Gmax = Gmax;
        DinTable(st);
        EXPECT_DOUBLE_EQ(st.Gscale, Gscale) << Gmax;
    }
}

TEST_F(DynamicModel, DieselPicksNominalAsPointFiveAndIdleAsSeven)
{
    for (const int type : {1, 2}) {
        autotest::DieselTask(st, type);
        autotest::Prepared(st);
        const GridTexts rows = DinTable(st);
        EXPECT_EQ(rows[5][2], "2600");
        EXPECT_EQ(rows[7][2], RoundToStr(0, st.nx));
        EXPECT_EQ(rows[3][2], RoundToStr(0, st.nMmax));
        EXPECT_EQ(rows[7][4], "0");
        // The fourth point comes from a different place in nd for each diesel type.
        EXPECT_EQ(rows[4][2], RoundToStr(0, st.nd[type == 1 ? 4 : 3]));
    }
}

TEST_F(DynamicModel, WithoutSpeedCharacteristicOnlyTheHeader)
{
    st.MotorType = 1; // the table holds 7 points, a diesel needs 11
    // An arbitrary mark: it must survive, showing that a table of only the header leaves the old
    // scale end alone.
    st.Dmax = 7;
    EXPECT_EQ(DinTable(st).size(), 1u);
    EXPECT_EQ(st.Dmax, 7);
}

TEST_F(DynamicModel, LargeFactorsStayInFixedPoint)
{
    st.Ga = 1; // an absurdly light automobile: D in the thousands
    const GridTexts rows = DinTable(st);
    EXPECT_EQ(rows[3][7].find("10"), rows[3][7].find("·10"));
    EXPECT_EQ(rows[3][7].find("·"), std::string::npos);
}

} // namespace

namespace {

// The load scale by a division is the one stepping by 0.5 from 1.5 gives,
// for load coefficients on and around every half step and at random.
TEST(LoadScale, DivisionGivesTheSteppedScale)
{
    // Multiples of 0.5 are exact in a double, so the sums gather no error and results can be
    // compared for equality. For 3.01 it goes 1.5, 2, 2.5, 3, 3.5.
    auto stepped = [](double Gmax) {
        double Gscale = 1.5;
        while (RoundN(7, Gmax) > RoundN(7, Gscale))
            Gscale += 0.5;
        return Gscale;
    };
    std::vector<double> loads = {0, -5, 1, 1.5, 1.50000004, 1.50000005, 1.50000006, 2, 2.25, 9.99999999, 10};
    // Covers the half steps from 1.5 to 21.5, with offsets on both sides of 5e-8, where rounding
    // to seven decimals changes over.
    for (int k = 0; k <= 40; ++k)
        for (const double offset : {-1e-7, -5e-8, -4.9e-8, 0.0, 4.9e-8, 5e-8, 1e-7, 0.25})
            loads.push_back(1.5 + 0.5 * k + offset);
    // The fixed seed repeats the same loads in every run.
    std::mt19937 rng(20270110);
    for (int n = 0; n < 20000; ++n)
        loads.push_back(std::uniform_real_distribution<double>(1, 25)(rng));
    for (const double Gmax : loads)
        EXPECT_EQ(LoadScale(Gmax), stepped(Gmax)) << Gmax;
    // Beyond any plausible load the stepping would take ages; the division not.
    EXPECT_EQ(LoadScale(1e20), 1e20);
}

} // namespace
