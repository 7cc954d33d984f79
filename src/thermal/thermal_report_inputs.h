// The thermal report's table: the window's switches and every input edit,
// with the demonstration engine of each kind as defaults and the limits of
// each kind; and the reading of the page as "Расчет" reads it.
#pragma once

#include "shell/report_kit.h"
#include "shell/report_table.h"
#include "thermal/thermal_inputs.h"

#include <functional>
#include <string>
#include <vector>

const ReportTable& ThermalReportTable();

// A wizard's switch of the thermal calculation, and what holds with it on.
ReportInput ThermalSwitch();
inline const ReportCondition kWithThermal = {{"thermal", "1"}};

// What a wizard's thermal page adds to the wizard's own inputs: the
// turbocharging switches and every input the wizard does not fill in
// itself (all but Nen, i, E, SD, RL, Vp, nnMot), read with thermal=1.
std::vector<ReportInput> ThermalPageInputs();

// The switches of the table's values.
ThermalSwitches ThermalSwitchesOf(const ReportValues& values);

// Reads the page as "Расчет" does: Po first for the limits of Pг and Pк,
// then every input of the kind in order; the reader keeps every message.
ThermalInputs ReadThermalPage(const ThermalKind& kind, const std::function<std::string(const ThermalInputField&)>& text,
                              ReportReader& reader);
