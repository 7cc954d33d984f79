// The speed report's table: the engine kind, the unit, the nominal data and
// the multipliers of the wizards' data page, with the ranges the speed
// characteristic refuses outside.
#pragma once

#include "shell/report_table.h"

#include <string>

const ReportTable& SpeedReportTable();

// An input of the table as a wizard reads it too (nn, gen, Delno,
// Deltareg, DelGtx); the wizard sets its own defaults where they differ.
ReportInput SpeedReportInput(const std::string& name);
