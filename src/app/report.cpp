#include "app/report.h"

#include "automobile/auto_report.h"
#include "dynamics/dynamics_report.h"
#include "speed/speed_report.h"
#include "thermal/thermal_report.h"
#include "tractor/tractor_report.h"

#include <ostream>

namespace {

struct Report {
    const char* name;
    const char* what;
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

const Report reports[] = {
    {"thermal", "thermal calculation of the engine", ThermalReport},
    {"automobile", "traction calculation of the automobile", AutomobileReport},
    {"dynamics", "indicator diagram, forces, total tangential force and flywheel", DynamicsReport},
    {"speed", "external speed characteristic of the engine", SpeedReport},
    {"tractor", "traction calculation of a tractor", TractorReport},
};

std::string names()
{
    std::string list;
    for (const Report& r : reports)
        list += (list.empty() ? "" : ", ") + std::string(r.name);
    return list;
}

} // namespace

std::vector<std::string> ReportNames()
{
    std::vector<std::string> list;
    for (const Report& r : reports)
        list.push_back(r.name);
    return list;
}

std::string ReportList()
{
    std::string list;
    for (const Report& r : reports)
        list += "  " + std::string(r.name) + std::string(12 - std::string(r.name).size(), ' ') + r.what + "\n";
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
        if (args[0] == r.name)
            return r.run(rest, out, err);
    err << "tracauto: unknown report '" << args[0] << "' (known: " << names() << ")" << '\n';
    return 2;
}
