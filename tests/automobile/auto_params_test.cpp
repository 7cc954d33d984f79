// Weights, nominal power and the gear table of the automobile.
#include "auto_support.h"

#include <gtest/gtest.h>

namespace {

// Checks how the task becomes weights, nominal power and gears, and how a meaningless task or
// meaningless engine data is refused. Each test starts from a fresh SharedState filled by
// DemoTask, changes a few fields and compares both the unrounded numbers left in that state and
// the rounded texts returned. CalcNe needs only the task, while CalcKol builds on values that
// Prepared puts into the state, so the gear tests run Prepared first and call CalcKol again when
// they need its texts.
class AutoParams : public ::testing::Test {
protected:
    void SetUp() override { autotest::DemoTask(st); }
    SharedState st;
};

TEST_F(AutoParams, DemonstrationWeightsAddUpAsShown)
{
    // A load of 4.2 t with Gmax = 2.25 gives ma = 4200/(2.25 − 1) = 3360 kg. Then Ga = 3360·9.81 =
    // 32961.6, Go = 2.25·Ga = 74163.6 and Gg = 4200·9.81 = 41202. The txt fields begin with a
    // space, E_Nen does not.
    const CalcNeTexts t = automobile::CalcNe(st);
    EXPECT_EQ(t.txtma, " 3360");
    EXPECT_EQ(t.txtGa, " 32962");
    EXPECT_EQ(t.txtGo, " 74164");
    EXPECT_EQ(t.txtGgRealy, " 41202");
    EXPECT_EQ(t.txtGg, " 41202");
    EXPECT_EQ(t.txtFlob, " 3.75");
    EXPECT_EQ(t.txtNen, " 66.1");
    EXPECT_EQ(t.E_Nen, "66.1");
    EXPECT_DOUBLE_EQ(st.Go, st.Ga + st.Gg);
}

// Gg shown is the difference of the shown Go and Ga, which may differ by one
// from Gg rounded alone: here Ga = 9810·0.85 ends in .5 and Go in .5 too.
TEST_F(AutoParams, ShownLoadWeightIsTheDifferenceOfTheShownWeights)
{
    st.mg = 1;
    st.Gmax = 1.0 + 1.0 / 0.85; // ma = 850 kg
    const CalcNeTexts t = automobile::CalcNe(st);
    // The difference is taken from the texts and not from st, because the rule concerns the
    // numbers after rounding.
    const double shown = StrToFloatZero(t.txtGo).value_or(-1) - StrToFloatZero(t.txtGa).value_or(-1);
    EXPECT_EQ(t.txtGg, " " + RoundToStr(0, shown));
    EXPECT_EQ(t.txtGgRealy, " 9810");
}

TEST_F(AutoParams, DirectTopGearRunsVmaxAtNominalSpeed)
{
    autotest::Prepared(st);
    // Prepared has already run CalcKol; this second call fetches the texts and must leave the same
    // ratios in st.
    const CalcKolTexts t = [&] { return automobile::CalcKol(st, false); }();
    ASSERT_EQ(st.ik.size(), 5u);
    EXPECT_NEAR(st.ik[4], 1.0, 1e-12);
    EXPECT_NEAR(st.iz[4], st.io, 1e-12);
    EXPECT_NEAR(st.v[4], 81.0, 1e-9);
    // Four steps lie between the first gear and the direct fifth, hence the fourth root: 7.405 to
    // the power 0.25 is 1.65.
    EXPECT_NEAR(st.qz, std::pow(st.ik[0], 0.25), 1e-12);
    ASSERT_EQ(t.sgTrans.size(), 6u);
    EXPECT_EQ(t.sgTrans[0], (std::vector<std::string>{"Передача", "iк", "iтр", "v, км/ч"}));
    EXPECT_EQ(t.sgTrans[5][0], "5");
    EXPECT_EQ(t.sgTrans[5][1], "1");
    EXPECT_EQ(t.sgTrans[5][3], "81");
    EXPECT_EQ(t.txtrk, " 0.443");
    EXPECT_EQ(t.txtio, " 6.592");
    EXPECT_EQ(t.txtik1, " 7.405");
    EXPECT_EQ(t.txtqz, " 1.65");
}

TEST_F(AutoParams, ComputedOverdriveContinuesTheProgression)
{
    st.PramUskor = 3;
    autotest::Prepared(st);
    // DirectGear returns an index, so 3 is the fourth gear. Three steps lead to it from the first,
    // which makes qz the cube root of 7.405, about 1.949, and the overdrive 1/1.949, about 0.513.
    EXPECT_EQ(DirectGear(st), 3);
    EXPECT_NEAR(st.ik[3], 1.0, 1e-12);
    EXPECT_NEAR(st.ik[4], 1.0 / st.qz, 1e-12);
    EXPECT_NEAR(st.qz, std::cbrt(st.ik[0]), 1e-12);
    EXPECT_NEAR(st.v[3], 81.0, 1e-9);
}

TEST_F(AutoParams, GivenOverdriveChangesOnlyTheTopGear)
{
    st.PramUskor = 3;
    autotest::Prepared(st);
    // A copy is needed because the next CalcKol overwrites st.ik.
    const std::vector<double> computed = st.ik;
    st.Uskor = 0.8;
    automobile::CalcKol(st, true);
    for (int g = 0; g < 4; ++g)
        EXPECT_DOUBLE_EQ(st.ik[g], computed[g]);
    EXPECT_DOUBLE_EQ(st.ik[4], 0.8);
    // The direct gear keeps 81 km/h, so a ratio of 0.8 gives 81/0.8 = 101.25 km/h at the same
    // engine speed.
    EXPECT_NEAR(st.v[4], 81.0 / 0.8, 1e-9);
}

TEST_F(AutoParams, GivenRatioIgnoredWithDirectTopGear)
{
    st.Uskor = 0.8;
    // PramUskor is still 2 here, so the flag for a given ratio must have no effect and 0.8 must
    // not reach the top gear.
    autotest::Prepared(st, true);
    EXPECT_NEAR(st.ik[4], 1.0, 1e-12);
}

TEST_F(AutoParams, FewestGearsMakeTheFirstGearThePowerOfTheProgression)
{
    struct Case {
        int PramUskor;
        std::size_t rows;
    };
    // With z equal to PramUskor a single step separates the first gear from the direct one, so the
    // root is of degree one and qz equals ik[0]. The table has a heading row and z gear rows.
    for (const Case c : {Case{2, 3}, Case{3, 4}}) {
        autotest::DemoTask(st);
        st.PramUskor = c.PramUskor;
        st.z = c.PramUskor;
        autotest::Prepared(st);
        const CalcKolTexts t = automobile::CalcKol(st, false);
        EXPECT_NEAR(st.qz, st.ik[0], 1e-12);
        EXPECT_EQ(t.sgTrans.size(), c.rows);
        EXPECT_NEAR(st.v[DirectGear(st)], st.vmax, 1e-9);
    }
}

TEST_F(AutoParams, SecondUnitsChangeTheFactorsNotTheTypedNumbers)
{
    // 22.5 m/s is 81 km/h. With SI units the power formula needs no speed conversion: 1000 turns
    // watts into kilowatts and 0.9 is the efficiency of the transmission.
    st.Measure = 1;
    st.vmax = 22.5;
    st.nn = 335;
    const CalcNeTexts t = automobile::CalcNe(st);
    const double expected = (0.65 * st.Flob * 22.5 * 22.5 + st.Go * 0.019) * 22.5 / (1000 * 0.9);
    EXPECT_NEAR(st.Nen, expected, 1e-12);
    autotest::Prepared(st);
    // In rad/s and m/s the final ratio is plain nn·rk/vmax, without a unit factor.
    EXPECT_NEAR(st.io, 335 * st.rk / 22.5, 1e-12);
    EXPECT_EQ(automobile::CalcKol(st, false).sgTrans[0][3], "v, м/с");
    EXPECT_NEAR(st.Mmax, 1.25 * 1000 * st.Nen / 335, 1e-9);
    (void)t;
}

TEST_F(AutoParams, TextsUseTheDecimalSeparator)
{
    // The separator lives in the global state(), not in the fixture's st, so it is cleared again
    // before the checks to keep it out of later tests.
    state().DecSep = ",";
    const CalcNeTexts t = automobile::CalcNe(st);
    state().DecSep.clear();
    EXPECT_EQ(t.txtFlob, " 3,75");
    EXPECT_EQ(t.E_Nen, "66,1");
    EXPECT_EQ(t.txtGg, " 41202");
}

TEST_F(AutoParams, MeaninglessTaskIsRefused)
{
    struct Case {
        const char* what;
        void (*spoil)(SharedState&);
        bool given;
        const char* word; // a word the message must name
    };
    // Each entry spoils a valid task in one respect. With Psipr = -1 the negative rolling term
    // outweighs the air drag, while vmax = 1e-4 leaves a positive power of only about 4e-5 kW.
    const Case cases[] = {
        {"Гmax = 1", [](SharedState& s) { s.Gmax = 1; }, false, "Гmax"},
        {"Гmax < 1", [](SharedState& s) { s.Gmax = 0.5; }, false, "Гmax"},
        {"Vmax = 0", [](SharedState& s) { s.vmax = 0; }, false, "Vmax"},
        {"ηтр = 0", [](SharedState& s) { s.KPDtr = 0; }, false, "ηтр"},
        {"ψmax = 0", [](SharedState& s) { s.Psimax = 0; }, false, "ψmax"},
        {"ψmax < 0", [](SharedState& s) { s.Psimax = -0.3; }, false, "ψmax"},
        {"nн = 0", [](SharedState& s) { s.nn = 0; }, false, "nн"},
        {"mг = 0", [](SharedState& s) { s.mg = 0; }, false, "mг"},
        {"no road resistance", [](SharedState& s) { s.Psipr = -1; }, false, "ψпр"},
        {"no power", [](SharedState& s) { s.vmax = 1e-4; }, false, "Nен"},
        {"overdrive 0", [](SharedState& s) { s.PramUskor = 3; s.Uskor = 0; }, true, "ускоряющей"},
        {"31 gears", [](SharedState& s) { s.z = 31; }, false, "передач"},
    };
    // An empty string means the task is accepted. This baseline shows that the refusals below come
    // from the spoilt field.
    EXPECT_EQ(TaskRefusal(st, false), "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Working on a copy keeps one case's damage out of the next.
        SharedState spoilt = st;
        c.spoil(spoilt);
        const std::string message = TaskRefusal(spoilt, c.given);
        EXPECT_NE(message.find(c.word), std::string::npos) << message;
    }
    // A given ratio of 0 only matters when the top gear is an overdrive.
    st.Uskor = 0;
    EXPECT_EQ(TaskRefusal(st, true), "");
}

TEST_F(AutoParams, MeaninglessEngineAndTyreDataAreRefused)
{
    struct Case {
        const char* what;
        void (*spoil)(SharedState&);
        const char* word;
    };
    // Deltareg is a multiplier of nn for petrol but an added fraction for a diesel, so 1 and 0
    // respectively both make nx equal to nn. The value 4.9e-324 is the smallest positive double:
    // the sizes are above zero, yet the radius computed from them is lost to underflow.
    const Case cases[] = {
        {"nmin multiplier 0", [](SharedState& s) { s.Delno = 0; }, "nmin"},
        {"nmin multiplier 1", [](SharedState& s) { s.Delno = 1; }, "nmin"},
        {"petrol nх = nн", [](SharedState& s) { s.Deltareg = 1; }, "nх"},
        {"diesel nх = nн", [](SharedState& s) { s.bDiz = true; s.Deltareg = 0; }, "δр"},
        {"rim and tyre 0", [](SharedState& s) { s.bkol = 0; s.dkol = 0; }, "шины b"},
        {"rim and tyre far too small", [](SharedState& s) { s.bkol = s.dkol = s.lamkol = s.delkol = 4.9e-324; }, "rк"},
        {"negative tyre", [](SharedState& s) { s.lamkol = -10; }, "λд"},
    };
    EXPECT_EQ(DataRefusal(st), "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SharedState spoilt = st;
        c.spoil(spoilt);
        EXPECT_NE(DataRefusal(spoilt).find(c.word), std::string::npos);
    }
}

} // namespace
