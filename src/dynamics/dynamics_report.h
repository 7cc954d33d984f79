// `tracauto --report dynamics …`: the thermal calculation, then the three
// engine dynamics pages as the wizards show them, in the common report format.
#pragma once

#include "shell/report_kit.h"

#include <iosfwd>
#include <string>
#include <vector>

// Returns the exit status: 0, or 2 for a refused input or a bad argument.
int DynamicsReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The same run in this process, what its pages show kept by out.
int DynamicsReportInto(const std::vector<std::string>& args, ReportOutput& out, std::ostream& err);
