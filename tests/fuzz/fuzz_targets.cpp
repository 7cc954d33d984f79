/*
 * Feeds arbitrary bytes to the text readers and checks what they answer. Each target calls its
 * reader, and where the reader reports no error, require tests a property of the result and aborts
 * if it does not hold. A refusal is a good answer; an exception is left to the caller. FuzzTargets
 * ties each target to its name and seeds, and both the test suite and the libFuzzer main take them
 * from there.
 */
#include "fuzz_targets.h"

#include "app/class_list.h"
#include "app/report.h"
#include "app/variant_file.h"
#include "automobile/auto_report_inputs.h"
#include "dynamics/dynamics_report_inputs.h"
#include "shell/csv_text.h"
#include "shell/numeric_text.h"
#include "shell/variant_text.h"
#include "speed/speed_report_inputs.h"
#include "thermal/thermal_report_inputs.h"
#include "tractor/tractor_report_inputs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// Aborts instead of throwing, so no handler can swallow a broken promise and libFuzzer sees a
// crash.
void require(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

int codePoints(const std::string& text)
{
    int count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a two-byte Cyrillic
    // letter counts once.
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

std::vector<std::string> lines(std::string_view bytes)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    // The <= yields the piece after the last newline as well: empty bytes give one empty line, and
    // "a\n" gives "a" and an empty one. A carriage return stays in its line.
    while (start <= bytes.size()) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        out.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

const ReportTable* const kTables[] = {&ThermalReportTable(), &SpeedReportTable(), &DynamicsReportTable(),
                                      &TractorReportTable(), &AutomobileReportTable()};

} // namespace

void FuzzNumbers(std::string_view bytes)
{
    const std::string text(bytes);
    const ParsedNumber n = ParseNumber(text);
    const bool number = !n.empty && !n.badPosition && !n.outOfRange;
    if (number)
        require(std::isfinite(n.value), "a number read is finite");
    // Zero means no bad position; otherwise it counts characters from 1, not bytes. One past the
    // end is allowed for a text that breaks off: "1e" may report 3.
    if (n.badPosition)
        require(n.badPosition >= 1 && n.badPosition <= codePoints(n.text) + 1, "the bad position lies in the text");
    const std::optional<double> zero = StrToFloatZero(text);
    // The one difference between the two: an empty text has a value here, though ParseNumber finds
    // no number in it.
    require(zero.has_value() == (text.empty() || number), "StrToFloatZero refuses what ParseNumber refuses");
    // The texts a window would show for it, with the decimals the first byte picks.
    const double value = number ? n.value : 0;
    // Gives 0 to 7 decimals: a text starting with "1" (byte 49) gets 49 % 8 = 1. Unreadable texts
    // go on with the value 0.
    const int decimals = bytes.empty() ? 2 : static_cast<unsigned char>(bytes[0]) % 8;
    for (const std::string& shown : {StrFix(value, 0, decimals), FloatToStrSep(value), RoundToStr(decimals, value),
                                     FloatToStrExp(value, decimals, 4, decimals % 2 == 0)})
        require(shown.find("nan") == std::string::npos && shown.find("inf") == std::string::npos,
                "a finite number is shown as one");
    // The result is dropped; the call only has to return.
    InLimits(value, -1, 1);
}

void FuzzVariantText(std::string_view bytes)
{
    const VariantLines lines = ParseVariantText(bytes);
    if (lines.error.empty())
        for (const VariantLine& line : lines.lines)
            require(line.number >= 1, "lines are numbered from 1");
    const VariantRead read = ParseVariant(bytes);
    // Other code dereferences VariantTable's result for a known calculation, so a variant read
    // without an error must name one.
    if (read.error.empty())
        require(VariantTable(read.variant.calculation) != nullptr, "a variant read is of a calculation");
}

void FuzzClassList(std::string_view bytes)
{
    // The empty name stands for no calculation given, which leaves it to the list itself.
    for (const std::string report : {"", "tractor", "automobile", "thermal"}) {
        const ClassListRead read = ParseClassList(bytes, report);
        if (!read.error.empty())
            continue;
        for (const CsvRow& row : read.list.rows) {
            // The width is checked before the row is turned into a variant, since cells and
            // columns are matched by position. A row that makes no valid variant is no fault here.
            require(row.cells.size() == read.list.columns.size(), "every row as wide as the header");
            RowAsVariant(read.list, row, report);
        }
    }
}

void FuzzReportArguments(std::string_view bytes)
{
    std::vector<std::string> args = lines(bytes);
    // Files are the variant target's: a path could name a pipe that never ends.
    std::erase(args, std::string("--variant"));
    std::ostringstream out, err;
    const int status = RunReport(args, out, err);
    require(status == 0 || status == 2, "a report ends with 0 or 2");
    // The same arguments go to all five tables, so names that belong to another report are tried
    // as well.
    for (const ReportTable* table : kTables) {
        ReportValues values(*table);
        values.parse(args);
        for (const std::string& a : args)
            if (const std::size_t eq = a.find('='); eq != std::string::npos)
                CheckReportValue(*table, a.substr(0, eq), a.substr(eq + 1));
    }
}

const std::vector<FuzzTarget>& FuzzTargets()
{
    // Built at the first call and kept to the end of the run, so the pointers FindFuzzTarget hands
    // out stay valid.
    static const std::vector<FuzzTarget> targets = {
        {"numbers", FuzzNumbers, FuzzNumberSeeds},
        {"variant_text", FuzzVariantText, FuzzVariantSeeds},
        {"class_list", FuzzClassList, FuzzClassListSeeds},
        {"report_arguments", FuzzReportArguments, FuzzReportSeeds},
    };
    return targets;
}

// Returns null for an unknown name. The libFuzzer main dereferences the result at once, so the
// name its build sets must match one in the list.
const FuzzTarget* FindFuzzTarget(std::string_view name)
{
    for (const FuzzTarget& t : FuzzTargets())
        if (name == t.name)
            return &t;
    return nullptr;
}
