/*
 * Holds the finely stepped traction curves against the coarse traction table built from the same
 * state, for diesel and petrol engines on wheels and on tracks. The fixture runs the calculation
 * chain on one SharedState in a fixed order, since the table and the curves use what the earlier
 * calls left there. The tests then compare curve and table by index. The diesel-only suite adds
 * the regulator branch and the continuation to zero hook force.
 */
#include "tractor/traction_curves.h"
#include "tractor/traction_params.h"
#include "tractor/traction_table.h"
#include "tractor_support.h"

#include <gtest/gtest.h>

namespace {

struct Variant {
    bool diesel;
    int Trac;
};

std::string name(const Variant& v)
{
    return std::string(v.diesel ? "Diesel" : "Petrol") + (v.Trac ? "Tracked" : "Wheeled");
}

class TractionCurves : public ::testing::TestWithParam<Variant> {
protected:
    void SetUp() override
    {
        DemoTask(st, GetParam().diesel);
        st.Trac = GetParam().Trac;
        // A refusal here ends SetUp, and the test body is skipped, so no test compares unfilled
        // results.
        ASSERT_EQ(tractor::CalcNe(st).refusal, "");
        ASSERT_EQ(tractor::CalcKol(st, 0).refusal, "");
        SpeedCharacteristic(st);
        table = CalcTag(st);
        ASSERT_EQ(table.refusal, "");
        curves = ComputeTagCurves(st);
    }

    SharedState st;
    TagOutcome table;
    TagCurves curves;
};

TEST_P(TractionCurves, EveryTenthFinePointIsATablePoint)
{
    const bool diesel = GetParam().diesel;
    ASSERT_EQ(curves.N, diesel ? 21 : 41);
    ASSERT_EQ(curves.gear.size(), 8u);
    const int tablePoints = diesel ? 3 : 5; // the diesel's 4 and 5 are on the regulator
    for (int j = 0; j < 8; ++j)
        for (int k = 0; k < tablePoints; ++k) {
            // Ten fine steps span one table interval, so gear 2, point 1 compares gear[2][10] with
            // points[11]. Three diesel points need 2·10 + 1 = 21 fine points, five petrol points
            // 41.
            const FinePoint& f = curves.gear[j][10 * k];
            const TagPoint& t = table.points[5 * j + k];
            EXPECT_NEAR(f.n, t.n, 1e-9 * t.n);
            EXPECT_NEAR(f.Ne, t.Ne, 1e-9 * t.Ne);
            EXPECT_NEAR(f.Pk, t.Pk, 1e-9 * t.Pk);
            // The tolerance scales with Pk because a hook force near zero would leave almost none
            // of its own.
            EXPECT_NEAR(f.Pkr, t.Pkr, 1e-9 * t.Pk);
            EXPECT_NEAR(f.vr, t.vr, 1e-9 * t.vr);
            EXPECT_NEAR(f.Nkr, t.Nkr, 1e-9 * t.Ne);
            EXPECT_NEAR(f.Del, t.Del, 1e-9);
        }
}

class DieselCurves : public TractionCurves {};

TEST_P(DieselCurves, ContinuationsEndAtTheTablesRegulatorPoints)
{
    ASSERT_EQ(curves.continuation.size(), 20u);
    const FinePoint& top = curves.gear[7][curves.M - 1];
    EXPECT_NEAR(curves.continuation.front().Pkr, top.Pkr, 1e-12);
    EXPECT_NEAR(curves.continuation.front().Ne, st.Nen, 1e-9);
    EXPECT_EQ(curves.continuation.back().Pkr, 0);
    // Power falls in proportion to the driving force Pkr + Pf: with top.Pkr = 3·Pf, a quarter of
    // Nen remains.
    EXPECT_NEAR(curves.continuation.back().Ne, st.Nen * st.Pf / (top.Pkr + st.Pf), 1e-9);
    for (int j = 0; j < 8; ++j) {
        ASSERT_EQ(curves.regulator[j].size(), 10u);
        const FinePoint& last = curves.regulator[j].back();
        const TagPoint& point4 = table.points[5 * j + 3];
        EXPECT_NEAR(last.n, point4.n, 1e-9 * point4.n);
        EXPECT_NEAR(last.Pkr, point4.Pkr, 1e-9);
        EXPECT_NEAR(last.Nkr, point4.Nkr, 1e-9);
        EXPECT_NEAR(last.gkr, point4.gkr, 1e-6 * point4.gkr);
        EXPECT_NEAR(curves.n4[j], point4.n, 1e-9 * point4.n);
        EXPECT_NEAR(curves.n5[j], table.points[5 * j + 4].n, 1e-9 * point4.n);
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, TractionCurves,
                         ::testing::Values(Variant{true, 0}, Variant{true, 1}, Variant{false, 0},
                                           Variant{false, 1}),
                         [](const ::testing::TestParamInfo<Variant>& info) { return name(info.param); });

INSTANTIATE_TEST_SUITE_P(Variants, DieselCurves, ::testing::Values(Variant{true, 0}, Variant{true, 1}),
                         [](const ::testing::TestParamInfo<Variant>& info) { return name(info.param); });

} // namespace
