/*
 * Estimates the rated engine power of a tractor or an automobile and supplies the input tables for
 * both cases. A caller's lookup function is read by the tables' input names into a data struct,
 * which the estimate turns into power through a chain of note steps, each result feeding a later
 * formula. Bad inputs leave early through refuse, while computed results pass through finish,
 * where ok is set. The tractor also needs the engine coefficient, chosen by fuel and combustion
 * chamber; the automobile does not.
 */
#include "thermal/power_estimate.h"

#include "shell/formula.h"

#include <cmath>

namespace {

// The input with its edit under a name of its own.
ReportInput Edited(const std::string& edit, ReportInput input)
{
    // The edit name may differ from the input's lookup name: vn1 is typed in eVn1 but still read
    // as vn1.
    input.edit = edit;
    return input;
}

// What the estimate computes on the way, named as the note writes it.
constexpr Quantity kA{"a", "a", "Сцепной коэффициент φ·λк", "", Shown::rounded(4)};
constexpr Quantity kQ{"q", "q", "Относительная масса трактора", "", Shown::rounded(4)};
constexpr Quantity kMt{"mt", "m_э", "Эксплуатационная масса трактора", "кг", Shown::fixed(0)};
constexpr Quantity kGa{"Ga", "G_a", "Полный вес автомобиля", "Н", Shown::fixed(0)};
// As the thermal window's power edit gets it.
constexpr Quantity kNe{"Ne", "N_е", "Номинальная мощность двигателя", "кВт", Shown::fixed(1)};

// Starts from a fresh PowerEstimate, so a refusal carries no half-computed a, q, mt or Ga: ok
// stays false and the numbers stay zero.
PowerEstimate refuse(const char* why)
{
    PowerEstimate e;
    e.refusal = why;
    return e;
}

PowerEstimate finish(PowerEstimate e)
{
    // The isfinite test is needed beside the sign test because NaN <= 0 is false. This also
    // catches what the earlier checks let through, such as a NaN input or a zero KPDb in the
    // divisor.
    if (!std::isfinite(e.Ne) || e.Ne <= 0)
        return refuse("При этих данных мощность двигателя не определяется.\nПроверьте исходные данные.");
    e.ok = true;
    return e;
}

} // namespace

std::string EngineCoefficientText(bool diesel, bool dividedChamber)
{
    const char* kind = !diesel         ? "Бензиновый двигатель"
                       : dividedChamber ? "Дизель с разделенной камерой сгорания"
                                        : "Дизель с неразделенной камерой сгорания";
    // The number comes from EngineCoefficient itself, so the words and the value used in the
    // calculation cannot drift apart.
    return std::string(kind) + ": коэффициент приспособляемости K = " +
           ConstantText(EngineCoefficient(diesel, dividedChamber));
}

// The values fill the struct by position and are all doubles, so a swapped pair would still
// compile. Keep this order equal to the fields of TractorPowerData and the names equal to those in
// TractorPowerInputs.
TractorPowerData TractorPowerFrom(const std::function<double(const std::string&)>& value)
{
    // Braced: read from left to right.
    return TractorPowerData{value("Pn1"),  value("vn1"),   value("f"),  value("fi"),
                            value("lamk"), value("KPDtr"), value("Xe"), value("KPDb")};
}

AutoPowerData AutoPowerFrom(const std::function<double(const std::string&)>& value)
{
    // K here is the air resistance coefficient, not the engine coefficient that
    // EstimateTractorPower takes as its own argument.
    return AutoPowerData{value("mg"),    value("Gmax"), value("vmax"), value("Psipr"),
                         value("KPDtr"), value("K"),    value("B"),    value("H")};
}

double EngineCoefficient(bool diesel, bool dividedChamber)
{
    // Petrol is decided first, so dividedChamber has no effect unless diesel is true.
    if (!diesel)
        return 1.25;
    return dividedChamber ? 1.1225 : 1.189225;
}

PowerEstimate EstimateTractorPower(const TractorPowerData& d, double K, Note note)
{
    // Pull and speed must be positive for a meaningful power; KPDtr and Xe are divisors in the
    // formula for Ne. Each check returns at once, so the first bad value in this order gives the
    // message.
    if (d.Pn1 <= 0)
        return refuse("Сила тяги Pн1 должна быть больше нуля.");
    if (d.Vn1 <= 0)
        return refuse("Скорость движения Vн1 должна быть больше нуля.");
    if (d.KPDtr <= 0)
        return refuse("КПД трансмиссии ηтр должен быть больше нуля.");
    if (d.Xe <= 0)
        return refuse("Коэффициент загрузки двигателя χэ должен быть больше нуля.");
    PowerEstimate e;
    TypedTexts typed(note);
    // K is shown to six decimals because 1.189225 needs all of them.
    const Var Pn1("P_н1", d.Pn1, typed(d.Pn1)), Vn1("V_н1", d.Vn1, typed(d.Vn1)), f("f", d.f, typed(d.f)),
        Fi("φ", d.Fi, typed(d.Fi)), lamk("λ_к", d.lamk, typed(d.lamk)), KPDtr("η_тр", d.KPDtr, typed(d.KPDtr)),
        Xe("χ_э", d.Xe, typed(d.Xe)), KPDb("η_б", d.KPDb, typed(d.KPDb)), Km("K", K, Shown::rounded(6)),
        a(kA, e.a), q(kQ, e.q), mt(kMt, e.mt);
    // With the table's examples, a = 0.6 · 0.8 = 0.48. Each result is stored in e before a later
    // formula uses it, so the order a, q, mt, Ne must stay.
    e.a = note.step(kA, Fi * lamk);
    // The difference a - f is the divisor for mt and a factor of q, so it must be above zero: 0.48
    // against f = 0.08 leaves 0.4.
    if (e.a <= d.f)
        return refuse("Произведение φ·λк должно быть больше коэффициента f:\nиначе трактор не развивает силы тяги.");
    // The same product as in q's formula, checked before it divides.
    if (e.a * d.Xe - d.f * (K - d.Xe) <= 0)
        return refuse("При этих φ, λк, f и χэ масса трактора не определяется.\nПроверьте исходные данные.");
    // For K = 1.189225 and the example inputs, 0.4 · 1.189225 / (0.408 - 0.0271) gives q of about
    // 1.249, and the mass then comes to about 4615 kg.
    e.q = note.step(kQ, (a - f) * Km / (a * Xe - f * (Km - Xe)));
    e.mt = note.step(kMt, 1000 * Pn1 * q / (9.81 * (a - f)));
    // The sum is pull plus rolling resistance in newtons. Dividing by 3600 turns N·km/h into kW:
    // (14500 + 3622) · 6.5 / 2258.28 is about 52.2 kW.
    e.Ne = note.step(kNe, (1000 * Pn1 + 9.81 * f * mt) * Vn1 / (3600 * KPDtr * KPDb * Xe));
    return finish(e);
}

PowerEstimate EstimateAutoPower(const AutoPowerData& d, Note note)
{
    if (d.mg <= 0)
        return refuse("Грузоподъемность mг должна быть больше нуля.");
    // Gmax - 1 divides in the weight formula: exactly 1 would divide by zero and less would give a
    // negative weight.
    if (d.Gmax <= 1)
        return refuse("Коэффициент нагрузки Гmax должен быть больше 1.");
    if (d.Vmax <= 0)
        return refuse("Скорость Vmax должна быть больше нуля.");
    if (d.KPDtr <= 0)
        return refuse("КПД трансмиссии ηтр должен быть больше нуля.");
    PowerEstimate e;
    TypedTexts typed(note);
    const Var mg("m_г", d.mg, typed(d.mg)), Gmax("Г_max", d.Gmax, typed(d.Gmax)), Vmax("V_max", d.Vmax, typed(d.Vmax)),
        Psipr("ψ_пр", d.Psipr, typed(d.Psipr)), KPDtr("η_тр", d.KPDtr, typed(d.KPDtr)), k("k", d.K, typed(d.K)),
        B("B", d.B, typed(d.B)), H("H", d.H, typed(d.H)), Ga(kGa, e.Ga);
    // Num makes the first factor a formula operand; a bare 9.81 * 1000 would be multiplied as
    // plain doubles before mg joins in. The examples give 41202 · 2.25 / 1.25, about 74164 N.
    e.Ga = note.step(kGa, Num(9.81) * 1000 * mg * Gmax / (Gmax - 1));
    // The divisor 12.96 is 3.6², turning the squared km/h into (m/s)². For the examples, air drag
    // of about 1235 N plus road resistance of about 1409 N at 81 km/h gives about 66.1 kW.
    e.Ne = note.step(kNe, Vmax * (k * B * H * Vmax * Vmax / 12.96 + Ga * Psipr) / (3600 * KPDtr));
    return finish(e);
}

const ReportTable& TractorPowerInputs()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const ReportTable table = [] {
        ReportTable t;
        t.name = "tractor-power";
        // Named as the tractor wizard names them, so that its values are typed
        // here by name; the edits keep the dialog's own names.
        t.inputs = OnPage(
            "tsTrac",
            {
                NumberInput("Pn1", ReportKind::Real, "Номинальная сила тяги на первой передаче Pн1", "кН", "14.5"),
                Edited("eVn1", NumberInput("vn1", ReportKind::Real, "Скорость движения при номинальной силе тяги Vн1",
                                           "км/ч", "6.5")),
                NumberInput("f", ReportKind::Real, "Коэффициент сопротивления качению f", "", "0.08"),
                Edited("eFi", NumberInput("fi", ReportKind::Real, "Коэффициент сцепления φ", "", "0.6")),
                NumberInput("lamk", ReportKind::Real, "Коэфициент нагрузки ведущих колес λк", "", "0.8"),
                Edited("eKPDtrtrac", NumberInput("KPDtr", ReportKind::Real, "КПД трансмиссии ηтр", "", "0.9")),
                NumberInput("Xe", ReportKind::Real, "Коэффициент эксплуатационной загрузки двигателя χэ", "", "0.85"),
                NumberInput("KPDb", ReportKind::Real, "КПД буксования ηб = 1 - δдоп", "", "0.82", {},
                            {Between(0.5, 1, "Неверно введен КПД буксования ηб!\nηб = 1 - δдоп")}),
            });
        return t;
    }();
    return table;
}

const ReportTable& AutoPowerInputs()
{
    // Input names here must match the strings AutoPowerFrom looks up; the Edited wrappers change
    // only the edit's name.
    static const ReportTable table = [] {
        ReportTable t;
        t.name = "automobile-power";
        // Named as the automobile wizard names them (see the tractor's).
        t.inputs = OnPage(
            "tsAuto",
            {
                NumberInput("mg", ReportKind::Real, "Номинальная грузоподъемность mг", "т", "4.2"),
                NumberInput("Gmax", ReportKind::Real, "Максимальный коэффициент нагрузки автомобиля Гmax", "", "2.25"),
                Edited("eVmax", NumberInput("vmax", ReportKind::Real,
                                            "Расчетная скорость движения на высшей передаче Vmax", "км/ч", "81")),
                NumberInput("Psipr", ReportKind::Real, "Приведенный коэффициент дорожного сопротивления ψпр", "",
                            "0.019"),
                Edited("eKPDtrauto", NumberInput("KPDtr", ReportKind::Real, "КПД трансмиссии ηтр", "", "0.9")),
                NumberInput("K", ReportKind::Real, "Коэффициент сопротивления воздуха k", "Н·с²/м⁴", "0.65"),
                NumberInput("B", ReportKind::Real, "Ширина колеи B", "м", "1.69"),
                NumberInput("H", ReportKind::Real, "Габаритная высота автомобиля H", "м", "2.22"),
            });
        return t;
    }();
    return table;
}
