/*
 * These tests call RunCommandLine inside the test process, with string streams in place of stdout
 * and stderr, so no window or real display is needed. The helper run hands over the arguments and
 * a display flag and returns the outcome with both texts. The tests then compare three things:
 * whether the command line was dealt with to the end, its exit status (0 for help and version, 2
 * for a refusal) and what was written to which stream. Two tests also touch the temporary
 * directory, one to see that no PDF appears, the other to supply class lists.
 */
#include "app/command_line.h"
#include "app/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

// With outcome.done true the call has answered in full and outcome.status is the exit status; with
// done false the program is to go on to its windows.
struct Ran {
    CommandLineOutcome outcome;
    std::string out, err;
};

// The display is a plain flag here, so either case can be tested on any machine. It defaults to
// true, so a test about a missing display has to pass false.
Ran run(const std::vector<std::string>& args, bool hasDisplay = true)
{
    std::ostringstream out, err;
    Ran r;
    r.outcome = RunCommandLine(args, hasDisplay, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

} // namespace

TEST(CommandLine, HelpAndVersionNeedNoDisplay)
{
    for (const char* flag : {"--help", "-h"}) {
        const Ran r = run({flag}, false);
        EXPECT_TRUE(r.outcome.done);
        EXPECT_EQ(r.outcome.status, 0);
        EXPECT_NE(r.out.find("--report ИМЯ"), std::string::npos);
        EXPECT_NE(r.out.find("thermal"), std::string::npos);
        EXPECT_NE(r.out.find("--version"), std::string::npos);
        EXPECT_NE(r.out.find("'d'"), std::string::npos); // the modes of the first argument
        EXPECT_EQ(r.err, "");
    }
    const Ran v = run({"--version"}, false);
    EXPECT_EQ(v.outcome.status, 0);
    // rfind with position 0 can match only at the start, so this is a "begins with" check.
    EXPECT_EQ(v.out.rfind("tracauto ", 0), 0u);
    EXPECT_EQ(v.out.back(), '\n');
}

// Every report with what it calculates, from its table.
TEST(CommandLine, HelpListsEveryReport)
{
    const Ran r = run({"--help"}, false);
    ASSERT_EQ(r.outcome.status, 0);
    ASSERT_EQ(ReportNames().size(), 5u);
    for (const std::string& name : ReportNames()) {
        // The line break and two spaces before the name, and the space after it, tie the match to
        // the name's own entry, not to a mention inside other text or a longer name.
        const std::size_t line = r.out.find("\n  " + name + " ");
        ASSERT_NE(line, std::string::npos) << name;
        std::ostringstream help, err;
        RunReport({name, "--help"}, help, err);
        // The title is the second line of the report's help up to its first ". ". For "X\nAbc.
        // Def" the break is at 1 and the stop at 5, so 5 - 1 - 1 = 3 characters from position 2
        // give "Abc". This needs the first ". " to come after the first line break.
        const std::string title = help.str().substr(help.str().find('\n') + 1, help.str().find(". ") - help.str().find('\n') - 1);
        // The search starts at this report's entry, so a title printed only above it does not
        // count.
        EXPECT_NE(r.out.find(title, line), std::string::npos) << title;
    }
}

TEST(CommandLine, ReportHelpListsInputsWithDefaults)
{
    const Ran r = run({"--report", "thermal", "--help"}, false);
    EXPECT_EQ(r.outcome.status, 0);
    EXPECT_NE(r.out.find("Nen"), std::string::npos);
    EXPECT_NE(r.out.find("motor=petrol|diesel"), std::string::npos);
}

TEST(CommandLine, UnknownDoubleDashOptionIsRefusedInOneLine)
{
    // Only the first element names its type: the bare brace lists after it have none to deduce.
    // The cases cover an unknown option alone, one after a valid mode, and the bare "--".
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--frobnicate"}, {"dd", "--x"}, {"--"}}) {
        const Ran r = run(args);
        EXPECT_TRUE(r.outcome.done);
        EXPECT_EQ(r.outcome.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(CommandLine, WindowsWithoutADisplaySayWhatWorksInstead)
{
    const Ran r = run({"dd"}, false);
    EXPECT_TRUE(r.outcome.done);
    EXPECT_EQ(r.outcome.status, 2);
    EXPECT_NE(r.err.find("дисплей"), std::string::npos);
    EXPECT_NE(r.err.find("--report"), std::string::npos);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
}

TEST(CommandLine, ModesWithADisplayGoOnToTheWindows)
{
    // No arguments at all and a single-dash word count as modes too; only unknown double-dash
    // options are refused.
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"dd"}, {"d"}, {"-x"}}) {
        const Ran r = run(args, true);
        EXPECT_FALSE(r.outcome.done);
        EXPECT_EQ(r.out + r.err, "");
    }
}

// A course PDF that cannot be made is refused in one line before any window
// is made, and no file is written; its help is the report's.
TEST(CommandLine, CoursePdfRefusedBeforeAnyWindow)
{
    const std::string file = (std::filesystem::temp_directory_path() / "tracauto_refused_course.pdf").string();
    // A file left by an earlier run would make the exists checks below fail.
    std::filesystem::remove(file);
    // Each case pairs the arguments with a text the refusal must contain, which shows it was
    // refused for the intended reason and not for another one with the same status 2.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--report", "tractor", "--pdf"}, "--pdf"},
        {{"--report", "speed", "--pdf", file}, "thermal, tractor или automobile"},
        {{"--report", "tractor", "--state", "--pdf", file}, "--state"},
        {{"--report", "automobile", "dev=1", "--pdf", file}, "dev"},
        {{"--report", "tractor", "Foo=1", "--pdf", file}, "Foo"},
        {{"--report", "tractor", "Trac=2", "--pdf", file}, "Trac"},
        {{"--report", "tractor", "--variant", "/no/such/variant.tav", "--pdf", file}, "/no/such/variant.tav"},
    };
    for (const auto& [args, named] : cases) {
        const Ran r = run(args, false);
        EXPECT_TRUE(r.outcome.done);
        EXPECT_EQ(r.outcome.status, 2) << named;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(named), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // Help wins over the PDF request even when the file name is given.
    const Ran help = run({"--report", "tractor", "--pdf", file, "--help"}, false);
    EXPECT_EQ(help.outcome.status, 0);
    EXPECT_NE(help.out.find("Pn1"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file));
    const Ran usage = run({"--help"}, false);
    EXPECT_NE(usage.out.find("--pdf"), std::string::npos);
}

// Every message of the command line is Russian: with what the user typed
// (in «» or a path) and the names the program is used by (its options, its
// calculations, the class list's columns) taken away, no Latin word is left.
TEST(CommandLine, EveryMessageIsRussian)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "tracauto_russian_messages";
    // A failed ASSERT below returns before the removal at the end, so leftovers are cleared here
    // first.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string list = (dir / "class.csv").string();
    // The temporary stream closes at the end of the statement, so the list is on disk before any
    // run reads it.
    std::ofstream(list) << "calculation;Pnl\ntractor;16\n";
    const std::string empty = (dir / "empty.csv").string();
    std::ofstream(empty) << "calculation;student\n";
    // Each line must be refused with status 2 and must not be empty, since args.back() labels the
    // failures.
    const std::vector<std::vector<std::string>> lines = {
        {"--frobnicate"},
        {"dd", "--x"},
        {"a.tav", "b.tav"},
        {"dd"}, // without a display
        {"--report"},
        {"--report", "nosuch"},
        {"--report", "tractor", "--variant"},
        {"--report", "tractor", "--variant", "a.tav", "--variant", "b.tav"},
        {"--report", "tractor", "--variant", (dir / "none.tav").string()},
        {"--report", "thermal", "E"},
        {"--report", "thermal", "Ee=1"},
        {"--report", "thermal", "motor=gas"},
        {"--report", "tractor", "--pdf"},
        {"--report", "speed", "--pdf", "f.pdf"},
        {"--report", "tractor", "--state", "--pdf", "f.pdf"},
        {"--report", "automobile", "dev=1", "--pdf", "f.pdf"},
        {"--report", "tractor", "Foo=1", "--pdf", "f.pdf"},
        {"--batch"},
        {"--batch", "a.csv", "b.csv"},
        {"--batch", "a.csv", "--out"},
        {"--batch", "a.csv", "--pdf", "x", "--pdf", "y"},
        {"--batch", "a.csv", "--x"},
        {"--batch", "a.csv", "--report", "speed"},
        {"--batch", (dir / "none.csv").string()},
        {"--batch", list},
        {"--batch", empty},
        {"--batch", list, "--out", list},
    };
    // Latin words a message may use outside quotes, paths and options. The match is exact and
    // case-sensitive, so a new calculation named in a message has to be added here.
    const std::set<std::string> names{"tracauto", "thermal", "tractor",  "automobile", "speed",
                                      "dynamics", "petrol",  "diesel",   "calculation", "student",
                                      "group",    "DISPLAY", "WAYLAND_DISPLAY", "PDF"};
    for (const auto& args : lines) {
        const Ran r = run(args, false);
        EXPECT_EQ(r.outcome.status, 2) << args.back();
        ASSERT_FALSE(r.err.empty()) << args.back();
        // What the user typed, and paths, are not the program's words.
        const std::string words = std::regex_replace(r.err, std::regex("«[^»]*»|[^ ]*/[^ ]*|--[a-z]+|\\b[A-Za-z]+="), " ");
        std::smatch latin;
        // Each round resumes after the previous match. Words under three letters pass unchecked,
        // and the underscore in the class keeps WAYLAND_DISPLAY one word. In "motor=gas" the
        // cleaning has taken "motor=", so a bare "gas" would be reported.
        for (auto at = words.cbegin(); std::regex_search(at, words.cend(), latin, std::regex("[A-Za-z_]{3,}"));
             at = latin.suffix().first)
            EXPECT_TRUE(names.count(latin.str())) << latin.str() << " in: " << r.err;
    }
    fs::remove_all(dir);
}
