// The fuel economy table: the limit point of each road and where it goes
// among the picked points.
#include "auto_support.h"
#include "automobile/economy_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

class EconomyModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        autotest::DemoTask(st);
        Ready();
    }
    void Ready()
    {
        autotest::Prepared(st);
        st.ro = st.bDiz ? 0.835 : 0.725;
        st.bGruzEcon = true;
        Lines({0.8, 1, 1.2});
    }
    void Lines(std::vector<double> multiples)
    {
        st.LinEcon = static_cast<int>(multiples.size());
        st.PsiEcon.clear();
        for (double m : multiples)
            st.PsiEcon.push_back(m * st.Psipr);
    }
    // The rows of line i (1-based) in the grid.
    std::vector<std::vector<std::string>> Line(const GridTexts& grid, int i)
    {
        std::vector<std::vector<std::string>> rows;
        int line = 0;
        for (std::size_t r = 1; r < grid.size(); ++r) {
            if (!grid[r][0].empty())
                ++line;
            if (line == i)
                rows.push_back(grid[r]);
        }
        return rows;
    }
    SharedState st;
};

TEST_F(EconomyModel, LoadCorrectionIsOneAtFullLoad)
{
    EXPECT_NEAR(LoadCorrection(1, false), 1, 1e-15);
    EXPECT_NEAR(LoadCorrection(1, true), 1, 1e-15);
    EXPECT_NEAR(LoadCorrection(0.5, false), 2.08 - 1.015 - 0.0625 + 0.15, 1e-15);
}

TEST_F(EconomyModel, DemonstrationThreeRoadsOfTheLoadedAutomobile)
{
    const EconTexts t = EconTable(st);
    // ψпр: the nominal point is the limit, in place of point 6.
    const auto road = Line(t.sgEcon, 2);
    ASSERT_EQ(road.size(), 7u);
    EXPECT_EQ(road[0][0], "0.019");
    EXPECT_EQ(road[5][2], "3200");
    EXPECT_EQ(road[5][5], "1");
    EXPECT_EQ(road[5][6], "1");
    EXPECT_EQ(road[5][7], "326");
    EXPECT_EQ(road[6][8], "-");
    // 0.8·ψпр: power to spare, the limit above nн as row 7.
    const auto easy = Line(t.sgEcon, 1);
    ASSERT_EQ(easy.size(), 8u);
    EXPECT_EQ(easy[5][2], "3200");
    EXPECT_GT(std::stod(easy[6][2]), 3200);
    EXPECT_LT(std::stod(easy[6][2]), std::lrint(st.nx));
    EXPECT_EQ(easy[7][8], "-");
    // 1.2·ψпр: the limit below nн as row 6, "-" from nн on.
    const auto hard = Line(t.sgEcon, 3);
    ASSERT_EQ(hard.size(), 8u);
    EXPECT_LT(std::stod(hard[5][2]), 3200);
    EXPECT_GT(std::stod(hard[5][2]), 2600);
    EXPECT_NE(hard[5][8], "-");
    EXPECT_EQ(hard[6][2], "3200");
    for (int c = 6; c <= 8; ++c) {
        EXPECT_EQ(hard[6][c], "-");
        EXPECT_EQ(hard[7][c], "-");
    }
    EXPECT_EQ(t.sgEcon.size(), 1u + 7 + 8 + 8);
}

TEST_F(EconomyModel, LimitPointCarriesFullLoad)
{
    for (const double m : {0.8, 1.2}) {
        const EconRow limit = LimitPoint(st, m * st.Psipr);
        EXPECT_LE(RoundN(3, limit.U), 1);
        EXPECT_GT(RoundN(3, limit.U), 0.99);
        EXPECT_EQ(limit.n, std::round(limit.n));
    }
}

TEST_F(EconomyModel, ExtremesFollowTheValidRows)
{
    EconTable(st);
    ASSERT_EQ(st.QsmaxLin.size(), 3u);
    double Qsmax = 0, vmax = 0;
    for (int i = 0; i < 3; ++i) {
        double lineQs = 0, lineV = 0;
        for (int r = 0; r < 8; ++r)
            if (st.QsEcon[r][i] > 0) {
                lineQs = std::max(lineQs, st.QsEcon[r][i]);
                lineV = std::max(lineV, st.vEcon[r][i]);
            }
        EXPECT_DOUBLE_EQ(st.QsmaxLin[i], lineQs);
        EXPECT_DOUBLE_EQ(st.vmaxLin[i], lineV);
        Qsmax = std::max(Qsmax, lineQs);
        vmax = std::max(vmax, lineV);
    }
    EXPECT_DOUBLE_EQ(st.Qsmax, Qsmax);
    EXPECT_DOUBLE_EQ(st.vmaxEcon, vmax);
    EXPECT_NEAR(st.vnEcon, 81, 1e-9);
    EXPECT_EQ(st.QsnLin[2], -1); // the hard road has no consumption at nн
    // The ψпр line of the loaded automobile ends at the design top speed.
    EXPECT_NEAR(st.vmaxLin[1], 81, 1e-9);
    EXPECT_EQ(st.QsEcon[7][1], 0); // a seven-row line leaves row 8 at zero
}

TEST_F(EconomyModel, EmptyAutomobileHasPowerToSpareOnItsRoad)
{
    st.bGruzEcon = false;
    Lines({1});
    const EconTexts t = EconTable(st);
    ASSERT_EQ(t.sgEcon.size(), 9u);
    EXPECT_EQ(t.sgEcon[6][2], "3200");
    EXPECT_GT(std::stod(t.sgEcon[7][2]), 3200);
    EXPECT_NE(t.sgEcon[7][8], "-");
}

TEST_F(EconomyModel, DieselRowAtIdleSpeedHasNoPower)
{
    for (const int type : {1, 2}) {
        autotest::DieselTask(st, type);
        Ready();
        const EconTexts t = EconTable(st);
        const auto hard = Line(t.sgEcon, 3);
        const auto& idle = hard.back();
        EXPECT_EQ(idle[2], RoundToStr(0, st.nx));
        EXPECT_EQ(idle[5], "∞");
        EXPECT_EQ(idle[6], "-");
        EXPECT_EQ(idle[7], "-");
        EXPECT_EQ(idle[8], "-");
    }
}

// Power to spare on the governor branch: the limit point's consumption
// comes from the hourly consumption line between Gтн and Gтх.
TEST_F(EconomyModel, DieselLimitOnTheGovernorBranch)
{
    autotest::DieselTask(st, 1);
    Ready();
    const EconRow limit = LimitPoint(st, 0.8 * st.Psipr);
    ASSERT_GT(limit.n, st.nn);
    ASSERT_LT(limit.n, st.nx);
    const double Ne = (st.nx - limit.n) * st.Nen / (st.nx - st.nn);
    const double GT = (st.Gtx - st.Gtn) * (limit.n - st.nn) / (st.nx - st.nn) + st.Gtn;
    EXPECT_NEAR(limit.U, limit.Npsi / Ne, 1e-12);
    EXPECT_NEAR(limit.ge, LoadCorrection(limit.U, true) * 1000 * GT / Ne, 1e-9);
    EXPECT_NEAR(limit.Qs, limit.ge * limit.Npsi * 3.6 / (36 * limit.v * 0.835), 1e-9);
}

TEST_F(EconomyModel, OneLineWithoutLabelsOfLines)
{
    Lines({1});
    const EconTexts t = EconTable(st);
    EXPECT_EQ(t.sgEcon.size(), 8u);
    EXPECT_EQ(st.vEcon[0].size(), 1u);
}

TEST_F(EconomyModel, DeveloperLabelsJoinTheLines)
{
    const EconTexts t = EconTable(st);
    const std::string expected = "Qsmax = " + RoundToStr(1, st.QsmaxLin[0]) + "-" + RoundToStr(1, st.QsmaxLin[1]) +
                                 "-" + RoundToStr(1, st.QsmaxLin[2]) + " л/100км";
    EXPECT_EQ(t.lQsmax, expected);
    EXPECT_EQ(t.lvQsmax, "vQsmax = " + RoundToStr(2, st.vmaxLin[0]) + "-" + RoundToStr(2, st.vmaxLin[1]) + "-" +
                             RoundToStr(2, st.vmaxLin[2]) + " км/ч");
}

TEST_F(EconomyModel, RoadNeedingMoreThanIdlePowerStopsAtMinimumSpeed)
{
    const EconRow limit = LimitPoint(st, 0.5);
    EXPECT_EQ(limit.n, std::lrint(st.no));
    EXPECT_GT(limit.U, 1);
}

} // namespace

namespace {

TEST(EconomyOptions, DensityAndRoadsMustBePositive)
{
    SharedState st;
    st.ro = 0.725;
    st.PsiEcon = {0.015, 0.019, 0.023};
    EXPECT_EQ(EconOptionsRefusal(st), "");
    st.ro = 0;
    EXPECT_NE(EconOptionsRefusal(st).find("ρ"), std::string::npos);
    st.ro = 0.835;
    st.PsiEcon[2] = -0.01;
    EXPECT_NE(EconOptionsRefusal(st).find("ψ"), std::string::npos);
    st.PsiEcon[2] = 0;
    EXPECT_NE(EconOptionsRefusal(st).find("ψ"), std::string::npos);
}

} // namespace

namespace {

// The limit point as the search describes it: whole shaft speeds one at a
// time downwards, the first that holds the road, else the last one tried.
EconRow SteppedLimitPoint(const SharedState& st, double psi)
{
    EconRow found = CurveRow(st, psi, st.nn);
    const double N0 = RoundN(3, found.Npsi), Nen = RoundN(3, st.Nen);
    if (N0 == Nen)
        return LimitPoint(st, psi); // the nominal point itself, no search
    if (N0 < Nen) {
        const long top = std::lrint(st.nx);
        for (long n = top; n >= std::lrint(st.nn) + 1; --n) {
            found = CurveRow(st, psi, n);
            if (st.bDiz && n >= top) // no power left at idle
                found.U = found.Kn = found.ge = found.Qs = -1;
            if (RoundN(3, found.U) <= 1 && found.U > 0)
                break;
        }
    } else {
        for (long n = std::lrint(st.nn) - 1; n >= std::lrint(st.no); --n) {
            found = CurveRow(st, psi, n);
            if (RoundN(3, found.U) <= 1)
                break;
        }
    }
    return found;
}

bool Same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Over many engines, loads and roads, with power to spare and short of
// it, the computed limit point is the one the step-by-step search finds.
TEST(EconomyLimitPoint, ComputedPointIsTheSteppedSearchsPoint)
{
    std::mt19937 rng(20270109);
    auto pick = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    int above = 0, below = 0;
    for (int n = 0; n < 1500; ++n) {
        SharedState st;
        autotest::DemoTask(st);
        st.MotorType = n % 3;
        st.bDiz = st.MotorType != 0;
        st.Measure = n % 5 == 0;
        st.nn = n % 7 == 0 ? pick(1, 50) : pick(100, st.Measure ? 3000 : n % 10 == 1 ? 30000 : 6000);
        st.Delno = pick(0.05, EngineCoefficientsOf(st.MotorType).km);
        st.Deltareg = st.bDiz ? pick(0.001, 1) : pick(1.0001, 1.6);
        st.DelGtx = pick(0, 1);
        st.mg = pick(0.01, 100);
        st.Gmax = pick(1.01, 10);
        st.vmax = pick(1, st.Measure ? 150 : 500);
        st.Psipr = pick(0.001, 0.1);
        st.K = pick(0, 1);
        autotest::Prepared(st);
        if (st.iz.empty())
            continue; // refused: a first gear not above the direct one
        st.ro = 0.8;
        st.bGruzEcon = n % 2 == 0;
        for (const double psi : {st.Psipr * pick(0.1, 1), st.Psipr, st.Psipr * pick(1, 10)}) {
            const EconRow computed = LimitPoint(st, psi), stepped = SteppedLimitPoint(st, psi);
            ASSERT_EQ(computed.n, stepped.n) << "case " << n << " ψ " << psi << " nн " << st.nn;
            EXPECT_TRUE(Same(computed.U, stepped.U) && Same(computed.Qs, stepped.Qs)) << "case " << n;
            above += computed.n > st.nn;
            below += computed.n < st.nn;
        }
    }
    EXPECT_GT(above, 500);
    EXPECT_GT(below, 500);
}

} // namespace
