#include "app/child_runs.h"
#include "class_batch_fixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <map>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

using namespace batch_test;

namespace {

// Stands in for the program: keeps its arguments and environment in the
// PDF it is asked for, fails for a student named "Сбой", and waits (two
// seconds at most: the last run may find itself alone) until a second run
// is there, noting how many run at once.
std::string fakeProgram(const fs::path& dir)
{
    const std::string d = dir.string();
    return "#!/bin/sh\n"
           "all=\"$(printf '%s\\n' \"$@\")\"\n"
           "out=; student=\n"
           "while [ $# -gt 0 ]; do\n"
           "  case \"$1\" in --pdf) out=\"$2\"; shift ;; student=*) student=\"${1#student=}\" ;; esac\n"
           "  shift\n"
           "done\n"
           "mkdir -p '" + d + "/running' && mkdir '" + d + "/running/'$$\n"
           "i=0\n"
           "while [ \"$(ls '" + d + "/running' | wc -l)\" -lt 2 ] && [ $i -lt 40 ]; do sleep 0.05; i=$((i+1)); done\n"
           "ls '" + d + "/running' | wc -l >> '" + d + "/together'\n"
           "rmdir '" + d + "/running/'$$\n"
           "case \"$student\" in *Сбой*) echo \"tracauto: PDF «$out» не записать\" >&2; exit 1 ;; esac\n"
           "{ echo \"LC_ALL=$LC_ALL\"; echo \"$all\"; } > \"$out\"\n";
}

std::string script(const fs::path& path, const std::string& text)
{
    std::ofstream(path) << text;
    fs::permissions(path, fs::perms::owner_all);
    return path.string();
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

// One run of the program per calculated row, two at a time on two cores;
// each PDF named after its row and student, a failed one told in its row's
// status and on stderr with a status of 1, a refused row without one;
// nothing half-written left behind.
TEST_F(BatchFolder, CoursePdfsOnePerRowOnEveryCore)
{
    const std::string list = write("class.csv", "calculation;student;group;Pn1;mg\n"
                                                "tractor;Иванов И. И.;ТА-21;16,5;\n"
                                                "automobile;Петров П. П.;ТА-21;;2,5\n"
                                                "tractor;Сидоров;ТА-21;abc;\n"
                                                "thermal;Козлов;ТА-22;;\n"
                                                "tractor;Сбой Б. Б.;ТА-22;;\n");
    const fs::path work = dir / "work";
    fs::create_directories(work);
    const BatchSettings settings{script(work / "tracauto.sh", fakeProgram(work)), 2, false};
    const fs::path pdfs = dir / "курсовые";
    const Ran r = batch({list, (dir / "итоги.csv").string(), pdfs.string(), "", false, ""}, settings);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err, "PDF: записано 3 из 4\n"
                     "tracauto: PDF не записан для 1 строки из 4: 6 (Сбой Б. Б.); почему — в столбце status.\n");

    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(pdfs))
        files.insert(entry.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"01_Иванов_И_И.pdf", "02_Петров_П_П.pdf", "04_Козлов.pdf"}));

    const std::vector<std::string> first = linesOf(read(pdfs / "01_Иванов_И_И.pdf"));
    ASSERT_GE(first.size(), 8u);
    EXPECT_EQ(first[0], "LC_ALL=ru_RU.UTF-8"); // the list writes decimal commas
    EXPECT_EQ(std::vector<std::string>(first.begin() + 1, first.begin() + 4),
              (std::vector<std::string>{"--report", "tractor", "Pn1=16,5"}));
    EXPECT_EQ(first[4], "--pdf");
    EXPECT_EQ(std::vector<std::string>(first.end() - 2, first.end()),
              (std::vector<std::string>{"student=Иванов И. И.", "group=ТА-21"}));

    const Rows sheet = rowsOf(read(dir / "итоги.csv"));
    ASSERT_EQ(sheet.size(), 6u);
    const std::pair<std::string, std::string> pdfAndStatus[] = {
        {"01_Иванов_И_И.pdf", ""},
        {"02_Петров_П_П.pdf", ""},
        {"", "«Pn1=abc» —\nabc\nОшибка в позиции 1"},
        {"04_Козлов.pdf", ""},
        {"", "PDF не записан: tracauto: PDF «" + (pdfs / ".05_Сбой_Б_Б.part.pdf").string() + "» не записать"},
    };
    for (std::size_t k = 0; k < std::size(pdfAndStatus); ++k) {
        EXPECT_EQ(Cell(sheet, k + 1, "pdf"), pdfAndStatus[k].first) << k;
        EXPECT_EQ(Cell(sheet, k + 1, "status"), pdfAndStatus[k].second) << k;
    }
    // The failed row's results stay: only its PDF failed.
    EXPECT_NE(Cell(sheet, 5, "txtNen"), "");

    // Never more at once than asked, and as many as asked.
    const std::vector<std::string> together = linesOf(read(work / "together"));
    ASSERT_EQ(together.size(), 4u);
    for (const std::string& n : together)
        EXPECT_LE(std::stoi(n), 2);
    EXPECT_EQ(*std::max_element(together.begin(), together.end()), "2");
}

// Progress on stderr, one line per hundred rows when it is no terminal; a
// run that ends well without its PDF, or cannot start, fails its row only.
TEST_F(BatchFolder, ProgressPerHundredRowsAndRunsThatFail)
{
    std::string text = "calculation,student\n";
    for (int k = 0; k < 230; ++k)
        text += "thermal,У" + std::to_string(k) + "\n";
    const std::string list = write("class.csv", text);
    const std::string silent = script(dir / "silent.sh", "#!/bin/sh\nexit 0\n");
    const Ran r = batch({list, "", (dir / "pdf").string(), "", false, ""}, {silent, 3, false});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err, "PDF: 100 из 230\nPDF: 200 из 230\nPDF: записано 0 из 230\n"
                     "tracauto: PDF не записан для 230 строк из 230: 2 (У0), 3 (У1), 4 (У2), 5 (У3), 6 (У4), 7 (У5), "
                     "8 (У6), 9 (У7), 10 (У8), 11 (У9) и еще 220; почему — в столбце status.\n");
    const Rows sheet = rowsOf(r.out);
    ASSERT_EQ(sheet.size(), 231u);
    EXPECT_EQ(Cell(sheet, 230, "status").rfind("PDF не записан: ", 0), 0u);
    EXPECT_EQ(Cell(sheet, 230, "pdf"), "");
    EXPECT_NE(Cell(sheet, 230, "Pe"), "");
    EXPECT_TRUE(fs::is_empty(dir / "pdf"));

    const Ran missing = batch({list, "", (dir / "pdf").string(), "", false, ""}, {(dir / "нет").string(), 2, true});
    EXPECT_EQ(missing.status, 1) << missing.err;
    EXPECT_EQ(Cell(rowsOf(missing.out), 1, "status").rfind("PDF не записан: " + (dir / "нет").string() + " не запускается", 0),
              0u);
    EXPECT_NE(missing.err.find("\rPDF [" + std::string(30, '#') + "] 230 из 230"), std::string::npos); // the bar
}

// The children's runs end in the order they end; a signal's end is 128 + it.
// So too when the program was started with SIGCHLD ignored, which has the
// kernel reap children unasked, and beside a child of its own it does not
// wait for.
TEST_F(BatchFolder, ChildRunsTellHowEachEnded)
{
    const std::string program = script(dir / "child.sh", "#!/bin/sh\necho \"err $1\" >&2\n"
                                                         "[ \"$1\" = kill ] && kill -9 $$\nexit \"$1\"\n");
    std::vector<ChildRun> runs;
    for (const char* arg : {"0", "3", "kill"})
        runs.push_back({{arg}, {}, ""});
    for (const auto disposition : {SIG_DFL, SIG_IGN}) {
        SCOPED_TRACE(disposition == SIG_IGN ? "SIGCHLD ignored" : "SIGCHLD at its default");
        const auto before = std::signal(SIGCHLD, disposition);
        pid_t other = 0;
        char sleeper[] = "sleep", second[] = "0";
        char* argv[] = {sleeper, second, nullptr};
        ASSERT_EQ(posix_spawnp(&other, "sleep", nullptr, nullptr, argv, environ), 0);
        std::map<std::size_t, ChildEnd> ends;
        RunChildren(program, runs, 2, [&](std::size_t k, const ChildEnd& end) { ends[k] = end; });
        EXPECT_EQ(std::signal(SIGCHLD, before), disposition); // as it was
        ASSERT_EQ(ends.size(), 3u);
        EXPECT_EQ(ends[0].status, 0);
        EXPECT_EQ(ends[0].errors, "err 0\n");
        EXPECT_EQ(ends[1].status, 3);
        EXPECT_EQ(ends[2].status, 128 + SIGKILL);
        int status = 0;
        const pid_t reaped = ::waitpid(other, &status, 0);
        if (disposition == SIG_DFL) { // the other child's end is still there to take
            EXPECT_TRUE(reaped == other && WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
    }
    EXPECT_GE(AvailableCores(), 1);
}

// The program interrupted while it works leaves either the whole sheet or
// none, and no temporary file beside it.
TEST_F(BatchFolder, AnInterruptedRunLeavesNoPartialSheet)
{
    std::string text = "calculation;student;Pn1\n";
    for (int k = 0; k < 3000; ++k)
        text += (k % 2 ? "automobile;" : "tractor;") + std::string("У") + std::to_string(k) + ";" +
                (k % 2 ? "" : "1" + std::to_string(4 + k % 5) + ",5") + "\n";
    const std::string list = write("class.csv", text);
    const fs::path out = dir / "out" / "итоги.csv";
    fs::create_directories(out.parent_path());
    const auto start = [&](pid_t& pid) {
        std::vector<std::string> args{TRACAUTO_PROGRAM, "--batch", list, "--out", out.string()};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ASSERT_EQ(posix_spawn(&pid, TRACAUTO_PROGRAM, nullptr, nullptr, argv.data(), environ), 0);
    };
    for (const int ms : {200, 500}) {
        pid_t pid = 0;
        start(pid);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        ::kill(pid, SIGTERM);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        EXPECT_TRUE(finished || (WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM)) << status;
        EXPECT_EQ(fs::exists(out), finished) << ms;
        for (const auto& entry : fs::directory_iterator(out.parent_path()))
            EXPECT_EQ(entry.path(), out) << "left behind";
    }
    pid_t pid = 0;
    start(pid);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(rowsOf(read(out)).size(), 3001u);
}

// A child inherits its three standard descriptors and nothing else: not the
// others' stderr files, not a descriptor its parent opened without
// close-on-exec.
TEST_F(BatchFolder, ChildRunsInheritOnlyTheStandardDescriptors)
{
    const int opened = ::open(write("open", "x").c_str(), O_RDONLY);
    ASSERT_GE(opened, 0);
    ASSERT_EQ(::dup2(opened, 57), 57); // without close-on-exec
    // Each lists what it holds while the others run, each with its stderr file.
    const std::string program = script(dir / "fds.sh", "#!/bin/sh\nsleep 0.2\nexec ls -l /proc/self/fd >&2\n");
    const std::vector<ChildRun> runs(3, ChildRun{{}, {}, ""});
    std::map<std::size_t, ChildEnd> ends;
    RunChildren(program, runs, 3, [&](std::size_t k, const ChildEnd& end) { ends[k] = end; });
    ::close(57);
    ::close(opened);
    ASSERT_EQ(ends.size(), 3u);
    for (const auto& [k, end] : ends) {
        std::size_t standard = 0;
        for (const std::string& line : linesOf(end.errors)) {
            const std::size_t arrow = line.find(" -> ");
            if (arrow == std::string::npos)
                continue;
            const std::string fd = line.substr(line.rfind(' ', arrow - 1) + 1, arrow - line.rfind(' ', arrow - 1) - 1);
            const std::string target = line.substr(arrow + 4);
            if (fd == "0" || fd == "1" || fd == "2")
                ++standard;
            else
                EXPECT_EQ(target.rfind("/proc/", 0), 0u) << "inherited: " << line; // ls's own listing
        }
        EXPECT_EQ(standard, 3u) << end.errors;
    }
}

namespace {

// The process is there and has not ended (a zombie has).
bool running(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
}

} // namespace

// The runs end with the process that started them, even one killed by
// SIGKILL: none is left a second later.
TEST_F(BatchFolder, ChildRunsEndWithTheirParent)
{
    const fs::path started = dir / "started";
    fs::create_directories(started);
    const std::string program = script(dir / "long.sh", "#!/bin/sh\ntouch '" + started.string() + "'/$$\nexec sleep 30\n");
    const pid_t parent = ::fork();
    ASSERT_GE(parent, 0);
    if (parent == 0) {
        RunChildren(program, std::vector<ChildRun>(3), 3, [](std::size_t, const ChildEnd&) {});
        ::_exit(0);
    }
    const auto runs = [&] {
        std::vector<pid_t> pids;
        for (const auto& entry : fs::directory_iterator(started))
            pids.push_back(std::stoi(entry.path().filename().string()));
        return pids;
    };
    for (int k = 0; k < 500 && runs().size() < 3; ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::kill(parent, SIGKILL);
    ASSERT_EQ(::waitpid(parent, nullptr, 0), parent);
    ASSERT_EQ(runs().size(), 3u);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    for (const pid_t pid : runs()) {
        EXPECT_FALSE(running(pid)) << pid;
        ::kill(pid, SIGKILL); // should it have outlived its parent
    }
}

namespace {

// The processes whose command line names the folder: the runs of a class
// run making its PDFs there, whoever their parent is now.
std::set<pid_t> runsWriting(const fs::path& folder)
{
    std::set<pid_t> runs;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream in(entry.path() / "cmdline", std::ios::binary);
        const std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (running(std::stoi(name)) && line.find("--report") != std::string::npos &&
            line.find(folder.string()) != std::string::npos)
            runs.insert(std::stoi(name));
    }
    return runs;
}

} // namespace

// The program's class run with --pdf, as a shell starts it: run to its end
// with SIGCHLD ignored, keeps every PDF; interrupted by Ctrl+C or killed
// while its PDFs are made, it leaves no run behind after a second and no
// temporary folder, and interrupted no half-made PDF.
TEST_F(BatchFolder, TheProgramsPdfRunEndsCleanHoweverItEnds)
{
    std::string text = "calculation;student\n";
    for (int k = 0; k < 8; ++k)
        text += std::string(k % 2 ? "tractor" : "thermal") + ";У" + std::to_string(k) + "\n";
    const std::string list = write("class.csv", text);
    const fs::path tmp = dir / "tmp";
    fs::create_directories(tmp);
    struct Case {
        const char* what;
        int signal;          // 0: run to the end
        bool toGroup;        // sent to the process group, as Ctrl+C is
        bool childIgnored;   // SIGCHLD ignored by the program's parent
    } cases[] = {
        {"SIGCHLD ignored", 0, false, true},
        {"Ctrl+C", SIGINT, true, false},
        {"SIGKILL", SIGKILL, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path pdfs = dir / (std::string("pdf_") + std::to_string(c.signal));
        std::vector<std::string> env{"TMPDIR=" + tmp.string()};
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("TMPDIR=", 0) != 0)
                env.emplace_back(*e);
        std::vector<std::string> args{TRACAUTO_PROGRAM, "--batch", list, "--pdf", pdfs.string(),
                                      "--out", (dir / "итоги.csv").string()};
        std::vector<char*> argv, envp;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attr, 0);
        const auto before = std::signal(SIGCHLD, c.childIgnored ? SIG_IGN : SIG_DFL);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, TRACAUTO_PROGRAM, nullptr, &attr, argv.data(), envp.data());
        std::signal(SIGCHLD, before);
        posix_spawnattr_destroy(&attr);
        ASSERT_EQ(spawned, 0);
        if (c.signal != 0) {
            for (int k = 0; k < 2000 && runsWriting(pdfs).empty(); ++k)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ASSERT_FALSE(runsWriting(pdfs).empty()) << "no PDF was being made";
            std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the runs well under way
            ::kill(c.toGroup ? -pid : pid, c.signal);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        if (c.signal == 0) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            EXPECT_EQ(std::distance(fs::directory_iterator(pdfs), fs::directory_iterator()), 8);
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
            std::this_thread::sleep_for(std::chrono::seconds(1));
            EXPECT_EQ(runsWriting(pdfs), std::set<pid_t>{}) << "runs outlived the program";
        }
        for (const auto& entry : fs::directory_iterator(tmp))
            EXPECT_NE(entry.path().filename().string().rfind("tracauto", 0), 0u) << entry.path();
        if (c.signal != SIGKILL) {
            for (const auto& entry : fs::directory_iterator(pdfs))
                EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
        }
    }
}
