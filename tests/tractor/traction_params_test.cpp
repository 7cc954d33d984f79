/*
 * Checks the mass, power, rolling radius, gear ratios and speeds worked out from the demonstration
 * task, along with their display texts. CalcNe comes first and fills the state that CalcKol goes
 * on from, so most tests change an input and run both through computeAll. A parameterised suite
 * then spoils one input at a time and expects a refusal that leaves the earlier results in place.
 */
#include "tractor/traction_params.h"
#include "tractor_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

class TractionParams : public ::testing::Test {
protected:
    void SetUp() override { DemoTask(st); }

    // Must return void, as the ASSERT macros leave it with a plain return. DelTagItem goes
    // straight to CalcKol: with 0 the traction range depends on Pnp and EpsTag, with 1 it is 2.
    void computeAll(int DelTagItem = 0)
    {
        ASSERT_EQ(tractor::CalcNe(st).refusal, "");
        kol = tractor::CalcKol(st, DelTagItem);
        ASSERT_EQ(kol.refusal, "");
    }

    SharedState st;
    KolOutcome kol;
};

TEST_F(TractionParams, DemonstrationTaskGivesMassAndPower)
{
    const NeOutcome ne = tractor::CalcNe(st);
    ASSERT_EQ(ne.refusal, "");
    EXPECT_NEAR(st.Xp, 1.2489825711149969, 1e-12);
    EXPECT_NEAR(st.mt, 4615.251600705264, 1e-9);
    EXPECT_NEAR(st.Nen, 63.395234738050455, 1e-11);
    EXPECT_EQ(ne.texts.txtKm, " 1.19");
    EXPECT_EQ(ne.texts.txtXp, " 1.249");
    EXPECT_EQ(ne.texts.txtmt, " 4615");
    EXPECT_EQ(ne.texts.txtNen, " 63.4");
    EXPECT_EQ(ne.texts.E_Nen, "63.4");
}

TEST_F(TractionParams, DemonstrationGearsFormAProgressionEndingAtTheTransportSpeed)
{
    computeAll();
    EXPECT_EQ(kol.texts.txtDelTag, " 2.094");
    EXPECT_EQ(kol.texts.txtDelOsn, " 1.78");
    EXPECT_EQ(kol.texts.txtqz, " 1.086");
    EXPECT_EQ(kol.texts.txtv1, " 9.63");
    EXPECT_EQ(kol.texts.txtrk, " 0.817");
    EXPECT_EQ(kol.texts.txtrno, "");
    EXPECT_EQ(kol.texts.txtiz1, " 70.356");
    ASSERT_EQ(st.iz.size(), 8u);
    ASSERT_EQ(st.izt.size(), 2u);
    // Turns rev/min times metres into km/h, as 2π·60/1000 ≈ 0.377. Speed times ratio gives this
    // same product in every gear: 0.377·2200·0.817 ≈ 677.6, and 677.6 / 70.356 ≈ 9.63 km/h in
    // first.
    const double wheel = 0.377 * st.nn * st.rk;
    for (int k = 1; k < 8; ++k) {
        // Eight gears make seven equal steps, and 1.086 to the seventh power is about 1.78, the
        // main range shown above.
        EXPECT_NEAR(st.iz[k - 1] / st.iz[k], st.qz, 1e-12);
        EXPECT_NEAR(st.v[k] / st.v[k - 1], st.qz, 1e-12);
    }
    for (std::size_t k = 0; k < 8; ++k)
        EXPECT_NEAR(st.v[k] * st.iz[k], wheel, 1e-9);
    for (std::size_t k = 0; k < 2; ++k)
        EXPECT_NEAR(st.vt[k] * st.izt[k], wheel, 1e-9);
    EXPECT_NEAR(st.vt[1], 33, 1e-12);
    // The transport gears continue the progression in equal steps.
    EXPECT_NEAR(st.iz[7] / st.izt[0], st.qzt, 1e-12);
    EXPECT_NEAR(st.izt[0] / st.izt[1], st.qzt, 1e-12);

    const GridTexts& g = kol.texts.sgTrans;
    // One heading row, eight main gears and two transport gears. The group name stands only in the
    // first row of its group, so g[2][0] is empty and g[9] opens the transport gears.
    ASSERT_EQ(g.size(), 11u);
    EXPECT_EQ(g[0], (std::vector<std::string>{"Передачи", "Передача", "iтр", "v, км/ч"}));
    EXPECT_EQ(g[1], (std::vector<std::string>{"Основные", "1", "70.356", "9.63"}));
    EXPECT_EQ(g[2][0], "");
    EXPECT_EQ(g[9][0], "Транспортные");
    EXPECT_EQ(g[9][1], "1");
    EXPECT_EQ(g[10][1], "2");
    EXPECT_EQ(g[10][3], "33");
}

TEST_F(TractionParams, TakenTractionRangeIgnoresPreviousClass)
{
    // Both values are refused when DelTagItem is 0, so success here shows that item 1 doesn't
    // depend on them.
    st.Pnp = 0;
    st.EpsTag = -5;
    computeAll(1);
    EXPECT_EQ(st.DelTag, 2);
    EXPECT_EQ(kol.texts.txtDelTag, " 2");
}

TEST_F(TractionParams, TwoMainGearsSpanTheSpeedRange)
{
    st.z = 2;
    computeAll();
    // Two gears leave a single step, which must cover the whole main range.
    EXPECT_NEAR(st.qz, st.DelOsn, 1e-12);
    EXPECT_NEAR(st.v[1], st.v[0] * st.DelOsn, 1e-12);
}

TEST_F(TractionParams, OneTransportGearRunsAtTheTransportSpeedAndKeepsItsRatio)
{
    st.zt = 1;
    // An arbitrary marker: a single transport gear takes its speed from vtrv, so the ratio step
    // must come back unchanged.
    st.qzt = 7.5;
    computeAll();
    ASSERT_EQ(st.vt.size(), 1u);
    EXPECT_NEAR(st.vt[0], st.vtrv, 1e-12);
    EXPECT_EQ(st.qzt, 7.5);
    EXPECT_EQ(kol.texts.sgTrans.back()[0], "Транспортные");
}

TEST_F(TractionParams, UnitsChangeFactorsNotTypedValues)
{
    computeAll();
    const double Nen0 = st.Nen, iz0 = st.iz[0];
    st.Measure = 1;
    computeAll();
    // The same typed numbers are now read as m/s and rad/s. Force times speed no longer needs
    // dividing by 3.6, so power grows 3.6 times, and the ratio loses its factor 0.377.
    EXPECT_NEAR(st.Nen, Nen0 * 3.6, 1e-9);
    EXPECT_NEAR(st.iz[0], iz0 / 0.377, 1e-9);
    EXPECT_EQ(kol.texts.sgTrans[0][3], "v, м/с");
    EXPECT_EQ(st.nn, 2200);
}

TEST_F(TractionParams, RadiusOfTracksAndOfTyresInMillimetres)
{
    st.Trac = 1;
    computeAll();
    // The track's 170·13 = 2210 mm is taken as a circumference, giving a radius of about 0.352 m.
    // It is shown in txtrno, and txtrk stays empty.
    EXPECT_NEAR(st.rk, 170 * 13 / (2 * M_PI * 1000), 1e-15);
    EXPECT_EQ(kol.texts.txtrno, " 0.352");
    EXPECT_EQ(kol.texts.txtrk, "");

    st.Trac = 0;
    st.TyrB = 1;
    st.bkol = 394;
    st.TyrD = 0;
    computeAll();
    // TyrB and TyrD choose the unit of width and rim separately. Here the width is in millimetres
    // and the rim in inches: 0.3349 + 0.4826 ≈ 0.8175 m. With TyrD = 1 the rim is read as 965 mm
    // instead.
    EXPECT_NEAR(st.rk, 0.85 * 394 * 0.001 + 0.5 * 38 * 0.0254, 1e-15);
    st.TyrD = 1;
    st.dkol = 965;
    computeAll();
    EXPECT_NEAR(st.rk, 0.85 * 394 * 0.001 + 0.5 * 965 * 0.001, 1e-15);
}

// One spoiled input: change is applied to a state that has already been calculated, and words is a
// fragment the refusal must contain. The name becomes part of the test name, so it must be unique
// and free of spaces.
struct Refusal {
    const char* name;
    std::function<void(SharedState&)> change;
    bool onTask; // refused by CalcNe, else by CalcKol
    const char* words;
};

class TractionRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(TractionRefusals, RefusedWithAMessageAndNothingWritten)
{
    SharedState st;
    DemoTask(st);
    // Both calculations succeed first, so the fields compared below hold real results and an
    // accidental overwrite would show.
    ASSERT_EQ(tractor::CalcNe(st).refusal, "");
    ASSERT_EQ(tractor::CalcKol(st, 0).refusal, "");
    GetParam().change(st);
    // Copied after the change, so the comparison covers only what the refused call itself does.
    const SharedState before = st;
    const std::string refusal = GetParam().onTask ? tractor::CalcNe(st).refusal : tractor::CalcKol(st, 0).refusal;
    EXPECT_NE(refusal.find(GetParam().words), std::string::npos) << refusal;
    EXPECT_EQ(st.Nen, before.Nen);
    EXPECT_EQ(st.mt, before.mt);
    EXPECT_EQ(st.iz, before.iz);
    EXPECT_EQ(st.rk, before.rk);
    EXPECT_EQ(st.DelOsn, before.DelOsn);
}

// Several cases sit right on a limit: f equal to φ·λк is refused just like grip below rolling. One
// main gear is refused while two are accepted above, and one transport gear is accepted while none
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Each, TractionRefusals,
    ::testing::Values(
        Refusal{"GripEqualsRolling", [](SharedState& s) { s.f = s.fi * s.lamk; }, true, "φ·λк"},
        Refusal{"GripBelowRolling", [](SharedState& s) { s.fi = 0.05; }, true, "φ·λк"},
        Refusal{"OverloadDenominator", [](SharedState& s) { s.Xe = 0.1; s.f = 0.3; }, true, "χп"},
        Refusal{"NoTractionForce", [](SharedState& s) { s.Pn1 = 0; }, true, "Pн1"},
        Refusal{"NoWorkingSpeed", [](SharedState& s) { s.vn1 = 0; }, true, "Vн1"},
        Refusal{"NoTransmissionEfficiency", [](SharedState& s) { s.KPDtr = 0; }, true, "ηтр"},
        Refusal{"NoLoadCoefficient", [](SharedState& s) { s.Xe = 0; }, true, "χэ"},
        Refusal{"NoSlipEfficiency", [](SharedState& s) { s.KPDb = 0; }, true, "ηб"},
        Refusal{"NegativeRolling", [](SharedState& s) { s.f = -0.01; }, true, "f"},
        Refusal{"NoPreviousClass", [](SharedState& s) { s.Pnp = 0; }, false, "P'крн"},
        Refusal{"NoExpansion", [](SharedState& s) { s.EpsTag = 0; }, false, "δосн"},
        Refusal{"NegativeExpansion", [](SharedState& s) { s.EpsTag = -1; }, false, "δосн"},
        Refusal{"FlatTyre", [](SharedState& s) { s.bkol = 0; s.dkol = 0; }, false, "rк"},
        Refusal{"NoTrackLinks", [](SharedState& s) { s.Trac = 1; s.zgus = 0; }, false, "rно"},
        Refusal{"OneMainGear", [](SharedState& s) { s.z = 1; }, false, "основных передач"},
        Refusal{"NoTransportGear", [](SharedState& s) { s.zt = 0; }, false, "транспортных передач"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

} // namespace
