#include "tractor/tractor_report_inputs.h"

#include "dynamics/dynamics_report_inputs.h"
#include "dynamics/engine_task.h"
#include "speed/speed_report_inputs.h"
#include "speed/tyre_data.h"
#include "thermal/thermal_report_inputs.h"
#include "tractor/traction_params.h"

namespace {

const ReportCondition kThermal = {{"thermal", "1"}};

ReportInput switchOf(const char* name, const char* meaning, std::vector<ReportChoice> choices, const char* byDefault,
                     ReportCondition readWhen = {})
{
    ReportInput in{name, ReportKind::Switch, meaning};
    in.choices = std::move(choices);
    in.defaults = {{{}, byDefault}};
    in.readWhen = std::move(readWhen);
    return in;
}

ReportInput number(const char* name, ReportKind kind, const char* meaning, const char* unit, const char* demo,
                   ReportCondition readWhen = {}, std::vector<InputRange> ranges = {})
{
    ReportInput in{name, kind, meaning, unit};
    in.defaults = {{{}, demo}};
    in.readWhen = std::move(readWhen);
    in.ranges = std::move(ranges);
    return in;
}

ReportInput speed(const char* name, const char* meaning, const char* demo, std::vector<InputRange> ranges)
{
    ReportInput in{name, ReportKind::Real, meaning, "", ReportQuantity::VehicleSpeed};
    in.defaults = {{{}, demo}};
    in.ranges = std::move(ranges);
    return in;
}

// A speed characteristic input with the tractor's own demonstration.
ReportInput fromSpeed(const char* name, std::vector<ReportDefault> defaults, ReportCondition readWhen)
{
    ReportInput in = SpeedReportInput(name);
    if (!defaults.empty())
        in.defaults = std::move(defaults);
    in.readWhen.insert(in.readWhen.end(), readWhen.begin(), readWhen.end());
    return in;
}

} // namespace

const ReportTable& TractorReportTable()
{
    static const ReportTable table = [] {
        const tractor::TractionRanges& r = tractor::TractionInputRanges();
        const EngineTaskRanges& engine = EngineTaskInputRanges();
        const TyreRanges& tyre = TyreInputRanges();
        const ReportCondition si = {{"Measure", "1"}}, tyreBmm = {{"TyrB", "1"}}, tyreDmm = {{"TyrD", "1"}};
        const ReportCondition wheeled = {{"Trac", "0"}}, tracked = {{"Trac", "1"}}, computed = {{"DelTag", "calc"}};
        ReportTable t;
        t.name = "tractor";
        t.title = "Тяговый расчет трактора";
        t.pages = "Проходит страницы мастера по порядку с их проверками и печатает, что они показывают: "
                  "с тепловым расчетом (thermal=1) сначала окна TfmMotor, TfmMotorPV, TfmMotorTZ, TfmMotorTsum, "
                  "затем TfmSkor, TfmTrac (страница \"Расчет\") и TfmTag.";
        t.inputs = {
            switchOf("thermal", "Вместе с тепловым расчетом ДВС (главное окно)",
                     {{"0", "без теплового расчета"}, {"1", "с тепловым расчетом и динамикой двигателя"}}, "0"),
            switchOf("Trac", "Трактор", {{"0", "колесный"}, {"1", "гусеничный"}}, "0"),
            MotorSwitch("diesel"),
            KameraSwitch(),
            MeasureSwitch(),
            number("icil", ReportKind::Whole, "Число цилиндров i", "", "4", kThermal, {engine.icil}),
            number("e", ReportKind::Real, "Степень сжатия ε", "", "15.1", kThermal, {engine.e}),
            number("SD", ReportKind::Real, "Отношение хода поршня к диаметру цилиндра S/D", "", "1.136", kThermal,
                   {engine.SD}),
            number("RL", ReportKind::Real, "Отношение радиуса кривошипа к длине шатуна R/L", "", "0.272", kThermal,
                   {engine.RL}),
            number("vp", ReportKind::Real, "Скорость поршня при номинальной мощности vп", "м/с", "9.2", kThermal,
                   {engine.vp}),
            fromSpeed("nn", {{{}, "2200"}}, {}),
            fromSpeed("gen", {{{}, "245"}}, {{"thermal", "0"}}),
            number("z", ReportKind::Whole, "Число передач: основных", "", "8", {}, {r.z}),
            number("zt", ReportKind::Whole, "Число передач: транспортных", "", "2", {}, {r.zt}),
            number("Pn1", ReportKind::Real, "Номинальная сила тяги на первой передаче Pн1", "кН", "14.5", {}, {r.Pn1}),
            speed("vn1", "Рабочая скорость движения при номинальной силе тяги Vн1", "7.9",
                  {r.vn1[0], When(r.vn1[1], si)}),
            speed("vtrv", "Скорость движения на высшей транспортной передаче Vтрв", "33",
                  {r.vtrv[0], When(r.vtrv[1], si)}),
            number("f", ReportKind::Real, "Коэффициент сопротивления качению f", "", "0.08", {}, {r.f}),
            number("fi", ReportKind::Real, "Коэффициент сцепления φ", "", "0.6", {}, {r.fi}),
            number("lamk", ReportKind::Real, "Коэфициент нагрузки ведущих колес λк", "", "0.8", {}, {r.lamk}),
            number("KPDtr", ReportKind::Real, "КПД трансмиссии ηтр", "", "0.9", {}, {r.KPDtr}),
            number("Xe", ReportKind::Real, "Коэффициент эксплуатационной загрузки двигателя χэ", "", "0.85", {}, {r.Xe}),
            number("KPDb", ReportKind::Real, "КПД буксования ηб", "", "0.82", {}, {r.KPDb}),
        };
        for (const ReportInput& in : DynamicsInputs({{{}, &kTractorEngineDemo}}, kThermal))
            t.inputs.push_back(in);
        for (const ReportInput& in : ThermalPageInputs())
            t.inputs.push_back(in);
        const ReportInput data[] = {
            fromSpeed("Delno", {}, {}),
            fromSpeed("Deltareg", {}, {}),
            fromSpeed("DelGtx", {}, {}),
            switchOf("DelTag", "Тяговый диапазон", {{"calc", "Рассчитать"}, {"2", "Принять = 2"}}, "calc"),
            number("Pnp", ReportKind::Real, "Сила тяги предыдущего тягового класса P'крн", "кН", "9", computed, {r.Pnp}),
            number("EpsTag", ReportKind::Real, "Коэффициент расширения тягового диапазона εр", "", "1.3", computed,
                   {r.EpsTag}),
            number("lamkol", ReportKind::Real, "Коэффициент деформации шины λд", "", "0.85", wheeled, {tyre.lamkol}),
            number("delkol", ReportKind::Real, "Отношение высоты шины к ширине δв", "", "1", wheeled, {tyre.delkol}),
            switchOf("TyrB", "Ширина профиля шины", {{"0", "дюймы"}, {"1", "мм"}}, "0", wheeled),
            number("bkol", ReportKind::Real, "Ширина профиля шины b", "дюйм. (мм при TyrB=1)", "15.5", wheeled,
                   {tyre.bkol[0], When(tyre.bkol[1], tyreBmm)}),
            switchOf("TyrD", "Диаметр обода", {{"0", "дюймы"}, {"1", "мм"}}, "0", wheeled),
            number("dkol", ReportKind::Real, "Диаметр обода d", "дюйм. (мм при TyrD=1)", "38", wheeled,
                   {tyre.dkol[0], When(tyre.dkol[1], tyreDmm)}),
            number("lgus", ReportKind::Real, "Шаг звена lзв", "мм", "170", tracked, {r.lgus}),
            number("zgus", ReportKind::Real, "Число зубьев zа", "", "13", tracked, {r.zgus}),
            fromSpeed("ShowPointSkor", {}, {}),
            ShowPointSwitch("ShowPointTag", "тяговая характеристика"),
            Drawing(switchOf("GrZoom", "Масштаб (тяговая характеристика, график)", {{"0", "1:1"}, {"1", "2:1"}}, "0")),
        };
        t.inputs.insert(t.inputs.end(), std::begin(data), std::end(data));
        return t;
    }();
    return table;
}
