#include "app/child_runs.h"
#include "class_batch_fixture.h"

#include <gtest/gtest.h>

#include <csignal>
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
           "case \"$student\" in *Сбой*) echo \"tracauto: cannot write $out\" >&2; exit 1 ;; esac\n"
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
// status, a refused row without one; nothing half-written left behind.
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
    const Ran r = batch({list, (dir / "итоги.csv").string(), pdfs.string(), "", false}, settings);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "PDF: записано 3 из 4\n");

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
        {"", "PDF не записан: tracauto: cannot write " + (pdfs / ".05_Сбой_Б_Б.part.pdf").string()},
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
    const Ran r = batch({list, "", (dir / "pdf").string(), "", false}, {silent, 3, false});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "PDF: 100 из 230\nPDF: 200 из 230\nPDF: записано 0 из 230\n");
    const Rows sheet = rowsOf(r.out);
    ASSERT_EQ(sheet.size(), 231u);
    EXPECT_EQ(Cell(sheet, 230, "status").rfind("PDF не записан: ", 0), 0u);
    EXPECT_EQ(Cell(sheet, 230, "pdf"), "");
    EXPECT_NE(Cell(sheet, 230, "Pe"), "");
    EXPECT_TRUE(fs::is_empty(dir / "pdf"));

    const Ran missing = batch({list, "", (dir / "pdf").string(), "", false}, {(dir / "нет").string(), 2, true});
    ASSERT_EQ(missing.status, 0) << missing.err;
    EXPECT_EQ(Cell(rowsOf(missing.out), 1, "status").rfind("PDF не записан: " + (dir / "нет").string() + " не запускается", 0),
              0u);
    EXPECT_NE(missing.err.find("\rPDF [" + std::string(30, '#') + "] 230 из 230"), std::string::npos); // the bar
}

// The children's runs end in the order they end; a signal's end is 128 + it.
TEST_F(BatchFolder, ChildRunsTellHowEachEnded)
{
    const std::string program = script(dir / "child.sh", "#!/bin/sh\necho \"err $1\" >&2\n"
                                                         "[ \"$1\" = kill ] && kill -9 $$\nexit \"$1\"\n");
    std::vector<ChildRun> runs;
    for (const char* arg : {"0", "3", "kill"})
        runs.push_back({{arg}, {}, ""});
    std::map<std::size_t, ChildEnd> ends;
    RunChildren(program, runs, 2, [&](std::size_t k, const ChildEnd& end) { ends[k] = end; });
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(ends[0].status, 0);
    EXPECT_EQ(ends[0].errors, "err 0\n");
    EXPECT_EQ(ends[1].status, 3);
    EXPECT_EQ(ends[2].status, 128 + SIGKILL);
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
