/*
 * Describes the inputs of the engine reports: names, labels, defaults, ranges and when each is
 * read. DynamicsInputs first lists the inputs and then, in one pass, fills in demo defaults,
 * ranges and conditions by matching names. DynamicsReportTable appends that list to a copy of the
 * thermal table, while EngineTaskInputs builds a separate list whose entries are complete from the
 * start.
 */
#include "dynamics/dynamics_report_inputs.h"

#include "dynamics/engine_task.h"
#include "dynamics/forces_model.h"
#include "dynamics/indicator_model.h"
#include "dynamics/tsum_model.h"
#include "thermal/thermal_report_inputs.h"

// The texts go in by position, so their order has to follow the fields of EngineDataDemo. The
// automobile engine is a V engine (bVobr "1"), the tractor's is in-line.
const EngineDataDemo kTractorEngineDemo{"56", "300", "450", "0", "90", "0.007", "0.8", "2.5"};
const EngineDataDemo kAutomobileEngineDemo{"50", "120", "150", "1", "90", "0.015", "0.9", "2.5"};

// Each pair in demos gives the defaults that apply under its condition; readWhen is set on every
// input returned.
std::vector<ReportInput> DynamicsInputs(const std::vector<std::pair<ReportCondition, const EngineDataDemo*>>& demos,
                                        const ReportCondition& readWhen)
{
    const IndicatorRanges& indicator = IndicatorInputRanges();
    const FlywheelRanges& flywheel = FlywheelInputRanges();
    ReportInput bVobr{"bVobr", ReportKind::Switch, "Двигатель"};
    bVobr.choices = {{"0", "Рядный"}, {"1", "V-образный"}};
    ReportInput bNoZ{"bNoZ", ReportKind::Switch, "Без нормальных сил Z (главное окно)"};
    bNoZ.choices = {{"0", "нормальные силы Z рассчитываются"}, {"1", "без нормальных сил Z"}};
    bNoZ.defaults = {{{}, "1"}};
    // How the pages' graphs are drawn: the report's numbers stay the same.
    ReportInput GrMotorPV{"GrMotorPV", ReportKind::Switch, "Индикаторная диаграмма (график)"};
    GrMotorPV.choices = {{"0", "Политропы сжатия и расширения"},
                         {"1", "Свернутая"},
                         {"2", "Свернутая с полуокружностями"},
                         {"3", "+ Развернутая (только Pг)"},
                         {"4", "+ Развернутая (Pг + Pj)"},
                         {"5", "Свернутая и развернутая полностью"},
                         {"6", "На все окно - только политропы "},
                         {"7", "На все окно - только свернутая"},
                         {"8", "На все окно - только развернутая"}};
    GrMotorPV.defaults = {{{}, "5"}};
    GrMotorPV.drawing = true;
    ReportInput GrMotorTsum{"GrMotorTsum", ReportKind::Switch, "Диаграмма ΣT (график)"};
    GrMotorTsum.choices = {{"0", "Без ΣT"},       {"1", "+ ΣT"},        {"2", "+ Fпол и Fотр"},
                           {"3", "+ Tср"},        {"4", "Все (+ Fизб)"}, {"5", "Без Fпол и Fотр"}};
    GrMotorTsum.defaults = {{{}, "5"}};
    GrMotorTsum.drawing = true;
    // In a wizard the engine's data stand on the task page, the flywheel's
    // coefficients on the page of the forces T and Z.
    std::vector<ReportInput> inputs =
        OnPanel("tsInput", "engineData",
                {
                    {"mFiPsi", ReportKind::Whole, "Угол открытия выпускного клапана ψ", "º"},
                    {"mmp", ReportKind::Real, "Масса поршня mп", "кг/м²"},
                    {"mms", ReportKind::Real, "Масса шатуна mш", "кг/м²"},
                    bVobr,
                    {"mFiTeta", ReportKind::Whole, "Угол развала блока цилиндров θ", "º"},
                });
    const std::vector<ReportInput> flywheelInputs = OnPage(
        "TfmMotorTZ", {
                          {"mDeln", ReportKind::Real, "Степень неравновмерности вращения коленвала δн"},
                          {"mkIm", ReportKind::Real, "Коэффициент для расчета момента инерции маховика"},
                          {"mkDm", ReportKind::Real, "Коэффициент для расчета диаметра маховика"},
                      });
    inputs.insert(inputs.end(), flywheelInputs.begin(), flywheelInputs.end());
    // These switches come last, after the engine data and the flywheel coefficients, in the order
    // written here.
    const ReportInput graphs[] = {
        bNoZ,
        GrMotorPV,
        ShowPointSwitch("ShowPointMotorPV", "индикаторная диаграмма"),
        GrMotorTsum,
        Drawing(OnOffSwitch("GrMotorTsumOnly", "ΣT на все окно (без Tп и Tл) (график)", "0")),
        Drawing(OnOffSwitch("Alternate", "Альтернативное построение Tп+Tл (график)", "1")),
    };
    inputs.insert(inputs.end(), std::begin(graphs), std::end(graphs));
    // Member pointers let one loop serve all the fields: for "mmp" the expression demo->*text
    // reads demo->mmp. The names must match those of the inputs above exactly, as an unmatched one
    // is passed over without a message.
    const std::pair<const char*, const char* EngineDataDemo::*> demoTexts[] = {
        {"mFiPsi", &EngineDataDemo::mFiPsi}, {"mmp", &EngineDataDemo::mmp},         {"mms", &EngineDataDemo::mms},
        {"bVobr", &EngineDataDemo::bVobr},   {"mFiTeta", &EngineDataDemo::mFiTeta}, {"mDeln", &EngineDataDemo::mDeln},
        {"mkIm", &EngineDataDemo::mkIm},     {"mkDm", &EngineDataDemo::mkDm}};
    // No entry for bVobr, since its two choices already bound it.
    const std::pair<const char*, const InputRange*> ranges[] = {
        {"mFiPsi", &indicator.mFiPsi}, {"mmp", &indicator.mmp},     {"mms", &indicator.mms},
        {"mFiTeta", &BankAngleRange()}, {"mDeln", &flywheel.mDeln}, {"mkIm", &flywheel.mkIm},
        {"mkDm", &flywheel.mkDm}};
    for (ReportInput& in : inputs) {
        // Defaults are appended, one for each demo, so they keep the order of demos.
        for (const auto& [name, text] : demoTexts)
            if (in.name == name)
                for (const auto& [when, demo] : demos)
                    in.defaults.push_back({when, demo->*text});
        for (const auto& [name, range] : ranges)
            if (in.name == name)
                in.ranges = {*range};
        // This assignment replaces the whole condition, so the one for V engines has to be added
        // after it.
        in.readWhen = readWhen;
        // The bank angle and these two ΣT switches apply to a V engine, so they are read with
        // bVobr = 1 and left out for an in-line one.
        if (in.name == "mFiTeta" || in.name == "GrMotorTsumOnly" || in.name == "Alternate")
            in.readWhen.push_back({"bVobr", "1"});
    }
    return inputs;
}

// Each entry brings its own default, range and the kWithThermal condition, so no later pass by
// name is needed as in DynamicsInputs.
std::vector<ReportInput> EngineTaskInputs(const EngineTaskDemo& demo)
{
    const EngineTaskRanges& r = EngineTaskInputRanges();
    return OnPanel("tsInput", "pMotor", {
        NumberInput("icil", ReportKind::Whole, "Число цилиндров i", "", demo.icil, kWithThermal, {r.icil}),
        NumberInput("e", ReportKind::Real, "Степень сжатия ε", "", demo.e, kWithThermal, {r.e}),
        NumberInput("SD", ReportKind::Real, "Отношение хода поршня к диаметру цилиндра S/D", "", demo.SD,
                    kWithThermal, {r.SD}),
        NumberInput("RL", ReportKind::Real, "Отношение радиуса кривошипа к длине шатуна R/L", "", demo.RL,
                    kWithThermal, {r.RL}),
        NumberInput("vp", ReportKind::Real, "Скорость поршня при номинальной мощности vп", "м/с", demo.vp,
                    kWithThermal, {r.vp}),
    });
}

const ReportTable& DynamicsReportTable()
{
    // Built on the first call and kept, so the returned reference stays valid between parsing and
    // printing the help.
    static const ReportTable table = [] {
        // Starting from a copy puts the thermal inputs first, and lets one set of parsed values
        // feed both the thermal page and the dynamics pages.
        ReportTable t = ThermalReportTable();
        t.name = "dynamics";
        t.title = "Динамика двигателя: индикаторная диаграмма, силы T и Z, суммарная сила ΣT и маховик";
        t.pages = "Проводит тепловой расчет (его исходные данные те же, что у --report thermal) и печатает "
                  "страницы \"p-V, p-φ\", \"T, Z\" и \"ΣT\" мастера; число цилиндров — i теплового расчета. "
                  "По умолчанию двигатель мастера с тем же топливом: дизель трактора, бензиновый V8 автомобиля.";
        // The automobile engine has no condition and stands as the general default; the tractor
        // engine follows for motor = diesel. With an empty readWhen, just the inputs for V engines
        // carry a condition.
        for (ReportInput& in : DynamicsInputs({{{}, &kAutomobileEngineDemo}, {{{"motor", "diesel"}}, &kTractorEngineDemo}}, {}))
            t.inputs.push_back(in);
        return t;
    }();
    return table;
}
