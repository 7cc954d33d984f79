/*
 * Checks the traction table, which gives five load points for each of eight gears, and the slip
 * formula behind it. The points are chosen differently for the two engines: a diesel runs from
 * maximum torque through the nominal point onto the regulator branch, while a petrol engine reuses
 * rows of its speed characteristic. Gears that cannot overcome rolling resistance must still give
 * finite, printable rows. The tests work on a state prepared by the earlier calculations, and some
 * change it afterwards to reach an edge case.
 */
#include "shell/numeric_text.h"
#include "tractor/traction_params.h"
#include "tractor/traction_table.h"
#include "tractor_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace tractor;

namespace {

class TractionTable : public ::testing::Test {
protected:
    // Trac has to be set after DemoTask and before the calculations that depend on it.
    // SpeedCharacteristic comes last and supplies the engine data CalcTag reads.
    void prepare(bool diesel, int Trac = 0)
    {
        DemoTask(st, diesel);
        st.Trac = Trac;
        ASSERT_EQ(tractor::CalcNe(st).refusal, "");
        ASSERT_EQ(tractor::CalcKol(st, 0).refusal, "");
        SpeedCharacteristic(st);
    }

    SharedState st;
};

TEST_F(TractionTable, DieselPointsRunFromMaximumTorqueToZeroHookForce)
{
    prepare(true);
    const TagOutcome out = CalcTag(st);
    ASSERT_EQ(out.refusal, "");
    ASSERT_EQ(out.points.size(), 40u);
    // Rolling resistance in kN: 0.08 of the weight, so 4615 kg gives about 3.62 kN.
    EXPECT_NEAR(st.Pf, 0.08 * st.mt * 9.81e-3, 1e-15);
    for (int j = 0; j < 8; ++j) {
        // The table is flat, five entries to a gear, so p[0] to p[4] are points 1 to 5 of gear j.
        const TagPoint* p = &out.points[5 * j];
        EXPECT_EQ(p[0].n, st.nMmax);
        EXPECT_EQ(p[0].Md, st.Mmax);
        // Point 2 lies 55 % of the way from the maximum-torque speed to the nominal one: between
        // 1600 and 2200 that is 1930.
        EXPECT_EQ(p[1].n, RoundN(0, st.nMmax + (st.nn - st.nMmax) * 0.55));
        EXPECT_EQ(p[2].Ne, st.Nen);
        EXPECT_EQ(p[2].Gt, st.Gtn);
        EXPECT_NEAR(p[2].Pk, st.Aj[j] * st.Mn, 1e-12);
        // Point 5: no hook load, the engine just overcomes rolling.
        EXPECT_NEAR(p[4].Pk, st.Pf, 1e-12);
        EXPECT_EQ(p[4].Pkr, 0);
        // Without hook power there is nothing to divide the fuel by, so −1 stands for an infinite
        // specific consumption and the grid prints ∞.
        EXPECT_EQ(p[4].gkr, -1);
        EXPECT_GT(p[4].n, p[3].n);
        EXPECT_GT(p[3].n, st.nn);
        // Point 4 lies on the straight lines from the nominal point to zero hook force.
        const double vt = 0.377 * st.nn * st.rk / st.iz[j];
        // Share of the nominal hook force still pulled: 1 at point 3 and 0 at point 5. At 0.5 the
        // speed is midway between vt and the nominal vr, and hook power is half its nominal value.
        const double share = p[3].Pkr / (p[2].Pk - st.Pf);
        EXPECT_NEAR(p[3].vr, vt - (vt - p[2].vr) * share, 1e-12);
        EXPECT_NEAR(p[3].Nkr, p[2].Nkr * share, 1e-12);
    }
    const GridTexts& g = out.texts.sgTag;
    // Row 0 is the heading, so g[5] is point 5 of the first gear. The gear number stands only in
    // the first of its five rows.
    ASSERT_EQ(g.size(), 41u);
    EXPECT_EQ(g[0][3], "nд, мин-¹");
    EXPECT_EQ(g[1][0], "1");
    EXPECT_EQ(g[2][0], "");
    EXPECT_EQ(g[5][9], "∞");
    EXPECT_EQ(g[5][6], "0");
    EXPECT_EQ(out.texts.txtnx, " 2365");
    EXPECT_TRUE(out.texts.diesel);
    ASSERT_EQ(out.texts.sgAj.size(), 9u);
    EXPECT_EQ(out.texts.sgAj[1][1], RoundToStr(5, st.Aj[0]));
}

TEST_F(TractionTable, ExtremesCoverEveryFiniteCell)
{
    prepare(true);
    const TagOutcome out = CalcTag(st);
    ASSERT_EQ(out.refusal, "");
    double gmin = 1e9, gmax = 0, Nmax = 0, vmax = 0, Dmax = 0, Emax = 0, Gmin = 1e9;
    for (const TagPoint& p : out.points) {
        // The marker −1 must be left out, or it would become the minimum consumption.
        if (p.gkr >= 0) {
            gmin = std::min(gmin, p.gkr);
            gmax = std::max(gmax, p.gkr);
        }
        Nmax = std::max(Nmax, p.Nkr);
        vmax = std::max(vmax, p.vr);
        Dmax = std::max(Dmax, p.Del);
        Emax = std::max(Emax, p.KPDt);
        Gmin = std::min(Gmin, p.Gt);
    }
    EXPECT_EQ(st.gkrmin, gmin);
    EXPECT_EQ(st.gkrmax, gmax);
    EXPECT_EQ(st.Nkrmax, Nmax);
    EXPECT_EQ(st.vrmax, vmax);
    EXPECT_EQ(st.Delmax, Dmax);
    EXPECT_EQ(st.KPDtmax, Emax);
    EXPECT_EQ(st.Gtmin, std::min(Gmin, st.Gtn));
}

TEST_F(TractionTable, PetrolPointsAreTheSpeedTableRowsThreeToSevenInEveryGear)
{
    prepare(false);
    const TagOutcome out = CalcTag(st);
    ASSERT_EQ(out.refusal, "");
    EXPECT_FALSE(out.texts.diesel);
    EXPECT_EQ(out.texts.txtnx, "");
    for (const TagPoint& p : out.points) {
        // Points count from 1 while the speed arrays count from 0, so points 1 to 5 read indices 2
        // to 6, the third to seventh entries.
        EXPECT_EQ(p.n, st.nd[p.point + 1]);
        EXPECT_EQ(p.Ne, st.Ne[p.point + 1]);
        EXPECT_EQ(p.Gt, st.Gt[p.point + 1]);
    }
}

TEST_F(TractionTable, DrivingForceBelowRollingShowsNoHookWork)
{
    prepare(false);
    st.f = 0.2; // heavy going: the high gears cannot even roll at nх
    const TagOutcome out = CalcTag(st);
    ASSERT_EQ(out.refusal, "");
    const TagPoint& last = out.points.back();
    // Makes sure the case is really reached; otherwise the zeros expected below would say nothing
    // about a gear that cannot roll.
    ASSERT_LT(last.Pk, st.Pf);
    EXPECT_EQ(last.Pkr, 0);
    EXPECT_EQ(last.Del, 0);
    EXPECT_EQ(last.Nkr, 0);
    EXPECT_EQ(last.KPDt, 0);
    EXPECT_EQ(last.gkr, -1);
    EXPECT_EQ(out.texts.sgTag.back()[9], "∞");
    EXPECT_EQ(out.texts.sgTag.back()[10], "0");
}

TEST_F(TractionTable, SlipByRunningGearAndWheelLoad)
{
    prepare(true);
    // The load is the hook force as a share of the grip force. Tracks, wheels with lamk = 1 and
    // wheels with lamk = 0.8 each have their own coefficients. A load of 1.1 gives 100·(0.132 +
    // 0.366) ≈ 49.8 %, while 1.5 would give about 145 % and is held at 100.
    struct Case {
        int Trac;
        double lamk;
        double load;
        double slip;
    } cases[] = {
        {1, 0.8, 0.5, 100 * (0.02 * 0.5 + 0.2 * std::pow(0.5, 8))},
        {0, 1.0, 0.5, 100 * (0.06 * 0.5 + 0.2 * std::pow(0.5, 4))},
        {0, 0.8, 0.5, 100 * (0.12 * 0.5 + 0.25 * std::pow(0.5, 4))},
        {0, 0.8, 1.1, 100 * (0.12 * 1.1 + 0.25 * std::pow(1.1, 4))}, // above 37 %
        {0, 0.8, 1.5, 100},                                          // formula above 1
        {1, 0.8, 1.4, 100},
    };
    for (const Case& c : cases) {
        st.Trac = c.Trac;
        st.lamk = c.lamk;
        // Turns the share back into a force in kN, the inverse of the division expected inside
        // Slip.
        const double Pkr = c.load * st.fi * c.lamk * st.mt * 9.81 / 1000;
        EXPECT_NEAR(Slip(st, Pkr), c.slip, 1e-9) << c.Trac << ' ' << c.lamk << ' ' << c.load;
    }
}

TEST_F(TractionTable, TrackedTractorAndAngularUnits)
{
    // Done without prepare, because the units and the values typed in them must be in place before
    // CalcNe. 230 rad/s is about 2196 rev/min, and 9.2 m/s about 33 km/h.
    DemoTask(st);
    st.Trac = 1;
    st.Measure = 1;
    st.nn = 230;
    st.vn1 = 2.2;
    st.vtrv = 9.2;
    ASSERT_EQ(tractor::CalcNe(st).refusal, "");
    ASSERT_EQ(tractor::CalcKol(st, 0).refusal, "");
    SpeedCharacteristic(st);
    const TagOutcome out = CalcTag(st);
    ASSERT_EQ(out.refusal, "");
    EXPECT_EQ(out.texts.sgTag[0][3], "ωд, рад/с");
    EXPECT_EQ(out.texts.sgTag[0][7], "vр, м/с");
    EXPECT_EQ(out.texts.lnx, "ωх");
    EXPECT_EQ(out.texts.lnxMeas, "рад/с");
}

TEST_F(TractionTable, RefusedWhereTheRegulatorBranchOrTheSpeedTableIsMissing)
{
    prepare(true);
    // With the no-load speed equal to the nominal one, the regulator branch has no width to place
    // points on.
    st.nx = st.nn;
    EXPECT_NE(CalcTag(st).refusal, "");
    prepare(true);
    st.f = 0.3;
    st.Pf = 0;
    st.Aj.clear();
    prepare(false);
    // Replaces the calculated speeds with eleven equal ones; the refusal must then mention the
    // speed characteristic.
    st.nd.assign(11, 1.0);
    EXPECT_NE(CalcTag(st).refusal.find("скоростной"), std::string::npos);
}

// A diesel's highest gears may not reach the rolling resistance at the
// nominal point: from there on they draw nothing at the hook. The exact
// zero divisor Pкн = Pf ends the straight lines at vт and no hook power,
// where a nominal force just above Pf leads them.
TEST_F(TractionTable, GearsAtOrBelowRollingResistanceDrawNothing)
{
    prepare(true);
    const int top = st.z - 1;
    // Written in the order of operations expected to give the table's own Pk bit for bit, since
    // the test needs exact equality.
    const double Pkn = st.iz[top] * st.KPDtr * 0.001 / st.rk * st.Mn;
    // The rolling resistance coefficient that makes Pf exactly Pкн of the top gear.
    double f = Pkn / (st.mt * 9.81 * 0.001);
    // Dividing and multiplying back may miss Pkn by a rounding error, so f moves one representable
    // value at a time, up if the product is too small and down if too large, for at most 64 steps.
    for (int step = 0; f * st.mt * 9.81 * 0.001 != Pkn && step < 64; ++step)
        f = std::nextafter(f, f * st.mt * 9.81 * 0.001 < Pkn ? 1.0 : 0.0);
    st.f = f;
    const TagOutcome out = CalcTag(st);
    ASSERT_EQ(out.refusal, "");
    ASSERT_EQ(st.Pf, out.points[5 * top + 2].Pk) << "no exact Pкн = Pf found";
    const double vt = 0.377 * st.nn * st.rk / st.iz[top];
    for (int k = 2; k < 5; ++k) {
        const TagPoint& p = out.points[5 * top + k];
        EXPECT_EQ(p.Pkr, 0) << k;
        EXPECT_EQ(p.Nkr, 0) << k;
        EXPECT_EQ(p.gkr, -1) << k;
        EXPECT_EQ(p.KPDt, 0) << k;
        // With no hook force left to shed, points 4 and 5 stay at the nominal speed instead of
        // climbing the regulator branch.
        EXPECT_EQ(p.n, st.nn) << k;
    }
    EXPECT_NEAR(out.points[5 * top + 3].vr, vt, 1e-12);
    // Every gear's lower gears still pull, and the table is all numbers.
    EXPECT_GT(out.points[2].Pkr, 0);
    // Starts below the heading, which contains a Latin n itself. Any letter of "nan" or "inf" in a
    // data cell would betray a division by zero.
    for (std::size_t r = 1; r < out.texts.sgTag.size(); ++r)
        for (const std::string& cell : out.texts.sgTag[r])
            EXPECT_EQ(cell.find_first_of("naif"), std::string::npos) << cell;
    // Rolling resistance above Pкн in the top gears: shown, not refused.
    st.f = 0.3;
    // Only the rolling resistance grows with the mass here: ratios and torque stay as prepared, so
    // Pk falls below Pf.
    st.mt *= 5;
    const TagOutcome heavy = CalcTag(st);
    ASSERT_EQ(heavy.refusal, "");
    const TagPoint& nominal = heavy.points[5 * top + 2];
    EXPECT_LT(nominal.Pk, st.Pf);
    EXPECT_EQ(nominal.Pkr, 0);
    EXPECT_EQ(nominal.gkr, -1);
}

} // namespace
