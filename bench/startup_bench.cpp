// The program's start to its first idle moment.
//
// In process: the main window made, shown and painted; and every other
// window made as well, the cost the start leaves to each window's first use.
//
// From outside: the real program started as a process, offscreen, until its
// first idle moment (TRACAUTO_QUIT_AT_IDLE), next to a Qt program with one
// label ended the same way; each round starts both, and the counters give
// the medians and the program's ratio to the label in wall time, own CPU time
// and pages touched (page faults).
#include "app/forms.h"
#include "app/main_window.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

void BM_StartToFirstIdle(benchmark::State& state)
{
    for (auto _ : state) {
        CreateForms({"tracauto"});
        fmMain->show();
        QApplication::processEvents();
        state.PauseTiming();
        DestroyForms();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstIdle)->Unit(benchmark::kMillisecond);

void BM_EveryWindowMade(benchmark::State& state)
{
    for (auto _ : state) {
        CreateForms({"tracauto"});
        CreateEveryForm();
        state.PauseTiming();
        DestroyForms();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EveryWindowMade)->Unit(benchmark::kMillisecond);

// One start of a program to its first idle moment.
struct Start {
    bool ok = false;
    double wallMs = 0;
    double cpuMs = 0; // the process's own, user and system
    double pages = 0; // page faults, minor and major
};

double Ms(const timeval& t)
{
    return t.tv_sec * 1e3 + t.tv_usec / 1e3;
}

Start StartToFirstIdle(const char* program)
{
    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "TRACAUTO_QUIT_AT_IDLE=1"};
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("TRACAUTO_QUIT_AT_IDLE=", 0) != 0)
            env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string name = program;
    char* argv[] = {name.data(), nullptr};

    // Quiet: the platform's notes on stderr are not the benchmark's output.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    Start start;
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return start;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return start;
    start.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    start.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    start.cpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
    start.pages = static_cast<double>(usage.ru_minflt + usage.ru_majflt);
    return start;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_ProgramStartAgainstOneLabel(benchmark::State& state)
{
    std::vector<Start> program, label;
    for (auto _ : state) {
        const Start l = StartToFirstIdle(ONE_LABEL_PROGRAM);
        const Start p = StartToFirstIdle(TRACAUTO_PROGRAM);
        if (!l.ok || !p.ok) {
            state.SkipWithError("a program did not start and end at its first idle moment");
            return;
        }
        label.push_back(l);
        program.push_back(p);
        state.SetIterationTime(p.wallMs / 1e3);
    }
    const auto median = [](const std::vector<Start>& starts, double Start::*field) {
        std::vector<double> values;
        for (const Start& s : starts)
            values.push_back(s.*field);
        return Median(values);
    };
    const auto report = [&](const char* name, double Start::*field) {
        const double p = median(program, field);
        const double l = median(label, field);
        state.counters[std::string(name)] = p;
        state.counters[std::string("label_") + name] = l;
        state.counters[std::string(name) + "_ratio"] = l > 0 ? p / l : 0;
    };
    report("wall_ms", &Start::wallMs);
    report("cpu_ms", &Start::cpuMs);
    report("pages", &Start::pages);
}
BENCHMARK(BM_ProgramStartAgainstOneLabel)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace
