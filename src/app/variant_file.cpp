/*
 * Turns a variant into the text of its file and back, and checks it against the report table of
 * its calculation. Reading goes from ReadVariant to ParseVariant, which finds the calculation
 * first, because its table decides which names and values are allowed. Writing goes through
 * variantLines, shared by VariantText and VariantWriteRefusal, so the lines checked are the lines
 * written. Errors come back as text in the result, and callers look at that before using the
 * variant.
 */
#include "app/variant_file.h"

#include "automobile/auto_report_inputs.h"
#include "shell/shown_path.h"
#include "shell/utf8_text.h"
#include "shell/variant_text.h"
#include "thermal/thermal_report_inputs.h"
#include "tractor/tractor_report_inputs.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

struct Calculation {
    const char* name;
    const ReportTable& (*table)();
    const char* title;
};

// The order here is the order of CalculationNames and CalculationsText. A new calculation needs
// its row here to be accepted in a file.
const Calculation kCalculations[] = {
    {"thermal", ThermalReportTable, "Тепловой расчет ДВС"},
    {"tractor", TractorReportTable, "Тяговый расчет трактора"},
    {"automobile", AutomobileReportTable, "Тяговый расчет автомобиля"},
};

const Calculation* calculationOf(const std::string& name)
{
    for (const Calculation& c : kCalculations)
        if (name == c.name)
            return &c;
    return nullptr;
}

// The lines of the variant itself rather than of its calculation.
bool ownLine(const std::string& name)
{
    return name == "calculation" || name == "student" || name == "group";
}

// Selects the wording and units of the comments. Only the value "1" gives 1; another value or no
// Measure line gives 0, and the first such line decides.
int measureOf(const Variant& variant)
{
    for (const auto& [name, value] : variant.values)
        if (name == "Measure")
            return value == "1" ? 1 : 0;
    return 0;
}

// The lines of the file and the name each NAME=VALUE line is of ("" for a
// comment).
std::vector<std::pair<std::string, std::string>> variantLines(const Variant& variant)
{
    // Null for an unknown calculation; the values are then still listed, but without the comments
    // on their meaning.
    const ReportTable* table = VariantTable(variant.calculation);
    std::vector<std::pair<std::string, std::string>> lines = {
        {"", std::string(kVariantFirstLine)},
        {"", "# " + CalculationTitle(variant.calculation) + ". Строки ИМЯ=ЗНАЧЕНИЕ, \"#\" — примечание."},
        {"calculation", "calculation=" + variant.calculation},
        {"student", "student=" + VariantValueText(variant.student)},
        {"group", "group=" + VariantValueText(variant.group)},
    };
    const int Measure = measureOf(variant);
    for (const auto& [name, value] : variant.values) {
        if (const ReportInput* in = table ? table->find(name) : nullptr) {
            const std::string unit = UnitOf(*in, Measure);
            lines.emplace_back("", "# " + MeaningOf(*in, Measure) + (unit.empty() ? "" : ", " + unit));
        }
        lines.emplace_back(name, name + "=" + VariantValueText(value));
    }
    lines.emplace_back("", std::string(kVariantLastLine));
    return lines;
}

} // namespace

std::string CalculationsText()
{
    std::string text;
    for (const Calculation& c : kCalculations)
        text += (text.empty() ? "" : ", ") + std::string(c.name) + " (" + c.title + ")";
    return text;
}

std::vector<std::string> CalculationNames()
{
    std::vector<std::string> names;
    for (const Calculation& c : kCalculations)
        names.emplace_back(c.name);
    return names;
}

// Points at the table the row's function returns by reference, so the caller owns nothing and must
// not delete it.
const ReportTable* VariantTable(const std::string& calculation)
{
    const Calculation* c = calculationOf(calculation);
    return c ? &c->table() : nullptr;
}

std::string CalculationTitle(const std::string& calculation)
{
    const Calculation* c = calculationOf(calculation);
    return c ? c->title : std::string();
}

bool HeldByVariant(const ReportInput& input)
{
    return !input.reportOnly;
}

// Whether an input is read can depend on the other values, so all of them are loaded before the
// question is put. The set is built anew on each call.
bool ReadUnder(const ReportTable& table, const std::map<std::string, std::string>& values, const std::string& name)
{
    ReportValues read(table);
    for (const auto& [other, text] : values)
        read.set(other, text);
    return read.read(name);
}

VariantRead ParseVariant(std::string_view text, VariantCheck check)
{
    VariantRead result;
    const VariantLines parsed = ParseVariantText(text);
    if (!parsed.error.empty()) {
        result.error = parsed.error;
        return result;
    }
    // The calculation line may stand anywhere in the file; the first one counts.
    const auto calculationLine =
        std::find_if(parsed.lines.begin(), parsed.lines.end(), [](const VariantLine& l) { return l.name == "calculation"; });
    if (calculationLine == parsed.lines.end()) {
        result.error = "Нет строки calculation=…: это не вариант курсовой работы. Расчет задается строкой "
                       "calculation= с одним из значений: " + CalculationsText() + ".";
        return result;
    }
    const Calculation* calculation = calculationOf(calculationLine->value);
    if (!calculation) {
        result.error = AtLine(calculationLine->number, "расчет «" + calculationLine->value +
                                                           "» неизвестен; допустимо " + CalculationsText() + ".");
        return result;
    }
    const ReportTable& table = calculation->table();
    // Gathered in full before the first check, since a value may depend on a switch that stands
    // further down the file.
    std::map<std::string, std::string> values;
    for (const VariantLine& line : parsed.lines)
        if (!ownLine(line.name))
            values[line.name] = line.value;
    // Refers into the result, so a refusal in the loop returns a partly filled variant beside the
    // error. Use the variant only when the error is empty.
    Variant& v = result.variant;
    v.calculation = calculation->name;
    for (const VariantLine& line : parsed.lines) {
        if (line.name == "student" || line.name == "group") {
            (line.name == "student" ? v.student : v.group) = line.value;
            continue;
        }
        if (line.name == "calculation")
            continue;
        // A name outside the table and a switch that belongs to the report alone are refused
        // alike, with the line's number.
        const ReportInput* in = table.find(line.name);
        if (!in || !HeldByVariant(*in)) {
            result.error = AtLine(line.number, "имя «" + line.name + "» не из исходных данных расчета «" +
                                                   calculation->title + "».");
            return result;
        }
        // The windows take an edit's text as typed.
        const bool checked = check == VariantCheck::Report ? ReadUnder(table, values, line.name)
                                                           : in->kind == ReportKind::Switch;
        if (std::string refusal = checked ? CheckVariantValue(table, line, values) : std::string(); !refusal.empty()) {
            result.error = refusal;
            return result;
        }
        v.values.emplace_back(line.name, line.value);
    }
    return result;
}

VariantRead ReadVariant(const std::string& path, VariantCheck check)
{
    const VariantBytes bytes = ReadVariantBytes(path);
    if (!bytes.error.empty()) {
        VariantRead result;
        result.error = bytes.error;
        return result;
    }
    return ParseVariant(bytes.bytes, check);
}

std::string VariantText(const Variant& variant)
{
    std::string text;
    for (const auto& [name, line] : variantLines(variant))
        text += line + "\n";
    return text;
}

std::string VariantWriteRefusal(const Variant& variant)
{
    const ReportTable* table = VariantTable(variant.calculation);
    for (const auto& [name, line] : variantLines(variant)) {
        // The limit is in bytes and covers the whole line, so the name and "=" count too, and a
        // Cyrillic letter takes two bytes in UTF-8.
        const bool tooLong = line.size() > kVariantMaxLineBytes;
        if (!tooLong && IsUtf8(line))
            continue;
        const ReportInput* in = table ? table->find(name) : nullptr;
        // The message names the field as the user knows it: the title page's label, else the
        // input's meaning, else the bare name.
        const std::string field = name == "student" ? "Студент" : name == "group" ? "Группа"
                                  : in                ? MeaningOf(*in, measureOf(variant))
                                                      : name;
        return "текст поля «" + field + "» " +
               (tooLong ? "длиннее, чем вмещает строка файла (" + std::to_string(kVariantMaxLineBytes) + " байт)"
                        : std::string("не в кодировке UTF-8"));
    }
    return {};
}

Variant WithEveryInput(const Variant& given)
{
    Variant full = given;
    // Emptied so that the table alone decides what is listed and in which order. An unknown
    // calculation therefore returns no values at all.
    full.values.clear();
    const ReportTable* table = VariantTable(given.calculation);
    if (!table)
        return full;
    ReportValues values(*table);
    for (const auto& [name, value] : given.values)
        values.set(name, value);
    // Only the table's own inputs are copied out, so a given name that is not in the table does
    // not reach the result.
    for (const ReportInput& in : table->inputs)
        if (HeldByVariant(in))
            full.values.emplace_back(in.name, values.text(in.name));
    return full;
}

VariantArguments VariantReportArguments(const std::string& report, const std::string& path,
                                        const std::vector<std::string>& overrides)
{
    VariantArguments result;
    // Uses the default Report check, so a value the report would refuse stops here with its line.
    const VariantRead read = ReadVariant(path);
    if (!read.error.empty()) {
        result.error = "tracauto: " + ShownPath(path) + ": " + read.error;
        return result;
    }
    if (!report.empty() && read.variant.calculation != report) {
        result.error =
            "tracauto: " + ShownPath(path) + " — вариант расчета " + read.variant.calculation + ", а не " + report;
        return result;
    }
    result.variant = read.variant;
    // With A=1 in the file and A=2 on the command line the arguments are A=1, A=2, and the later
    // one wins. The variant in the result keeps the file's 1.
    for (const auto& [name, value] : read.variant.values)
        result.args.push_back(name + "=" + value);
    result.args.insert(result.args.end(), overrides.begin(), overrides.end());
    return result;
}

bool IsVariantArgument(const std::string& argument)
{
    const std::string suffix = kVariantSuffix;
    // An argument shorter than the suffix gives an empty tail, which avoids a start position below
    // zero in substr.
    std::string tail = argument.size() >= suffix.size() ? argument.substr(argument.size() - suffix.size()) : "";
    // Lower case makes "WORK.TAV" count as a variant. The unsigned char matters, as tolower is
    // undefined for the negative values that bytes of Cyrillic text can have as plain char.
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    if (tail == suffix || argument.find('/') != std::string::npos)
        return true;
    std::error_code ec;
    // One or two characters stay a mode even if a file of that name exists; "./dd" was already
    // accepted by its slash. The error code keeps a failed file query from throwing.
    return argument.size() > 2 && std::filesystem::is_regular_file(std::filesystem::u8path(argument), ec);
}
