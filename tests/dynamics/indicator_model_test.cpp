/*
 * Runs IndicatorShow on petrol and diesel engines built by Engine, then checks the SharedState it
 * fills (pressure, force and volume by crank degree, the rounded polyline, the angles it searched
 * for) and the table texts it returns. The fixture repeats its checks for both kinds of engine.
 * The plain tests change an input first, and the refusal cases spoil a state that has already been
 * calculated once. Results are read from the state only after the outcome has been checked.
 */
#include "dynamics/indicator_model.h"
#include "dynamics_support.h"

#include <gtest/gtest.h>

#include <cmath>

using dynamics_test::Engine;

namespace {

// The parameter is true for a diesel, false for a petrol engine.
class Indicator : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        st = Engine(GetParam());
        outcome = IndicatorShow(st);
        // A fatal failure in SetUp makes gtest skip the test body, so the bodies may index the
        // tables without asking again whether the calculation succeeded.
        ASSERT_TRUE(outcome.ok) << outcome.refusal;
    }
    SharedState st;
    IndicatorOutcome outcome;
};

INSTANTIATE_TEST_SUITE_P(Kinds, Indicator, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "diesel" : "petrol"; });

TEST_P(Indicator, TablesHaveTheRowsOfTheKind)
{
    const bool diesel = GetParam();
    // The diesel table is longer by rows 13 and 14, z′ and z″, so a′ keeps row 12 in both kinds.
    EXPECT_EQ(outcome.texts.sgPoint.size(), diesel ? 15u : 13u);
    EXPECT_EQ(outcome.texts.sgPoli.size(), diesel ? 10u : 9u);
    EXPECT_EQ(outcome.texts.sgPj.size(), 8u);
    EXPECT_EQ(outcome.texts.sgPoint[12][1], "a′");
    if (diesel) {
        EXPECT_EQ(outcome.texts.sgPoint[13][1], "z′");
        EXPECT_EQ(outcome.texts.sgPoint[14][1], "z″");
    }
    EXPECT_EQ(outcome.texts.sgPj[7][0], "180");
    EXPECT_EQ(outcome.texts.sgPj[7][3], "180");
    EXPECT_EQ(outcome.texts.sgPj[1][3], "360");
}

TEST_P(Indicator, GasPressureAtTheDeadCentresAndZd)
{
    // The index is the crank angle in degrees over the 720° cycle, so 0 and 720 are the same dead
    // centre and must both hold Pg. Point zд lies at 375, 15° after the top dead centre.
    EXPECT_DOUBLE_EQ(st.PgFi[0], st.Pg);
    EXPECT_DOUBLE_EQ(st.PgFi[180], st.Pa);
    EXPECT_DOUBLE_EQ(st.PgFi[360], st.Pc2);
    EXPECT_DOUBLE_EQ(st.PgFi[375], st.Pzd);
    EXPECT_DOUBLE_EQ(st.PgFi[540], st.Pb2);
    EXPECT_DOUBLE_EQ(st.PgFi[720], st.Pg);
}

TEST_P(Indicator, CompressionCurveRisesFromCPrimeToCDoublePrime)
{
    double previous = st.PgFi[st.FiC1];
    // The rise must be strict. The value at FiC1 only starts the comparison, and the last degree
    // checked is 359, just before c″.
    for (int j = st.FiC1 + 1; j < 360; ++j) {
        EXPECT_GT(st.PgFi[j], previous) << j;
        EXPECT_GE(st.PgFi[j], st.Pc1);
        EXPECT_LE(st.PgFi[j], st.Pc2);
        previous = st.PgFi[j];
    }
}

TEST_P(Indicator, RoundedPolylineIsClosedAtR)
{
    // The sizes are asserted first because fixed indexes follow. Points 83 and 102 have the same
    // meaning in both kinds, so the 19 extra diesel points (259 − 240) come after c″.
    ASSERT_EQ(st.VRound.size(), GetParam() ? 259u : 240u);
    ASSERT_EQ(st.PRound.size(), st.VRound.size());
    EXPECT_DOUBLE_EQ(st.VRound.front(), st.Vc);
    EXPECT_DOUBLE_EQ(st.PRound.front(), st.Pg);
    EXPECT_DOUBLE_EQ(st.VRound.back(), st.Vc);
    EXPECT_DOUBLE_EQ(st.PRound.back(), st.Pg);
    EXPECT_DOUBLE_EQ(st.VRound[83], st.Vc1);
    EXPECT_DOUBLE_EQ(st.PRound[102], st.Pc2);
}

TEST_P(Indicator, InertiaForceAndTangentialForceAtTheDeadCentres)
{
    // These are the ends of cos φ + λ·cos 2φ: at 0° it gives 1 + λ, at 180° it gives −1 + λ.
    EXPECT_NEAR(st.PjFi[0], st.Pj0 * (1 + st.lam), 1e-12);
    EXPECT_NEAR(st.PjFi[180], st.Pj0 * (st.lam - 1), 1e-12);
    // At a dead centre the force has no arm on the crank, so T vanishes whatever the pressure is.
    // The tolerance absorbs the rounding of the sine of 180° and its multiples.
    for (int fi : {0, 180, 360, 540, 720})
        EXPECT_NEAR(st.TFi[fi], 0, 1e-9) << fi;
    // Because T passes through zero at the dead centres, its maximum cannot be negative nor its
    // minimum positive.
    EXPECT_GE(st.Tmax, 0);
    EXPECT_LE(st.Tmin, 0);
    EXPECT_LE(st.PsumMin, 0);
}

TEST_P(Indicator, VolumeRunsFromVcToVa)
{
    EXPECT_NEAR(CylinderVolume(st, 0), st.Vc, 1e-12);
    EXPECT_NEAR(CylinderVolume(st, 180), st.Va, 1e-12);
    EXPECT_NEAR(CylinderVolume(st, 540), st.Va, 1e-12);
    EXPECT_NEAR(st.VFi[360], st.Vc, 1e-12);
}

TEST_P(Indicator, AnglesSearchedWithinTheirStrokes)
{
    // Each pair of bounds is one stroke: a′ in the intake (0–180), c′ in the compression
    // (180–360), r′ in the exhaust (540–720).
    EXPECT_GT(st.FiA1, 0);
    EXPECT_LT(st.FiA1, 180);
    EXPECT_GT(st.FiC1, 180);
    EXPECT_LT(st.FiC1, 360);
    EXPECT_GT(st.FiR1, 540);
    EXPECT_LT(st.FiR1, 720);
    // In a diesel the order along the expansion is 375 < FiZ < FiZ2 < FiB1. A petrol engine has
    // FiZ at the top dead centre.
    if (GetParam()) {
        EXPECT_GT(st.FiZ, 375);
        EXPECT_GT(st.FiZ2, st.FiZ);
        EXPECT_LT(st.FiZ2, st.FiB1);
        EXPECT_DOUBLE_EQ(st.PgFi[st.FiZ2], st.Pz2);
    } else {
        EXPECT_EQ(st.FiZ, 360);
    }
}

TEST(IndicatorPoints, ExhaustOpeningFollowsPsi)
{
    SharedState st = Engine(true);
    // ψ is counted back from the bottom dead centre at 540, so 60 gives 540 − 60 = 480.
    st.mFiPsi = 60;
    ASSERT_TRUE(IndicatorShow(st).ok);
    EXPECT_EQ(st.FiB1, 480);
    EXPECT_DOUBLE_EQ(st.PgFi[480], st.Pb1);
}

TEST(IndicatorPoints, ExhaustOpeningAtEitherEndOfItsRange)
{
    // The widest ψ accepted is 164: 540 − 164 = 376, one degree after zд at 375. With so little
    // expansion left FiZ2 may coincide with FiB1, hence the non-strict comparison below.
    for (bool diesel : {false, true})
        for (int psi : {1, 164}) {
            SharedState st = Engine(diesel);
            st.mFiPsi = psi;
            const IndicatorOutcome outcome = IndicatorShow(st);
            ASSERT_TRUE(outcome.ok) << psi << " " << outcome.refusal;
            EXPECT_EQ(st.FiB1, 540 - psi);
            EXPECT_DOUBLE_EQ(st.PgFi[st.FiB1], st.Pb1);
            if (diesel) {
                EXPECT_LE(st.FiZ2, st.FiB1);
                EXPECT_GE(st.FiZ2, st.FiZ);
            }
        }
}

TEST(IndicatorPoints, AngularSpeedTakenAsTypedWithRadians)
{
    // The second argument picks the speed unit, 0 for rpm and 1 for radians per second. With
    // radians nn is already the angular speed and must not be converted.
    SharedState rpm = Engine(false, 0);
    SharedState rad = Engine(false, 1);
    ASSERT_TRUE(IndicatorShow(rpm).ok);
    ASSERT_TRUE(IndicatorShow(rad).ok);
    EXPECT_DOUBLE_EQ(rad.omega, rad.nn);
    EXPECT_NEAR(rad.omega, rpm.omega, 1e-9 * rpm.omega);
    EXPECT_NEAR(rad.Pj0, rpm.Pj0, 1e-9 * std::fabs(rpm.Pj0));
}

// A petrol engine with a very small chamber: the c″–zд arc would take the
// root of a negative number; it ends at its top instead.
TEST(IndicatorPoints, SmallChamberKeepsTheArcFinite)
{
    SharedState st = Engine(false);
    // Vc = Vh/24 gives a compression ratio of (Vh/24 + Vh)/(Vh/24) = 25. Va is set again with it,
    // since the volume has to run from Vc to Vc + Vh.
    st.Vc = st.Vh / 24;
    st.Va = st.Vc + st.Vh;
    const IndicatorOutcome outcome = IndicatorShow(st);
    ASSERT_TRUE(outcome.ok) << outcome.refusal;
    // Proves that this engine really reaches the case: at 374° the volume is farther from Vzd than
    // Vzd − Vc. Without this the loop could pass without testing anything.
    ASSERT_GT(st.VFi[374] - st.Vzd, st.Vzd - st.Vc);
    for (int j = 361; j < 375; ++j) {
        EXPECT_TRUE(std::isfinite(st.PgFi[j]));
        EXPECT_GE(st.PgFi[j], st.Pc2);
        EXPECT_LE(st.PgFi[j], st.Pzd + 1e-12);
    }
}

// One way to spoil a good state. The spoil function is a plain pointer, so its lambdas cannot
// capture, and the fragment is only a part of the expected message.
struct RefusalCase {
    const char* label;
    void (*spoil)(SharedState&);
    const char* fragment;
};

class IndicatorRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(IndicatorRefusals, StateKeptAndReasonGiven)
{
    // The first run must succeed, so that TFi[100] holds a calculated value that the refused
    // second run could overwrite.
    SharedState st = Engine(true);
    ASSERT_TRUE(IndicatorShow(st).ok);
    const double before = st.TFi[100];
    GetParam().spoil(st);
    const IndicatorOutcome outcome = IndicatorShow(st);
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.refusal.find(GetParam().fragment), std::string::npos) << outcome.refusal;
    EXPECT_EQ(st.TFi[100], before);
    EXPECT_TRUE(outcome.texts.sgPoint.empty());
}

// ψ = 165 puts the opening at 540 − 165 = 375, on zд itself, one degree beyond the last accepted
// value. ψ = 0 puts it at 540, where the expansion ends.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndicatorRefusals,
    ::testing::Values(RefusalCase{"negativePiston", [](SharedState& s) { s.mmp = -1; }, "Масса поршня mп"},
                      RefusalCase{"negativeRod", [](SharedState& s) { s.mms = -0.5; }, "Масса шатуна mш"},
                      RefusalCase{"psiZero", [](SharedState& s) { s.mFiPsi = 0; }, "вне такта расширения"},
                      RefusalCase{"psiBeyondZd", [](SharedState& s) { s.mFiPsi = 165; }, "вне такта расширения"},
                      RefusalCase{"noThermal", [](SharedState& s) { s.Vh = 0; }, "теплового расчета"},
                      RefusalCase{"noSpeed", [](SharedState& s) { s.nn = 0; }, "теплового расчета"}),
    [](const auto& info) { return info.param.label; });

// Both copies start from the same engine and only b gets other coefficients. They must differ
// midway between c′ and 360, but agree at 400 in the expansion and at polyline point 150, which
// lies past c″ at 102.
TEST(IndicatorPoints, DeveloperCoefficientsShapeOnlyTheCompressionCurve)
{
    SharedState a = Engine(false);
    SharedState b = a;
    ASSERT_TRUE(IndicatorShow(a).ok);
    ASSERT_TRUE(IndicatorShow(b, {0.5, 0.3, 0.5}).ok);
    EXPECT_NE(a.PgFi[(a.FiC1 + 360) / 2], b.PgFi[(b.FiC1 + 360) / 2]);
    EXPECT_EQ(a.PgFi[400], b.PgFi[400]);
    EXPECT_EQ(a.PRound[150], b.PRound[150]);
}

} // namespace
