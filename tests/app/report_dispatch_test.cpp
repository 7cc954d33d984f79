/*
 * Holds the command-line reports to one contract: status 0 with the result on out, or status 2
 * with a message on err and nothing on out. RunReport takes the report's name as its first word
 * and writes to streams, while RunReportInto fills a ReportOutput; the tests run both on the same
 * arguments and compare text, windows and refusals. The input tables are checked apart from any
 * run, for the wording of their messages and for names that SharedState must know.
 */
#include "app/report.h"
#include "speed/speed_report.h"
#include "thermal/thermal_report.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(ReportDispatch, ThermalIsReachedThroughTheReportCommand)
{
    std::ostringstream out, err, out2, err2;
    EXPECT_EQ(RunReport({"thermal", "motor=diesel"}, out, err), 0);
    // Called directly, the report gets its arguments without the leading name, so equal output
    // shows that the dispatcher passes on the rest unchanged.
    EXPECT_EQ(ThermalReport({"motor=diesel"}, out2, err2), 0);
    EXPECT_EQ(out.str(), out2.str());
    EXPECT_EQ(err.str(), "");
    std::ostringstream o, e;
    EXPECT_EQ(RunReport({"thermal", "T0=1"}, o, e), 2);
    EXPECT_EQ(o.str(), "");
    // Compared whole, so the line order and the final newline are part of what is checked.
    EXPECT_EQ(e.str(), "1\nВыход за допустимые пределы\n");
}

TEST(ReportDispatch, UnknownOrMissingNameIsOneLineAndStatusTwo)
{
    // The two cases are no arguments at all and one unknown name. The first element spells out its
    // type so that the braced second one becomes a vector as well.
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"nonsense"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(RunReport(args, out, err), 2);
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str(), "");
    }
}

TEST(ReportDispatch, SpeedIsReachedThroughTheReportCommand)
{
    std::ostringstream out, err, out2, err2;
    EXPECT_EQ(RunReport({"speed", "motor=petrol", "--state"}, out, err), 0);
    EXPECT_EQ(SpeedReport({"motor=petrol", "--state"}, out2, err2), 0);
    EXPECT_EQ(out.str(), out2.str());
    EXPECT_NE(ReportList().find("speed"), std::string::npos);
}

TEST(ReportDispatch, EveryReportRunsItsDemonstrationAndHasHelp)
{
    // Keeps the loop from passing on an empty or shortened list of names.
    ASSERT_GE(ReportNames().size(), 3u);
    for (const std::string& name : ReportNames()) {
        SCOPED_TRACE(name);
        std::ostringstream out, err;
        EXPECT_EQ(RunReport({name}, out, err), 0) << err.str();
        EXPECT_FALSE(out.str().empty());
        // Streams print a number that is not finite as "nan" or "inf". The search is for plain
        // substrings, so a caption holding these letters would fail here too.
        for (const char* word : {"nan", "inf"})
            EXPECT_EQ(out.str().find(word), std::string::npos) << word;
        std::ostringstream help, helpErr;
        EXPECT_EQ(RunReport({name, "--help"}, help, helpErr), 0);
        EXPECT_FALSE(help.str().empty());
        std::ostringstream bad, badErr;
        EXPECT_EQ(RunReport({name, "NoSuchInput=1"}, bad, badErr), 2);
        EXPECT_EQ(bad.str(), "");
        EXPECT_FALSE(badErr.str().empty());
    }
}

#include "automobile/auto_report_inputs.h"
#include "dynamics/dynamics_report_inputs.h"
#include "shell/state_fields.h"
#include "speed/speed_report_inputs.h"
#include "thermal/thermal_report_inputs.h"
#include "tractor/tractor_report_inputs.h"

// Refusals of the same kind end alike, with "!" (the reminder under ηб is
// the wizard's own second line).
TEST(ReportDispatch, EveryRangesMessageEndsWithAnExclamationMark)
{
    for (const ReportTable* table : {&ThermalReportTable(), &SpeedReportTable(), &DynamicsReportTable(),
                                     &TractorReportTable(), &AutomobileReportTable()})
        for (const ReportInput& in : table->inputs)
            for (const InputRange& range : in.ranges)
                for (const std::string& message : {range.refusal, range.refusalAboveMax})
                    if (!message.empty() && message.find("δдоп") == std::string::npos) {
                        // back() needs the check for an empty message before it. It gives the last
                        // byte of the UTF-8 text, which is enough because "!" is a single byte.
                        EXPECT_EQ(message.back(), '!') << table->name << " " << in.name << ": " << message;
                    }
}

namespace {

std::vector<std::string> Columns(const std::string& line)
{
    // Starting with one empty column means an empty line still gives columns[0]. Empty columns are
    // kept: "a", two tabs and "b" give "a", "" and "b".
    std::vector<std::string> columns(1);
    for (char c : line) {
        if (c == '\t')
            columns.emplace_back();
        else
            columns.back().push_back(c);
    }
    return columns;
}

} // namespace

// A report run in this process keeps what it printed: the same text as on
// a stream, and windows that are that text read back (the thermal report's
// lines by their shown text); the state lines are no window's.
TEST(ReportDispatch, AReportKeepsWhatItPrintsAsData)
{
    const std::vector<std::vector<std::string>> runs = {
        {"speed", "--state"},
        {"speed", "Measure=1", "kamera=1"},
        {"dynamics", "bVobr=1", "--state"},
        {"tractor", "--state"},
        {"tractor", "thermal=1", "Trac=1", "Measure=1"},
        {"automobile", "--state"},
        {"automobile", "thermal=1", "dev=1", "PramUskor=3", "LinEcon=1"},
    };
    for (const auto& args : runs) {
        // Reads args[1], so a run added to the list needs at least two words.
        SCOPED_TRACE(args[0] + " " + args[1]);
        std::ostringstream printed, err;
        ASSERT_EQ(RunReport(args, printed, err), 0) << err.str();
        ReportOutput kept;
        ASSERT_EQ(RunReportInto(args, kept, err), 0);
        EXPECT_EQ(kept.text(), printed.str());
        std::vector<ReportWindow> readBack = ReadReportText(printed.str());
        // The printed text holds the state lines but the kept windows do not, so they are dropped
        // before comparing; rfind with position 0 tests for the prefix.
        for (ReportWindow& w : readBack)
            std::erase_if(w.fields, [](const auto& field) { return field.first.rfind("state.", 0) == 0; });
        // Must stop the test on a mismatch, since the loop below uses readBack's index for both
        // lists.
        ASSERT_EQ(kept.windows().size(), readBack.size());
        EXPECT_GT(readBack.size(), 1u);
        for (std::size_t k = 0; k < readBack.size(); ++k) {
            EXPECT_EQ(kept.windows()[k].name, readBack[k].name);
            EXPECT_EQ(kept.windows()[k].fields, readBack[k].fields) << readBack[k].name;
            EXPECT_EQ(kept.windows()[k].grids, readBack[k].grids) << readBack[k].name;
        }
    }
    // The thermal report is checked line by line: its single window keeps the shown text, not the
    // value printed beside it.
    for (const auto& args : {std::vector<std::string>{"thermal"}, {"thermal", "motor=diesel", "nadduv=1", "--state"}}) {
        ReportOutput kept;
        std::ostringstream err;
        ASSERT_EQ(RunReportInto(args, kept, err), 0) << err.str();
        ASSERT_EQ(kept.windows().size(), 1u);
        const auto& fields = kept.windows()[0].fields;
        std::istringstream lines(kept.text());
        std::size_t k = 0;
        // Stops at the first state line, so k counts the lines that belong to the window. A line
        // of five columns is compared by columns[2], a shorter one by columns[1].
        for (std::string line; std::getline(lines, line) && line.rfind("state.", 0) != 0; ++k) {
            ASSERT_LT(k, fields.size()) << line;
            const std::vector<std::string> columns = Columns(line);
            EXPECT_EQ(fields[k].first, columns[0]);
            // NAME, value, text, range: or lTz and its equation.
            EXPECT_EQ(fields[k].second, columns.size() == 5 ? columns[2] : columns[1]) << line;
        }
        // The check inside the loop catches a line without a field; this one catches a field
        // without a line.
        EXPECT_EQ(k, fields.size());
        EXPECT_GT(k, 20u);
    }
}

// A report refused after pages it has run (the engine pages, the forces
// page before the flywheel's inputs) prints none of them.
TEST(ReportDispatch, ARefusedReportPrintsNoneOfItsPagesBefore)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"tractor", "Pn1=1000", "vn1=100"}, {"tractor", "thermal=1", "Delno=abc"},
          {"automobile", "thermal=1", "mkDm=abc"}, {"dynamics", "mDeln=abc"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(RunReport(args, out, err), 2) << args[1];
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str(), "");
        // The same refusal by the other way in must give the same status and the same message.
        ReportOutput kept;
        std::ostringstream keptErr;
        EXPECT_EQ(RunReportInto(args, kept, keptErr), 2);
        EXPECT_EQ(keptErr.str(), err.str());
    }
}

// A wizard reads its panels and the report its arguments into the shared
// value of each input's name, and --state prints values by name: a name the
// state lacks, or holds as another kind, would be lost or crash the reading.
TEST(ReportDispatch, EveryPlacedNumberAndStateLineHasItsSharedValue)
{
    SharedState st;
    for (const ReportTable* table : {&TractorReportTable(), &AutomobileReportTable()}) {
        for (const ReportInput& in : table->inputs)
            if (!in.group.empty() && in.kind != ReportKind::Switch) {
                // The kind decides which lookup is used, so a name held as a real but declared
                // Whole counts as missing.
                const bool found = in.kind == ReportKind::Whole ? StateWhole(st, in.name) != nullptr
                                                                : StateReal(st, in.name) != nullptr;
                EXPECT_TRUE(found) << table->name << " " << in.name;
            }
        // An empty list would let the loop below pass without checking a name.
        EXPECT_FALSE(table->stateShown.empty()) << table->name;
        for (const std::string& name : table->stateShown) {
            // StateField answers an unknown name with monostate.
            EXPECT_FALSE(std::holds_alternative<std::monostate>(StateField(name))) << table->name << " " << name;
        }
    }
}
