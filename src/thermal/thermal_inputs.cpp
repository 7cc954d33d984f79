/*
 * Describes the inputs of the thermal calculation: their names and labels, their limits and their
 * example values. One static table ties each name to a member of ThermalInputs, and the other
 * functions take an entry of that table to find a range, a quantity or a demo text. TipMotor first
 * turns the switches into an engine kind, which selects among the petrol, diesel and turbo
 * figures. The speed is the one input whose demo text and enforced range depend on the chosen
 * unit.
 */
#include "thermal/thermal_inputs.h"

#include "shell/numeric_text.h"

#include <cstring>

ThermalKind TipMotor(const ThermalSwitches& switches)
{
    ThermalKind kind;
    kind.bNadduv = switches.nadduv;
    kind.bOhl = switches.ohl;
    kind.bDieselMotor = switches.diesel;
    // Kind 1 is petrol, 2 a diesel without nadduv and 3 a diesel with it. Petrol stays 1 even when
    // nadduv is set, though bNadduv still records the switch.
    kind.MotorKind = !switches.diesel ? 1 : switches.nadduv ? 3 : 2;
    return kind;
}

// The first eight entries, Nen to RL, are those DesignRange covers; the other sixteen, T0 to nu,
// are those InputLimits covers. A new input needs a branch in one of them and a value in
// ThermalDemo. The last number is the count of decimals in the demo text: Pg needs three because a
// plain diesel's example is 0.105.
const std::array<ThermalInputField, 24>& ThermalInputFields()
{
    using T = ThermalInputs;
    static const std::array<ThermalInputField, 24> fields = {{
        {"Nen", &T::Nen, "Мощность двигателя Ne, кВт", false, false, 0},
        {"takt", &T::takt, "Тактность τ", false, false, 0},
        {"i", &T::i, "Число цилиндров i", false, false, 0},
        {"E", &T::E, "Степень сжатия ε", false, false, 1},
        {"Vp", &T::Vp, "Скорость поршня vп, м/с", false, false, 1},
        {"SD", &T::SD, "Отношение S/D", false, false, 3},
        {"nnMot", &T::nnMot, "Частота вращения nн, мин-¹", false, false, 0},
        {"RL", &T::RL, "Отношение λ=R/L", false, false, 3},
        {"T0", &T::T0, "Температура Тo, К", true, false, 0},
        {"dT", &T::dT, "Повышение температ. ΔT, К", true, false, 0},
        {"P0", &T::P0, "Давление Po, МПа", true, false, 2},
        {"Pg", &T::Pg, "Давление Pг, МПа", true, false, 3},
        {"Tg", &T::Tg, "Температура Tг, К", true, false, 0},
        {"Kvn", &T::Kvn, "Коэф. наполнения ηv", true, false, 2},
        {"B2Q", &T::B2Q, "Параметр (β²+ζ)", true, false, 1},
        {"Vzar", &T::Vzar, "Скорость заряда Vз, м/с", true, false, 0},
        {"nk", &T::nk, "Показатель политропы nк", true, true, 2},
        {"Pk", &T::Pk, "Давление наддува Pк, МПа", true, true, 2},
        {"Hn", &T::Hn, "Низш.теплота сгор. Hн, кДж/кг", true, false, 0},
        {"a", &T::a, "Коэф. избытка воздуха α", true, false, 2},
        {"ksi", &T::ksi, "Коэф. выделения теплоты ξ", true, false, 2},
        {"Lp", &T::Lp, "Степень повыш. давления λp", true, false, 1},
        {"n2", &T::n2, "Показат.политропы расшир. n2", true, false, 2},
        {"nu", &T::nu, "Коэф.скругл.индикат.диагр. ν", true, false, 2},
    }};
    return fields;
}

const ThermalInputField* FindThermalInput(const std::string& name)
{
    // The match is exact, including case. The result points into the static table, so it stays
    // valid and must not be deleted; an unknown name gives null.
    for (const ThermalInputField& field : ThermalInputFields())
        if (name == field.name)
            return &field;
    return nullptr;
}

namespace {

Range times(double factor, Range r)
{
    return {factor * r.min, factor * r.max};
}

} // namespace

// P0 matters only for Pg and Pk, whose limits are multiples of the ambient pressure. Those two
// must be asked for again whenever P0 changes.
Range InputLimits(const ThermalInputField& field, const ThermalKind& kind, double P0)
{
    // A std::string makes every == below compare characters rather than addresses.
    const std::string name = field.name;
    if (name == "T0") return {203, 333};
    if (name == "dT") return ByKind<Range>(kind, {5, 25}, {20, 40}, {0, 10});
    if (name == "P0") return {0.05, 1.2};
    // At P0 = 0.1 a plain diesel gets 0.105 to 0.12 MPa; petrol and turbo get 0.11 to 0.125.
    if (name == "Pg") return times(P0, ByKind<Range>(kind, {1.1, 1.25}, {1.05, 1.2}, {1.1, 1.25}));
    if (name == "Tg") return ByKind<Range>(kind, {900, 1100}, {600, 800}, {700, 900});
    if (name == "Kvn") return ByKind<Range>(kind, {0.75, 0.87}, {0.80, 0.90}, {0.82, 0.95});
    if (name == "B2Q") return {2.5, 4.0};
    if (name == "Vzar") return {50, 130};
    // This choice follows bOhl alone, not the engine kind. The two ranges meet at 1.8, which is
    // why the demo value 1.8 fits both.
    if (name == "nk") return kind.bOhl ? Range{1.4, 1.8} : Range{1.8, 2.0};
    if (name == "Pk") return times(P0, {1.5, 2.5});
    if (name == "Hn") return ByFuel<Range>(kind, {43500, 44500}, {41500, 42500});
    if (name == "a") return ByKind<Range>(kind, {0.85, 0.95}, {1.15, 1.30}, {1.20, 1.65});
    if (name == "ksi") return ByFuel<Range>(kind, {0.85, 0.95}, {0.70, 0.90});
    if (name == "Lp") return ByKind<Range>(kind, {3.2, 4.2}, {1.7, 2.5}, {1.4, 1.8});
    if (name == "n2") return ByFuel<Range>(kind, {1.25, 1.33}, {1.18, 1.28});
    if (name == "nu") return ByFuel<Range>(kind, {0.94, 0.97}, {0.92, 0.96});
    // Reached by the eight design inputs, whose ranges come from DesignRange instead.
    return {};
}

const ThermalDesignRanges& ThermalDesignInputRanges()
{
    static const ThermalDesignRanges ranges = [] {
        ThermalDesignRanges r;
        r.Nen = AboveUpTo(0, 10000, "Мощность двигателя Ne должна быть больше нуля и не больше 10000 кВт!");
        // The cycle is a two-stroke or a four-stroke one (3 is refused apart).
        r.takt = Between(2, 4, "Тактность τ должна быть 2 или 4!");
        // The total tangential force of the engine's dynamics adds the
        // cylinders over one period of the cycle: with more of them than 24
        // the periods no longer cover the cycle and its mean goes wrong.
        r.i = Between(1, 24, "Число цилиндров i должно быть от 1 до 24!");
        // The bound itself is excluded, since at 1 there is no compression, and no upper limit is
        // set.
        r.E = Above(1, "Степень сжатия ε должна быть больше 1!");
        // No friction losses without a moving piston.
        r.Vp = AboveUpTo(0, 30, "Скорость поршня vп должна быть больше нуля и не больше 30 м/с!");
        r.SD = AboveUpTo(0, 5, "Отношение S/D должно быть больше нуля и не больше 5!");
        // Below about 244 min⁻¹ the exponent of compression n1 = 1.41 - 100/n
        // is not above 1: the charge would not heat up as it is compressed.
        r.nnMot[0] = Between(250, 30000, "Частота вращения nн должна быть не меньше 250 и не больше 30000 мин-¹: "
                                         "при меньшей показатель политропы сжатия n1 не больше 1!");
        // Index 1 holds the limits in rad/s, rounded rather than converted exactly: 27 rad/s is
        // about 258 min⁻¹, where n1 is about 1.41 - 100/258 = 1.02, while 250 min⁻¹ gives 1.01.
        r.nnMot[1] = Between(27, 3000, "Угловая скорость ωн должна быть не меньше 27 и не больше 3000 рад/с: "
                                       "при меньшей показатель политропы сжатия n1 не больше 1!");
        r.RL = AboveUpTo(0, 0.5, "Отношение λ=R/L должно быть больше нуля и не больше 0,5!");
        return r;
    }();
    return ranges;
}

const InputRange* DesignRange(const ThermalInputField& field, int Measure)
{
    const ThermalDesignRanges& r = ThermalDesignInputRanges();
    // Rebuilt on each call because the nnMot entry depends on Measure: 1 selects the rad/s range,
    // anything else the min⁻¹ one. The entries point into the static ranges, so the returned
    // pointer outlives this array.
    const std::pair<double ThermalInputs::*, const InputRange*> ranges[] = {
        {&ThermalInputs::Nen, &r.Nen}, {&ThermalInputs::takt, &r.takt}, {&ThermalInputs::i, &r.i},
        {&ThermalInputs::E, &r.E},     {&ThermalInputs::Vp, &r.Vp},     {&ThermalInputs::SD, &r.SD},
        {&ThermalInputs::nnMot, &r.nnMot[Measure == 1]}, {&ThermalInputs::RL, &r.RL},
    };
    for (const auto& [member, range] : ranges)
        if (field.member == member)
            return range;
    // Null means the field is a cycle parameter with no design range, so callers must test the
    // result before using it.
    return nullptr;
}

ThermalInputs ThermalDemo(const ThermalKind& kind)
{
    ThermalInputs d;
    // The arguments run petrol, diesel, turbo; swapping two of them would still compile.
    auto pick = [&kind](double petrol, double diesel, double turbo) { return ByKind(kind, petrol, diesel, turbo); };
    d.Nen = pick(85, 60, 77);
    d.takt = 4;
    d.i = pick(8, 4, 4);
    d.E = pick(6.7, 16, 15.1);
    d.Vp = pick(8.5, 9.2, 9.2);
    d.SD = pick(0.87, 1.136, 1.136);
    // Always in min⁻¹; DemoText converts it when another unit is chosen.
    d.nnMot = pick(3200, 2200, 2200);
    d.RL = pick(0.254, 0.272, 0.272);
    d.T0 = 293;
    d.dT = pick(20, 20, 10);
    d.P0 = 0.1;
    // Uses d.P0, so P0 must be assigned first. Petrol gets 1.1 · 0.1 = 0.11 MPa.
    d.Pg = pick(1.1, 1.05, 1.1) * d.P0;
    d.Tg = pick(1050, 750, 750);
    d.Kvn = pick(0.8, 0.8, 0.92);
    d.B2Q = pick(3.0, 2.6, 2.7);
    d.Vzar = pick(95, 65, 90);
    // Set for every kind, with or without nadduv, as is Pk. The cycle examples lie within
    // InputLimits, some right on a bound, such as the turbo's dT of 10, so narrowing a range can
    // push its example outside.
    d.nk = 1.8;
    d.Pk = 0.17;
    d.Hn = pick(44000, 42000, 42000);
    d.a = pick(0.92, 1.3, 1.6);
    d.ksi = pick(0.9, 0.78, 0.87);
    d.Lp = pick(4.1, 1.7, 1.5);
    d.n2 = pick(1.26, 1.27, 1.26);
    d.nu = pick(0.96, 0.96, 0.95);
    return d;
}

ReportQuantity ThermalQuantity(const ThermalInputField& field)
{
    // Comparing the member pointer rather than the name keeps this right if the entry is renamed.
    return field.member == &ThermalInputs::nnMot ? ReportQuantity::ShaftSpeed : ReportQuantity::Plain;
}

std::string DemoText(const ThermalInputField& field, const ThermalInputs& values, int Measure)
{
    // The conversion returns both a value and a decimal count, and the text must use that count,
    // not the field's own. In rad/s, 2200 min⁻¹ becomes about 230.4.
    const DemoNumber typed = DemoInUnit(DemoNumber{values.*field.member, field.demoDecimals}, ThermalQuantity(field), Measure);
    return StrFix(typed.value, 0, typed.decimals);
}
