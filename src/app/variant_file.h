// A student's variant: one calculation and every input and choice of its
// windows, kept in a text file (extension .tav) under the names of the
// calculation's report table, with the student's name and group for the
// title page. `tracauto --report NAME --variant FILE` and the windows read
// it the same way.
#pragma once

#include "shell/report_table.h"

#include <map>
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

// How far the values are checked: as the report reads them (every value
// the calculation reads under the variant's switches as its window would
// check it), or as the windows take them (a switch must be one of its
// values; an edit's text is restored as typed and refused where its page
// reads it, as if typed).
enum class VariantCheck { Report, Windows };

// The calculation reads the input under the variant's values: the report
// checks its value. One it does not read is no report's business.
bool ReadUnder(const ReportTable& table, const std::map<std::string, std::string>& values, const std::string& name);

// The whole text checked before anything is taken from it: the lines, the
// calculation, every name and the values.
VariantRead ParseVariant(std::string_view text, VariantCheck check = VariantCheck::Report);
VariantRead ReadVariant(const std::string& path, VariantCheck check = VariantCheck::Report);

// The text of the file: the program's first line, calculation, student,
// group, then every value under a comment with its meaning, and the
// program's last line (variant_text.h).
std::string VariantText(const Variant& variant);
// Why the text of the variant could not be read back as it is (a text too
// long for a line of the file), naming the edit; "" when it can be saved.
std::string VariantWriteRefusal(const Variant& variant);

// The variant with every input of its calculation: those given, the others
// with their default under the switches given, in the table's order.
Variant WithEveryInput(const Variant& given);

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
