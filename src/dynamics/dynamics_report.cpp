/*
 * Runs the engine dynamics report from a list of arguments. The order is fixed: the thermal page
 * is read and calculated first, its results seed a fresh SharedState, and then the engine data are
 * read and the pages run on that state. A refusal at any stage ends the run with status 2.
 */
#include "dynamics/dynamics_report.h"

#include "dynamics/dynamics_report_inputs.h"
#include "dynamics/engine_pages_report.h"
#include "shell/numeric_text.h"
#include "shell/report_kit.h"
#include "thermal/thermal_model.h"
#include "thermal/thermal_report_inputs.h"

#include <cmath>
#include <ostream>

int DynamicsReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return PrintReport(DynamicsReportInto, args, out, err);
}

int DynamicsReportInto(const std::vector<std::string>& args, ReportOutput& out, std::ostream& err)
{
    // --steps: the calculation note's lines instead of the results.
    std::vector<std::string> rest = args;
    // Removed before parsing, repeats included, so parse does not meet it.
    const bool steps = std::erase(rest, std::string("--steps")) > 0;
    ReportValues values(DynamicsReportTable());
    if (const std::string error = values.parse(rest); !error.empty()) {
        err << error << '\n';
        return 2;
    }
    if (values.help) {
        PrintReportHelp(out.plain(), DynamicsReportTable());
        return 0;
    }

    // The thermal page first: P0 for the limits, then every input in order.
    const ThermalSwitches switches = ThermalSwitchesOf(values);
    ReportReader reader;
    const ThermalInputs in = ReadThermalPage(
        TipMotor(switches), [&values](const ThermalInputField& field) { return values.text(field.name); }, reader);
    if (ReadingStopped(reader, err))
        return 2;
    SharedState st;
    st.DecSep = DecSepOrDot();
    const ThermalOutcome thermal = ProgCalc(in, switches, st);
    if (!thermal.ok) {
        err << thermal.refusal << '\n';
        return 2;
    }
    st.bDiz = switches.diesel;
    st.iDiz = switches.diesel ? 1 : 0;
    st.bNadduv = thermal.kind.bNadduv;
    st.Measure = switches.Measure;
    st.nn = in.nnMot;
    st.Nen = in.Nen;
    // The cylinder count is read as a real number; rounding before the cast keeps 5.9999 from
    // becoming 5.
    st.icil = static_cast<int>(std::nearbyint(in.i));

    // The engine data of the wizard, then the pages.
    ReadEngineData(st, values, reader);
    if (ReadingStopped(reader, err))
        return 2;
    // With --steps the pages' results are not printed.
    ReportOutput unprinted;
    // The pages run with --steps too, as the step lines are made from the state afterwards; their
    // output goes to a spare object.
    if (!RunDynamicsPages(st, values, steps ? unprinted : out, err))
        return 2;
    if (steps) {
        out.plain() << EnginePagesStepLines(thermal, st);
        return 0;
    }
    if (values.state)
        PrintEnginePagesState(out.plain(), st);
    return 0;
}
