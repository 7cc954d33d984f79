#include "automobile/auto_report_inputs.h"

#include "automobile/auto_params.h"
#include "automobile/economy_model.h"
#include "dynamics/dynamics_report_inputs.h"
#include "speed/speed_report_inputs.h"
#include "thermal/thermal_report_inputs.h"

const ReportTable& AutomobileReportTable()
{
    static const ReportTable table = [] {
        const AutoTaskRanges& r = AutoTaskInputRanges();
        const EconRanges& econ = EconInputRanges();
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
        ReportInput z = NumberInput("z", ReportKind::Whole, "Число передач", "", "5");
        z.ranges = {r.z[0], When(r.z[1], {{"PramUskor", "3"}})};
        ReportInput vmax{"vmax", ReportKind::Real, "Расчетная скорость движения на высшей передаче Vmax", "",
                         ReportQuantity::VehicleSpeed};
        vmax.defaults = {{{}, "81"}};
        vmax.ranges = {r.vmax[0], When(r.vmax[1], {{"Measure", "1"}})};
        t.inputs = {
            ThermalSwitch(),
            SwitchInput("PramUskor", "Высшая передача", {{"2", "Прямая"}, {"3", "Ускоряющая"}}, "2"),
            Uskor,
            MotorSwitch("petrol"),
            KameraSwitch(),
            MeasureSwitch(),
        };
        for (const ReportInput& in : EngineTaskInputs({"8", "6.7", "0.87", "0.254", "8.5"}))
            t.inputs.push_back(in);
        const ReportInput task[] = {
            SpeedReportInput("nn", {{{}, "3200"}}, {}),
            SpeedReportInput("gen", {{{}, "326"}}, {{"thermal", "0"}}),
            z,
            NumberInput("mg", ReportKind::Real, "Номинальная грузоподъемность mг", "т", "4.2", {}, {r.mg}),
            NumberInput("Gmax", ReportKind::Real, "Максимальный коэффициент нагрузки автомобиля Гmax", "", "2.25", {},
                        {r.Gmax}),
            vmax,
            NumberInput("Psipr", ReportKind::Real, "Приведенный коэффициент дорожного сопротивления ψпр", "", "0.019", {},
                        {r.Psipr}),
            NumberInput("Psimax", ReportKind::Real, "Максимальный приведенный коэффициент дорожного сопротивления ψmax", "",
                        "0.33", {}, {r.Psimax}),
            NumberInput("KPDtr", ReportKind::Real, "КПД трансмиссии ηтр", "", "0.9", {}, {r.KPDtr}),
            NumberInput("K", ReportKind::Real, "Коэффициент сопротивления воздуха k", "Н·с²/м⁴", "0.65", {}, {r.K}),
            NumberInput("B", ReportKind::Real, "Ширина колеи B", "м", "1.69", {}, {r.B}),
            NumberInput("H", ReportKind::Real, "Габаритная высота автомобиля H", "м", "2.22", {}, {r.H}),
        };
        t.inputs.insert(t.inputs.end(), std::begin(task), std::end(task));
        for (const ReportInput& in : DynamicsInputs({{{}, &kAutomobileEngineDemo}}, kWithThermal))
            t.inputs.push_back(in);
        for (const ReportInput& in : ThermalPageInputs())
            t.inputs.push_back(in);
        ReportInput ro = NumberInput("ro", ReportKind::Real, "Плотность топлива ρ", "кг/л", "0.725", {},
                                     {FuelDensityRange()});
        ro.defaults.push_back({{{"motor", "diesel"}}, "0.835"});
        const ReportCondition threeLines = {{"LinEcon", "3"}};
        ReportInput dev = SwitchInput("dev", "Поля режима разработчика (txtGgRealy, lQsmax, lvQsmax)",
                                      {{"0", "как у студента"}, {"1", "как в режиме разработчика"}}, "0");
        dev.reportOnly = true;
        const ReportInput multipliers[] = {
            SpeedReportInput("Delno", {}, {}),
            SpeedReportInput("Deltareg", {}, {}),
            SpeedReportInput("DelGtx", {}, {}),
        };
        t.inputs.insert(t.inputs.end(), std::begin(multipliers), std::end(multipliers));
        for (const ReportInput& in : TyreInputs({"0.9", "1", "8.25", "20"}, {}))
            t.inputs.push_back(in);
        const ReportInput data[] = {
            OnOffSwitch("bUniversDin", "Универсальная (динамическая характеристика)", "1"),
            SwitchInput("bGruzDin", "Динамическая характеристика", {{"0", "порожнего автомобиля"}, {"1", "груженого автомобиля"}},
                        "0"),
            SwitchInput("bGruzEcon", "Экономическая характеристика",
                        {{"0", "порожнего автомобиля"}, {"1", "груженого автомобиля"}}, "1"),
            ro,
            SwitchInput("LinEcon", "Число линий", {{"1", "Одна линия"}, {"3", "Три линии"}}, "3"),
            NumberInput("DelPsi1", ReportKind::Real, "ψ1 = … ψпр", "", "0.8", threeLines, {econ.DelPsi[0]}),
            NumberInput("DelPsi2", ReportKind::Real, "ψ2 = … ψпр", "", "1", threeLines, {econ.DelPsi[1]}),
            NumberInput("DelPsi3", ReportKind::Real, "ψ3 = … ψпр", "", "1.2", threeLines, {econ.DelPsi[2]}),
            SpeedReportInput("ShowPointSkor", {}, {}),
            ShowPointSwitch("ShowPointDin", "динамическая характеристика"),
            ShowPointSwitch("ShowPointEcon", "экономическая характеристика"),
            dev,
        };
        t.inputs.insert(t.inputs.end(), std::begin(data), std::end(data));
        return t;
    }();
    return table;
}
