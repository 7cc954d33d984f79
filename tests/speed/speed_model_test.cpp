/*
 * Checks how CalcSkor turns engine data into the regime values of the speed characteristic, and
 * that the stored coefficients of the three engine kinds agree with their polynomials. Each test
 * takes an engine from speed_test, changes a field or two, calls CalcSkor and reads the results
 * from the same SharedState. Refusals are checked both for their words and for leaving earlier
 * results alone.
 */
#include "speed/speed_model.h"
#include "speed_support.h"

#include <gtest/gtest.h>

#include <string>

using namespace speed_test;

TEST(CalcSkor, RegimeValuesOfADiesel)
{
    SharedState st = Diesel();
    ASSERT_TRUE(CalcSkor(st).ok);
    // With power in kW and speed in min⁻¹ the torque factor is 9550: 9550 · 98.6 / 2200 ≈ 428 N·m.
    // The other expectations build on it or on the inputs, for example no = 0.4 · 2200 = 880.
    const double Mn = 9550 * 98.6 / 2200;
    EXPECT_DOUBLE_EQ(st.Mn, Mn);
    EXPECT_DOUBLE_EQ(st.Mmax, 1.189225 * Mn);
    EXPECT_DOUBLE_EQ(st.Gtn, 98.6 * 245 / 1000);
    EXPECT_DOUBLE_EQ(st.Gtx, 0.25 * st.Gtn);
    EXPECT_DOUBLE_EQ(st.gemin, 0.949375 * 245);
    EXPECT_DOUBLE_EQ(st.no, 880);
    EXPECT_DOUBLE_EQ(st.nMmax, 0.565 * 2200);
    EXPECT_DOUBLE_EQ(st.ngemin, 0.775 * 2200);
    EXPECT_DOUBLE_EQ(st.nx, 2200 * 1.075);
}

TEST(CalcSkor, CoefficientsFollowTheEngineKind)
{
    struct Case {
        SharedState st;
        // Expected ratios to the nominal values: Km of torque, km of the speed at greatest torque,
        // ke of the speed at least consumption, kg of that consumption.
        double Km, km, ke, kg;
    } cases[] = {
        {Petrol(), 1.25, 0.5, 0.625, 0.8875},
        {Diesel(1), 1.189225, 0.565, 0.775, 0.949375},
        {Diesel(2), 1.1225, 0.65, 0.675, 0.894375},
    };
    for (Case& c : cases) {
        ASSERT_TRUE(CalcSkor(c.st).ok);
        EXPECT_DOUBLE_EQ(c.st.Mmax / c.st.Mn, c.Km);
        EXPECT_DOUBLE_EQ(c.st.nMmax, c.km * c.st.nn);
        EXPECT_DOUBLE_EQ(c.st.ngemin, c.ke * c.st.nn);
        EXPECT_DOUBLE_EQ(c.st.gemin, c.kg * c.st.gen);
    }
}

// The stored extremes are those of the polynomials.
TEST(CalcSkor, StoredExtremesAreThoseOfThePolynomials)
{
    for (int type = 0; type < 3; ++type) {
        // The torque polynomial peaks at x = b/2 with the value a + b²/4, given a coefficient of
        // -1 on x². For petrol a = 1 and b = 1 give 1.25 at x = 0.5. At x = 1 both polynomials
        // must return the nominal value unchanged.
        const EngineCoefficients& k = EngineCoefficientsOf(type);
        EXPECT_NEAR(k.a + k.b * k.b / 4, k.Km, 1e-12) << type;
        EXPECT_NEAR(k.b / 2, k.km, 1e-12) << type;
        EXPECT_NEAR(k.c1 - k.c2 * k.c2 / (4 * k.c3), k.kg, 1e-12) << type;
        EXPECT_NEAR(-k.c2 / (2 * k.c3), k.ke, 1e-12) << type;
        EXPECT_DOUBLE_EQ(PowerAt(k, 80, RelativeSpeed(3000, 3000)), 80) << type;
        EXPECT_DOUBLE_EQ(SpecificConsumptionAt(k, 250, RelativeSpeed(3000, 3000)), 250) << type;
    }
}

TEST(CalcSkor, PetrolKeepsGtxAndTakesNxAsAMultiple)
{
    SharedState st = Petrol();
    // With DelGtx = 0.25 the diesel rule would replace this 7.5 by about 9.9, so an unchanged
    // value shows that the petrol branch leaves Gtx alone.
    st.Gtx = 7.5;
    st.DelGtx = 0.25;
    ASSERT_TRUE(CalcSkor(st).ok);
    EXPECT_EQ(st.Gtx, 7.5);
    EXPECT_DOUBLE_EQ(st.nx, 1.2 * 3200);
}

TEST(CalcSkor, RadiansTakeTheFactorThousand)
{
    SharedState st = Diesel(1, 1);
    st.nn = 230;
    ASSERT_TRUE(CalcSkor(st).ok);
    // Power in kW divided by rad/s needs only the factor 1000 to give N·m, here about 428.7.
    EXPECT_DOUBLE_EQ(st.Mn, 1000 * 98.6 / 230);
}

// Each refusal names its input and leaves every regime value as it was.
TEST(CalcSkor, MeaninglessDataIsRefused)
{
    // Each lambda spoils one field of an otherwise valid engine, so the refusal can come only from
    // that field. The last case lies inside the range of δр, but 1 + 1e-17 rounds to 1 in a
    // double, which leaves nх equal to nн and no regulator branch to calculate.
    struct Case {
        SharedState st;
        const char* words;
    } cases[] = {
        {[] { auto s = Diesel(); s.nn = 0; return s; }(), "частота вращения коленчатого вала nн"},
        {[] { auto s = Diesel(1, 1); s.nn = -5; return s; }(), "угловая скорость коленчатого вала ωн"},
        {[] { auto s = Petrol(); s.Nen = 0; return s; }(), "Nен"},
        {[] { auto s = Petrol(); s.Nen = -1; return s; }(), "Nен"},
        {[] { auto s = Diesel(); s.gen = 0; return s; }(), "gен"},
        {[] { auto s = Diesel(); s.Deltareg = 0; return s; }(), "δр"},
        {[] { auto s = Diesel(); s.Deltareg = -0.05; return s; }(), "δр"},
        {[] { auto s = Petrol(); s.Deltareg = 1; return s; }(), "nх"},
        {[] { auto s = Petrol(); s.Deltareg = 0; return s; }(), "nх"},
        {[] { auto s = Diesel(); s.Delno = 0; return s; }(), "nmin"},
        {[] { auto s = Diesel(); s.DelGtx = -0.25; return s; }(), "Gтх"},
        {[] { auto s = Petrol(); s.Delno = 1; return s; }(), "nmin"},
        {[] { auto s = Diesel(); s.nn = 1.7e308; return s; }(), "не больше 30000"},
        {[] { auto s = Diesel(); s.Deltareg = 1e-17; return s; }(), "не может быть рассчитана"},
    };
    for (Case& c : cases) {
        // Marker values put in before the call reveal a refusal that comes after some results were
        // already written.
        c.st.Mn = c.st.nx = c.st.Gtx = 1234;
        const SkorOutcome outcome = CalcSkor(c.st);
        EXPECT_FALSE(outcome.ok) << c.words;
        EXPECT_NE(outcome.refusal.find(c.words), std::string::npos) << outcome.refusal;
        EXPECT_EQ(c.st.Mn, 1234);
        EXPECT_EQ(c.st.nx, 1234);
        EXPECT_EQ(c.st.Gtx, 1234);
    }
}
