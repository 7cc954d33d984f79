/*
 * Runs one of the calculations by name, without windows. A single array pairs each report's table
 * with its run function, and the name lists, the help text and the dispatch all loop over it, so
 * its order is the order they share. RunReportInto settles the name and the arguments, merging in
 * a variant file when one is given, and hands the rest to the matching entry. Its own failures put
 * a message on the error stream and return status 2.
 */
#include "app/report.h"

#include "app/variant_file.h"
#include "automobile/auto_report.h"
#include "automobile/auto_report_inputs.h"
#include "dynamics/dynamics_report.h"
#include "dynamics/dynamics_report_inputs.h"
#include "speed/speed_report.h"
#include "speed/speed_report_inputs.h"
#include "thermal/thermal_report.h"
#include "thermal/thermal_report_inputs.h"
#include "tractor/tractor_report.h"
#include "tractor/tractor_report_inputs.h"

#include <algorithm>
#include <ostream>

namespace {

struct Report {
    // A function rather than a reference, so that building this array does not need the tables to
    // exist yet.
    const ReportTable& (*table)();
    ReportRun run;
};

const Report reports[] = {
    {ThermalReportTable, ThermalReportInto},   {AutomobileReportTable, AutomobileReportInto},
    {DynamicsReportTable, DynamicsReportInto}, {SpeedReportTable, SpeedReportInto},
    {TractorReportTable, TractorReportInto},
};

std::string names()
{
    std::string list;
    for (const Report& r : reports)
        list += (list.empty() ? "" : ", ") + r.table().name;
    return list;
}

} // namespace

std::vector<std::string> ReportNames()
{
    std::vector<std::string> list;
    for (const Report& r : reports)
        list.push_back(r.table().name);
    return list;
}

std::vector<const ReportTable*> ReportTables()
{
    std::vector<const ReportTable*> tables;
    for (const Report& r : reports)
        tables.push_back(&r.table());
    return tables;
}

std::string ReportList()
{
    std::string list;
    for (const Report& r : reports) {
        const std::string& name = r.table().name;
        // A 7-letter name gets 5 spaces. A name must not exceed 12 bytes, because the subtraction
        // is unsigned.
        list += "  " + name + std::string(12 - name.size(), ' ') + r.table().title + "\n";
    }
    return list;
}

int RunReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return PrintReport(RunReportInto, args, out, err);
}

int RunReportInto(const std::vector<std::string>& args, ReportOutput& out, std::ostream& err)
{
    if (args.empty()) {
        err << "tracauto: после --report нужно имя расчета: " << names() << '\n';
        return 2;
    }
    // Without a name the variant's own calculation is reported.
    const bool named = args[0] != "--variant";
    std::string name = named ? args[0] : std::string();
    // When the arguments begin with --variant nothing is skipped, and name stays empty until the
    // file supplies it.
    std::vector<std::string> rest(args.begin() + (named ? 1 : 0), args.end());
    if (const auto variant = std::find(rest.begin(), rest.end(), "--variant"); variant != rest.end()) {
        if (variant + 1 == rest.end()) {
            err << "tracauto: после --variant нужен файл" << '\n';
            return 2;
        }
        // Copied before the erase, which moves the elements and invalidates the iterator.
        const std::string path = *(variant + 1);
        rest.erase(variant, variant + 2);
        if (std::find(rest.begin(), rest.end(), "--variant") != rest.end()) {
            err << "tracauto: --variant задается только один раз" << '\n';
            return 2;
        }
        const VariantArguments fromFile = VariantReportArguments(name, path, rest);
        if (!fromFile.error.empty()) {
            err << fromFile.error << '\n';
            return 2;
        }
        name = fromFile.variant.calculation;
        rest = fromFile.args;
    }
    for (const Report& r : reports)
        if (name == r.table().name)
            return r.run(rest, out, err);
    err << "tracauto: неизвестный расчет «" << name << "» (есть: " << names() << ")" << '\n';
    return 2;
}
