#include "app/command_line.h"

#include "app/report.h"

#include <cstdlib>
#include <ostream>

#ifndef TRACAUTO_VERSION
#define TRACAUTO_VERSION "0"
#endif

std::string Usage()
{
    return "Usage: tracauto [MODE]\n"
           "       tracauto --report NAME [SWITCH=VALUE ...] [INPUT=VALUE ...] [--state]\n"
           "       tracauto --report NAME --help\n"
           "       tracauto --help | -h | --version\n"
           "\n"
           "Курсовая работа по тракторам и автомобилям: thermal calculation of an engine,\n"
           "traction calculations of a tractor and an automobile.\n"
           "\n"
           "MODE, the first argument: a first character 'd' fills the dialogs with\n"
           "example data; a second character 'd' turns on the developer mode\n"
           "(for example: tracauto dd).\n"
           "\n"
           "--report NAME prints, without a window, what the windows of a calculation\n"
           "would show; inputs take \".\" or \",\". Reports:\n" +
           ReportList() +
           "\n"
           "--help, -h   this text\n"
           "--version    the program's name and version\n";
}

bool DisplayAvailable()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

CommandLineOutcome RunCommandLine(const std::vector<std::string>& args, bool hasDisplay, std::ostream& out,
                                  std::ostream& err)
{
    const std::string first = args.empty() ? std::string() : args[0];
    if (first == "--report")
        return {true, RunReport(std::vector<std::string>(args.begin() + 1, args.end()), out, err)};
    if (first == "--help" || first == "-h") {
        out << Usage();
        return {true, 0};
    }
    if (first == "--version") {
        out << "tracauto " << TRACAUTO_VERSION << '\n';
        return {true, 0};
    }
    for (const std::string& arg : args)
        if (arg.rfind("--", 0) == 0) {
            err << "tracauto: unknown option '" << arg << "' (see tracauto --help)" << '\n';
            return {true, 2};
        }
    if (!hasDisplay) {
        err << "tracauto: the windows need a display (DISPLAY or WAYLAND_DISPLAY is not set); "
               "tracauto --report NAME works without one, see tracauto --help"
            << '\n';
        return {true, 2};
    }
    return {};
}
