// `tracauto --report speed …`: what the speed characteristic window shows
// for the given engine, in the common report format.
#pragma once

#include "shell/report_kit.h"
#include "speed/speed_table.h"

#include <iosfwd>
#include <string>
#include <vector>

// Returns the exit status: 0, or 2 for a refused input or a bad argument.
int SpeedReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The same run in this process, what it shows kept by out.
int SpeedReportInto(const std::vector<std::string>& args, ReportOutput& out, std::ostream& err);

// The speed characteristic window's block, as every report prints it.
void PrintSkorWindow(ReportOutput& out, const SkorTexts& texts);

// Nен as the wizards' demonstration tasks give it: the tractor's for a
// diesel, the automobile's for a petrol engine (MotorType 0), their speeds
// typed in the unit Measure names.
double DemoNen(int MotorType, int Measure);
