// Headless reports: `tracauto --report NAME [NAME=VALUE ...]` prints what the
// windows of a calculation would show, from the same model code.
#pragma once

#include "shell/report_kit.h"

#include <iosfwd>
#include <string>
#include <vector>

// args: NAME and its NAME=VALUE arguments. Returns the exit status.
int RunReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The same run in this process: what it printed kept by out, window by
// window, for what takes its results from it.
int RunReportInto(const std::vector<std::string>& args, ReportOutput& out, std::ostream& err);

// One line per report: its name and, from its table, what it calculates.
std::string ReportList();

// The names --report knows.
std::vector<std::string> ReportNames();

struct ReportTable;
// The tables of every report, in the order --help lists them.
std::vector<const ReportTable*> ReportTables();
