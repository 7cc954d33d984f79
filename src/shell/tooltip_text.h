// The tooltip of an input edit or a result field, from the tables that
// describe them: the quantity in words with its unit, the range an input
// must lie in and the demonstration's value, or the range a result usually
// lies in. Numbers with the decimal mark given (the locale's).
#pragma once

#include "shell/report_table.h"
#include "shell/result_quantity.h"

#include <string>

// Under the switches of `values`: the unit, the range that holds, the default.
std::string InputTooltip(const ReportInput& input, const ReportValues& values, const std::string& decimalMark);
std::string ResultTooltip(const ResultQuantity& result, const ReportValues& values, const std::string& decimalMark);
