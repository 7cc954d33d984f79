#include "shell/numeric_text.h"
#include "speed/speed_model.h"
#include "speed/speed_table.h"
#include "speed_support.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace speed_test;
using Row = std::vector<std::string>;

namespace {

// The state after CalcSkor and the table, as the window leaves it.
SkorTexts Filled(SharedState& st)
{
    EXPECT_TRUE(CalcSkor(st).ok);
    const SkorTableOutcome outcome = sgSkorFill(st);
    EXPECT_TRUE(outcome.ok) << outcome.refusal;
    return outcome.texts;
}

std::vector<double> Speeds(const SkorTexts& t)
{
    std::vector<double> n;
    for (std::size_t r = 1; r < t.grid.size(); ++r)
        n.push_back(std::stod(t.grid[r][1]));
    return n;
}

} // namespace

TEST(SkorTable, DieselDemonstrationHasElevenPointsEndingAtIdleSpeed)
{
    SharedState st = Diesel();
    const SkorTexts t = Filled(st);
    ASSERT_EQ(t.grid.size(), 12u);
    EXPECT_EQ(t.grid[0], (Row{"№", "nд, мин-¹", "Ne, кВт", "Mд, Н·м", "Gт, кг/ч", "ge, г/кВт·ч"}));
    // 1061.5 and the regulator's 2282.5 round away from zero.
    EXPECT_EQ(Speeds(t), (std::vector<double>{880, 1062, 1243, 1474, 1705, 1953, 2200, 2228, 2255, 2283, 2365}));
    EXPECT_EQ(t.grid[11], (Row{"11", "2365", "0", "0", RoundToStr(1, st.Gtx), "∞"}));
    EXPECT_EQ(st.ge[10], -1);
    EXPECT_EQ(st.Ne[10], 0);
    EXPECT_EQ(st.nd.size(), 11u);
    EXPECT_EQ(t.currentRow, 7);
    EXPECT_EQ(st.Nex, 0);
    EXPECT_EQ(st.Mdo, st.Md[0]);
    EXPECT_EQ(st.nmax, 2283); // the last point with a finite ge
    EXPECT_EQ(st.gemax, st.ge[9]);
    EXPECT_EQ(st.Gtmax, st.Gtn); // the regulator branch does not raise it
    EXPECT_EQ(t.title, "Скоростная характеристика дизельного двигателя");
    EXPECT_TRUE(t.showGtx);
    EXPECT_EQ(t.txtGtx, " " + RoundToStr(1, 0.25 * 98.6 * 0.245));
    EXPECT_EQ(t.txtno, " 880");
    EXPECT_EQ(t.txtnx, " 2365");
}

// The nominal point shows the nominal values, the maximum torque point
// Mmax and the economical point gemin.
TEST(SkorTable, RegimeRowsShowTheRegimeValues)
{
    struct Case {
        SharedState st;
        int nominalRow, torqueRow, economyRow;
    } cases[] = {
        {Petrol(), 6, 3, 4},
        {Diesel(1), 7, 3, 5},
        {Diesel(2), 7, 3, 4},
        {Diesel(1, 1), 7, 3, 5},
    };
    for (Case& c : cases) {
        SharedState& st = c.st;
        const SkorTexts t = Filled(st);
        const Row& nominal = t.grid[c.nominalRow];
        EXPECT_EQ(nominal[1], RoundToStr(0, st.nn));
        EXPECT_EQ(nominal[2], RoundToStr(1, st.Nen));
        EXPECT_EQ(nominal[3], RoundToStr(1, st.Mn));
        EXPECT_EQ(nominal[4], RoundToStr(1, st.Gtn));
        EXPECT_EQ(nominal[5], RoundToStr(1, st.gen));
        EXPECT_EQ(t.currentRow, c.nominalRow);
        EXPECT_EQ(t.grid[c.torqueRow][1], RoundToStr(0, st.nMmax));
        EXPECT_EQ(t.grid[c.torqueRow][3], RoundToStr(1, st.Mmax));
        EXPECT_EQ(t.grid[c.economyRow][1], RoundToStr(0, st.ngemin));
        EXPECT_EQ(t.grid[c.economyRow][5], RoundToStr(1, st.gemin));
    }
}

TEST(SkorTable, DividedChamberInterpolatesTwoSpeedsAfterTheEconomicalPoint)
{
    SharedState st = Diesel(2);
    const SkorTexts t = Filled(st);
    // nэ = 1485, nн = 2200: thirds at 1723.33 and 1961.67.
    EXPECT_EQ(Speeds(t), (std::vector<double>{880, 1155, 1430, 1485, 1723, 1962, 2200, 2228, 2255, 2283, 2365}));
}

TEST(SkorTable, PetrolHasSevenPointsAndNoGtx)
{
    SharedState st = Petrol();
    const SkorTexts t = Filled(st);
    ASSERT_EQ(t.grid.size(), 8u);
    EXPECT_EQ(Speeds(t), (std::vector<double>{640, 1120, 1600, 2000, 2600, 3200, 3840}));
    EXPECT_FALSE(t.showGtx);
    EXPECT_EQ(t.txtGtx, "");
    EXPECT_GT(st.Ne[6], 0);
    EXPECT_LT(st.Ne[6], st.Nen);
    EXPECT_EQ(st.Nex, st.Ne[6]);
    EXPECT_DOUBLE_EQ(st.nmax, 3840);
    EXPECT_EQ(st.gemax, st.ge[6]); // x = 1.2 lies past the minimum of ge
    EXPECT_NE(t.grid[7][5], "∞");
    EXPECT_EQ(t.title, "Скоростная характеристика бензинового двигателя");
}

// Every point below nominal speed follows the polynomials of its kind.
TEST(SkorTable, PointsFollowThePolynomials)
{
    for (SharedState st : {Petrol(), Diesel(1), Diesel(2), Diesel(1, 1)}) {
        Filled(st);
        const EngineCoefficients& k = EngineCoefficientsOf(st.MotorType);
        for (int i = 0; i < 7; ++i) {
            const double x = st.nd[i] / st.nn;
            const double Ne = st.Nen * x * (k.a + k.b * x + k.c * x * x);
            const double ge = st.gen * (k.c1 + k.c2 * x + k.c3 * x * x);
            EXPECT_NEAR(st.Ne[i], Ne, 1e-9 * Ne);
            EXPECT_NEAR(st.ge[i], ge, 1e-9 * ge);
            EXPECT_NEAR(st.Md[i], KM[st.Measure] * Ne / st.nd[i], 1e-9 * st.Md[i]);
            EXPECT_NEAR(st.Gt[i], Ne * ge / 1000, 1e-9 * st.Gt[i]);
        }
    }
}

TEST(SkorTable, RadiansChangeLabelsAndHeader)
{
    SharedState st = Diesel(1, 1);
    st.nn = 230;
    const SkorTexts t = Filled(st);
    EXPECT_EQ(t.grid[0][1], "ωд, рад/с");
    EXPECT_EQ(t.lno, "ωо");
    EXPECT_EQ(t.lnMmax, "ωм");
    EXPECT_EQ(t.lngemin, "ωэ");
    EXPECT_EQ(t.lnn, "ωн");
    EXPECT_EQ(t.lnx, "ωх");
    EXPECT_EQ(t.speedUnit, "рад/с");
    EXPECT_EQ(t.txtMn, " " + RoundToStr(1, 1000 * 98.6 / 230));
    SharedState rpm = Diesel();
    const SkorTexts r = Filled(rpm);
    EXPECT_EQ(r.lno, "nо");
    EXPECT_EQ(r.speedUnit, "мин-¹");
}

// A regulator ge too large for four digits switches to the power form.
TEST(SkorTable, LargeRegulatorConsumptionUsesThePowerForm)
{
    SharedState st = Diesel();
    st.Deltareg = 1.02 / 2200; // nх = 2201.02, nр = 2201: Ne there is small
    st.DelGtx = 1;
    const SkorTexts t = Filled(st);
    EXPECT_EQ(t.grid[10][1], "2201");
    EXPECT_EQ(t.grid[10][5], FloatToStrExp(st.ge[9], 1, 4, false));
    EXPECT_NE(t.grid[10][5].find("·10"), std::string::npos) << t.grid[10][5];
}

TEST(SkorTable, NumbersUseTheDecimalSeparator)
{
    state().DecSep = ",";
    SharedState st = Diesel();
    const SkorTexts t = Filled(st);
    state().DecSep = "";
    EXPECT_EQ(t.txtNen, " 98,6");
    EXPECT_NE(t.grid[1][2].find(','), std::string::npos);
}

// A refused table writes nothing: arrays and scale values stay.
TEST(SkorTable, MeaninglessStateIsRefusedAndNothingWritten)
{
    struct Case {
        SharedState st;
        const char* words;
    } cases[] = {
        {[] { auto s = Diesel(); CalcSkor(s); s.nn = 0; return s; }(), "nн"},
        {[] { auto s = Diesel(); CalcSkor(s); s.Nen = 0; return s; }(), "Nен"},
        {[] { auto s = Petrol(); CalcSkor(s); s.gen = -3; return s; }(), "gен"},
        {[] { auto s = Diesel(); CalcSkor(s); s.Deltareg = 0; return s; }(), "δр"},
        // A first point at no speed: Mд would be 0/0.
        {[] { auto s = Diesel(); s.nn = 1; CalcSkor(s); s.no = 0; return s; }(), "не может быть рассчитана"},
        // The regime values disagree with the data: nх = nн.
        {[] { auto s = Diesel(); CalcSkor(s); s.nx = s.nn; return s; }(), "не может быть рассчитана"},
    };
    for (Case& c : cases) {
        c.st.nd = {1, 2};
        c.st.gemax = 77;
        const SkorTableOutcome outcome = sgSkorFill(c.st);
        EXPECT_FALSE(outcome.ok) << c.words;
        EXPECT_NE(outcome.refusal.find(c.words), std::string::npos) << outcome.refusal;
        EXPECT_EQ(c.st.nd, (std::vector<double>{1, 2}));
        EXPECT_EQ(c.st.gemax, 77);
    }
}

// Rounded to whole speeds, the points between two regimes stay between
// them: the regulator branch ends at nх however close nх lies to nн, and a
// tiny engine's first points keep their order.
TEST(SkorTable, RoundedPointsStayBetweenTheirRegimes)
{
    for (const auto& [nn, Deltareg, Delno] : {std::tuple{1206.65, 1e-6, 0.4}, {2200.4, 1e-4, 0.4}, {1.0, 0.075, 0.4},
                                               {2200.0, 0.075, 0.5649}}) {
        SharedState s = Diesel();
        s.nn = nn;
        s.Deltareg = Deltareg;
        s.Delno = Delno;
        ASSERT_TRUE(CalcSkor(s).ok) << nn;
        const SkorTableOutcome outcome = sgSkorFill(s);
        ASSERT_TRUE(outcome.ok) << outcome.refusal;
        for (std::size_t i = 1; i < s.nd.size(); ++i)
            EXPECT_LE(s.nd[i - 1], s.nd[i]) << "nн " << nn << " point " << i;
        EXPECT_EQ(s.nd.back(), s.nx);
        for (std::size_t i = 0; i < s.nd.size(); ++i) {
            EXPECT_GE(s.Ne[i], 0) << "nн " << nn << " point " << i;
            EXPECT_GE(s.Md[i], 0) << "nн " << nn << " point " << i;
            EXPECT_GE(s.Gt[i], 0) << "nн " << nn << " point " << i;
        }
    }
}
