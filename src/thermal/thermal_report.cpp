/*
 * Prints the thermal calculation as text, either as a report of its own or as a window section
 * within another report. ThermalReportInto parses the arguments, reads the inputs, runs ProgCalc
 * and then prints either the note's steps or the results followed by the handed-on state. Errors
 * go to err with status 2, and no result is printed before the calculation has succeeded.
 */
#include "thermal/thermal_report.h"

#include "shell/note_text.h"
#include "shell/report_kit.h"
#include "shell/report_table.h"
#include "shell/state.h"
#include "thermal/thermal_note.h"
#include "thermal/thermal_report_inputs.h"
#include "thermal/thermal_view.h"

#include <ostream>
#include <string>

int ThermalReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return PrintReport(ThermalReportInto, args, out, err);
}

int ThermalReportInto(const std::vector<std::string>& args, ReportOutput& out, std::ostream& err)
{
    // --steps: the calculation note's lines instead of the results.
    std::vector<std::string> rest = args;
    // Removed before parsing, since the option is handled here and is not one of the table's
    // inputs. Repeating it does no harm.
    const bool steps = std::erase(rest, std::string("--steps")) > 0;
    ReportValues values(ThermalReportTable());
    if (const std::string error = values.parse(rest); !error.empty()) {
        err << error << '\n';
        return 2;
    }
    if (values.help) {
        PrintReportHelp(out.plain(), ThermalReportTable());
        return 0;
    }
    const ThermalSwitches switches = ThermalSwitchesOf(values);
    const ThermalKind kind = TipMotor(switches);
    ReportReader reader;
    const ThermalInputs in =
        ReadThermalPage(kind, [&values](const ThermalInputField& field) { return values.text(field.name); }, reader);
    if (ReadingStopped(reader, err))
        return 2;

    // A fresh local state, so the values printed at the end come from this run alone.
    SharedState st;
    const ThermalOutcome outcome = ProgCalc(in, switches, st);
    if (!outcome.ok) {
        err << outcome.refusal << '\n';
        return 2;
    }
    if (steps) {
        out.plain() << NoteStepLines(ThermalSteps(outcome).steps);
        return 0;
    }
    for (const ShownResult& s : ThermalTexts(outcome)) {
        if (!s.present)
            continue;
        // The second text holds five tab-separated columns: name, number, shown text, verdict and
        // range. Without a typical range the verdict column is left empty but keeps its tab.
        out.fieldLine(s.row->name, s.text,
                      std::string(s.row->name) + '\t' + StateNumber(s.value) + '\t' + s.text + '\t' +
                          (s.hasRange ? (s.usual ? "usual" : "unusual") : "") + '\t' + s.range);
    }
    PrintField(out, "lTz", CombustionEquationText(outcome.results));
    // The values handed on to the engine dynamics are always part of this report.
    const std::pair<const char*, double> written[] = {
        {"Pg", st.Pg}, {"Pa", st.Pa}, {"Pc", st.Pc},   {"Pz", st.Pz}, {"Pb", st.Pb},
        {"Vh", st.Vh}, {"Vc", st.Vc}, {"Va", st.Va},   {"Vz", st.Vz}, {"n1", st.n1},
        {"n2", st.n2}, {"lam", st.lam}, {"Rm", st.Rm}, {"Dm", st.Dm}, {"KPDm", st.KPDm},
    };
    for (const auto& [name, value] : written)
        PrintState(out.plain(), name, value);
    return 0;
}

void PrintThermalWindow(ReportOutput& out, const ThermalOutcome& outcome)
{
    PrintWindow(out, "TfmMotor");
    // Results with an empty field name have no place in the window and are left out, as are blank
    // texts.
    for (const ShownResult& shown : ThermalTexts(outcome))
        if (shown.present && *shown.row->field && !shown.text.empty())
            PrintField(out, shown.row->field, shown.text);
    PrintField(out, "lTz", CombustionEquationText(outcome.results));
}

// Empty when no result belongs to that field.
std::string ShownSpecificConsumption(const ThermalOutcome& outcome)
{
    for (const ShownResult& shown : ThermalTexts(outcome))
        if (std::string(shown.row->field) == "S_gen")
            return shown.text;
    return {};
}
