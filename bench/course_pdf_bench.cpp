// The whole course work as one PDF: the demonstrations of the tractor and of
// the automobile with the thermal calculation and the engine's dynamics;
// and the same with the explanatory note (ODT) beside it.
//
// In process: every window made, given the inputs, walked to the last page,
// read, the PDF written, the windows freed; and the documents alone, made
// from pages already walked, as the student's buttons make them.
// From outside: the program started as a process of its own, as a class's
// batch starts one per student on every core; wall and own CPU time.
#include "app/course_headless.h"
#include "app/course_note.h"
#include "app/course_pdf.h"
#include "app/course_request.h"

#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

const std::vector<std::vector<std::string>> kDemonstrations = {
    {"tractor", "thermal=1"},
    {"automobile", "thermal=1"},
};

// The request of a demonstration, its files in the folder; false when refused.
bool DemonstrationRequest(benchmark::State& state, const QTemporaryDir& folder, bool withNote,
                          CoursePdfRequest& request)
{
    const std::vector<std::string>& demonstration = kDemonstrations[state.range(0)];
    // The main window's options kept in the run's folder, not the user's.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    std::vector<std::string> args = demonstration;
    args.insert(args.begin() + 1, {"--pdf", folder.filePath("course.pdf").toStdString()});
    if (withNote)
        args.insert(args.begin() + 1, {"--note", folder.filePath("note.odt").toStdString()});
    state.SetLabel(demonstration[0]);
    if (ParseCoursePdf(args, request).empty())
        return true;
    state.SkipWithError("the request was refused");
    return false;
}

void CourseInProcess(benchmark::State& state, bool withNote)
{
    QTemporaryDir folder;
    CoursePdfRequest request;
    if (!DemonstrationRequest(state, folder, withNote, request))
        return;
    for (auto _ : state) {
        std::ostringstream err;
        if (MakeCoursePdf(request, err) != 0) {
            state.SkipWithError(err.str().c_str());
            return;
        }
    }
}

void BM_CoursePdfInProcess(benchmark::State& state)
{
    CourseInProcess(state, false);
}
BENCHMARK(BM_CoursePdfInProcess)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The PDF and the note with every page's steps, both written.
void BM_CoursePdfAndNoteInProcess(benchmark::State& state)
{
    CourseInProcess(state, true);
}
BENCHMARK(BM_CoursePdfAndNoteInProcess)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The documents alone, the PDF and the note (steps, tables, graphs) of the
// whole course work, each apart: from windows made and walked once before.
void DocumentAlone(benchmark::State& state, QByteArray (*bytesOf)(const CourseDocument&))
{
    QTemporaryDir folder;
    CoursePdfRequest request;
    if (!DemonstrationRequest(state, folder, true, request))
        return;
    const HeadlessCourse run(request);
    if (!run.refusal().isEmpty()) {
        state.SkipWithError(run.refusal().join('\n').toStdString().c_str());
        return;
    }
    const CourseDocument document = run.document();
    for (auto _ : state)
        benchmark::DoNotOptimize(bytesOf(document));
}

void BM_CoursePdfDocument(benchmark::State& state)
{
    DocumentAlone(state, CoursePdfBytes);
}
BENCHMARK(BM_CoursePdfDocument)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CourseNoteDocument(benchmark::State& state)
{
    DocumentAlone(state, CourseNoteOdtBytes);
}
BENCHMARK(BM_CourseNoteDocument)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

double Ms(const timeval& t)
{
    return t.tv_sec * 1e3 + t.tv_usec / 1e3;
}

void BM_CoursePdfProgram(benchmark::State& state)
{
    const std::vector<std::string>& demonstration = kDemonstrations[state.range(0)];
    QTemporaryDir folder;
    std::vector<std::string> args = {TRACAUTO_PROGRAM, "--report"};
    args.insert(args.end(), demonstration.begin(), demonstration.end());
    args.insert(args.end(), {"--pdf", folder.filePath("course.pdf").toStdString()});
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // Quiet: the platform's notes on stderr are not the benchmark's output.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    double cpuMs = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        pid_t pid = 0;
        int status = 0;
        rusage usage{};
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0 ||
            wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not write the PDF");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        cpuMs += Ms(usage.ru_utime) + Ms(usage.ru_stime);
    }
    posix_spawn_file_actions_destroy(&actions);
    state.counters["cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
    state.SetLabel(demonstration[0]);
}
BENCHMARK(BM_CoursePdfProgram)->Arg(0)->Arg(1)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
