/*
 * Turns the arguments into one of three outcomes: finished with an exit status, a course request
 * handed back with done still false, or an empty outcome that lets the windows open. The first
 * argument picks the command; the search for stray keys and the count of variants run only when it
 * picked none. The display is checked last, so a wrong command line is reported as such even where
 * there is no display.
 */
#include "app/command_line.h"

#include "app/class_batch.h"
#include "app/course_request.h"
#include "app/report.h"
#include "app/usage.h"
#include "app/variant_command.h"
#include "app/variant_file.h"

#include <cstdlib>
#include <ostream>
#include <utility>

#ifndef TRACAUTO_VERSION
#define TRACAUTO_VERSION "0"
#endif

bool DisplayAvailable()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

namespace {

// Done on the command line: the program exits with the status.
CommandLineOutcome Finished(int status)
{
    return {true, status, std::nullopt};
}

} // namespace

CommandLineOutcome RunCommandLine(const std::vector<std::string>& args, bool hasDisplay, std::ostream& out,
                                  std::ostream& err)
{
    const std::string first = args.empty() ? std::string() : args[0];
    if (first == "--report") {
        const std::vector<std::string> report(args.begin() + 1, args.end());
        if (!AsksForCoursePdf(report) && !AsksForSavedVariant(report))
            return Finished(RunReport(report, out, err));
        CoursePdfRequest request;
        if (const std::string error = ParseCoursePdf(report, request); !error.empty()) {
            err << error << '\n';
            return Finished(2);
        }
        if (request.help) {
            PrintReportHelp(out, *VariantTable(CalculationName(request.work)));
            return Finished(0);
        }
        // The variant is saved before any document is made. A failed save ends the run with its
        // status, and so does a successful one when neither a PDF nor a note was asked for.
        if (!request.variantFile.empty())
            if (const int status = SaveRequestedVariant(request, err);
                status != 0 || (request.file.empty() && request.noteFile.empty()))
                return Finished(status);
        // Nothing has been written yet and done stays false, so the caller has to look at
        // coursePdf before it opens windows. hasDisplay is not consulted on this path.
        return {false, 0, std::move(request)};
    }
    if (first == "--batch")
        return Finished(RunBatchCommand(std::vector<std::string>(args.begin() + 1, args.end()), out, err));
    if (first == "--help" || first == "-h") {
        out << Usage();
        return Finished(0);
    }
    if (first == "--version") {
        out << "tracauto " << TRACAUTO_VERSION << '\n';
        return Finished(0);
    }
    // Only a leading "--" counts as a key. A known command that is not the first argument ends
    // here too: "x --version" is refused with status 2.
    for (const std::string& arg : args)
        if (arg.rfind("--", 0) == 0) {
            err << "tracauto: неизвестный ключ «" << arg << "» (см. tracauto --help)" << '\n';
            return Finished(2);
        }
    int variants = 0;
    for (const std::string& arg : args)
        variants += IsVariantArgument(arg) ? 1 : 0;
    if (variants > 1) {
        err << "tracauto: вариант открывается только один (см. tracauto --help)" << '\n';
        return Finished(2);
    }
    if (!hasDisplay) {
        err << "tracauto: окнам нужен дисплей (не задан ни DISPLAY, ни WAYLAND_DISPLAY); без дисплея "
               "работает tracauto --report ИМЯ, см. tracauto --help"
            << '\n';
        return Finished(2);
    }
    return {};
}
