/*
 * Describes the inputs of the tractor report as data: names, meanings, units, defaults, permitted
 * ranges and the conditions under which an input applies. The table is built on the first call and
 * then shared by argument parsing, the help and the printing of the state. Ranges come from
 * TractionInputRanges instead of being written out again, and the inputs of the engine pages come
 * from their own builders. TractorReportInto asks for values by these names as plain strings, so a
 * name or choice changed here must be changed there too.
 */
#include "tractor/tractor_report_inputs.h"

#include "dynamics/dynamics_report_inputs.h"
#include "speed/speed_report_inputs.h"
#include "thermal/thermal_report_inputs.h"
#include "tractor/traction_params.h"

namespace {

// Builds a speed input by hand so that it carries ReportQuantity::VehicleSpeed; its unit text is
// left empty, because the unit of speed depends on Measure. The single default has an empty
// condition, so it holds in every run.
ReportInput speed(const char* name, const char* meaning, const char* demo, std::vector<InputRange> ranges)
{
    ReportInput in{name, ReportKind::Real, meaning, "", ReportQuantity::VehicleSpeed};
    in.defaults = {{{}, demo}};
    in.ranges = std::move(ranges);
    return in;
}

} // namespace

const ReportTable& TractorReportTable()
{
    // A function-local static: the lambda runs once, on the first call, and the reference returned
    // stays valid until the program ends.
    static const ReportTable table = [] {
        const tractor::TractionRanges& r = tractor::TractionInputRanges();
        // Conditions are pairs of an input's name and the text of its value, compared as typed in
        // the arguments: Measure "1", not the number in the state.
        const ReportCondition si = {{"Measure", "1"}};
        const ReportCondition wheeled = {{"Trac", "0"}}, tracked = {{"Trac", "1"}}, computed = {{"DelTag", "calc"}};
        ReportTable t;
        t.name = "tractor";
        t.title = "Тяговый расчет трактора";
        t.pages = "Проходит страницы мастера по порядку с их проверками и печатает, что они показывают: "
                  "с тепловым расчетом (thermal=1) сначала окна TfmMotor, TfmMotorPV, TfmMotorTZ, TfmMotorTsum, "
                  "затем TfmSkor, TfmTrac (страница \"Расчет\") и TfmTag.";
        t.inputs = {
            ThermalSwitch(),
            SwitchInput("Trac", "Трактор", {{"0", "колесный"}, {"1", "гусеничный"}}, "0"),
            MotorSwitch("diesel"),
            KameraSwitch(),
            MeasureSwitch(),
        };
        // The defaults are bare texts matched by position, so swapping two of them would still
        // compile and give each input the other's default.
        for (const ReportInput& in : EngineTaskInputs({"4", "15.1", "1.136", "0.272", "9.2"}))
            t.inputs.push_back(in);
        for (const ReportInput& in : OnPanel("tsInput", "pnn", {SpeedReportInput("nn", {{{}, "2200"}}, {})}))
            t.inputs.push_back(in);
        // Applies only with thermal=0, as in TractorReportInto, which otherwise takes gen from the
        // thermal page's result.
        for (const ReportInput& in : OnPanel("tsInput", "pgen", {SpeedReportInput("gen", {{{}, "245"}}, {{"thermal", "0"}})}))
            t.inputs.push_back(in);
        // Each range is the member of r with the input's own name. The two speeds have a pair of
        // ranges: the first stands without a condition, the second is tied to Measure=1.
        const std::vector<ReportInput> task = OnPanel(
            "tsInput", "pAT",
            {
                NumberInput("z", ReportKind::Whole, "Число передач: основных", "", "8", {}, {r.z}),
                NumberInput("zt", ReportKind::Whole, "Число передач: транспортных", "", "2", {}, {r.zt}),
                NumberInput("Pn1", ReportKind::Real, "Номинальная сила тяги на первой передаче Pн1", "кН", "14.5", {},
                            {r.Pn1}),
                speed("vn1", "Рабочая скорость движения при номинальной силе тяги Vн1", "7.9",
                      {r.vn1[0], When(r.vn1[1], si)}),
                speed("vtrv", "Скорость движения на высшей транспортной передаче Vтрв", "33",
                      {r.vtrv[0], When(r.vtrv[1], si)}),
                NumberInput("f", ReportKind::Real, "Коэффициент сопротивления качению f", "", "0.08", {}, {r.f}),
                NumberInput("fi", ReportKind::Real, "Коэффициент сцепления φ", "", "0.6", {}, {r.fi}),
                NumberInput("lamk", ReportKind::Real, "Коэфициент нагрузки ведущих колес λк", "", "0.8", {}, {r.lamk}),
                NumberInput("KPDtr", ReportKind::Real, "КПД трансмиссии ηтр", "", "0.9", {}, {r.KPDtr}),
                NumberInput("Xe", ReportKind::Real, "Коэффициент эксплуатационной загрузки двигателя χэ", "", "0.85", {},
                            {r.Xe}),
                NumberInput("KPDb", ReportKind::Real, "КПД буксования ηб", "", "0.82", {}, {r.KPDb}),
            });
        t.inputs.insert(t.inputs.end(), task.begin(), task.end());
        // Bound to kWithThermal because the dynamics pages run only when the thermal calculation
        // is on.
        for (const ReportInput& in : DynamicsInputs({{{}, &kTractorEngineDemo}}, kWithThermal))
            t.inputs.push_back(in);
        for (const ReportInput& in : ThermalPageInputs())
            t.inputs.push_back(in);
        // One edit for a diesel, another for a petrol engine.
        for (const ReportInput& in : OnPage("tsData", {SpeedReportInput("Delno", {}, {}),
                                                       SpeedReportInput("Deltareg", {}, {}),
                                                       SpeedReportInput("DelGtx", {}, {})}))
            t.inputs.push_back(in);
        // TractorReportInto tests for the text "2" and takes anything else as the computed range,
        // so renaming that choice here alone would quietly turn it into "calc".
        t.inputs.push_back(
            SwitchInput("DelTag", "Тяговый диапазон", {{"calc", "Рассчитать"}, {"2", "Принять = 2"}}, "calc"));
        // Both serve only the computed range: with DelTag=2 neither applies.
        for (const ReportInput& in :
             OnPanel("tsData", "pTagDiap",
                     {NumberInput("Pnp", ReportKind::Real, "Сила тяги предыдущего тягового класса P'крн", "кН", "9",
                                  computed, {r.Pnp}),
                      NumberInput("EpsTag", ReportKind::Real, "Коэффициент расширения тягового диапазона εр", "", "1.3",
                                  computed, {r.EpsTag})}))
            t.inputs.push_back(in);
        // Tyres and track exclude each other through Trac. With Trac=0 the tyre inputs apply; with
        // Trac=1 lgus and zgus do, with defaults 170 and 13.
        for (const ReportInput& in : TyreInputs({"0.85", "1", "15.5", "38"}, wheeled))
            t.inputs.push_back(in);
        for (const ReportInput& in :
             OnPanel("tsData", "gbTrack",
                     {NumberInput("lgus", ReportKind::Real, "Шаг звена lзв", "мм", "170", tracked, {r.lgus}),
                      NumberInput("zgus", ReportKind::Real, "Число зубьев zа", "", "13", tracked, {r.zgus})}))
            t.inputs.push_back(in);
        // Settings of the graphs. The table covers the wizard's pages whole, so they are listed
        // although TractorReportInto does not ask for them.
        const ReportInput graphs[] = {
            SpeedReportInput("ShowPointSkor", {}, {}),
            ShowPointSwitch("ShowPointTag", "тяговая характеристика"),
            Drawing(SwitchInput("GrZoom", "Масштаб (тяговая характеристика, график)", {{"0", "1:1"}, {"1", "2:1"}}, "0")),
        };
        t.inputs.insert(t.inputs.end(), std::begin(graphs), std::end(graphs));
        // Names of state fields handed to PrintStateNamed when the state is asked for. They are
        // strings, so the compiler will not notice a misspelt one.
        t.stateShown = {
            "Measure", "bDiz",   "iDiz",   "MotorType", "Trac",     "TyrB",    "TyrD",   "nn",     "z",      "zt",
            "Pn1",     "vn1",    "vtrv",   "f",         "fi",       "lamk",    "KPDtr",  "Xe",     "KPDb",   "gen",
            "Xp",      "mt",     "Nen",    "Delno",     "Deltareg", "DelGtx",  "Pnp",    "EpsTag", "lamkol", "delkol",
            "bkol",    "dkol",   "lgus",   "zgus",      "Mn",       "Mmax",    "Gtn",    "Gtx",    "gemin",  "no",
            "nMmax",   "ngemin", "nx",     "DelTag",    "DelOsn",   "qz",      "qzt",    "rk",     "gemax",  "nmax",
            "Gtmax",   "Mdo",    "Nex",    "Pf",        "Gtmin",    "gkrmin",  "gkrmax", "Nkrmax", "KPDtmax", "vrmax",
            "Delmax",  "iz",     "v",      "izt",       "vt",       "nd",      "Ne",     "Md",     "Gt",     "ge",
            "Aj",
        };
        return t;
    }();
    return table;
}
