// Other runs of a program, as many at once as asked: what spreads work
// that must stay on one thread per process (windows) over every core.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct ChildRun {
    std::vector<std::string> args;        // after the program's name
    std::vector<std::string> environment; // NAME=VALUE put over the parent's
    std::string temporaryFile;            // removed if the run is interrupted; "" for none
};

struct ChildEnd {
    int status = 0;      // the exit status; 128 + the signal for a run a signal ended
    std::string errors;  // what it wrote on stderr (its first 64 KB)
};

// The cores this process may run on.
int AvailableCores();

// Runs the program once per run, at most `jobs` at a time, in the order
// given; `ended` hears of each run as it ends (in the caller's thread),
// with its index. A run that cannot start ends with status 127 and why.
// Each run is waited for by its own process id, whatever SIGCHLD's
// disposition and whatever other children the process has; it inherits
// no descriptor but its standard three, and it is sent SIGTERM when the
// calling thread ends, the program killed included.
void RunChildren(const std::string& program, const std::vector<ChildRun>& runs, int jobs,
                 const std::function<void(std::size_t, const ChildEnd&)>& ended);
