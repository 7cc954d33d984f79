/*
 * Turns the nominal data and multipliers into the regime values of the characteristic, and holds
 * the coefficients and input ranges behind them. CalcSkor first asks SkorRefusal about the inputs,
 * then computes into local variables and writes the state only when the whole set is usable. The
 * polynomial functions are separate, so that other code can evaluate the same curves at any
 * relative speed. Formulas pass through a Note, which can record them while the value is returned.
 */
#include "speed/speed_model.h"

#include "shell/done_flags.h"
#include "shell/formula.h"
#include "speed/speed_results.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

// The last four are the extremes of the polynomials, kept as given values.
constexpr std::array<EngineCoefficients, 3> kCoefficients{{
    {1, 1, -1, 1.2, -1, 0.8, 1.25, 0.5, 0.625, 0.8875},
    {0.87, 1.13, -1, 1.55, -1.55, 1, 1.189225, 0.565, 0.775, 0.949375},
    {0.7, 1.3, -1, 1.35, -1.35, 1, 1.1225, 0.65, 0.675, 0.894375},
}};

// A limit as the messages write it: "0,565".
std::string withComma(double value)
{
    char buf[32];
    // to_chars ignores the locale and writes the shortest text that reads back as the same number,
    // so the separator to replace is a point.
    std::string text(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

const InputRange& nminRange(const SharedState& st)
{
    return SkorInputRanges().Delno[std::clamp(st.MotorType, 0, 2)];
}

// The coefficients as the table gives them, every digit.
constexpr Shown kCoefficient = Shown::rounded(6);

bool allFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

// The stored extremes must be changed together with the polynomials. For petrol the torque ratio 1
// + x - x² peaks at x = 0.5 with 1.25, and the consumption ratio 1.2 - x + 0.8x² is lowest at x =
// 0.625 with 0.8875: these are its km, Km, ke and kg. A MotorType outside 0 to 2 is clamped to the
// nearest kind.
const EngineCoefficients& EngineCoefficientsOf(int MotorType)
{
    return kCoefficients[std::clamp(MotorType, 0, 2)];
}

std::string EngineKindText(int MotorType)
{
    switch (std::clamp(MotorType, 0, 2)) {
    case 1:
        return "Дизель с неразделенной камерой сгорания";
    case 2:
        return "Дизель с разделенной камерой сгорания";
    }
    return "Бензиновый двигатель";
}

// Measure picks only the symbols for the note and converts nothing: both speeds must be in the
// same unit, and nn must not be zero.
double RelativeSpeed(double n, double nn, int Measure, Note note)
{
    const SkorSymbols& q = SkorNoteSymbols(Measure);
    const Var N(q.nd, n), NN(q.nn, nn);
    return note.step(kRelativeSpeed, N / NN);
}

// a + b + c is 1 for each engine kind, so x = 1 gives back Nen. A petrol engine of 100 kW at x =
// 0.5 gives 100 · 0.5 · (1 + 0.5 - 0.25) = 62.5 kW.
double PowerAt(const EngineCoefficients& k, double Nen, double x, Note note)
{
    const Var N(SkorNoteSymbols(0).Nen, Nen), X(kRelativeSpeed, x), a("a", k.a, kCoefficient),
        b("b", k.b, kCoefficient), c("c", k.c, kCoefficient);
    return note.step(SkorNoteSymbols(0).Ne, N * X * (a + b * X + c * X * X));
}

double SpecificConsumptionAt(const EngineCoefficients& k, double gen, double x, Note note)
{
    const Var g(SkorNoteSymbols(0).gen, gen), X(kRelativeSpeed, x), c1("c_1", k.c1, kCoefficient),
        c2("c_2", k.c2, kCoefficient), c3("c_3", k.c3, kCoefficient);
    return note.step(SkorNoteSymbols(0).ge, g * (c1 + c2 * X + c3 * X * X));
}

// Built once, at the first call, and kept until the program ends, so the checks may hold pointers
// into it.
const SkorRanges& SkorInputRanges()
{
    static const SkorRanges ranges = [] {
        SkorRanges r;
        r.nn[0] = AboveUpTo(0, 30000, "Номинальная частота вращения коленчатого вала nн должна быть больше нуля "
                                      "и не больше 30000 мин-¹!");
        // Up to the demonstrations' speeds typed as they stand, in either unit.
        r.nn[1] = AboveUpTo(0, 5000, "Номинальная угловая скорость коленчатого вала ωн должна быть больше нуля "
                                     "и не больше 5000 рад/с!");
        r.Nen = AboveUpTo(0, 10000, "Номинальная мощность двигателя Nен должна быть больше нуля и не больше 10000 кВт!");
        r.gen = AboveUpTo(0, 1000, "Удельный расход топлива gен должен быть больше нуля и не больше 1000 г/кВт·ч!");
        // The characteristic runs from nmin up through nм, the speed of the
        // greatest torque: nmin below it, or its first points go backwards.
        for (int MotorType = 0; MotorType < 3; ++MotorType) {
            const double km = kCoefficients[MotorType].km;
            r.Delno[MotorType] = Between(0, km, "Множитель для nmin должен быть больше 0 и меньше " + withComma(km) +
                                                    ":\nnmin должна быть ниже частоты nм наибольшего момента!");
            // Both ends are excluded: for petrol 0.49 passes, while 0 and 0.5 are refused.
            r.Delno[MotorType].aboveMin = r.Delno[MotorType].belowMax = true;
        }
        // Above 1.6·nн the petrol engine's power polynomial turns negative.
        r.Deltareg[0] = AboveUpTo(1, 1.6, "Множитель для nх должен быть больше 1 и не больше 1,6!");
        r.Deltareg[1] = AboveUpTo(0, 1, "Степень неравномерности регулятора δр должна быть больше нуля и не больше 1!");
        r.DelGtx = Between(0, 1, "Множитель для Gтх должен быть не меньше нуля и не больше 1!");
        return r;
    }();
    return ranges;
}

std::string SkorRefusal(const SharedState& st)
{
    const SkorRanges& r = SkorInputRanges();
    // nн is judged by the range of its unit and Deltareg by the engine kind, since that field
    // holds a multiplier for petrol and δр for a diesel.
    for (const auto& [range, value] : {std::pair{&r.nn[st.Measure == 1], st.nn}, {&r.Nen, st.Nen}, {&r.gen, st.gen},
                                       {&nminRange(st), st.Delno}, {&r.Deltareg[st.bDiz], st.Deltareg}})
        if (std::string refusal = RangeRefusal(*range, value); !refusal.empty())
            return refusal;
    // A petrol engine does not use DelGtx, so a leftover value there must not refuse it.
    return st.bDiz ? RangeRefusal(r.DelGtx, st.DelGtx) : std::string();
}

// Covers just the multipliers; nn, Nen and gen are left to SkorRefusal, which CalcSkor runs over
// the whole set. For petrol the result of the first two is final, empty or not.
PageRefusal SkorDataRefusal(const SharedState& st)
{
    const SkorRanges& r = SkorInputRanges();
    if (PageRefusal refusal = FirstRangeRefusal(
            {{"Delno", &nminRange(st), st.Delno}, {"Deltareg", &r.Deltareg[st.bDiz], st.Deltareg}});
        !refusal.message.empty() || !st.bDiz)
        return refusal;
    return FirstRangeRefusal({{"DelGtx", &r.DelGtx, st.DelGtx}});
}

SkorOutcome CalcSkor(SharedState& st, Note note)
{
    SkorOutcome outcome;
    outcome.refusal = SkorRefusal(st);
    if (!outcome.refusal.empty())
        return outcome;
    const EngineCoefficients& k = EngineCoefficientsOf(st.MotorType);
    const SkorSymbols& q = SkorNoteSymbols(st.Measure);
    if (note.on())
        note.branch(EngineKindText(st.MotorType) + ": Kм = " + ConstantText(k.Km) + ", kм = " + ConstantText(k.km) +
                    ", kэ = " + ConstantText(k.ke) + ", kg = " + ConstantText(k.kg));
    TypedTexts typed(note);
    // Gtx starts from the state because a petrol engine computes none: its old value is then
    // written back unchanged.
    double Mn = 0, Mmax = 0, Gtn = 0, Gtx = st.Gtx, gemin = 0, no = 0, nMmax = 0, ngemin = 0, nx = 0;
    // MnV and GtnV are bound while Mn and Gtn are still 0. The steps for Mmax and Gtx therefore
    // count on Var reading the variable when the formula is worked out, and on Mn and Gtn being
    // assigned before them.
    const Var Nen(q.Nen, st.Nen), nn(q.nn, st.nn), gen(q.gen, st.gen), Km("K_м", k.Km, kCoefficient),
        kmax("k_м", k.km, kCoefficient), ke("k_э", k.ke, kCoefficient), kg("k_g", k.kg, kCoefficient),
        Delno("k_о", st.Delno, typed(st.Delno)), reg(st.bDiz ? "δ_р" : "k_х", st.Deltareg, typed(st.Deltareg)),
        DelGtx("k_Gтх", st.DelGtx, typed(st.DelGtx)), MnV(q.Mn, Mn), GtnV(q.Gtn, Gtn);
    Mn = note.step(q.Mn, Num(KM[st.Measure == 1]) * Nen / nn);
    Mmax = note.step(q.Mmax, Km * MnV);
    // Dividing by 1000 turns grams into kilograms: 60 kW at 250 g/kWh burn 15 kg/h.
    Gtn = note.step(q.Gtn, Nen * gen / 1000);
    if (st.bDiz)
        Gtx = note.step(q.Gtx, DelGtx * GtnV);
    gemin = note.step(q.gemin, kg * gen);
    no = note.step(q.no, Delno * nn);
    nMmax = note.step(q.nMmax, kmax * nn);
    ngemin = note.step(q.ngemin, ke * nn);
    // The same input enters in two ways: with nн = 2000 a diesel's 0.08 gives nх = 2160, a petrol
    // engine's 1.1 gives 2200.
    if (st.bDiz) {
        note.branch("Дизель: nх за регулятором со степенью неравномерности δр");
        nx = note.step(q.nx, nn * (1 + reg));
    } else {
        note.branch("Бензиновый двигатель: nх задана множителем");
        nx = note.step(q.nx, reg * nn);
    }
    // A tiny δр can vanish in 1 + δр and leave nх equal to nн, and the regulator branch divides by
    // nх - nн. Written as !(nx > nn), the test also catches a NaN.
    if (!allFinite({Mn, Mmax, Gtn, Gtx, gemin, no, nMmax, ngemin, nx}) || !(nx > st.nn)) {
        outcome.refusal = "Скоростная характеристика при этих данных не может быть рассчитана!";
        return outcome;
    }
    st.Mn = Mn;
    st.Mmax = Mmax;
    st.Gtn = Gtn;
    st.Gtx = Gtx;
    st.gemin = gemin;
    st.no = no;
    st.nMmax = nMmax;
    st.ngemin = ngemin;
    st.nx = nx;
    outcome.ok = true;
    return outcome;
}

// Takes in the inputs and switches, not the results. A new input to the characteristic has to be
// added here, or a change in it would go unnoticed by whoever compares the value.
std::uint64_t SpeedBasis(const SharedState& st)
{
    Fingerprint basis;
    for (const double v : {st.nn, st.Nen, st.gen, st.Delno, st.Deltareg, st.DelGtx})
        basis << v;
    return (basis << st.MotorType << st.bDiz << st.iDiz << st.Measure).value();
}
