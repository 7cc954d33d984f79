/*
 * Builds the table that describes the automobile's inputs: kind, caption, unit, default, ranges,
 * the condition under which each is read, and the wizard page or panel that holds its edit. The
 * command-line report parses its arguments by it, and the wizard reads edits, types demonstration
 * values and shows tooltips from it, so a changed default or range reaches them all. Inputs shared
 * with the speed, dynamics and thermal calculations come from those modules' builders and are
 * joined in here with this calculation's own values. Limits are taken from AutoTaskInputRanges and
 * EconInputRanges instead of being written out again.
 */
#include "automobile/auto_report_inputs.h"

#include "automobile/auto_params.h"
#include "automobile/economy_model.h"
#include "dynamics/dynamics_report_inputs.h"
#include "speed/speed_report_inputs.h"
#include "thermal/thermal_report_inputs.h"

const ReportTable& AutomobileReportTable()
{
    // The lambda runs once, on the first call; afterwards callers get the same object, so
    // references and pointers into it stay valid.
    static const ReportTable table = [] {
        const AutoTaskRanges& r = AutoTaskInputRanges();
        const EconRanges& econ = EconInputRanges();
        ReportTable t;
        t.name = "automobile";
        t.title = "Тяговый расчет автомобиля";
        t.pages = "Проходит страницы мастера по порядку с их проверками и печатает, что они показывают: "
                  "с тепловым расчетом (thermal=1) сначала окна TfmMotor, TfmMotorPV, TfmMotorTZ, TfmMotorTsum, "
                  "затем TfmSkor, TfmAuto (страница \"Расчет\"), TfmDin и TfmEcon.";
        // Accepts either a number or the word "calc", which is the default and leaves the ratio to
        // be computed. It is read only when PramUskor is 3, an overdrive top gear.
        ReportInput Uskor{"Uskor", ReportKind::Real, "Передаточное число КПП ускоряющей передачи"};
        Uskor.choices = {{"calc", "Рассчитать"}};
        Uskor.defaults = {{{}, "calc"}};
        Uskor.ranges = {r.Uskor};
        Uskor.readWhen = {{"PramUskor", "3"}};
        ReportInput z = NumberInput("z", ReportKind::Whole, "Число передач", "", "5");
        // The allowed number of gears depends on the top gear: the first range is for a direct
        // one, the conditional range for an overdrive.
        z.ranges = {r.z[0], When(r.z[1], {{"PramUskor", "3"}})};
        ReportInput vmax{"vmax", ReportKind::Real, "Расчетная скорость движения на высшей передаче Vmax", "",
                         ReportQuantity::VehicleSpeed};
        // The quantity VehicleSpeed ties the value to the unit chosen by Measure, hence the second
        // range for Measure=1. For scale, 81 km/h is 22.5 m/s.
        vmax.defaults = {{{}, "81"}};
        vmax.ranges = {r.vmax[0], When(r.vmax[1], {{"Measure", "1"}})};
        // Switches come before the inputs whose conditions name them: PramUskor before Uskor and
        // z, Measure before vmax. LinEcon likewise precedes the DelPsi inputs further down.
        t.inputs = {
            ThermalSwitch(),
            SwitchInput("PramUskor", "Высшая передача", {{"2", "Прямая"}, {"3", "Ускоряющая"}}, "2"),
            Uskor,
            MotorSwitch("petrol"),
            KameraSwitch(),
            MeasureSwitch(),
        };
        // The five texts are matched by position, so their order must follow what EngineTaskInputs
        // expects.
        for (const ReportInput& in : EngineTaskInputs({"8", "6.7", "0.87", "0.254", "8.5"}))
            t.inputs.push_back(in);
        // The page and panel names are those the wizard uses: InputNe reads the edits of "pnn" and
        // "pAT" by these very strings. A panel renamed on one side only would no longer be found.
        for (const ReportInput& in : OnPanel("tsInput", "pnn", {SpeedReportInput("nn", {{{}, "3200"}}, {})}))
            t.inputs.push_back(in);
        // Read only with thermal=0. With the thermal calculation the value comes from its page
        // instead.
        for (const ReportInput& in : OnPanel("tsInput", "pgen", {SpeedReportInput("gen", {{{}, "326"}}, {{"thermal", "0"}})}))
            t.inputs.push_back(in);
        const std::vector<ReportInput> task = OnPanel(
            "tsInput", "pAT",
            {
                z,
                NumberInput("mg", ReportKind::Real, "Номинальная грузоподъемность mг", "т", "4.2", {}, {r.mg}),
                NumberInput("Gmax", ReportKind::Real, "Максимальный коэффициент нагрузки автомобиля Гmax", "", "2.25",
                            {}, {r.Gmax}),
                vmax,
                NumberInput("Psipr", ReportKind::Real, "Приведенный коэффициент дорожного сопротивления ψпр", "",
                            "0.019", {}, {r.Psipr}),
                NumberInput("Psimax", ReportKind::Real,
                            "Максимальный приведенный коэффициент дорожного сопротивления ψmax", "", "0.33", {},
                            {r.Psimax}),
                NumberInput("KPDtr", ReportKind::Real, "КПД трансмиссии ηтр", "", "0.9", {}, {r.KPDtr}),
                NumberInput("K", ReportKind::Real, "Коэффициент сопротивления воздуха k", "Н·с²/м⁴", "0.65", {}, {r.K}),
                NumberInput("B", ReportKind::Real, "Ширина колеи B", "м", "1.69", {}, {r.B}),
                NumberInput("H", ReportKind::Real, "Габаритная высота автомобиля H", "м", "2.22", {}, {r.H}),
            });
        t.inputs.insert(t.inputs.end(), task.begin(), task.end());
        // The loop variable is a copy, so the edit's name can be changed before the input is
        // added. Inputs other than the two angles pass through as they came.
        for (ReportInput in : DynamicsInputs({{{}, &kAutomobileEngineDemo}}, kWithThermal)) {
            // The automobile's own names of the angles' edits.
            for (const auto& [name, edit] : {std::pair{"mFiPsi", "emFPsi"}, {"mFiTeta", "emFTeta"}})
                if (in.name == name)
                    in.edit = edit;
            t.inputs.push_back(in);
        }
        for (const ReportInput& in : ThermalPageInputs())
            t.inputs.push_back(in);
        ReportInput ro = NumberInput("ro", ReportKind::Real, "Плотность топлива ρ", "кг/л", "0.725", {},
                                     {FuelDensityRange()});
        // The general default of 0.725 stays for petrol and this conditional one serves a diesel.
        // The wizard's rgMotorClick types the same two densities, so both places must change
        // together.
        ro.defaults.push_back({{{"motor", "diesel"}}, "0.835"});
        // OnPanel works on a list, so the single input is wrapped in one and taken out again with
        // front().
        ro = OnPanel("tsCalc", "pEcon", {ro}).front();
        // The condition under which the three ψ multipliers are read; with one line they play no
        // part.
        const ReportCondition threeLines = {{"LinEcon", "3"}};
        ReportInput dev = SwitchInput("dev", "Поля режима разработчика (txtGgRealy, lQsmax, lvQsmax)",
                                      {{"0", "как у студента"}, {"1", "как в режиме разработчика"}}, "0");
        // The wizard has no such switch: it takes developer mode from bDevMode in its state.
        dev.reportOnly = true;
        // One edit for a diesel, another for a petrol engine.
        for (const ReportInput& in : OnPage("tsData", {SpeedReportInput("Delno", {}, {}),
                                                       SpeedReportInput("Deltareg", {}, {}),
                                                       SpeedReportInput("DelGtx", {}, {})}))
            t.inputs.push_back(in);
        // Matched by position too, as with the engine inputs above.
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
        };
        t.inputs.insert(t.inputs.end(), std::begin(data), std::end(data));
        for (const ReportInput& in :
             // Multiples of ψпр, read into the lines' ψ rather than a value of their own.
             OnPage("tsCalc",
                    {NumberInput("DelPsi1", ReportKind::Real, "ψ1 = … ψпр", "", "0.8", threeLines, {econ.DelPsi[0]}),
                     NumberInput("DelPsi2", ReportKind::Real, "ψ2 = … ψпр", "", "1", threeLines, {econ.DelPsi[1]}),
                     NumberInput("DelPsi3", ReportKind::Real, "ψ3 = … ψпр", "", "1.2", threeLines, {econ.DelPsi[2]})}))
            t.inputs.push_back(in);
        const ReportInput graphs[] = {
            SpeedReportInput("ShowPointSkor", {}, {}),
            ShowPointSwitch("ShowPointDin", "динамическая характеристика"),
            ShowPointSwitch("ShowPointEcon", "экономическая характеристика"),
            dev,
        };
        t.inputs.insert(t.inputs.end(), std::begin(graphs), std::end(graphs));
        // The names AutomobileReportInto hands to PrintStateNamed when the state is asked for.
        // Scalars and lists, such as the per-gear ik, iz and v, stand here side by side.
        t.stateShown = {
            "Measure", "MotorType", "iDiz",     "bDiz",     "z",        "PramUskor", "TyrB",     "TyrD",
            "bGruzDin", "bUniversDin", "bGruzEcon", "LinEcon", "nn",      "gen",       "mg",       "Gmax",
            "vmax",    "Psipr",     "Psimax",   "KPDtr",    "K",        "B",         "H",        "Uskor",
            "ma",      "Ga",        "Gg",       "Go",       "Flob",     "Nen",       "Delno",    "Deltareg",
            "DelGtx",  "Mn",        "Mmax",     "Gtn",      "Gtx",      "gemin",     "no",       "nMmax",
            "ngemin",  "nx",        "gemax",    "nmax",     "Gtmax",    "Mdo",       "Nex",      "lamkol",
            "delkol",  "bkol",      "dkol",     "rk",       "io",       "qz",        "vmaxDin",  "Dmax",
            "Gscale",  "ro",        "Qsmax",    "vmaxEcon", "vnEcon",   "nd",        "Ne",       "Md",
            "Gt",      "ge",        "ik",       "iz",       "v",        "PsiEcon",   "QsmaxLin", "vmaxLin",
            "QsnLin",  "vDin",      "DDin",     "vEcon",    "QsEcon",
        };
        return t;
    }();
    return table;
}
