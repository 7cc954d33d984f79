// The engine pages without windows, as the wizards' reports and the
// dynamics report print them: the thermal calculation page, then "p-V,
// p-φ", "T, Z" and "ΣT", each step with the checks of its window.
#pragma once

#include "shell/report_kit.h"
#include "shell/report_table.h"
#include "shell/state.h"
#include "thermal/thermal_model.h"

#include <iosfwd>
#include <string>

// The engine data of the task page into the state: ψ, mп, mш, the V engine
// and, for a V engine, θ.
void ReadEngineData(SharedState& st, const ReportValues& values, ReportReader& reader);

// The wizard's page "Тепловой расчет": the thermal calculation of the
// wizard's engine (its power text Nen, cylinders, ε, S/D, R/L, vп and
// speed; the cycle inputs typed or the demonstration of the kind), its
// block printed as the window shows it. Returns the text of S_gen, which
// the wizard takes for gен, or "" after the window's message on err;
// `shown`, when given, gets the calculation the window shows.
std::string RunThermalPage(SharedState& st, const ReportValues& values, const std::string& Nen, ReportOutput& out,
                           std::ostream& err, ThermalOutcome* shown = nullptr);

// The three dynamics pages on a state that the thermal calculation has
// filled, with the engine data read; "T, Z" reads the flywheel inputs as
// its forward step does. False after the window's message on err.
bool RunDynamicsPages(SharedState& st, const ReportValues& values, ReportOutput& out, std::ostream& err);

// The four engine pages' notes as --steps prints them, each after a line
// "#<TAB>title": the thermal calculation `thermal`, then the diagram, the
// forces (worked through for 30°) and ΣT with the flywheel from the state
// the pages left.
std::string EnginePagesStepLines(const ThermalOutcome& thermal, const SharedState& st);

// What the engine pages wrote into the state, for --state.
void PrintEnginePagesState(std::ostream& out, const SharedState& st);
