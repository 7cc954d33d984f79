// The descriptions of the results and inputs as a person reads them: the
// tooltips' texts, the class sheet's column titles and the batch help.
#include "app/class_batch.h"
#include "app/class_results.h"
#include "app/report.h"
#include "app/variant_file.h"
#include "thermal/thermal_report_inputs.h"
#include "thermal/thermal_results.h"
#include "shell/tooltip_text.h"
#include "tractor/tractor_report_inputs.h"
#include "tractor/tractor_results.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

// Applies the switches in the order given, on top of the table's defaults. ReportValues::set
// returns an empty string when it accepts a value, so a misspelt switch in a case fails here with
// its name instead of showing up later as a puzzling difference between two texts.
ReportValues valuesOf(const ReportTable& table, const std::vector<std::pair<std::string, std::string>>& switches)
{
    ReportValues values(table);
    for (const auto& [name, value] : switches)
        EXPECT_EQ(values.set(name, value), "") << name;
    return values;
}

TEST(Tooltips, TellTheQuantityItsUnitItsLimitsAndTheDemonstration)
{
    struct Case {
        const char* what;
        const ReportTable& table;
        // What a case changes from the defaults. The units and the numbers follow it: with Measure
        // at 0 the demonstration speed reads 7,9 км/ч, with 1 it reads 2,1944 м/с, which is 7.9 /
        // 3.6.
        std::vector<std::pair<std::string, std::string>> switches;
        // Each case fills just one of input and result. The loop takes an empty input as the sign
        // that the case is about a result.
        std::string input; // or
        std::string result;
        std::string text;
    } cases[] = {
        {"an input with a range and a demonstration", TractorReportTable(), {}, "Pn1", "",
         "Номинальная сила тяги на первой передаче Pн1, кН\nДопустимо: > 0 и ≤ 1000 кН\n"
         "Демонстрационное значение: 14,5 кН"},
        {"limits that are multiples of another input", ThermalReportTable(), {}, "Pg", "",
         "Давление Pг, МПа\nДопустимо: (1,1…1,25)·Po\nДемонстрационное значение: 0,110 МПа"},
        {"a speed in km/h", TractorReportTable(), {{"Measure", "0"}}, "vn1", "",
         "Рабочая скорость движения при номинальной силе тяги Vн1, км/ч\nДопустимо: > 0 и ≤ 100 км/ч\n"
         "Демонстрационное значение: 7,9 км/ч"},
        {"the same speed in m/s", TractorReportTable(), {{"Measure", "1"}}, "vn1", "",
         "Рабочая скорость движения при номинальной силе тяги Vн1, м/с\nДопустимо: > 0 и ≤ 50 м/с\n"
         "Демонстрационное значение: 2,1944 м/с"},
        {"a result with the petrol engine's usual range", ThermalReportTable(), {}, "", "Ta",
         "Температура в конце впуска Ta, К\nОбычные значения: 340…400 К"},
        {"the diesel's", ThermalReportTable(), {{"motor", "diesel"}}, "", "Ta",
         "Температура в конце впуска Ta, К\nОбычные значения: 310…350 К"},
        {"a range of the boost pressure", ThermalReportTable(), {{"motor", "diesel"}, {"nadduv", "1"}}, "", "Pa",
         "Давление в конце впуска Pa, МПа\nОбычные значения: (0,90…0,96)·Pк"},
        {"a result without a range", ThermalReportTable(), {}, "", "Vh", "Рабочий объем цилиндра Vh, дм³"},
        {"a result's speed in m/s", TractorReportTable(), {{"Measure", "1"}}, "", "txtv1",
         "Расчетная скорость на первой передаче V1, м/с"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so that a switch such as motor=diesel does not carry over into
        // the next one.
        const ReportValues values = valuesOf(c.table, c.switches);
        if (!c.input.empty()) {
            // The name must be in the table, since the pointer found is dereferenced at once. The
            // last argument is the decimal separator: with a comma the demonstration force reads
            // 14,5.
            EXPECT_EQ(InputTooltip(*c.table.find(c.input), values, ","), c.text);
        } else {
            // Every table but the thermal one is taken for the tractor's here. A case on a third
            // table needs its own choice of results.
            const auto& results = c.table.name == "thermal" ? ThermalResultQuantities() : TractionResultQuantities();
            EXPECT_EQ(ResultTooltip(*FindResult(results, c.result), values, ","), c.text);
        }
    }
}

TEST(ResultColumnTitle, IsTheWindowsCaptionAndUnitWithTheGearOrLine)
{
    const struct {
        const char* name;
        // The Measure settings the column covers. A speed under {0} is in км/ч, under {1} in м/с,
        // and under {0, 1} the title names both; with an empty set it reads км/ч. A unit that is
        // the same under both, such as л/100км, is written once.
        std::set<int> measures;
        const char* title;
    } cases[] = {
        {"txtmt", {0}, "Эксплуатационная масса mэ, кг"},
        {"KPDe", {0}, "Эффективный КПД ηe"}, // no unit; the window's caption is the symbol alone
        {"geMot", {0}, "Удельный эффективный расход топлива ge, г/кВт·ч"},
        {"txtma", {0}, "Масса автомобиля mа, кг"}, // one blank where the window has two
        {"sgDin.Dmax.1", {0}, "Наибольший динамический фактор Dmax, 1-я передача"},
        {"sgTrans.v.Т2", {1}, "Скорость движения v, 2-я транспортная передача, м/с"},
        {"sgTrans.v.3", {0}, "Скорость движения v, 3-я передача, км/ч"},
        {"sgEcon.Qsmax.3", {0, 1}, "Наибольший путевой расход топлива Qs, 3-я линия, л/100км"},
        {"txtv1", {0, 1}, "Расчетная скорость на первой передаче V1, км/ч или м/с"},
        {"sgDin.vmax", {}, "Наибольшая скорость движения vmax, км/ч"},
        {"unknown", {0}, "unknown"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResultColumnTitle(c.name, c.measures), c.title) << c.name;
}

// Whatever a report gives the sheet is described: a result without a
// description would be titled by its bare name.
TEST(ResultColumnTitle, EveryResultOfEveryReportIsDescribed)
{
    // In each run the first string is the calculation and the rest are switches. The runs differ
    // in their switches because these can change which results a report has.
    const std::vector<std::vector<std::string>> runs = {
        {"thermal"}, {"thermal", "motor=diesel", "nadduv=1"}, {"tractor"}, {"tractor", "Trac=1", "Measure=1"},
        {"automobile"}, {"automobile", "PramUskor=3", "LinEcon=1"},
    };
    for (const auto& args : runs) {
        ReportOutput shown;
        std::ostringstream err;
        // A failed run has no results worth checking, so the test stops here and prints the
        // report's own error text.
        ASSERT_EQ(RunReportInto(args, shown, err), 0) << err.str();
        const NamedTexts results = ResultsOfReport(args[0], shown.windows());
        // Keeps the loop below from passing on an empty or nearly empty list.
        EXPECT_GT(results.size(), 15u);
        // ResultColumnTitle hands back a name it does not know unchanged, as the "unknown" case
        // above shows. A title that differs from its name therefore means that a description was
        // found.
        for (const auto& [name, text] : results)
            EXPECT_NE(ResultColumnTitle(name, {0}), name) << args[0];
    }
}

TEST(BatchHelp, ListsEveryResultColumnWithItsTitle)
{
    const std::string help = BatchHelp();
    for (const std::string& calculation : CalculationNames())
        for (const ResultQuantity& r : SheetResults(calculation)) {
            // A result with a non-empty per is looked up with ".N" in place of a number, so that
            // one line of the help can stand for sgDin.Dmax.1, sgDin.Dmax.2 and so on.
            const std::string name = r.name + (r.per.empty() ? "" : ".N");
            // The line break and blanks in front and the blank behind make the whole name match,
            // so that txtv1 is not found inside a longer name. The position is that of the line
            // break, which is why the line itself is cut out from at + 1.
            const std::size_t at = help.find("\n    " + name + " ");
            ASSERT_NE(at, std::string::npos) << name;
            const std::string title = ResultColumnTitle(name, {0});
            // The title's first words stand on the name's line.
            const std::string line = help.substr(at + 1, help.find('\n', at + 1) - at - 1);
            // Looks for the title only up to its first blank, for example "Эффективный" of
            // "Эффективный КПД ηe", so a long title may go on in further lines of the help.
            EXPECT_NE(line.find(title.substr(0, title.find(' '))), std::string::npos) << line;
        }
}

} // namespace
