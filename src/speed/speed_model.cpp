#include "speed/speed_model.h"

#include "shell/done_flags.h"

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
    std::string text(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

const InputRange& nminRange(const SharedState& st)
{
    return SkorInputRanges().Delno[std::clamp(st.MotorType, 0, 2)];
}

bool allFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

const EngineCoefficients& EngineCoefficientsOf(int MotorType)
{
    return kCoefficients[std::clamp(MotorType, 0, 2)];
}

double PowerAt(const EngineCoefficients& k, double Nen, double nn, double n)
{
    const double x = n / nn;
    return Nen * x * (k.a + k.b * x + k.c * x * x);
}

double SpecificConsumptionAt(const EngineCoefficients& k, double gen, double nn, double n)
{
    const double x = n / nn;
    return gen * (k.c1 + k.c2 * x + k.c3 * x * x);
}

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
    for (const auto& [range, value] : {std::pair{&r.nn[st.Measure == 1], st.nn}, {&r.Nen, st.Nen}, {&r.gen, st.gen},
                                       {&nminRange(st), st.Delno}, {&r.Deltareg[st.bDiz], st.Deltareg}})
        if (std::string refusal = RangeRefusal(*range, value); !refusal.empty())
            return refusal;
    return st.bDiz ? RangeRefusal(r.DelGtx, st.DelGtx) : std::string();
}

PageRefusal SkorDataRefusal(const SharedState& st)
{
    const SkorRanges& r = SkorInputRanges();
    if (PageRefusal refusal = FirstRangeRefusal(
            {{"Delno", &nminRange(st), st.Delno}, {"Deltareg", &r.Deltareg[st.bDiz], st.Deltareg}});
        !refusal.message.empty() || !st.bDiz)
        return refusal;
    return FirstRangeRefusal({{"DelGtx", &r.DelGtx, st.DelGtx}});
}

SkorOutcome CalcSkor(SharedState& st)
{
    SkorOutcome outcome;
    outcome.refusal = SkorRefusal(st);
    if (!outcome.refusal.empty())
        return outcome;
    const EngineCoefficients& k = EngineCoefficientsOf(st.MotorType);
    const double Mn = KM[st.Measure == 1] * st.Nen / st.nn;
    const double Mmax = k.Km * Mn;
    const double Gtn = st.Nen * st.gen / 1000;
    const double Gtx = st.bDiz ? st.DelGtx * Gtn : st.Gtx;
    const double gemin = k.kg * st.gen;
    const double no = st.Delno * st.nn;
    const double nMmax = k.km * st.nn;
    const double ngemin = k.ke * st.nn;
    const double nx = st.bDiz ? st.nn * (1 + st.Deltareg) : st.Deltareg * st.nn;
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

std::uint64_t SpeedBasis(const SharedState& st)
{
    Fingerprint basis;
    for (const double v : {st.nn, st.Nen, st.gen, st.Delno, st.Deltareg, st.DelGtx})
        basis << v;
    return (basis << st.MotorType << st.bDiz << st.iDiz << st.Measure).value();
}
