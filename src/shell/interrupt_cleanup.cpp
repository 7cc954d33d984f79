/*
 * Removes temporary files and stops child processes when SIGINT, SIGTERM or SIGHUP ends the
 * program. Each InterruptCleanup object holds a slot in a fixed table for its lifetime, and the
 * handler walks that table. The mutex orders constructors and destructors only; the handler takes
 * no lock, as the interrupted thread might hold it.
 */
#include "shell/interrupt_cleanup.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>
#include <unistd.h>

namespace {

// Fixed storage: the handler may touch nothing that allocates.
struct Slot {
    std::atomic<bool> used{false};
    std::atomic<pid_t> child{0};
    char path[4096] = {};
};

constexpr int kSlots = 256;
Slot slots[kSlots];
std::mutex taking;

void cleanUp(int signal)
{
    for (Slot& s : slots) {
        if (!s.used.load())
            continue;
        // Only a positive id names one process; kill with 0 would signal the whole process group.
        if (const pid_t child = s.child.load(); child > 0)
            ::kill(child, SIGTERM);
        if (s.path[0])
            ::unlink(s.path);
    }
    // Restoring the default action and raising again lets the process end by the signal itself, so
    // its parent sees the true cause.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void installOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction action = {};
            action.sa_handler = cleanUp;
            sigemptyset(&action.sa_mask);
            struct sigaction before = {};
            // A signal the caller chose to ignore stays ignored.
            if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
                continue;
            sigaction(signal, &action, nullptr);
        }
    });
}

} // namespace

InterruptCleanup::InterruptCleanup(const std::string& temporaryFile, pid_t child)
{
    installOnce();
    // A path needs room for its terminating zero, so 4095 bytes is the longest that gets a slot.
    if (temporaryFile.size() >= sizeof(Slot::path))
        return;
    std::lock_guard<std::mutex> lock(taking);
    for (int k = 0; k < kSlots; ++k) {
        Slot& s = slots[k];
        if (s.used.load())
            continue;
        std::memcpy(s.path, temporaryFile.c_str(), temporaryFile.size() + 1);
        s.child.store(child);
        // Set last, so the handler never sees a used slot with a half-copied path.
        s.used.store(true);
        slot_ = k;
        return;
    }
}

InterruptCleanup::~InterruptCleanup()
{
    if (slot_ < 0)
        return;
    std::lock_guard<std::mutex> lock(taking);
    // Cleared first, so the handler skips the slot before its contents are erased.
    slots[slot_].used.store(false);
    slots[slot_].child.store(0);
    slots[slot_].path[0] = '\0';
}

void InterruptCleanup::setChild(pid_t child)
{
    if (slot_ >= 0)
        slots[slot_].child.store(child);
}
