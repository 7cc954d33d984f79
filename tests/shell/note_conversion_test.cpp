// What converting a model looks like: the first half of the thermal
// calculation and a row of the speed characteristic, once as the models
// write them today and once through formulas. The values keep their bits,
// an unwanted note costs nothing, a wanted one checks against its numbers.
#include "shell/note_text.h"
#include "shell/state.h"
#include "substitution_eval.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The three demonstration engines fill this by position, and nearly every field is a double, so
// swapping two fields here would compile and silently change the inputs. nk and Pk count only when
// turbo is set, which is why the engines without it carry 0 there. Lp enters only the diesel
// branch.
struct Engine {
    double T0, dT, P0, Pg, Tg, Kvn, B2Q, Vzar, nk, Pk, E, nn, a, ksi, Hn, Lp;
    bool turbo, diesel;
};

// Doubles only, so there is no padding and the whole struct can be viewed as Bits. A field of
// another type would spoil that comparison.
struct Cycle {
    double Tk, Pin, Yg, Ta, Ro0, dPa, Pa, n1, Pc, Tc, ll0, L0, Ma, Mg, Mc, M, Mz, mu, Cvc, Bz, Az, dHu, Cz, Tz;
};

// The shares add up to 1 in both sets that fuelOf returns: 0.856 + 0.136 + 0.008 and 0.85 + 0.15.
struct Fuel {
    double C, H, Ot;
};

// Shared by plainCycle and notedCycle, so the two can differ only in how they calculate, not in
// the fuel they start from.
Fuel fuelOf(const Engine& in)
{
    return in.diesel ? Fuel{0.856, 0.136, 0.008} : Fuel{0.85, 0.15, 0};
}

// As the thermal model computes today.
Cycle plainCycle(const Engine& in)
{
    // Zeroed because a diesel never sets dHu, and the comparison of bits reads every field.
    Cycle r{};
    if (in.turbo) {
        // PowerReal takes the exponent first and the base second. For the turbocharged
        // demonstration engine the exponent is 0.6 / 1.6 = 0.375 and the base 0.2 / 0.1 = 2, so Tk
        // = 293 · 1.297, about 380 K.
        r.Tk = in.T0 * PowerReal((in.nk - 1) / in.nk, in.Pk / in.P0);
        r.Pin = in.Pk;
    } else {
        r.Tk = in.T0;
        r.Pin = in.P0;
    }
    r.Yg = in.Pg * r.Tk / (r.Pin * in.Tg * in.Kvn * (in.E - 1));
    r.Ta = (r.Tk + in.dT + r.Yg * in.Tg) / (1 + r.Yg);
    // Pin is in MPa, and 1e6 brings it to Pa. With 0.1 MPa and 293 K this gives 100000 / 84120 =
    // 1.189 kg/m³. The 1e-6 in the next line turns the pressure loss back into MPa.
    r.Ro0 = r.Pin * 1e6 / (287.1 * r.Tk);
    r.dPa = in.B2Q * in.Vzar * in.Vzar * r.Ro0 * 1e-6 / 2;
    r.Pa = r.Pin - r.dPa;
    // The faster the engine, the closer the exponent comes to 1.41: at 2200 it is 1.41 - 0.0455 =
    // 1.3645.
    r.n1 = 1.41 - 100 / in.nn;
    r.Pc = r.Pa * PowerReal(r.n1, in.E);
    r.Tc = r.Ta * PowerReal(r.n1 - 1, in.E);
    const Fuel fuel = fuelOf(in);
    r.ll0 = (2.67 * fuel.C + 8 * fuel.H - fuel.Ot) / 0.23;
    r.L0 = r.ll0 / 28.96;
    r.Ma = in.a * r.L0;
    r.Mg = r.Yg * r.Ma;
    r.Mc = r.Ma + r.Mg;
    r.M = in.a * r.L0 + fuel.H / 4 + fuel.Ot / 32;
    // A correction on top of the sum just made. notedCycle has to add it as a second step too,
    // since folding it into one expression could round differently.
    if (in.a < 1)
        r.M += 0.21 * r.L0 * (1 - in.a);
    r.Mz = r.M + r.Mg;
    r.mu = r.Mz / r.Mc;
    r.Cvc = 20.16 + 0.00174 * r.Tc;
    if (!in.diesel) {
        r.Bz = 18.43 + 2.6 * in.a;
        r.Az = 0.00155 + 0.00138 * in.a;
        r.dHu = 119600 * (1 - in.a) * r.L0;
        r.Cz = (in.ksi * (in.Hn - r.dHu) / ((1 + r.Yg) * r.Ma) + r.Cvc * r.Tc) / r.mu;
    } else {
        r.Bz = 28.43 + 0.92 / in.a;
        r.Az = 0.00155 + 0.00138 / in.a;
        r.Cz = (in.ksi * in.Hn / ((1 + r.Yg) * r.Ma) + (8.314 * in.Lp + r.Cvc) * r.Tc) / r.mu;
    }
    // The positive root of Az·T² + Bz·T - Cz = 0. Az is above zero in both branches, so the
    // division holds.
    r.Tz = (std::sqrt(r.Bz * r.Bz + 4 * r.Az * r.Cz) - r.Bz) / (2 * r.Az);
    return r;
}

// The results as the thermal window shows them.
constexpr Quantity kTk{"Tk", "T_к", "Температура перед впускными органами", "К", Shown::fixed(1)};
// The first text is the plain key that step lines carry, the second the symbol, where "_" starts
// the index. Shown::rounded drops trailing zeros (0,1) while Shown::fixed keeps them (293,0), so
// the choice decides the expected texts below.
constexpr Quantity kPin{"Pin", "P_к", "Давление перед впускными органами", "МПа", Shown::rounded(3)};
// An empty unit leaves nothing after the number, and in a step line it leaves an empty last field.
constexpr Quantity kYg{"Yg", "γ_г", "Коэффициент остаточных газов", "", Shown::fixed(3)};
constexpr Quantity kTa{"Ta", "T_a", "Температура в конце впуска", "К", Shown::fixed(1)};
constexpr Quantity kRo0{"Ro0", "ρ_0", "Плотность заряда на впуске", "кг/м³", Shown::fixed(3)};
constexpr Quantity kdPa{"dPa", "ΔP_a", "Потери давления на впуске", "МПа", Shown::fixed(3)};
constexpr Quantity kPa{"Pa", "P_a", "Давление в конце впуска", "МПа", Shown::fixed(3)};
constexpr Quantity kn1{"n1", "n_1", "Средний показатель политропы сжатия", "", Shown::fixed(3)};
constexpr Quantity kPc{"Pc", "P_c", "Давление в конце сжатия", "МПа", Shown::fixed(3)};
constexpr Quantity kTc{"Tc", "T_c", "Температура в конце сжатия", "К", Shown::fixed(1)};
constexpr Quantity kll0{"ll0", "l_o", "Теоретически необходимое количество воздуха", "кг/кг", Shown::fixed(3)};
constexpr Quantity kL0{"L0", "L_o", "Теоретически необходимое количество воздуха", "кмоль/кг", Shown::fixed(3)};
constexpr Quantity kMa{"Ma", "M_1", "Количество свежего заряда", "кмоль/кг", Shown::fixed(3)};
constexpr Quantity kMg{"Mg", "M_г", "Количество остаточных газов", "кмоль/кг", Shown::fixed(3)};
constexpr Quantity kMc{"Mc", "M_c", "Количество рабочей смеси", "кмоль/кг", Shown::fixed(3)};
constexpr Quantity kM{"M", "M_2", "Количество продуктов сгорания", "кмоль/кг", Shown::fixed(3)};
constexpr Quantity kMz{"Mz", "M_z", "Количество продуктов сгорания с остаточными газами", "кмоль/кг", Shown::fixed(3)};
constexpr Quantity kMu{"mu", "μ", "Действительный коэффициент молекулярного изменения", "", Shown::fixed(3)};
constexpr Quantity kCvc{"Cvc", "C_vc", "Средняя мольная теплоемкость заряда", "кДж/(кмоль·К)", Shown::fixed(3)};
constexpr Quantity kBz{"Bz", "B", "Коэффициент B уравнения сгорания", "", Shown::rounded(2)};
// Six decimals because the value is so small: 0.00155 + 0.00138 · 0.9 = 0.002792, which three
// decimals would show as 0.003.
constexpr Quantity kAz{"Az", "A", "Коэффициент A уравнения сгорания", "", Shown::rounded(6)};
constexpr Quantity kdHu{"dHu", "ΔH_u", "Потеря теплоты от неполного сгорания", "кДж/кг", Shown::rounded(1)};
constexpr Quantity kCz{"Cz", "C", "Коэффициент C уравнения сгорания", "", Shown::rounded(1)};
constexpr Quantity kTz{"Tz", "T_z", "Максимальная температура сгорания", "К", Shown::fixed(1)};

// The same through formulas: a line each, as long as before.
Cycle notedCycle(const Engine& in, Note note)
{
    // Declared ahead of the Vars because they are made from its fields.
    Cycle r{};
    constexpr Shown typed = Shown::rounded(6); // the edits' texts of these variants
    const Var T0("T_o", in.T0, typed), dT("ΔT", in.dT, typed), P0("P_o", in.P0, typed), Pg("P_г", in.Pg, typed),
        Tg("T_г", in.Tg, typed), Kvn("η_v", in.Kvn, typed), B2Q("(β²+ζ)", in.B2Q, typed), Vz("V_з", in.Vzar, typed),
        nk("n_к", in.nk, typed), Pk("P_к", in.Pk, typed), eps("ε", in.E, typed), nn("n_н", in.nn, typed),
        a("α", in.a, typed), ksi("ξ", in.ksi, typed), Hn("H_н", in.Hn, typed), Lp("λ_p", in.Lp, typed);
    // These are made while r is still all zeros and are used once the fields are filled, so the
    // formulas count on reading a field's value at the time of use. A step must therefore come
    // after the steps that fill its inputs. Pc and Tz have no Var since no later formula needs
    // them.
    const Var Tk(kTk, r.Tk), Pin(kPin, r.Pin), Yg(kYg, r.Yg), Ta(kTa, r.Ta), Ro0(kRo0, r.Ro0), dPa(kdPa, r.dPa),
        Pa(kPa, r.Pa), n1(kn1, r.n1), Tc(kTc, r.Tc), ll0(kll0, r.ll0), L0(kL0, r.L0), Ma(kMa, r.Ma), Mg(kMg, r.Mg),
        M(kM, r.M), Mc(kMc, r.Mc), Mz(kMz, r.Mz), mu(kMu, r.mu), Cvc(kCvc, r.Cvc), Bz(kBz, r.Bz), Az(kAz, r.Az),
        dHu(kdHu, r.dHu), Cz(kCz, r.Cz);

    if (in.turbo) {
        note.branch("Турбонаддув: заряд поступает из компрессора");
        // step returns the value whether or not the note is on, so the assignment to r is the
        // calculation itself and the recording only a side effect.
        r.Tk = note.step(kTk, T0 * PowerReal((nk - 1) / nk, Pk / P0));
        r.Pin = note.step(kPin, Pk);
    } else {
        r.Tk = note.step(kTk, T0);
        r.Pin = note.step(kPin, P0);
    }
    r.Yg = note.step(kYg, Pg * Tk / (Pin * Tg * Kvn * (eps - 1)));
    r.Ta = note.step(kTa, (Tk + dT + Yg * Tg) / (1 + Yg));
    r.Ro0 = note.step(kRo0, Pin * TenPower(6) / (287.1 * Tk));
    // Vz * Vz is written out as in plainCycle, and the factors stand in the same order, because
    // regrouping could change the last bit. The note still prints it as a square, and TenPower(-6)
    // as 10⁻⁶.
    r.dPa = note.step(kdPa, B2Q * Vz * Vz * Ro0 * TenPower(-6) / 2);
    r.Pa = note.step(kPa, Pin - dPa);
    r.n1 = note.step(kn1, 1.41 - 100 / nn);
    r.Pc = note.step(kPc, Pa * PowerReal(n1, eps));
    r.Tc = note.step(kTc, Ta * PowerReal(n1 - 1, eps));
    const Fuel fuel = fuelOf(in);
    const Var C("C", fuel.C, Shown::rounded(3)), H("H", fuel.H, Shown::rounded(3)), Ot("O_т", fuel.Ot, Shown::rounded(3));
    r.ll0 = note.step(kll0, (2.67 * C + 8 * H - Ot) / 0.23);
    r.L0 = note.step(kL0, ll0 / 28.96);
    r.Ma = note.step(kMa, a * L0);
    r.Mg = note.step(kMg, Yg * Ma);
    r.Mc = note.step(kMc, Ma + Mg);
    r.M = note.step(kM, a * L0 + H / 4 + Ot / 32);
    // The condition tests the plain input, not the Var: choosing a branch is ordinary control
    // flow, and the note hears of it only through branch.
    if (in.a < 1) {
        note.branch("α < 1: в продуктах сгорания учитывается недостаток кислорода");
        // M on the right is still the sum from the step before, as r.M is overwritten only after
        // step returns. The quantity thus appears twice in the note, under two numbers.
        r.M = note.step(kM, M + 0.21 * L0 * (1 - a));
    }
    r.Mz = note.step(kMz, M + Mg);
    r.mu = note.step(kMu, Mz / Mc);
    r.Cvc = note.step(kCvc, 20.16 + 0.00174 * Tc);
    if (!in.diesel) {
        note.branch("Бензиновый двигатель: сгорание при постоянном объеме");
        r.Bz = note.step(kBz, 18.43 + 2.6 * a);
        r.Az = note.step(kAz, 0.00155 + 0.00138 * a);
        r.dHu = note.step(kdHu, 119600 * (1 - a) * L0);
        r.Cz = note.step(kCz, (ksi * (Hn - dHu) / ((1 + Yg) * Ma) + Cvc * Tc) / mu);
    } else {
        note.branch("Дизель: сгорание при постоянном объеме и постоянном давлении");
        r.Bz = note.step(kBz, 28.43 + 0.92 / a);
        r.Az = note.step(kAz, 0.00155 + 0.00138 / a);
        r.Cz = note.step(kCz, (ksi * Hn / ((1 + Yg) * Ma) + (8.314 * Lp + Cvc) * Tc) / mu);
    }
    r.Tz = note.step(kTz, (Sqrt(Bz * Bz + 4 * Az * Cz) - Bz) / (2 * Az));
    return r;
}

using Bits = std::array<std::uint64_t, sizeof(Cycle) / sizeof(double)>;

// The thermal window's demonstration engines, then random ones within the
// window's limits.
std::vector<Engine> engines(int randomCount)
{
    // The tests pick these by index: 0 is a petrol engine with α = 0.9, 1 a diesel, 2 a
    // turbocharged diesel. engines(0) returns just these three.
    std::vector<Engine> list = {
        {293, 15, 0.1, 0.118, 1000, 0.8, 3, 80, 0, 0, 8.5, 5600, 0.9, 0.9, 44000, 3.7, false, false},
        {293, 30, 0.1, 0.11, 700, 0.85, 3, 80, 0, 0, 16.5, 2200, 1.25, 0.8, 42000, 2, false, true},
        {293, 5, 0.1, 0.12, 800, 0.9, 3, 80, 1.6, 0.2, 15, 2200, 1.4, 0.8, 42000, 1.6, true, true},
    };
    // A fixed seed, so a failure comes back with the same engines on the next run.
    std::mt19937_64 random(27);
    // The generator is captured by reference. A copy made for each engine would not move on from
    // draw to draw.
    auto in = [&random](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    for (int i = 0; i < randomCount; ++i) {
        Engine e{};
        // Together with the next line this runs through all four pairings of fuel and charging
        // within every six engines: i = 0 is petrol with turbo, 1 diesel without, 2 diesel with, 3
        // petrol without.
        e.diesel = i % 3 != 0;
        e.turbo = i % 2 == 0;
        // The comma operator works from left to right, which fixes the order of the draws and has
        // P0 ready when Pg is taken as 1.05 to 1.25 times it.
        e.T0 = in(203, 333), e.dT = in(0, 40), e.P0 = in(0.05, 1.2), e.Pg = e.P0 * in(1.05, 1.25);
        e.Tg = in(600, 1100), e.Kvn = in(0.75, 0.95), e.B2Q = in(2.5, 4), e.Vzar = in(50, 130), e.nk = in(1.4, 2);
        e.Pk = e.P0 * in(1.5, 2.5), e.E = in(6, 22), e.nn = in(1500, 6000), e.a = in(0.85, 1.65);
        e.ksi = in(0.7, 0.95), e.Hn = in(41500, 44500), e.Lp = in(1.4, 4.2);
        list.push_back(e);
    }
    return list;
}

class NoteConversion : public ::testing::Test {
protected:
    // The expected texts are written with a decimal comma. The state outlives a test, so TearDown
    // clears the separator for the next one.
    void SetUp() override { state().DecSep = ","; }
    void TearDown() override { state().DecSep.clear(); }
};

// Bits are compared rather than values because == would take 0.0 for -0.0 and would never match
// two NaNs.
TEST_F(NoteConversion, ValuesKeepTheirBitsWithAndWithoutANote)
{
    for (const Engine& e : engines(3000)) {
        NoteSteps steps;
        const Bits plain = std::bit_cast<Bits>(plainCycle(e));
        EXPECT_EQ(std::bit_cast<Bits>(notedCycle(e, Note())), plain);
        EXPECT_EQ(std::bit_cast<Bits>(notedCycle(e, Note(steps))), plain);
        // Guards the check above: a note that recorded nothing would pass it just as well.
        EXPECT_FALSE(steps.steps.empty());
    }
}

// Reads the step lines back the way an outside checker would, evaluates the numbers put in, and
// compares them with the printed result.
TEST_F(NoteConversion, EveryStepsNumbersGiveItsResult)
{
    for (const char* sep : {",", "."}) {
        state().DecSep = sep;
        for (const Engine& e : engines(300)) {
            NoteSteps steps;
            const Cycle r = notedCycle(e, Note(steps));
            std::istringstream lines(NoteStepLines(steps.steps));
            int formulas = 0;
            for (std::string line; std::getline(lines, line);) {
                // Branch and table lines hold no formula and begin with "#".
                if (line.rfind("#\t", 0) == 0)
                    continue;
                std::vector<std::string> f;
                std::istringstream fields(line);
                for (std::string field; std::getline(fields, field, '\t');)
                    f.push_back(field);
                // getline yields no field after a trailing tab, so a step without a unit has six
                // fields and the others seven. Fields 4 and 5 are the numbers put in and the
                // result.
                ASSERT_GE(f.size(), 6u) << line;
                const SubstitutionValue v = EvaluateSubstitution(f[4]);
                ASSERT_TRUE(v.ok) << line << ": " << v.error;
                // Both sides are intervals, since printed numbers are rounded: it is enough that
                // they overlap.
                EXPECT_TRUE(v.value.meets(ShownInterval(f[5]))) << line;
                ++formulas;
            }
            // Shows that the loop saw each numbered step, none lost or skipped as a comment line.
            EXPECT_EQ(formulas, steps.numbered);
            // The result as the window shows it.
            EXPECT_EQ(steps.steps.back().result, StrFix(r.Tz, 6, 1));
        }
    }
}

TEST_F(NoteConversion, BranchesAsTheCalculationTookThem)
{
    auto branches = [](const Engine& e) {
        NoteSteps steps;
        notedCycle(e, Note(steps));
        std::string out;
        // Keeps only what stands before the colon, so the explanation after it can be reworded
        // without touching this test.
        for (const NoteStep& s : steps.steps)
            if (s.kind == StepKind::Branch)
                out += s.text.substr(0, s.text.find(':')) + ";";
        return out;
    };
    const std::vector<Engine> demo = engines(0);
    // The α < 1 branch comes first because the combustion products are worked out before the fuel
    // is asked about.
    EXPECT_EQ(branches(demo[0]), "α < 1;Бензиновый двигатель;");
    EXPECT_EQ(branches(demo[1]), "Дизель;");
    EXPECT_EQ(branches(demo[2]), "Турбонаддув;Дизель;");
}

TEST_F(NoteConversion, TheTextbooksFirstSteps)
{
    NoteSteps steps;
    notedCycle(engines(0)[1], Note(steps));
    const std::string text = NotePlainText(steps.steps);
    // Branches take no number, so Tk and Pin are (1) and (2) and this step is (3): 0.11 · 293 /
    // (0.1 · 700 · 0.85 · 15.5) = 32.23 / 922.25 = 0.035. Tk appears as 293,0 because kTk is fixed
    // to one decimal, while the typed 700 stays as it is.
    EXPECT_NE(text.find("Коэффициент остаточных газов:\n"
                        "γг = Pг·Tк/(Pк·Tг·ηv·(ε − 1)) = 0,11·293,0/(0,1·700·0,85·(16,5 − 1)) = 0,035  (3)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("ΔPa = (β²+ζ)·Vз²·ρ0·10⁻⁶/2 = 3·80²·1,189·10⁻⁶/2 = 0,011 МПа  (6)"), std::string::npos);
    EXPECT_NE(text.find("Tz = (√(B² + 4·A·C) − B)/(2·A) = "), std::string::npos);
}

// A table computed row by row, its nominal row worked through: the speed
// characteristic's points of a diesel below the nominal speed.
TEST_F(NoteConversion, ATableRowWorkedThrough)
{
    const double Nen = 110, nn = 2200, gen = 245, a = 0.87, b = 1.13, c = -1, c1 = 1.55, c2 = -1.55, c3 = 1;
    const double speeds[] = {880, 1144, 1243, 1465.75, 1705, 1952.5, 2200};
    constexpr Quantity kNe{"Ne", "N_e", "Эффективная мощность", "кВт", Shown::rounded(1)};
    constexpr Quantity kge{"ge", "g_e", "Удельный расход топлива", "г/кВт·ч", Shown::rounded(1)};
    NoteSteps steps;
    const Note row = Note(steps).table("Номинальный режим, nд = 2200 мин-¹", "Скоростная характеристика");
    const Var NenV("N_ен", Nen, Shown::rounded(1)), nnV("n_н", nn, Shown::rounded(0)), genV("g_ен", gen, Shown::rounded(0)),
        aV("a", a, Shown::rounded(3)), bV("b", b, Shown::rounded(3)), cV("c", c, Shown::rounded(3)),
        c1V("c_1", c1, Shown::rounded(3)), c2V("c_2", c2, Shown::rounded(3)), c3V("c_3", c3, Shown::rounded(3));
    for (int k = 0; k < 7; ++k) {
        const Var n("n", speeds[k], Shown::rounded(0));
        // Only the last speed, the nominal one, is written down. The other six rows go through the
        // same formulas and return their values unrecorded.
        const Note worked = row.only(k == 6);
        const double x = n.value() / nn;
        const Var X("x", x, Shown::rounded(3));
        // At the nominal speed x = 1, and the bracket is 0.87 + 1.13 - 1 = 1, so the power is
        // exactly 110. The bracket below gives 1.55 - 1.55 + 1 = 1 and the consumption 245.
        const double Ne = worked.step(kNe, NenV * X * (aV + bV * X + cV * X * X));
        const double ge = worked.step(kge, genV * (c1V + c2V * X + c3V * X * X));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(Ne), std::bit_cast<std::uint64_t>(Nen * x * (a + b * x + c * x * x)));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ge), std::bit_cast<std::uint64_t>(gen * (c1 + c2 * x + c3 * x * x)));
    }
    // Seven rows were computed, yet there are just two numbered steps. A product with a negative
    // coefficient is set in brackets as a whole, and the last line sends the reader to the full
    // table.
    EXPECT_EQ(NotePlainText(steps.steps), "Номинальный режим, nд = 2200 мин-¹:\n"
                                          "\n"
                                          "Эффективная мощность:\n"
                                          "Ne = Nен·x·(a + b·x + c·x²) = 110·1·(0,87 + 1,13·1 + (−1·1²)) = 110 кВт  (1)\n"
                                          "\n"
                                          "Удельный расход топлива:\n"
                                          "ge = gен·(c1 + c2·x + c3·x²) = 245·(1,55 + (−1,55·1) + 1·1²) = 245 г/кВт·ч  (2)\n"
                                          "\n"
                                          "Все строки — в таблице «Скоростная характеристика».\n");
}

} // namespace
