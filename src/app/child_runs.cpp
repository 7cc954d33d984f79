#include "app/child_runs.h"

#include "shell/interrupt_cleanup.h"
#include "shell/system_error.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace {

constexpr std::size_t kErrorsKept = 64 * 1024;

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const { return fd_; }
    void reset() { *this = Descriptor(); }

private:
    int fd_;
};

struct Running {
    pid_t pid = 0;
    std::size_t index = 0;
    Descriptor errors; // the child's stderr: a file in memory, never a pipe it could fill
    Descriptor ended;  // readable once the child has ended; -1 where the kernel offers none
    std::unique_ptr<InterruptCleanup> cleanup;
};

// SIGCHLD ignored (a parent may leave it so to its children) has the
// kernel reap every child itself, and the runs' exit status would be lost:
// while they run it is at its default.
class ChildSignalHeard {
public:
    ChildSignalHeard()
    {
        ::sigaction(SIGCHLD, nullptr, &before_);
        if (before_.sa_handler != SIG_IGN && !(before_.sa_flags & SA_NOCLDWAIT))
            return;
        struct sigaction heard = {};
        heard.sa_handler = SIG_DFL;
        sigemptyset(&heard.sa_mask);
        changed_ = ::sigaction(SIGCHLD, &heard, nullptr) == 0;
    }
    ~ChildSignalHeard()
    {
        if (changed_)
            ::sigaction(SIGCHLD, &before_, nullptr);
    }
    ChildSignalHeard(const ChildSignalHeard&) = delete;
    ChildSignalHeard& operator=(const ChildSignalHeard&) = delete;

private:
    struct sigaction before_ = {};
    bool changed_ = false;
};

std::vector<char*> pointers(std::vector<std::string>& texts)
{
    std::vector<char*> list;
    for (std::string& t : texts)
        list.push_back(t.data());
    list.push_back(nullptr);
    return list;
}

// The parent's environment with the run's own values put over it.
std::vector<std::string> environmentOf(const ChildRun& run)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const std::string& own : run.environment)
            replaced = replaced || own.substr(0, own.find('=')) == name;
        if (!replaced)
            env.push_back(entry);
    }
    env.insert(env.end(), run.environment.begin(), run.environment.end());
    return env;
}

std::string readAll(int fd)
{
    std::string text(kErrorsKept, '\0');
    const ssize_t n = ::pread(fd, text.data(), text.size(), 0);
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return text;
}

// Every descriptor from `first` on is closed by exec, whoever opened it
// without saying so. Safe between fork and exec.
void closedByExecFrom(int first)
{
    if (::syscall(SYS_close_range, first, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    struct rlimit limit = {};
    rlim_t last = 4096;
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        last = std::min<rlim_t>(limit.rlim_cur, 1 << 20);
    for (int fd = first; static_cast<rlim_t>(fd) < last; ++fd)
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// The child between fork and exec: only calls that are safe there. It is
// to die with its parent, so SIGTERM is at its default and not blocked.
[[noreturn]] void becomeChild(const char* program, char* const argv[], char* const envp[], pid_t parent, int errors,
                              int report, const sigset_t& mask)
{
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent)
        ::_exit(127); // the parent ended before the line above
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    for (const int signal : {SIGINT, SIGHUP, SIGTERM}) {
        struct sigaction now = {};
        ::sigaction(signal, nullptr, &now);
        if (signal == SIGTERM || now.sa_handler != SIG_IGN)
            ::sigaction(signal, &byDefault, nullptr); // the parent's handlers are not the child's
    }
    sigset_t childMask = mask;
    sigdelset(&childMask, SIGTERM);
    ::sigprocmask(SIG_SETMASK, &childMask, nullptr);
    // In this order whatever numbers the parent's descriptors have.
    const bool placed = ::dup2(errors, 2) == 2;
    const int null = ::open("/dev/null", O_RDWR);
    if (!placed || null < 0 || ::dup2(null, 0) < 0 || ::dup2(null, 1) < 0) {
        const int error = errno;
        [[maybe_unused]] const ssize_t told = ::write(report, &error, sizeof error);
        ::_exit(127);
    }
    closedByExecFrom(3);
    for (const int fd : {0, 1, 2})
        ::fcntl(fd, F_SETFD, 0);
    ::execve(program, argv, envp);
    const int error = errno;
    [[maybe_unused]] const ssize_t told = ::write(report, &error, sizeof error);
    ::_exit(127);
}

// Starts the program with its stderr into `errors`; its process id, or
// the error that kept it from starting.
std::pair<pid_t, int> start(const std::string& program, std::vector<std::string> args, std::vector<std::string> env,
                            int errors)
{
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return {-1, errno};
    Descriptor reading(report[0]), writing(report[1]);
    const std::vector<char*> argv = pointers(args), envp = pointers(env);
    // No signal handler runs in the child before it has set its own.
    sigset_t all, mask;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &mask);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0)
        becomeChild(program.c_str(), argv.data(), envp.data(), parent, errors, report[1], mask);
    const int forkError = errno;
    ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    if (pid < 0)
        return {-1, forkError};
    writing.reset();
    // The write end closes at exec: nothing read means the program runs.
    int error = 0;
    ssize_t n = 0;
    do
        n = ::read(reading.get(), &error, sizeof error);
    while (n < 0 && errno == EINTR);
    if (n == static_cast<ssize_t>(sizeof error)) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return {-1, error};
    }
    return {pid, 0};
}

// A descriptor that becomes readable when the child ends.
Descriptor endOf(pid_t pid)
{
#ifdef SYS_pidfd_open
    return Descriptor(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
#else
    return Descriptor();
#endif
}

// Waits until one of the runs has ended and reaps it, by its own id: the
// process may have other children, and their ends are not ours to take.
// The run's place among them, and its wait status.
std::pair<std::size_t, int> waitForOne(const std::vector<Running>& running)
{
    bool everyOneTells = std::all_of(running.begin(), running.end(),
                                           [](const Running& r) { return r.ended.get() >= 0; });
    std::vector<pollfd> watched;
    for (const Running& r : running)
        if (r.ended.get() >= 0)
            watched.push_back({r.ended.get(), POLLIN, 0});
    for (;;) {
        // Without a descriptor for every run, a look at each run now and then.
        const int ready = ::poll(watched.data(), watched.size(), everyOneTells ? -1 : 50);
        if (ready < 0 && errno != EINTR)
            everyOneTells = false;
        for (std::size_t k = 0; k < running.size(); ++k) {
            int status = 0;
            pid_t done = 0;
            do
                done = ::waitpid(running[k].pid, &status, WNOHANG);
            while (done < 0 && errno == EINTR);
            if (done == running[k].pid)
                return {k, status};
            if (done < 0) // reaped by someone else: its end is unknown
                return {k, -1};
        }
    }
}

} // namespace

int AvailableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return CPU_COUNT(&set);
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 1;
}

void RunChildren(const std::string& program, const std::vector<ChildRun>& runs, int jobs,
                 const std::function<void(std::size_t, const ChildEnd&)>& ended)
{
    const ChildSignalHeard heard;
    std::vector<Running> running;
    std::size_t next = 0;
    const std::size_t limit = static_cast<std::size_t>(std::max(jobs, 1));
    while (next < runs.size() || !running.empty()) {
        while (next < runs.size() && running.size() < limit) {
            const std::size_t index = next++;
            const ChildRun& run = runs[index];
            Descriptor errors(::memfd_create("stderr", MFD_CLOEXEC));
            if (errors.get() < 0) {
                ended(index, {127, "нет временного файла: " + SystemErrorText(errno)});
                continue;
            }
            auto cleanup = std::make_unique<InterruptCleanup>(run.temporaryFile);
            std::vector<std::string> args{program};
            args.insert(args.end(), run.args.begin(), run.args.end());
            const auto [pid, error] = start(program, std::move(args), environmentOf(run), errors.get());
            if (pid < 0) {
                ended(index, {127, program + " не запускается: " + SystemErrorText(error)});
                continue;
            }
            cleanup->setChild(pid);
            running.push_back({pid, index, std::move(errors), endOf(pid), std::move(cleanup)});
        }
        if (running.empty())
            continue;
        const auto [k, status] = waitForOne(running);
        // Kept until the caller has heard of it: its temporary file is
        // still to be renamed or removed.
        Running done = std::move(running[k]);
        running.erase(running.begin() + static_cast<long>(k));
        ChildEnd end;
        if (status < 0) {
            end.status = 127;
            end.errors = "конец процесса не узнать: его забрал другой";
        } else {
            end.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            end.errors = readAll(done.errors.get());
        }
        ended(done.index, end);
    }
}
