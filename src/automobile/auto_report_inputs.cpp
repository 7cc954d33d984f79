#include "automobile/auto_report_inputs.h"

#include "automobile/auto_params.h"
#include "automobile/economy_model.h"
#include "dynamics/dynamics_report_inputs.h"
#include "dynamics/engine_task.h"
#include "speed/speed_report_inputs.h"
#include "speed/tyre_data.h"
#include "thermal/thermal_report_inputs.h"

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

// A speed characteristic input with the automobile's own demonstration.
ReportInput fromSpeed(const char* name, std::vector<ReportDefault> defaults, ReportCondition readWhen)
{
    ReportInput in = SpeedReportInput(name);
    if (!defaults.empty())
        in.defaults = std::move(defaults);
    in.readWhen.insert(in.readWhen.end(), readWhen.begin(), readWhen.end());
    return in;
}

} // namespace

const ReportTable& AutomobileReportTable()
{
    static const ReportTable table = [] {
        const AutoTaskRanges& r = AutoTaskInputRanges();
        const EngineTaskRanges& engine = EngineTaskInputRanges();
        const TyreRanges& tyre = TyreInputRanges();
        const EconRanges& econ = EconInputRanges();
        const ReportCondition tyreBmm = {{"TyrB", "1"}}, tyreDmm = {{"TyrD", "1"}};
        ReportTable t;
        t.name = "automobile";
        t.title = "Тяговый расчет автомобиля";
        t.pages = "Проходит страницы мастера по порядку с их проверками и печатает, что они показывают: "
                  "с тепловым расчетом (thermal=1) сначала окна TfmMotor, TfmMotorPV, TfmMotorTZ, TfmMotorTsum, "
                  "затем TfmSkor, TfmAuto (страница \"Расчет\"), TfmDin и TfmEcon.";
        ReportInput Uskor{"Uskor", ReportKind::Real, "Передаточное число КПП ускоряющей передачи"};
        Uskor.choices = {{"calc", "Рассчитать"}};
        Uskor.defaults = {{{}, "calc"}};
        Uskor.ranges = {r.Uskor};
        Uskor.readWhen = {{"PramUskor", "3"}};
        ReportInput z = number("z", ReportKind::Whole, "Число передач", "", "5");
        z.ranges = {r.z[0], When(r.z[1], {{"PramUskor", "3"}})};
        ReportInput vmax{"vmax", ReportKind::Real, "Расчетная скорость движения на высшей передаче Vmax", "",
                         ReportQuantity::VehicleSpeed};
        vmax.defaults = {{{}, "81"}};
        vmax.ranges = {r.vmax[0], When(r.vmax[1], {{"Measure", "1"}})};
        t.inputs = {
            switchOf("thermal", "Вместе с тепловым расчетом ДВС (главное окно)",
                     {{"0", "без теплового расчета"}, {"1", "с тепловым расчетом и динамикой двигателя"}}, "0"),
            switchOf("PramUskor", "Высшая передача", {{"2", "Прямая"}, {"3", "Ускоряющая"}}, "2"),
            Uskor,
            MotorSwitch("petrol"),
            KameraSwitch(),
            MeasureSwitch(),
            number("icil", ReportKind::Whole, "Число цилиндров i", "", "8", kThermal, {engine.icil}),
            number("e", ReportKind::Real, "Степень сжатия ε", "", "6.7", kThermal, {engine.e}),
            number("SD", ReportKind::Real, "Отношение хода поршня к диаметру цилиндра S/D", "", "0.87", kThermal,
                   {engine.SD}),
            number("RL", ReportKind::Real, "Отношение радиуса кривошипа к длине шатуна R/L", "", "0.254", kThermal,
                   {engine.RL}),
            number("vp", ReportKind::Real, "Скорость поршня при номинальной мощности vп", "м/с", "8.5", kThermal,
                   {engine.vp}),
            fromSpeed("nn", {{{}, "3200"}}, {}),
            fromSpeed("gen", {{{}, "326"}}, {{"thermal", "0"}}),
            z,
            number("mg", ReportKind::Real, "Номинальная грузоподъемность mг", "т", "4.2", {}, {r.mg}),
            number("Gmax", ReportKind::Real, "Максимальный коэффициент нагрузки автомобиля Гmax", "", "2.25", {},
                   {r.Gmax}),
            vmax,
            number("Psipr", ReportKind::Real, "Приведенный коэффициент дорожного сопротивления ψпр", "", "0.019", {},
                   {r.Psipr}),
            number("Psimax", ReportKind::Real, "Максимальный приведенный коэффициент дорожного сопротивления ψmax", "",
                   "0.33", {}, {r.Psimax}),
            number("KPDtr", ReportKind::Real, "КПД трансмиссии ηтр", "", "0.9", {}, {r.KPDtr}),
            number("K", ReportKind::Real, "Коэффициент сопротивления воздуха k", "Н·с²/м4", "0.65", {}, {r.K}),
            number("B", ReportKind::Real, "Ширина колеи B", "м", "1.69", {}, {r.B}),
            number("H", ReportKind::Real, "Габаритная высота автомобиля H", "м", "2.22", {}, {r.H}),
        };
        for (const ReportInput& in : DynamicsInputs({{{}, &kAutomobileEngineDemo}}, kThermal))
            t.inputs.push_back(in);
        for (const ReportInput& in : ThermalPageInputs())
            t.inputs.push_back(in);
        ReportInput ro = number("ro", ReportKind::Real, "Плотность топлива ρ", "кг/л", "0.725", {},
                                {FuelDensityRange()});
        ro.defaults.push_back({{{"motor", "diesel"}}, "0.835"});
        const ReportCondition threeLines = {{"LinEcon", "3"}};
        ReportInput dev = switchOf("dev", "Поля режима разработчика (txtGgRealy, lQsmax, lvQsmax)",
                                   {{"0", "как у студента"}, {"1", "как в режиме разработчика"}}, "0");
        dev.reportOnly = true;
        const ReportInput data[] = {
            fromSpeed("Delno", {}, {}),
            fromSpeed("Deltareg", {}, {}),
            fromSpeed("DelGtx", {}, {}),
            number("lamkol", ReportKind::Real, "Коэффициент деформации шины λд", "", "0.9", {}, {tyre.lamkol}),
            number("delkol", ReportKind::Real, "Отношение высоты шины к ширине δв", "", "1", {}, {tyre.delkol}),
            switchOf("TyrB", "Ширина профиля шины", {{"0", "дюймы"}, {"1", "мм"}}, "0"),
            number("bkol", ReportKind::Real, "Ширина профиля шины b", "дюйм. (мм при TyrB=1)", "8.25", {},
                   {tyre.bkol[0], When(tyre.bkol[1], tyreBmm)}),
            switchOf("TyrD", "Диаметр обода", {{"0", "дюймы"}, {"1", "мм"}}, "0"),
            number("dkol", ReportKind::Real, "Диаметр обода d", "дюйм. (мм при TyrD=1)", "20", {},
                   {tyre.dkol[0], When(tyre.dkol[1], tyreDmm)}),
            switchOf("bUniversDin", "Универсальная (динамическая характеристика)",
                     {{"0", "выключено"}, {"1", "включено"}}, "1"),
            switchOf("bGruzDin", "Динамическая характеристика", {{"0", "порожнего автомобиля"}, {"1", "груженого автомобиля"}},
                     "0"),
            switchOf("bGruzEcon", "Экономическая характеристика",
                     {{"0", "порожнего автомобиля"}, {"1", "груженого автомобиля"}}, "1"),
            ro,
            switchOf("LinEcon", "Число линий", {{"1", "Одна линия"}, {"3", "Три линии"}}, "3"),
            number("DelPsi1", ReportKind::Real, "ψ1 = … ψпр", "", "0.8", threeLines, {econ.DelPsi[0]}),
            number("DelPsi2", ReportKind::Real, "ψ2 = … ψпр", "", "1", threeLines, {econ.DelPsi[1]}),
            number("DelPsi3", ReportKind::Real, "ψ3 = … ψпр", "", "1.2", threeLines, {econ.DelPsi[2]}),
            fromSpeed("ShowPointSkor", {}, {}),
            ShowPointSwitch("ShowPointDin", "динамическая характеристика"),
            ShowPointSwitch("ShowPointEcon", "экономическая характеристика"),
            dev,
        };
        t.inputs.insert(t.inputs.end(), std::begin(data), std::end(data));
        return t;
    }();
    return table;
}
