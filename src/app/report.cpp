#include "app/report.h"

#include "dynamics/dynamics_report.h"
#include "thermal/thermal_report.h"

#include <ostream>

int RunReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty()) {
        err << "tracauto: --report needs a calculation name: thermal, dynamics" << '\n';
        return 2;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "thermal")
        return ThermalReport(rest, out, err);
    if (args[0] == "dynamics")
        return DynamicsReport(rest, out, err);
    err << "tracauto: unknown report '" << args[0] << "' (known: thermal, dynamics)" << '\n';
    return 2;
}
