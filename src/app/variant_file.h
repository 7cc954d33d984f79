// A student's variant: one calculation and every input and choice of its
// windows, kept in a text file (extension .tav) under the names of the
// calculation's report table, with the student's name and group for the
// title page. `tracauto --report NAME --variant FILE` and the windows read
// it the same way.
#pragma once

#include "shell/report_table.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline constexpr const char* kVariantSuffix = ".tav";

struct Variant {
    std::string calculation; // "thermal", "tractor" or "automobile"
    std::string student;
    std::string group;
    std::vector<std::pair<std::string, std::string>> values; // NAME, VALUE
};

struct VariantRead {
    Variant variant;
    std::string error; // Russian, naming the line; "" when the variant is good
};

// The report table of a calculation, or nullptr for a name of none.
const ReportTable* VariantTable(const std::string& calculation);
// The Russian name of a calculation, as the main window's labels say it.
std::string CalculationTitle(const std::string& calculation);
// Every calculation a variant may be of: "thermal (Тепловой расчет ДВС), …".
std::string CalculationsText();
// Their names, in the main window's order: thermal, tractor, automobile.
std::vector<std::string> CalculationNames();

// The names a variant of the table holds: every input of the windows, the
// report's own switches left out.
bool HeldByVariant(const ReportInput& input);

// The whole text checked before anything is taken from it: the lines, the
// calculation, every name and every value as its window would check it.
VariantRead ParseVariant(std::string_view text);
VariantRead ReadVariant(const std::string& path);

// The text of the file: a comment line that tells the program's files,
// calculation, student, group, then every value under a comment with its
// meaning.
std::string VariantText(const Variant& variant);

// `tracauto --report REPORT --variant FILE NAME=VALUE …`: the report's
// arguments, the file's values first so that the command line's own win.
// An empty REPORT takes the variant's calculation.
struct VariantArguments {
    std::vector<std::string> args;
    Variant variant;
    std::string error; // "tracauto: …" for the shell
};
VariantArguments VariantReportArguments(const std::string& report, const std::string& path,
                                        const std::vector<std::string>& overrides);

// A first command-line argument that opens a variant rather than choosing a
// developer mode: it ends with the variant suffix, holds a path ("./dd") or
// names an existing file and is longer than a mode.
bool IsVariantArgument(const std::string& argument);
