// What an interrupted run must not leave behind. A temporary file or a child
// process kept here is removed or ended when SIGINT, SIGTERM or SIGHUP ends
// the program; the signal then ends it as it would have.
#pragma once

#include <string>
#include <sys/types.h>

class InterruptCleanup {
public:
    // Kept from construction to destruction. A path too long to keep, or no
    // free place, is simply not kept.
    explicit InterruptCleanup(const std::string& temporaryFile, pid_t child = 0);
    ~InterruptCleanup();
    InterruptCleanup(const InterruptCleanup&) = delete;
    InterruptCleanup& operator=(const InterruptCleanup&) = delete;

    void setChild(pid_t child);

private:
    int slot_ = -1;
};
