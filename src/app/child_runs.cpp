#include "app/child_runs.h"

#include "shell/interrupt_cleanup.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr std::size_t kErrorsKept = 64 * 1024;

struct Running {
    std::size_t index;
    std::FILE* errors; // the child's stderr
    std::unique_ptr<InterruptCleanup> cleanup;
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

std::string readAll(std::FILE* file)
{
    std::string text(kErrorsKept, '\0');
    std::rewind(file);
    text.resize(std::fread(text.data(), 1, text.size(), file));
    return text;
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
    std::map<pid_t, Running> running;
    std::size_t next = 0;
    const int limit = jobs < 1 ? 1 : jobs;
    while (next < runs.size() || !running.empty()) {
        while (next < runs.size() && static_cast<int>(running.size()) < limit) {
            const std::size_t index = next++;
            const ChildRun& run = runs[index];
            std::FILE* errors = std::tmpfile();
            if (!errors) {
                ended(index, {127, std::string("нет временного файла: ") + std::strerror(errno)});
                continue;
            }
            auto cleanup = std::make_unique<InterruptCleanup>(run.temporaryFile);
            std::vector<std::string> args{program};
            args.insert(args.end(), run.args.begin(), run.args.end());
            std::vector<std::string> env = environmentOf(run);
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_adddup2(&actions, fileno(errors), 2);
            pid_t pid = 0;
            const int failed =
                posix_spawn(&pid, program.c_str(), &actions, nullptr, pointers(args).data(), pointers(env).data());
            posix_spawn_file_actions_destroy(&actions);
            if (failed != 0) {
                std::fclose(errors);
                ended(index, {127, program + " не запускается: " + std::strerror(failed)});
                continue;
            }
            cleanup->setChild(pid);
            running.emplace(pid, Running{index, errors, std::move(cleanup)});
        }
        if (running.empty())
            continue;
        int status = 0;
        const pid_t pid = ::waitpid(-1, &status, 0);
        if (pid < 0) {
            if (errno == EINTR)
                continue;
            break; // no child left to wait for: none of ours can still run
        }
        const auto it = running.find(pid);
        if (it == running.end())
            continue; // not one of these runs
        // Kept until the caller has heard of it: its temporary file is
        // still to be renamed or removed.
        const Running done = std::move(it->second);
        running.erase(it);
        ChildEnd end;
        end.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        end.errors = readAll(done.errors);
        std::fclose(done.errors);
        ended(done.index, end);
    }
    for (auto& [pid, r] : running) {
        std::fclose(r.errors);
        ended(r.index, {127, "процесс потерян"});
    }
}
