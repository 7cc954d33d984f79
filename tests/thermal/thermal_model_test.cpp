// The thermal calculation model: the engine kinds, the switches that change
// only one thing, the values handed on to the engine dynamics, and every
// refusal.
#include "thermal_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace thermal_test;

namespace {

// The namespace has only this one value of π; the radian conversion 30/π and the cylinder volume
// π/4·D²·S are both built on it.
constexpr double kPi = 3.14159265358979323846;

// Runs the checked calculation on a state of its own that is thrown away afterwards, so runs
// cannot influence one another through it. Tests that look at what is handed on call ProgCalc
// directly and keep the state.
ThermalOutcome Calc(const ThermalInputs& in, const ThermalSwitches& s)
{
    SharedState st;
    return ProgCalc(in, s, st);
}

using Member = double ThermalResults::*;

// Every result with its name, for comparing two runs.
struct Named {
    // Compared by text with the entries of kAfterPm and printed on failure, so the spelling here
    // and in that list must agree.
    const char* name;
    // A pointer to member, not a value: the same entry reads the same result out of two different
    // runs, as in a.results.*n.member.
    Member member;
};

// The loops that compare whole runs go through this table, so a result takes part in them only
// once it is listed here. A field added to ThermalResults without an entry would go uncompared.
const std::vector<Named>& AllResults()
{
    using R = ThermalResults;
    // Built on the first call and kept until the program ends, which is what makes returning a
    // reference to it valid.
    static const std::vector<Named> all = {
        {"Pin", &R::Pin},   {"Tk", &R::Tk},       {"Yg", &R::Yg},     {"Ta", &R::Ta},     {"Ro0", &R::Ro0},
        {"dPa", &R::dPa},   {"Pa", &R::Pa},       {"n1", &R::n1},     {"Pc", &R::Pc},     {"Tc", &R::Tc},
        {"ll0", &R::ll0},   {"L0", &R::L0},       {"Ma", &R::Ma},     {"Mg", &R::Mg},     {"Mc", &R::Mc},
        {"M", &R::M},       {"Mz", &R::Mz},       {"mu", &R::mu},     {"Cvc", &R::Cvc},   {"dHu", &R::dHu},
        {"Az", &R::Az},     {"Bz", &R::Bz},       {"Cz", &R::Cz},     {"Tz", &R::Tz},     {"Cpvz", &R::Cpvz},
        {"Pz", &R::Pz},     {"roMot", &R::roMot}, {"Del", &R::Del},   {"Pb", &R::Pb},     {"Tb", &R::Tb},
        {"Phi", &R::Phi},   {"Pii", &R::Pii},     {"Pm", &R::Pm},     {"Pe", &R::Pe},     {"KPDm", &R::KPDm},
        {"KPDi", &R::KPDi}, {"KPDe", &R::KPDe},   {"gi", &R::gi},     {"geMot", &R::geMot}, {"GtMot", &R::GtMot},
        {"Vh", &R::Vh},     {"Vc", &R::Vc},       {"Vl", &R::Vl},     {"Nl", &R::Nl},     {"D", &R::D},
        {"S", &R::S},       {"R", &R::R},         {"L", &R::L},       {"Tgs", &R::Tgs},   {"dTgs", &R::dTgs},
    };
    return all;
}

// The comparison is between a std::string and a C string, so it goes by content. Comparing two
// char pointers instead would compare addresses.
bool IsOneOf(const char* name, const std::vector<std::string>& names)
{
    for (const std::string& n : names)
        if (n == name)
            return true;
    return false;
}

// The results that follow from the mechanical loss Pм.
const std::vector<std::string> kAfterPm = {"Pm", "Pe", "KPDm", "KPDe", "geMot", "GtMot", "Vh",
                                           "Vc", "Vl", "Nl", "D", "S", "R", "L"};

// ---------------------------------------------------------------------------
// The demonstration engines

TEST(ThermalModel, DemonstrationEnginesPassTheResidualGasCheck)
{
    // Copies of the engines are put into a braced list, and the trace below names the one that
    // failed.
    for (const Engine& e : {kPetrol, kDiesel, kDieselTurbo}) {
        SCOPED_TRACE(e.label);
        const ThermalInputs in = Demo(e.switches);
        const ThermalOutcome o = Calc(in, e.switches);
        // ASSERT leaves the whole test at the first refusal, because the numbers of a refused run
        // are not worth comparing; the EXPECT lines after it let the loop go on.
        ASSERT_TRUE(o.ok) << o.refusal;
        const ThermalResults& r = o.results;
        // The accepted band is five per cent either way. With Tg = 1000 and Tgs = 970 the
        // deviation is +3 and passes; with Tgs = 1060 it is -6 and fails.
        EXPECT_GE(r.dTgs, -5);
        EXPECT_LE(r.dTgs, 5);
        // ΔTг is the signed deviation of T'г from the assumed Tг, in per cent.
        EXPECT_NEAR(r.dTgs, (in.Tg - r.Tgs) * 100 / in.Tg, 1e-12);
        // The cube root is the temperature ratio of a polytropic change with exponent 1.5, since
        // (1.5 - 1)/1.5 = 1/3.
        EXPECT_NEAR(r.Tgs, r.Tb / std::cbrt(r.Pb / in.Pg), 1e-9);
        EXPECT_TRUE(o.refusal.empty());
    }
}

// ---------------------------------------------------------------------------
// Fuel, air and combustion products

TEST(ThermalModel, CombustionProductsFollowTheExcessAir)
{
    // The values stay inside the range of α for their engine, because ProgCalc would refuse others
    // before any product could be compared. The widest petrol value is 0.95 · 1.0001 = 0.950095.
    struct Case {
        Engine engine;
        double a;
    } cases[] = {
        {kPetrol, 0.85},      {kPetrol, 0.92},      {kPetrol, 0.95},
        {kPetrol, 0.950095},  // the limit's tolerance, still rich
        {kPetrolTurbo, 0.88}, {kDiesel, 1.15},      {kDiesel, 1.3},
        {kDieselTurbo, 1.2},  {kDieselTurbo, 1.65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.engine.label) + " a=" + std::to_string(c.a));
        ThermalInputs in = Demo(c.engine.switches);
        in.a = c.a;
        const ThermalOutcome o = Calc(in, c.engine.switches);
        ASSERT_TRUE(o.ok) << o.refusal;
        const ThermalResults& r = o.results;
        const bool diesel = c.engine.switches.diesel;
        // The three shares add up to 1 for either fuel: 0.85 + 0.15 for petrol, 0.856 + 0.136 +
        // 0.008 for diesel. The turbocharged engines use the shares of their fuel, with no set of
        // their own.
        const double C = diesel ? 0.856 : 0.85, H = diesel ? 0.136 : 0.15, O = diesel ? 0.008 : 0;
        // For petrol this gives (2.2695 + 1.2)/0.23 ≈ 15.085, for diesel (2.28552 + 1.088 -
        // 0.008)/0.23 ≈ 14.633.
        const double lo = (2.67 * C + 8 * H - O) / 0.23;
        // Petrol comes to about 0.5209 and diesel to about 0.5053.
        const double L0 = lo / 28.96;
        EXPECT_NEAR(r.ll0, lo, 1e-12);
        EXPECT_NEAR(r.L0, L0, 1e-14);
        EXPECT_NEAR(r.Ma, c.a * L0, 1e-14);
        // The expected amount is worked out here from the shares and not read back from the model.
        // Petrol at a = 0.85 gives 0.4427 + 0.0375 = 0.4802 before the rich correction.
        double M = c.a * L0 + H / 4 + O / 32;
        // Only rich mixtures get this term. For petrol at a = 0.85 it adds 0.21 · 0.5209 · 0.15 ≈
        // 0.0164, making about 0.4967. It shrinks to zero as a approaches 1, so the two branches
        // meet without a jump.
        if (c.a < 1)
            M += 0.21 * L0 * (1 - c.a);
        EXPECT_NEAR(r.M, M, 1e-14);
        EXPECT_NEAR(r.Mz, r.M + r.Mg, 1e-14);
        EXPECT_NEAR(r.mu, r.Mz / r.Mc, 1e-14);
        // The loss formula is checked for petrol only; nothing is stated here about dHu of a
        // diesel.
        if (!diesel) {
            // Incomplete combustion of a rich mixture; positive throughout
            // the petrol range of α.
            EXPECT_NEAR(r.dHu, 119600 * (1 - c.a) * L0, 1e-9);
            // The largest a in the table is 0.950095, so 1 - a stays above zero. At a = 0.85 the
            // loss is 119600 · 0.15 · 0.5209 ≈ 9345.
            EXPECT_GT(r.dHu, 0);
        }
    }
}

// The lean branch of a petrol engine: the incomplete-combustion loss turns
// negative (it is not clipped) and the M2 correction stops at α = 1 exactly.
TEST(ThermalModel, LeanPetrolCycleKeepsItsFormulas)
{
    // One value sits exactly on the boundary, where the loss is 0, and one lies beyond it, where
    // 119600 · (-0.1) · 0.5209 ≈ -6230.
    for (double a : {1.0, 1.1}) {
        ThermalInputs in = Demo(kPetrol.switches);
        in.a = a;
        // The cycle is computed directly, without the checks of ProgCalc, which refuses petrol
        // from α = 1 upwards. This is the way to reach the lean branch at all.
        const ThermalResults r = ComputeThermalCycle(in, TipMotor(kPetrol.switches), 0, 0);
        EXPECT_DOUBLE_EQ(r.dHu, 119600 * (1 - a) * r.L0) << a;
        EXPECT_LE(r.dHu, 0) << a;
        // No rich correction may appear here. Had it been applied at a = 1.1, its factor 1 - a
        // would be negative and M would come out too small.
        EXPECT_DOUBLE_EQ(r.M, a * r.L0 + 0.15 / 4) << a;
        EXPECT_TRUE(std::isfinite(r.Tz)) << a;
    }
    ThermalInputs rich = Demo(kPetrol.switches);
    // Just below the boundary, and also above the petrol limit of 0.95, hence the direct call
    // again. The correction is only about 0.00011 here, yet far more than EXPECT_DOUBLE_EQ
    // tolerates, so leaving it out would show.
    rich.a = 0.999;
    const ThermalResults r = ComputeThermalCycle(rich, TipMotor(kPetrol.switches), 0, 0);
    EXPECT_DOUBLE_EQ(r.M, 0.999 * r.L0 + 0.15 / 4 + 0.21 * r.L0 * (1 - 0.999));
}

// α ≥ 1 is outside every petrol limit, so the checked call refuses it.
TEST(ThermalModel, PetrolRefusesALeanMixture)
{
    for (const Engine& e : {kPetrol, kPetrolTurbo}) {
        for (double a : {1.0, 1.05}) {
            ThermalInputs in = Demo(e.switches);
            in.a = a;
            // The state is filled beforehand so that a refusal which had already written something
            // would be noticed.
            SharedState st = Prefilled();
            const ThermalOutcome o = ProgCalc(in, e.switches, st);
            EXPECT_FALSE(o.ok) << e.label << " a=" << a;
            EXPECT_TRUE(Untouched(st));
        }
    }
}

// ---------------------------------------------------------------------------
// Turbocharging

TEST(ThermalModel, TurbochargedPetrolKeepsPetrolLimitsButTakesTheCompressorState)
{
    // The two changes below stay within the turbocharging limits, so a refusal would point at the
    // petrol limits or at the choice of kind.
    ThermalInputs in = Demo(kPetrolTurbo.switches);
    in.Pk = 0.2;
    in.nk = 1.9;
    const ThermalOutcome o = Calc(in, kPetrolTurbo.switches);
    ASSERT_TRUE(o.ok) << o.refusal;
    // The kind goes by the fuel here: turbocharging a petrol engine leaves it at 1 and is reported
    // only through bNadduv. LimitsFor further down makes the same choice.
    EXPECT_EQ(o.kind.MotorKind, 1);
    EXPECT_FALSE(o.kind.bDieselMotor);
    EXPECT_TRUE(o.kind.bNadduv);
    const ThermalResults& r = o.results;
    // With Pk twice P0 and nk = 1.9, the factor is 2 to the power 0.9/1.9, about 1.39. The later
    // checks reuse this independently computed value instead of r.Tk.
    const double Tk = in.T0 * std::pow(in.Pk / in.P0, (in.nk - 1) / in.nk);
    EXPECT_DOUBLE_EQ(r.Pin, in.Pk);
    EXPECT_NEAR(r.Tk, Tk, 1e-9);
    EXPECT_NEAR(r.Ro0, in.Pk * 1e6 / (287.1 * Tk), 1e-9);
    // Pk and Tk take the places that P0 and T0 would have without a compressor. The factor E - 1
    // is why a compression ratio of 1 has to be refused.
    EXPECT_NEAR(r.Yg, in.Pg * Tk / (in.Pk * in.Tg * in.Kvn * (in.E - 1)), 1e-14);
    EXPECT_NEAR(r.Pa, in.Pk - r.dPa, 1e-15);
    // Petrol fuel, petrol combustion and petrol mechanical loss.
    EXPECT_NEAR(r.Bz, 18.43 + 2.6 * in.a, 1e-12);
    // The petrol form has no Lp in it: Pz follows from Pc through the ratio of temperatures and
    // the molar change mu.
    EXPECT_NEAR(r.Pz, r.mu * r.Pc * r.Tz / r.Tc, 1e-12);
    EXPECT_NEAR(r.Pm, 0.04 + 0.013 * in.Vp, 1e-15);

    // Petrol limits: values a turbo diesel would refuse pass, a petrol
    // engine's own limits still hold, and Pk, nk are checked.
    struct Case {
        // Alters one input of a fresh demonstration set, so each outcome can be put down to that
        // input alone.
        std::function<void(ThermalInputs&)> change;
        bool ok;
    } cases[] = {
        {[](ThermalInputs& x) { x.dT = 25; }, true},       // turbo diesel: 0…10
        {[](ThermalInputs& x) { x.Tg = 1100; }, true},     // turbo diesel: 700…900
        {[](ThermalInputs& x) { x.a = 0.85; }, true},      // turbo diesel: 1.20…1.65
        {[](ThermalInputs& x) { x.Hn = 44500; }, true},
        {[](ThermalInputs& x) { x.Kvn = 0.95; }, false},   // petrol: 0.75…0.87
        {[](ThermalInputs& x) { x.Lp = 1.5; }, false},     // petrol: 3.2…4.2
        {[](ThermalInputs& x) { x.Pk = 0.26; }, false},    // Po × 2.5 = 0.25
        {[](ThermalInputs& x) { x.Pk = 0.14; }, false},    // Po × 1.5 = 0.15
        {[](ThermalInputs& x) { x.nk = 1.6; }, false},     // 1.8…2.0 without intercooling
    };
    // The inputs are rebuilt in every pass; otherwise a change from an earlier case would still be
    // there and could cause the refusal of a later one.
    for (size_t k = 0; k < std::size(cases); ++k) {
        ThermalInputs x = Demo(kPetrolTurbo.switches);
        cases[k].change(x);
        const ThermalOutcome ok = Calc(x, kPetrolTurbo.switches);
        EXPECT_EQ(ok.ok, cases[k].ok) << "case " << k << ": " << ok.refusal;
    }
}

TEST(ThermalModel, WithoutTurbochargingTheCompressorInputsAreNotRead)
{
    // Only the engines without turbocharging belong here. For the others the same junk would have
    // to be refused.
    for (const Engine& e : {kPetrol, kDiesel}) {
        SCOPED_TRACE(e.label);
        const ThermalInputs demo = Demo(e.switches);
        ThermalInputs junk = demo;
        junk.nk = 0;   // would divide by zero
        junk.Pk = -1;  // would be out of every limit
        const ThermalOutcome a = Calc(demo, e.switches);
        const ThermalOutcome b = Calc(junk, e.switches);
        ASSERT_TRUE(a.ok) << a.refusal;
        ASSERT_TRUE(b.ok) << b.refusal;
        // The intake state falls back to the ambient one, so the junk in Pk and nk has no path
        // into the results.
        EXPECT_DOUBLE_EQ(b.results.Pin, demo.P0);
        EXPECT_DOUBLE_EQ(b.results.Tk, demo.T0);
        // Bit equality is the right demand here: inputs that are not read cannot even alter the
        // rounding.
        for (const Named& n : AllResults())
            EXPECT_TRUE(SameBits(a.results.*n.member, b.results.*n.member)) << n.name;
    }
}

TEST(ThermalModel, TurbochargedDieselIntakeFromTheCompressor)
{
    const ThermalInputs in = Demo(kDieselTurbo.switches);
    const ThermalOutcome o = Calc(in, kDieselTurbo.switches);
    ASSERT_TRUE(o.ok) << o.refusal;
    EXPECT_EQ(o.kind.MotorKind, 3);
    // Written with plain numbers instead of the inputs, so it also pins the demonstration values.
    // 1.7 to the power 0.8/1.8 is about 1.266, which gives about 371.
    const double Tk = 293 * std::pow(1.7, 0.8 / 1.8);
    EXPECT_NEAR(o.results.Tk, Tk, 1e-9);
    EXPECT_DOUBLE_EQ(o.results.Pin, 0.17);
    // A weighted mean: Tk + dT counts with weight 1 and the assumed in.Tg with weight Yg. With Yg
    // = 0 it would be just Tk + dT.
    EXPECT_NEAR(o.results.Ta, (Tk + in.dT + o.results.Yg * in.Tg) / (1 + o.results.Yg), 1e-9);
}

// ---------------------------------------------------------------------------
// Switches that change one thing only

TEST(ThermalModel, DividedChamberChangesOnlyTheMechanicalLossOfADiesel)
{
    // The petrol engines are in the list to show that the switch does nothing for them.
    for (const Engine& e : {kPetrol, kPetrolTurbo, kDiesel, kDieselTurbo}) {
        SCOPED_TRACE(e.label);
        ThermalSwitches undivided = e.switches, divided = e.switches;
        undivided.kamera = 0;
        divided.kamera = 1;
        // Both runs share one set of inputs, so the chamber switch is the only difference between
        // them.
        const ThermalInputs in = Demo(e.switches);
        const ThermalOutcome a = Calc(in, undivided);
        const ThermalOutcome b = Calc(in, divided);
        ASSERT_TRUE(a.ok) << a.refusal;
        ASSERT_TRUE(b.ok) << b.refusal;
        const bool diesel = e.switches.diesel;
        for (const Named& n : AllResults()) {
            const double x = a.results.*n.member, y = b.results.*n.member;
            // For a diesel the results split into two groups: those listed in kAfterPm must all
            // move, the others must stay identical to the last bit. For petrol the second rule
            // covers everything.
            if (diesel && IsOneOf(n.name, kAfterPm)) {
                // This checks the list from the other side too: an entry that did not depend on
                // the mechanical loss would fail here.
                EXPECT_NE(x, y) << n.name;
            } else {
                EXPECT_TRUE(SameBits(x, y)) << n.name << ": " << x << " vs " << y;
            }
        }
        if (diesel) {
            // Only the slope differs between the chambers. At Vp = 10 the loss is 0.21 undivided
            // and 0.23 divided.
            EXPECT_NEAR(a.results.Pm, 0.09 + 0.012 * in.Vp, 1e-15);
            EXPECT_NEAR(b.results.Pm, 0.09 + 0.014 * in.Vp, 1e-15);
            // The loss is subtracted from Pii, and the ratio of the two gives KPDm. From there the
            // change spreads to the other listed results.
            EXPECT_NEAR(b.results.Pe, b.results.Pii - b.results.Pm, 1e-15);
            EXPECT_NEAR(b.results.KPDm, b.results.Pe / b.results.Pii, 1e-15);
        } else {
            EXPECT_NEAR(a.results.Pm, 0.04 + 0.013 * in.Vp, 1e-15);
        }
    }
}

TEST(ThermalModel, IntercoolingChangesOnlyTheLimitsOfTheCompressorExponent)
{
    // Same inputs, with and without intercooling: identical results.
    for (const Engine& e : {kPetrol, kPetrolTurbo, kDiesel, kDieselTurbo}) {
        SCOPED_TRACE(e.label);
        ThermalSwitches off = e.switches, on = e.switches;
        off.ohl = false;
        on.ohl = true;
        ThermalInputs in = Demo(e.switches);
        // The ranges are 1.8 to 2.0 without intercooling and 1.4 to 1.8 with it. Their only common
        // value is 1.8, so another nk would have one of the two runs refused on a turbocharged
        // engine.
        in.nk = 1.8; // inside both ranges
        const ThermalOutcome a = Calc(in, off);
        const ThermalOutcome b = Calc(in, on);
        ASSERT_TRUE(a.ok) << a.refusal;
        ASSERT_TRUE(b.ok) << b.refusal;
        for (const Named& n : AllResults())
            EXPECT_TRUE(SameBits(a.results.*n.member, b.results.*n.member)) << n.name;
    }
    struct Case {
        double nk;
        // The two flags are the expected acceptance for the same nk. At 1.6 only the intercooled
        // engine calculates, at 1.9 only the one without, at 2.1 and 1.3 neither.
        bool okWithout, okWith;
    } cases[] = {
        {1.4, false, true}, {1.6, false, true}, {1.8, true, true},
        {1.9, true, false}, {2.0, true, false}, {2.1, false, false}, {1.3, false, false},
    };
    // Turbocharged engines only, because without turbocharging nk is not read and could not cause
    // a refusal.
    for (const Engine& e : {kPetrolTurbo, kDieselTurbo}) {
        for (const Case& c : cases) {
            ThermalInputs in = Demo(e.switches);
            in.nk = c.nk;
            ThermalSwitches off = e.switches, on = e.switches;
            off.ohl = false;
            on.ohl = true;
            EXPECT_EQ(Calc(in, off).ok, c.okWithout) << e.label << " nk=" << c.nk;
            EXPECT_EQ(Calc(in, on).ok, c.okWith) << e.label << " nk=" << c.nk << " with intercooling";
        }
    }
}

TEST(ThermalModel, MeasureOneReadsTheSpeedAsRadiansPerSecond)
{
    // One radian per second is 60/(2π) = 30/π revolutions per minute, about 9.5493.
    const double F = 30 / kPi;
    EXPECT_NEAR(F, 9.549296585513720, 1e-14);
    for (const Engine& e : {kPetrol, kDiesel, kDieselTurbo}) {
        SCOPED_TRACE(e.label);
        ThermalSwitches rad = e.switches, rpm = e.switches;
        rad.Measure = 1;
        rpm.Measure = 0;
        ThermalInputs inRad = Demo(e.switches);
        // Equal to about 2200 min⁻¹, a speed inside the permitted range in either unit.
        inRad.nnMot = 230.4; // rad/s
        ThermalInputs inRpm = inRad;
        inRpm.nnMot = inRad.nnMot * F;
        const ThermalOutcome a = Calc(inRad, rad);
        const ThermalOutcome b = Calc(inRpm, rpm);
        // About 2200 read as rad/s means about 21010 min⁻¹, still under the limit of 30000, so
        // this run is accepted and shows that the switch really scales the number.
        const ThermalOutcome c = Calc(inRpm, rad); // the min⁻¹ number taken as rad/s
        ASSERT_TRUE(a.ok) << a.refusal;
        ASSERT_TRUE(b.ok) << b.refusal;
        ASSERT_TRUE(c.ok) << c.refusal;
        const ThermalResults& r = a.results;
        // The formula expects min⁻¹, so the input is converted first: 1.41 - 100/2200.16 ≈ 1.3645.
        // Without the conversion it would be 1.41 - 100/230.4 ≈ 0.976.
        EXPECT_NEAR(r.n1, 1.41 - 100 / (inRad.nnMot * F), 1e-14);
        EXPECT_NEAR(r.Vh, 30 * inRad.takt * inRad.Nen / (r.Pe * inRad.nnMot * F * inRad.i), 1e-12);
        // Closeness and not bit equality, since one run converts the speed inside the model and
        // the other gets an already multiplied number, which may round differently.
        for (const Named& n : AllResults())
            EXPECT_TRUE(Close(a.results.*n.member, b.results.*n.member)) << n.name;
        EXPECT_NEAR(c.results.n1, 1.41 - 100 / (inRpm.nnMot * F), 1e-14);
        // At 9.55 times the speed the same power needs roughly a tenth of the volume. The exact
        // ratio also depends on Pe, which shifts with n1, so only a loose bound is asked for.
        EXPECT_LT(c.results.Vh, 0.2 * r.Vh);
    }
}

TEST(ThermalModel, WholeNumbersRoundHalfToEven)
{
    // A pair of a fractional input and the whole number it must act as. Ties go to the even
    // neighbour: 2.5 becomes 2 and 3.5 becomes 4, while 4.4999 is no tie and simply goes to 4.
    struct Case {
        double typed;
        double as;
    } takts[] = {{1.5, 2}, {2.5, 2}, {3.5, 4}, {4.4999, 4}, {4.5, 4}};
    const ThermalInputs demo = Demo(kDiesel.switches);
    for (const Case& c : takts) {
        ThermalInputs typed = demo, whole = demo;
        typed.takt = c.typed;
        whole.takt = c.as;
        const ThermalOutcome a = Calc(typed, kDiesel.switches), b = Calc(whole, kDiesel.switches);
        ASSERT_TRUE(a.ok) << c.typed << ": " << a.refusal;
        ASSERT_TRUE(b.ok) << b.refusal;
        // Exact equality holds only if the rounding comes before any use of the number; a fraction
        // that slipped into the formula would change Vh.
        EXPECT_EQ(a.results.Vh, b.results.Vh) << "takt " << c.typed;
        // Cylinders: the same rounding, the working volume shares the engine.
        typed = demo;
        whole = demo;
        // The same pairs serve for the cylinder count, since 2 and 4 are valid there as well.
        typed.i = c.typed;
        whole.i = c.as;
        const ThermalOutcome x = Calc(typed, kDiesel.switches), y = Calc(whole, kDiesel.switches);
        ASSERT_TRUE(x.ok) << x.refusal;
        EXPECT_EQ(x.results.Vh, y.results.Vh) << "i " << c.typed;
        // The total uses the rounded count too: for i = 2.5 it is 2 · Vh, not 2.5 · Vh.
        EXPECT_NEAR(x.results.Vl, c.as * x.results.Vh, 1e-12);
    }
    // The same rule at the upper end of the cylinder count. 23.5 goes up and 24.5 goes down, both
    // to the even 24, so 24.5 is still accepted.
    for (const Case& c : {Case{23.5, 24}, Case{24.4, 24}, Case{24.5, 24}}) {
        ThermalInputs typed = demo, whole = demo;
        typed.i = c.typed;
        whole.i = c.as;
        const ThermalOutcome x = Calc(typed, kDiesel.switches), y = Calc(whole, kDiesel.switches);
        ASSERT_TRUE(x.ok) << c.typed << ": " << x.refusal;
        EXPECT_EQ(x.results.Vh, y.results.Vh) << "i " << c.typed;
    }
}

// ---------------------------------------------------------------------------
// What the engine dynamics get

TEST(ThermalModel, HandsOnPressuresVolumesExponentsAndCrank)
{
    for (const Engine& e : {kPetrol, kPetrolTurbo, kDiesel, kDieselTurbo}) {
        // Both chamber settings are run because the mechanical loss alters the volumes, crank
        // sizes and KPDm that are handed on.
        for (int kamera : {0, 1}) {
            SCOPED_TRACE(std::string(e.label) + " kamera " + std::to_string(kamera));
            ThermalSwitches s = e.switches;
            s.kamera = kamera;
            const ThermalInputs in = Demo(s);
            // Starting from known contents makes it possible to show at the end of the loop which
            // fields were left alone.
            SharedState st = Prefilled();
            const ThermalOutcome o = ProgCalc(in, s, st);
            ASSERT_TRUE(o.ok) << o.refusal;
            const ThermalResults& r = o.results;
            EXPECT_EQ(st.Pg, in.Pg);
            EXPECT_EQ(st.Pa, r.Pa);
            EXPECT_EQ(st.Pc, r.Pc);
            EXPECT_EQ(st.Pz, r.Pz);
            EXPECT_EQ(st.Pb, r.Pb);
            EXPECT_EQ(st.Vh, r.Vh);
            EXPECT_EQ(st.Vc, r.Vc);
            // Compared with a tolerance because the sum is formed again here; the fields above are
            // plain copies and must match exactly.
            EXPECT_NEAR(st.Va, r.Vc + r.Vh, 1e-15);
            // The volume at the end of visible combustion.
            if (e.switches.diesel) {
                // In a diesel the volume grows by the factor roMot before visible combustion ends.
                // A petrol engine burns at constant volume in this model, so its value is exactly
                // Vc.
                EXPECT_NEAR(st.Vz, r.roMot * r.Vc, 1e-15);
            } else {
                EXPECT_EQ(st.Vz, r.Vc);
            }
            EXPECT_EQ(st.n1, r.n1);
            EXPECT_EQ(st.n2, in.n2);
            // Taken from the input and not from R/L, which could differ from it in the last
            // digits.
            EXPECT_EQ(st.lam, in.RL);
            // The state holds a tenth of the model's number: R = 0.6 arrives as 0.06. Dm below
            // follows the same scale, and the two must stay on it together.
            EXPECT_NEAR(st.Rm, r.R / 10, 1e-16);
            EXPECT_NEAR(st.Dm, r.D / 10, 1e-16);
            EXPECT_EQ(st.KPDm, r.KPDm);
            // Nothing else leaves the model.
            const SharedState ref = Prefilled();
            // These three fields must keep their earlier contents even after a successful
            // calculation, so code that sets them does not have to restore them.
            EXPECT_EQ(st.Measure, ref.Measure);
            EXPECT_EQ(st.bMotor, ref.bMotor);
            EXPECT_EQ(st.Nen, ref.Nen);
        }
    }
}

TEST(ThermalModel, CylinderFollowsThePowerItMustDeliver)
{
    // The checks below run the sizing backwards: from the finished cylinder to the power, ratios
    // and compression that were asked for.
    const ThermalInputs in = Demo(kDiesel.switches);
    const ThermalOutcome o = Calc(in, kDiesel.switches);
    ASSERT_TRUE(o.ok) << o.refusal;
    const ThermalResults& r = o.results;
    // The engine delivers Ne: Pe·Vл·n / (30·τ) = Ne.
    EXPECT_NEAR(r.Pe * r.Vl * in.nnMot / (30 * in.takt), in.Nen, 1e-9);
    EXPECT_NEAR(r.Nl * r.Vl, in.Nen, 1e-12);
    // Together with the next line this fixes both D and S: the volume gives D²·S and the ratio S/D
    // divides it between them.
    EXPECT_NEAR(kPi / 4 * r.D * r.D * r.S, r.Vh, 1e-12);
    EXPECT_NEAR(r.S / r.D, in.SD, 1e-14);
    EXPECT_NEAR(r.R / r.L, in.RL, 1e-14);
    // The compression ratio is (Vh + Vc)/Vc, so Vh/Vc is one less: for 16 it is 15.
    EXPECT_NEAR(r.Vh / r.Vc, in.E - 1, 1e-12);
    EXPECT_NEAR(r.GtMot, r.geMot * in.Nen / 1000, 1e-12);
}

// ---------------------------------------------------------------------------
// Refusals

struct Refusal {
    // Only a trace for the person reading a failure; it plays no part in the check.
    const char* label;
    // The engine whose demonstration inputs are the starting point. Its switches also decide which
    // limits apply.
    Engine engine;
    std::function<void(ThermalInputs&)> change;
    const char* names; // what the message must mention
};

// Changes one demonstration set, expects a refusal, and checks its two promises: a message that
// names the cause, and a shared state left as it was. The refusal tests below go through here so
// that neither promise is forgotten.
void ExpectRefused(const Refusal& c)
{
    SCOPED_TRACE(c.label);
    ThermalInputs in = Demo(c.engine.switches);
    c.change(in);
    // Writing to the state must wait until the results have passed too, as some refusals arise
    // only after the cycle has been computed.
    SharedState st = Prefilled();
    const ThermalOutcome o = ProgCalc(in, c.engine.switches, st);
    EXPECT_FALSE(o.ok);
    EXPECT_FALSE(o.refusal.empty());
    // The message is meant for a Russian-speaking user, so a bare symbol or an English text would
    // not do.
    EXPECT_TRUE(HasCyrillic(o.refusal)) << o.refusal;
    EXPECT_NE(o.refusal.find(c.names), std::string::npos) << o.refusal;
    EXPECT_TRUE(Untouched(st)) << "a refused calculation changed the shared state";
}

TEST(ThermalModelRefuses, MeaninglessPlainInputs)
{
    // Captured by value in the lambdas below. NaN needs cases of its own because every ordered
    // comparison with it is false, so a test such as x <= 0 does not catch it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The whole numbers are judged after rounding: 0.5 becomes 0, 4.5001 becomes 5 and 255.5
    // becomes 256. The large ones guard against narrowing, since 256 cut to a byte and 2^32 cut to
    // 32 bits are both 0. Stroke numbers 1 and 3 are positive but refused, as only 2 and 4 are
    // accepted.
    const Refusal cases[] = {
        {"E = 1", kPetrol, [](ThermalInputs& x) { x.E = 1; }, "ε"},
        {"E = 0.5", kDiesel, [](ThermalInputs& x) { x.E = 0.5; }, "ε"},
        {"E = -16", kDieselTurbo, [](ThermalInputs& x) { x.E = -16; }, "ε"},
        {"nn = 0", kPetrol, [](ThermalInputs& x) { x.nnMot = 0; }, "nн"},
        {"nn < 0", kDiesel, [](ThermalInputs& x) { x.nnMot = -2200; }, "nн"},
        {"takt 0.4 -> 0", kPetrol, [](ThermalInputs& x) { x.takt = 0.4; }, "τ"},
        {"takt 0.5 -> 0", kPetrol, [](ThermalInputs& x) { x.takt = 0.5; }, "τ"},
        {"takt -1", kDiesel, [](ThermalInputs& x) { x.takt = -1; }, "τ"},
        {"takt 255.5 -> 256", kPetrol, [](ThermalInputs& x) { x.takt = 255.5; }, "τ"},
        {"takt 1", kPetrol, [](ThermalInputs& x) { x.takt = 1; }, "τ"},
        {"takt 3", kDiesel, [](ThermalInputs& x) { x.takt = 3; }, "τ"},
        {"takt 4.5001 -> 5", kPetrol, [](ThermalInputs& x) { x.takt = 4.5001; }, "τ"},
        {"takt 1000", kDiesel, [](ThermalInputs& x) { x.takt = 1000; }, "τ"},
        {"i 0.4 -> 0", kPetrol, [](ThermalInputs& x) { x.i = 0.4; }, "цилиндров"},
        {"i 0.5 -> 0", kDiesel, [](ThermalInputs& x) { x.i = 0.5; }, "цилиндров"},
        {"i 255.5 -> 256", kDieselTurbo, [](ThermalInputs& x) { x.i = 255.5; }, "цилиндров"},
        {"i 256", kPetrol, [](ThermalInputs& x) { x.i = 256; }, "цилиндров"},
        {"i 25", kPetrol, [](ThermalInputs& x) { x.i = 25; }, "цилиндров"},
        {"vп 0", kPetrol, [](ThermalInputs& x) { x.Vp = 0; }, "vп"},
        {"vп < 0", kDiesel, [](ThermalInputs& x) { x.Vp = -9.2; }, "vп"},
        {"i 2^32", kPetrol, [](ThermalInputs& x) { x.i = 4294967296.0; }, "цилиндров"},
        {"i -8", kPetrol, [](ThermalInputs& x) { x.i = -8; }, "цилиндров"},
        {"S/D 0", kPetrol, [](ThermalInputs& x) { x.SD = 0; }, "S/D"},
        {"S/D < 0", kDiesel, [](ThermalInputs& x) { x.SD = -1.136; }, "S/D"},
        {"λ 0", kPetrol, [](ThermalInputs& x) { x.RL = 0; }, "λ"},
        {"λ < 0", kDieselTurbo, [](ThermalInputs& x) { x.RL = -0.272; }, "λ"},
        {"Ne 0", kPetrol, [](ThermalInputs& x) { x.Nen = 0; }, "Ne"},
        {"Ne < 0", kDiesel, [](ThermalInputs& x) { x.Nen = -60; }, "Ne"},
        // Not a number typed into a plain input (the readers let NaN pass).
        {"E NaN", kPetrol, [nan](ThermalInputs& x) { x.E = nan; }, ""},
        {"nn NaN", kDiesel, [nan](ThermalInputs& x) { x.nnMot = nan; }, ""},
        {"takt NaN", kPetrol, [nan](ThermalInputs& x) { x.takt = nan; }, ""},
        {"i NaN", kPetrol, [nan](ThermalInputs& x) { x.i = nan; }, ""},
        {"S/D NaN", kDiesel, [nan](ThermalInputs& x) { x.SD = nan; }, ""},
        {"λ NaN", kDiesel, [nan](ThermalInputs& x) { x.RL = nan; }, ""},
        {"Ne NaN", kPetrol, [nan](ThermalInputs& x) { x.Nen = nan; }, ""},
        {"Vp NaN", kPetrol, [nan](ThermalInputs& x) { x.Vp = nan; }, ""},
        {"Ne inf", kPetrol, [](ThermalInputs& x) { x.Nen = HUGE_VAL; }, ""},
        {"Vp inf", kDiesel, [](ThermalInputs& x) { x.Vp = HUGE_VAL; }, ""},
    };
    for (const Refusal& c : cases)
        ExpectRefused(c);
}

TEST(ThermalModelRefuses, InputsBeyondAPlausibleEngine)
{
    // Most values lie just past an end: 10001 over 10000, 5.1 over 5, 0.51 over 0.5. At 249 min⁻¹
    // the exponent is 1.41 - 100/249 ≈ 1.008. The volume case uses 250, which passes the speed
    // check, so that the refusal comes from the size of the result.
    const Refusal cases[] = {
        {"Ne 10001", kPetrol, [](ThermalInputs& x) { x.Nen = 10001; }, "10000 кВт"},
        {"Ne 1e300", kDiesel, [](ThermalInputs& x) { x.Nen = 1e300; }, "10000 кВт"},
        {"S/D 5.1", kDiesel, [](ThermalInputs& x) { x.SD = 5.1; }, "S/D"},
        {"λ 0.51", kPetrol, [](ThermalInputs& x) { x.RL = 0.51; }, "λ"},
        {"nn 30001", kPetrol, [](ThermalInputs& x) { x.nnMot = 30001; }, "30000 мин-¹"},
        {"vп 30.1", kDiesel, [](ThermalInputs& x) { x.Vp = 30.1; }, "30 м/с"},
        // So slow that the charge would not heat up as it is compressed.
        {"nn 249", kPetrol, [](ThermalInputs& x) { x.nnMot = 249; }, "n1"},
        // Results a field of eight characters could not hold.
        {"Vh 9 digits", kPetrol, [](ThermalInputs& x) { x.Nen = 10000; x.i = 1; x.nnMot = 250; },
         "не помещается в поле"},
    };
    for (const Refusal& c : cases)
        ExpectRefused(c);
    // The ends of the plausible ranges still calculate.
    ThermalInputs in = Demo(kPetrol.switches);
    // Both ends are set at once, which shows that they are inclusive and do not exclude each
    // other.
    in.SD = 5;
    in.RL = 0.5;
    EXPECT_TRUE(Calc(in, kPetrol.switches).ok) << Calc(in, kPetrol.switches).refusal;
}

TEST(ThermalModelRefuses, CalculationsWithoutMeaning)
{
    // These inputs pass the simple checks or test their edge, and the cycle fails. For Pb, 250
    // min⁻¹ gives n1 = 1.01, so ε^n1 is about 10^252.5 and finite, while ε^n2 with n2 of at least
    // 1.25 passes the largest double. The last speed is 100/0.41, where 1.41 - 100/n is exactly 1.
    const Refusal cases[] = {
        // A piston fast for its losses in a weak cycle: Pм above Pi.
        {"Pe <= 0", kDiesel, [](ThermalInputs& x) { x.Vp = 30; x.E = 3; }, "Pe"},
        {"Pe <= 0 petrol", kPetrol, [](ThermalInputs& x) { x.Vp = 30; x.E = 2; }, "Pe"},
        // Hardly any compression: the pumping loss outweighs the cycle.
        {"Pi <= 0", kDiesel, [](ThermalInputs& x) { x.E = 1.1; x.Pg = 0.12; x.Vzar = 130; x.B2Q = 4; }, "Pi"},
        // Even less: the cycle itself gives no work, whatever a boost above
        // the exhaust's pressure would add to Pi.
        {"P'i <= 0", kDiesel, [](ThermalInputs& x) { x.E = 1.02; }, "P'i"},
        // ε^n2 overflows while Pz stays finite: Pb comes out as 0.
        {"Pb <= 0", kPetrol, [](ThermalInputs& x) { x.E = 1e250; x.nnMot = 250; }, "Pb"},
        // ε^n1 overflows.
        {"Pc infinite", kPetrol, [](ThermalInputs& x) { x.E = 1e300; }, ""},
        {"Pc infinite diesel", kDieselTurbo, [](ThermalInputs& x) { x.E = HUGE_VAL; }, ""},
        // n1 = 1 exactly, where the compression term would be 0/0: below the speed's range.
        {"U = 0/0", kPetrol, [](ThermalInputs& x) { x.nnMot = 243.90243902439025; }, "n1"},
    };
    for (const Refusal& c : cases)
        ExpectRefused(c);
}

TEST(ThermalModelRefuses, LimitedInputsOutsideTheirLimits)
{
    struct Case {
        // The key for FindThermalInput, so it must be spelled as in the model's field table; the
        // symbol expected in the message is a separate entry.
        const char* field;
        // Chosen beyond the tolerance as well as the limit: 203 · 0.9999 = 202.98, so 202.9 is
        // refused, whereas 202.99 would still pass.
        double value;
        Engine engine;
        const char* names;
    } cases[] = {
        {"T0", 202.9, kPetrol, "Тo"},       {"T0", 334, kDiesel, "Тo"},
        {"dT", 4, kPetrol, "ΔT"},           {"dT", 41, kDiesel, "ΔT"},
        {"dT", -0.5, kDieselTurbo, "ΔT"},   {"dT", 11, kDieselTurbo, "ΔT"},
        {"P0", 0.04, kPetrol, "Po"},        {"P0", 1.3, kDiesel, "Po"},
        {"Pg", 0.109, kPetrol, "Pг"},       {"Pg", 0.104, kDiesel, "Pг"},
        {"Pg", 0.126, kDieselTurbo, "Pг"},  {"Tg", 899, kPetrol, "Tг"},
        {"Tg", 801, kDiesel, "Tг"},         {"Tg", 950, kDieselTurbo, "Tг"},
        {"Kvn", 0.88, kPetrol, "ηv"},       {"Kvn", 0.79, kDiesel, "ηv"},
        {"Kvn", 0.96, kDieselTurbo, "ηv"},  {"B2Q", 2.4, kPetrol, "β²+ζ"},
        {"B2Q", 4.1, kDiesel, "β²+ζ"},      {"Vzar", 49, kPetrol, "Vз"},
        {"Vzar", 131, kDieselTurbo, "Vз"},  {"nk", 1.7, kDieselTurbo, "nк"},
        {"nk", 2.1, kPetrolTurbo, "nк"},    {"nk", 1.3, kDieselTurboOhl, "nк"},
        {"Pk", 0.14, kDieselTurbo, "Pк"},   {"Pk", 0.26, kDieselTurboOhl, "Pк"},
        {"Hn", 43400, kPetrol, "Hн"},       {"Hn", 44000, kDiesel, "Hн"},
        {"Hn", 42600, kDieselTurbo, "Hн"},  {"a", 0.84, kPetrol, "α"},
        {"a", 1.31, kDiesel, "α"},          {"a", 1.19, kDieselTurbo, "α"},
        {"ksi", 0.8, kPetrol, "ξ"},         {"ksi", 0.95, kDiesel, "ξ"},
        {"Lp", 4.3, kPetrol, "λp"},         {"Lp", 1.6, kDiesel, "λp"},
        {"Lp", 1.9, kDieselTurbo, "λp"},    {"n2", 1.34, kPetrol, "n2"},
        {"n2", 1.17, kDiesel, "n2"},        {"nu", 0.93, kPetrol, "ν"},
        {"nu", 0.97, kDieselTurbo, "ν"},
        {"Pg", std::numeric_limits<double>::quiet_NaN(), kPetrol, ""},
    };
    for (const Case& c : cases) {
        // The result of the lookup is dereferenced at once, so each name in the table above has to
        // exist.
        const ThermalInputField& f = *FindThermalInput(c.field);
        // Kept in a variable because the Refusal stores only a pointer to the text; the string has
        // to live until ExpectRefused returns.
        const std::string label = std::string(c.engine.label) + " " + c.field + "=" + std::to_string(c.value);
        // The lambda holds f and c by reference, which is fine because it is called only during
        // this call.
        ExpectRefused({label.c_str(), c.engine, [&](ThermalInputs& x) { x.*f.member = c.value; }, c.names});
    }
}

// ---------------------------------------------------------------------------
// Limits and their tolerance

// The limits of each kind, independent of the model's own table.
Range LimitsFor(const std::string& name, const ThermalSwitches& s, double P0)
{
    // 1 is petrol with or without a turbocharger, 2 a diesel without one, 3 a turbocharged diesel.
    // The fuel is asked first, so nadduv matters only for a diesel.
    const int kind = !s.diesel ? 1 : s.nadduv ? 3 : 2;
    // Chooses among petrol, diesel and turbo diesel, in that order; swapping arguments would
    // quietly give one kind the limits of another.
    auto pick = [kind](Range p, Range d, Range t) { return kind == 1 ? p : kind == 2 ? d : t; };
    // For limits that depend on the fuel alone, so both diesels share the second range.
    auto fuel = [&s](Range p, Range d) { return s.diesel ? d : p; };
    if (name == "T0") return {203, 333};
    if (name == "dT") return pick({5, 25}, {20, 40}, {0, 10});
    if (name == "P0") return {0.05, 1.2};
    if (name == "Pg") {
        // These are factors, not pressures. For petrol at P0 = 0.1 they give 0.11 to 0.125, and at
        // P0 = 0.5 they give 0.55 to 0.625.
        const Range f = pick({1.1, 1.25}, {1.05, 1.2}, {1.1, 1.25});
        return {P0 * f.min, P0 * f.max};
    }
    if (name == "Tg") return pick({900, 1100}, {600, 800}, {700, 900});
    if (name == "Kvn") return pick({0.75, 0.87}, {0.80, 0.90}, {0.82, 0.95});
    if (name == "B2Q") return {2.5, 4.0};
    if (name == "Vzar") return {50, 130};
    // Here intercooling decides and the kind of engine does not.
    if (name == "nk") return s.ohl ? Range{1.4, 1.8} : Range{1.8, 2.0};
    if (name == "Pk") return {P0 * 1.5, P0 * 2.5};
    if (name == "Hn") return fuel({43500, 44500}, {41500, 42500});
    if (name == "a") return pick({0.85, 0.95}, {1.15, 1.30}, {1.20, 1.65});
    if (name == "ksi") return fuel({0.85, 0.95}, {0.70, 0.90});
    if (name == "Lp") return pick({3.2, 4.2}, {1.7, 2.5}, {1.4, 1.8});
    if (name == "n2") return fuel({1.25, 1.33}, {1.18, 1.28});
    if (name == "nu") return fuel({0.94, 0.97}, {0.92, 0.96});
    // A limited field added to the model without a line here fails the test by name instead of
    // being probed against meaningless limits.
    ADD_FAILURE() << "no limits for " << name;
    return {};
}

TEST(ThermalModelLimits, EndsAndTheirTolerance)
{
    struct Probe {
        const char* what;
        // One factor for each end, since beyond means smaller at the lower limit and larger at the
        // upper one. For T0 the lower probes are 203, 202.98 and 202.96, of which only the last is
        // refused.
        double factorMin, factorMax; // applied to the limit
        bool ok;
    } probes[] = {
        {"at the limit", 1, 1, true},
        {"0.01 % beyond", 0.9999, 1.0001, true},
        {"0.02 % beyond", 0.9998, 1.0002, false},
    };
    for (const Engine& e : {kPetrol, kPetrolTurbo, kDiesel, kDieselTurbo, kDieselTurboOhl}) {
        for (const ThermalInputField& f : ThermalInputFields()) {
            // Fields without limits have no ends to probe. Compressor fields are skipped without
            // turbocharging because they are not read then, and a value beyond the limit would
            // calculate after all.
            if (!f.limited || (f.turbo && !e.switches.nadduv))
                continue;
            for (const Probe& p : probes) {
                for (bool upper : {false, true}) {
                    ThermalInputs in = Demo(e.switches);
                    // The middle of the range in force, so that nk cannot be the cause when
                    // another field is probed.
                    in.nk = e.switches.ohl ? 1.6 : 1.9;
                    // Uses the P0 of the demonstration set. That is right for Pg and Pk, whose
                    // probes leave P0 alone, and P0's own limits do not depend on it.
                    const Range lim = LimitsFor(f.name, e.switches, in.P0);
                    double value = upper ? lim.max * p.factorMax : lim.min * p.factorMin;
                    // Multiplying by 0.9998 leaves 0 at 0, which is allowed, so the refusal needs
                    // a value truly below it. This concerns the lower limit of dT for a turbo
                    // diesel.
                    if (!upper && lim.min == 0 && !p.ok)
                        value = -1e-9; // a zero limit has no room below it
                    in.*f.member = value;
                    // Moving P0 moves the limits of Pg and Pk with it. Left at their old values
                    // they would be refused themselves and hide the result for P0.
                    if (std::string(f.name) == "P0") {
                        // Keep the pressures that are multiples of Po inside.
                        in.Pg = value * (e.switches.diesel && !e.switches.nadduv ? 1.1 : 1.15);
                        in.Pk = value * 2;
                    }
                    const ThermalOutcome o = Calc(in, e.switches);
                    EXPECT_EQ(o.ok, p.ok) << e.label << " " << f.name << "=" << value << " "
                                          << (upper ? "max " : "min ") << p.what << ": " << o.refusal;
                }
            }
        }
    }
}

TEST(ThermalModelLimits, PressureLimitsFollowTheAmbientPressure)
{
    struct Case {
        Engine engine;
        // Pk is 0 in the rows without turbocharging and is not used there. At P0 = 0.08 a turbo
        // diesel allows Pg from 0.088 to 0.1 and Pk from 0.12 to 0.2, so 0.12 passes at the very
        // end and 0.21 does not.
        double P0, Pg, Pk;
        bool ok;
    } cases[] = {
        {kPetrol, 0.5, 0.55, 0, true},
        {kPetrol, 0.5, 0.625, 0, true},
        {kPetrol, 0.5, 0.11, 0, false},   // fits Po = 0.1, not 0.5
        {kPetrol, 0.5, 0.63, 0, false},
        {kDiesel, 1.0, 1.05, 0, true},
        {kDiesel, 1.0, 1.21, 0, false},
        {kPetrolTurbo, 0.5, 0.6, 1.0, true},
        {kPetrolTurbo, 0.5, 0.6, 0.17, false},
        {kDieselTurbo, 0.08, 0.09, 0.12, true},
        {kDieselTurbo, 0.08, 0.09, 0.21, false},
        // A turbo diesel's Pг is a multiple of Po even when Pк is far higher.
        {kDieselTurbo, 0.1, 0.12, 0.25, true},
        {kDieselTurbo, 0.1, 0.275, 0.25, false},
    };
    for (const Case& c : cases) {
        ThermalInputs in = Demo(c.engine.switches);
        in.P0 = c.P0;
        in.Pg = c.Pg;
        // The other engines keep the Pk of their demonstration set.
        if (c.engine.switches.nadduv)
            in.Pk = c.Pk;
        const ThermalOutcome o = Calc(in, c.engine.switches);
        EXPECT_EQ(o.ok, c.ok) << c.engine.label << " P0=" << c.P0 << " Pg=" << c.Pg << " Pk=" << c.Pk
                              << ": " << o.refusal;
    }
}

TEST(ThermalModelLimits, WholeNumberEnds)
{
    struct Case {
        // The number as typed. It is rounded before the check, so 2.5 counts as 2 and passes,
        // while 2.51 counts as 3 and is refused.
        double value;
        bool ok;
    } takts[] = {{1.4, false}, {1.5, true}, {2, true}, {2.5, true}, {2.51, false}, {3, false},
                 {3.5, true},  {4, true},   {4.5, true}, {4.51, false}},
      cylinders[] = {{0.4, false}, {0.5, false}, {0.51, true}, {1, true}, {24, true}, {24.5, true},
                     {24.51, false}, {25, false}};
    for (const Case& c : takts) {
        ThermalInputs in = Demo(kPetrol.switches);
        in.takt = c.value;
        EXPECT_EQ(Calc(in, kPetrol.switches).ok, c.ok) << "takt " << c.value;
    }
    // The ends are uneven because ties go to the even number: 0.5 becomes 0 and is refused, 0.51
    // becomes 1; 24.5 becomes 24 and passes, 24.51 becomes 25 and is refused.
    for (const Case& c : cylinders) {
        ThermalInputs in = Demo(kPetrol.switches);
        in.i = c.value;
        EXPECT_EQ(Calc(in, kPetrol.switches).ok, c.ok) << "i " << c.value;
    }
}

} // namespace
