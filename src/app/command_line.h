// What the command line asks for before any window is made: a report, the
// usage, the version, the course work's PDF, or the windows (which need a
// display).
#pragma once

#include "app/course_request.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct CommandLineOutcome {
    bool done = false; // true: exit with `status`, no windows
    int status = 0;
    // The course work's PDF, which the windows make offscreen without a
    // display (course_headless.h).
    std::optional<CoursePdfRequest> coursePdf;
};

// args: the arguments after the program name. hasDisplay: a display (or a
// chosen Qt platform) is there for the windows.
CommandLineOutcome RunCommandLine(const std::vector<std::string>& args, bool hasDisplay, std::ostream& out,
                                  std::ostream& err);

// DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM set and not empty.
bool DisplayAvailable();
