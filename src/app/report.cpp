#include "app/report.h"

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

#include <ostream>

namespace {

struct Report {
    const ReportTable& (*table)();
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

const Report reports[] = {
    {ThermalReportTable, ThermalReport},   {AutomobileReportTable, AutomobileReport},
    {DynamicsReportTable, DynamicsReport}, {SpeedReportTable, SpeedReport},
    {TractorReportTable, TractorReport},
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

std::string ReportList()
{
    std::string list;
    for (const Report& r : reports) {
        const std::string& name = r.table().name;
        list += "  " + name + std::string(12 - name.size(), ' ') + r.table().title + "\n";
    }
    return list;
}

int RunReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty()) {
        err << "tracauto: --report needs a calculation name: " << names() << '\n';
        return 2;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    for (const Report& r : reports)
        if (args[0] == r.table().name)
            return r.run(rest, out, err);
    err << "tracauto: unknown report '" << args[0] << "' (known: " << names() << ")" << '\n';
    return 2;
}
