/*
 * Runs the engine report in process, with string streams in place of the console, and judges its
 * exit status and the two texts. An accepted engine must give status 0 with its sections in a set
 * order; a refused one must give status 2, a message on the error stream and nothing on the
 * output. Later tests hold the report against its table of inputs, follow the switch that hides
 * the normal forces, and compare both units of speed.
 */
#include "dynamics/dynamics_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

struct ReportRun {
    int status;
    std::string out, err;
};

ReportRun report(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = DynamicsReport(args, out, err);
    return {status, out.str(), err.str()};
}

// Gives npos when the text is absent, so the order of two places means something only after both
// have been found.
std::size_t at(const std::string& text, const std::string& what)
{
    return text.find(what);
}

TEST(DynamicsReport, DemonstrationsPrintTheThreePagesInOrder)
{
    for (const char* motor : {"motor=diesel", "motor=petrol"}) {
        const ReportRun r = report({motor});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        const std::size_t pv = at(r.out, "## TfmMotorPV\n# sgPoint\n№\tТочка\tV, дм³\tP, МПа\tφ, º\n");
        const std::size_t tz = at(r.out, "## TfmMotorTZ\n# sgTZ\n");
        const std::size_t ts = at(r.out, "## TfmMotorTsum\n# sgTsum\n");
        ASSERT_NE(pv, std::string::npos);
        ASSERT_NE(tz, std::string::npos);
        ASSERT_NE(ts, std::string::npos);
        EXPECT_LT(pv, tz);
        EXPECT_LT(tz, ts);
        for (const char* field : {"\ntxtmCB\t", "\ntxtmTsr\t", "\ntxtmmm\t", "# sgPoli\n", "# sgPj\n"})
            EXPECT_NE(at(r.out, field), std::string::npos) << field;
        // Searched for in the whole output, so neither a number nor a heading may contain these
        // letters.
        for (const char* never : {"nan", "inf", "∞"})
            EXPECT_EQ(at(r.out, never), std::string::npos) << never;
    }
    // The table sgVobr belongs to the petrol engine alone, so its absence for the diesel is
    // checked as well.
    EXPECT_NE(at(report({"motor=petrol"}).out, "# sgVobr\n"), std::string::npos);
    EXPECT_EQ(at(report({"motor=diesel"}).out, "# sgVobr\n"), std::string::npos);
}

TEST(DynamicsReport, StateCarriesTheArraysOfEveryDegree)
{
    const ReportRun r = report({"motor=diesel", "--state"});
    ASSERT_EQ(r.status, 0);
    const std::size_t line = at(r.out, "\nstate.TFi\t");
    ASSERT_NE(line, std::string::npos);
    // The slice begins at the tab, 10 characters after the line break that was found, and ends
    // before the next break; the search for that one starts at line + 1 to step over the first.
    const std::string values = r.out.substr(line + 10, r.out.find('\n', line + 1) - line - 10);
    // 720 spaces separate 721 values, one for each degree from 0 to 720 with both ends included.
    EXPECT_EQ(std::count(values.begin(), values.end(), ' '), 720);
    EXPECT_NE(at(r.out, "\nstate.Tcyl[3]\t"), std::string::npos);
    EXPECT_NE(at(r.out, "\nstate.mmm\t"), std::string::npos);
}

// The message is only a part of the text expected, enough to show which input was refused.
struct Refused {
    std::vector<std::string> args;
    const char* message;
};

class DynamicsReportRefusals : public ::testing::TestWithParam<Refused> {};

TEST_P(DynamicsReportRefusals, MessageOnStderrNothingOnStdout)
{
    const ReportRun r = report(GetParam().args);
    // Output must be empty and not merely cut short: the report has to refuse before it prints its
    // first page.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
}

// The cases cover values out of range, text that is no number, an empty value, two inputs that do
// not fit together and an unknown name. The line break in "a1\n" requires the message's line to
// end with the text typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, DynamicsReportRefusals,
    ::testing::Values(Refused{{"mDeln=0"}, "δн"}, Refused{{"motor=diesel", "mkDm=-1"}, "диаметра маховика"},
                      Refused{{"mkIm=1.5"}, "момента инерции"}, Refused{{"mmp=-3"}, "Масса поршня mп"},
                      Refused{{"mFiPsi=200"}, "вне такта расширения"}, Refused{{"mDeln=a1"}, "a1\n"},
                      Refused{{"mkIm="}, "Не все данные введены!"}, Refused{{"bVobr=1", "i=1"}, "Число цилиндров"},
                      Refused{{"nonsense=1"}, "nonsense"}, Refused{{"bNoZ=2"}, "bNoZ"}));

TEST(DynamicsReport, HelpNamesTheInputs)
{
    const ReportRun r = report({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* name : {"mFiPsi", "mDeln", "bVobr", "bNoZ", "--state"})
        EXPECT_NE(r.out.find(name), std::string::npos) << name;
}

} // namespace

#include "dynamics/dynamics_report_inputs.h"
#include "report_checks.h"

namespace {

TEST(DynamicsReportTable, ReportReadsExactlyItsTableAndHelpListsIt)
{
    report_checks::ExpectReadsItsTable(DynamicsReportTable(), DynamicsReport);
    report_checks::ExpectHelpListsItsTable(DynamicsReportTable(), DynamicsReport);
}

// The main window starts with "Без нормальных сил Z" checked: the forces
// page then hides cos(φ+β)/cosβ, Z and Z1, and so does the report.
TEST(DynamicsReportTable, NormalForcesFollowTheMainWindowsSwitch)
{
    // The first two cases expect the same header, which fixes the default: without the argument
    // the normal forces are hidden.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "# sgTZ\nφ, º\tPΣ, МПа\tsin(φ+β)/cosβ\tT, МПа\n"},
        {{"bNoZ=1"}, "# sgTZ\nφ, º\tPΣ, МПа\tsin(φ+β)/cosβ\tT, МПа\n"},
        {{"bNoZ=0"}, "# sgTZ\nφ, º\tPΣ, МПа\tsin(φ+β)/cosβ\tT, МПа\tcos(φ+β)/cosβ\tZ, МПа\tZ1, МПа\n"},
    };
    for (const auto& [args, header] : cases) {
        const ReportRun r = report(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(header), std::string::npos) << (args.empty() ? "default" : args[0]);
        // The search starts at the heading of the forces table, since an earlier table may have a
        // row for 30 too; adding 1 steps over the line break.
        const std::size_t row = r.out.find("\n30\t", r.out.find("# sgTZ\n")) + 1;
        const std::string cells = r.out.substr(row, r.out.find('\n', row) - row);
        // Tabs stand between cells, so the seven columns with normal forces give 6 and the four
        // without them give 3. The row is checked as well as the header, for the two could
        // disagree.
        EXPECT_EQ(std::count(cells.begin(), cells.end(), '\t'), args == cases[2].first ? 6 : 3) << cells;
    }
}

TEST(DynamicsReportTable, DemonstrationCalculatesTheSameInEitherUnit)
{
    for (const char* motor : {"motor=petrol", "motor=diesel"}) {
        // --state adds the computed values to both runs, so the comparison covers more than the
        // rounded texts of the pages.
        const ReportRun rpm = report({motor, "--state"}), rad = report({motor, "Measure=1", "--state"});
        ASSERT_EQ(rad.status, 0) << rad.err;
        report_checks::ExpectSameInEitherUnit(rpm.out, rad.out);
    }
}

} // namespace
