/*
 * Describes the inputs of the speed characteristic as data: one shared table for the report,
 * copies of single inputs for wizards to adapt, and a separate builder for the tyre inputs. Limits
 * come from SkorInputRanges and TyreInputRanges rather than from numbers written here. Where a
 * default or a range depends on a switch, the unconditional entry stands first and the entries
 * with conditions follow it.
 */
#include "speed/speed_report_inputs.h"

#include "speed/speed_model.h"
#include "speed/speed_report.h"
#include "speed/tyre_data.h"

#include <charconv>

namespace {

// Without a format argument to_chars writes the shortest text that reads back as the same double,
// so a default shown this way loses nothing. The result has no terminating zero, hence the string
// is built up to ptr.
std::string shortest(double value)
{
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

ReportInput nominalPower()
{
    ReportInput in{"Nen", ReportKind::Real, "Номинальная мощность двигателя Nен", "кВт"};
    // What the wizards' CalcNe makes of their demonstration tasks, the
    // tractor's for a diesel, the automobile's for a petrol engine.
    const std::pair<ReportCondition, int> kinds[] = {
        {{}, 1}, {{{"kamera", "1"}}, 2}, {{{"motor", "petrol"}}, 0}};
    // Gives six defaults: three engine kinds without a unit condition, then the same three with
    // Measure=1 added. The petrol engine in the second pass, for instance, needs both motor=petrol
    // and Measure=1.
    for (const int Measure : {0, 1})
        for (const auto& [when, MotorType] : kinds) {
            ReportCondition inUnit = when;
            if (Measure == 1)
                inUnit.push_back({"Measure", "1"});
            in.defaults.push_back({inUnit, shortest(DemoNen(MotorType, Measure))});
        }
    in.ranges = {SkorInputRanges().Nen};
    return in;
}

} // namespace

const ReportTable& SpeedReportTable()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const ReportTable table = [] {
        const SkorRanges& r = SkorInputRanges();
        ReportTable t;
        t.name = "speed";
        t.title = "Скоростная характеристика двигателя";
        t.pages = "Печатает окно TfmSkor: значения режимов и таблицу sgSkor.";
        ReportInput nn{"nn", ReportKind::Real, "Номинальная частота вращения коленчатого вала nн", "",
                       ReportQuantity::ShaftSpeed, "Номинальная угловая скорость коленчатого вала ωн"};
        nn.defaults = {{{}, "2200"}, {{{"motor", "petrol"}}, "3200"}};
        nn.ranges = {r.nn[0], When(r.nn[1], {{"Measure", "1"}})};
        ReportInput gen{"gen", ReportKind::Real, "Удельный расход топлива gен", "г/кВт·ч"};
        gen.defaults = {{{}, "245"}, {{{"motor", "petrol"}}, "326"}};
        gen.ranges = {r.gen};
        ReportInput Delno{"Delno", ReportKind::Real, "Множитель для nmin"};
        Delno.defaults = {{{}, "0.4"}, {{{"motor", "petrol"}}, "0.2"}};
        // The index into r.Delno is the MotorType used in nominalPower: 1 without a condition, 2
        // for kamera=1, 0 for petrol.
        Delno.ranges = {r.Delno[1], When(r.Delno[2], {{"kamera", "1"}}), When(r.Delno[0], {{"motor", "petrol"}})};
        ReportInput Deltareg{"Deltareg", ReportKind::Real,
                             "Степень неравномерности регулятора δр (дизель), множитель для nх (бензиновый)"};
        Deltareg.defaults = {{{}, "0.075"}, {{{"motor", "petrol"}}, "1.2"}};
        Deltareg.ranges = {r.Deltareg[1], When(r.Deltareg[0], {{"motor", "petrol"}})};
        ReportInput DelGtx{"DelGtx", ReportKind::Real, "Множитель для Gтх"};
        DelGtx.defaults = {{{}, "0.25"}};
        DelGtx.ranges = {r.DelGtx};
        DelGtx.readWhen = {{"motor", "diesel"}};
        t.inputs = {MotorSwitch("diesel"), KameraSwitch(), MeasureSwitch(), nominalPower(), nn, gen, Delno, Deltareg,
                    DelGtx, ShowPointSwitch("ShowPointSkor", "скоростная характеристика")};
        return t;
    }();
    return table;
}

ReportInput SpeedReportInput(const std::string& name)
{
    // The name must be one of the table's inputs, since the result of find is dereferenced
    // directly. The caller gets a copy and can change it without touching the shared table.
    return *SpeedReportTable().find(name);
}

ReportInput SpeedReportInput(const std::string& name, std::vector<ReportDefault> defaults,
                             const ReportCondition& readWhen)
{
    ReportInput in = SpeedReportInput(name);
    // A wizard's list replaces the table's defaults as a whole and is not merged with them.
    if (!defaults.empty())
        in.defaults = std::move(defaults);
    // Conditions are added to those already there: DelGtx keeps motor=diesel and gets the wizard's
    // condition on top.
    in.readWhen.insert(in.readWhen.end(), readWhen.begin(), readWhen.end());
    return in;
}

std::vector<ReportInput> TyreInputs(const TyreDemo& demo, const ReportCondition& readWhen)
{
    // Width and rim have separate unit switches, each choosing its own range. Both switches start
    // at 0, so the demonstration's bkol and dkol have to be in inches.
    const TyreRanges& r = TyreInputRanges();
    return OnPanel("tsData", "gbTyre", {
        NumberInput("lamkol", ReportKind::Real, "Коэффициент деформации шины λд", "", demo.lamkol, readWhen,
                    {r.lamkol}),
        NumberInput("delkol", ReportKind::Real, "Отношение высоты шины к ширине δв", "", demo.delkol, readWhen,
                    {r.delkol}),
        SwitchInput("TyrB", "Ширина профиля шины", {{"0", "дюймы"}, {"1", "мм"}}, "0", readWhen),
        NumberInput("bkol", ReportKind::Real, "Ширина профиля шины b", "дюйм. (мм при TyrB=1)", demo.bkol, readWhen,
                    {r.bkol[0], When(r.bkol[1], {{"TyrB", "1"}})}),
        SwitchInput("TyrD", "Диаметр обода", {{"0", "дюймы"}, {"1", "мм"}}, "0", readWhen),
        NumberInput("dkol", ReportKind::Real, "Диаметр обода d", "дюйм. (мм при TyrD=1)", demo.dkol, readWhen,
                    {r.dkol[0], When(r.dkol[1], {{"TyrD", "1"}})}),
    });
}
