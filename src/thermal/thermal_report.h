// `tracauto --report thermal …`: what the thermal calculation window would
// show for the given engine, as tab-separated lines.
#pragma once

#include "shell/report_kit.h"
#include "thermal/thermal_model.h"

#include <iosfwd>
#include <string>
#include <vector>

// Returns the exit status: 0, or 2 for a refused input or a bad argument.
int ThermalReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The same run in this process: every result line kept as NAME and the
// text shown, in the unnamed window.
int ThermalReportInto(const std::vector<std::string>& args, ReportOutput& out, std::ostream& err);

// The thermal calculation window as a wizard's report prints its page
// "Тепловой расчет": "## TfmMotor", every result field as shown, then lTz.
void PrintThermalWindow(ReportOutput& out, const ThermalOutcome& outcome);

// The text of S_gen (gе), which the wizard takes for gен.
std::string ShownSpecificConsumption(const ThermalOutcome& outcome);
