// `tracauto --report tractor …`: the tractor wizard's pages run in order
// without windows, printing what "Расчет", the speed characteristic and the
// traction characteristic show, in the common report format.
#pragma once

#include "shell/report_kit.h"

#include <iosfwd>
#include <string>
#include <vector>

// Returns the exit status: 0, or 2 for a refused input or a bad argument.
int TractorReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The same run in this process, what its pages show kept by out.
int TractorReportInto(const std::vector<std::string>& args, ReportOutput& out, std::ostream& err);
