// What the command line asks for before any window is made: a report, the
// usage, the version, or the windows (which need a display).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

struct CommandLineOutcome {
    bool done = false; // true: exit with `status`, no windows
    int status = 0;
};

// args: the arguments after the program name. hasDisplay: a display (or a
// chosen Qt platform) is there for the windows.
CommandLineOutcome RunCommandLine(const std::vector<std::string>& args, bool hasDisplay, std::ostream& out,
                                  std::ostream& err);

// DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM set and not empty.
bool DisplayAvailable();

std::string Usage();
