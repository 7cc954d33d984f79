#include "app/report.h"
#include "speed/speed_report.h"
#include "thermal/thermal_report.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(ReportDispatch, ThermalIsReachedThroughTheReportCommand)
{
    std::ostringstream out, err, out2, err2;
    EXPECT_EQ(RunReport({"thermal", "motor=diesel"}, out, err), 0);
    EXPECT_EQ(ThermalReport({"motor=diesel"}, out2, err2), 0);
    EXPECT_EQ(out.str(), out2.str());
    EXPECT_EQ(err.str(), "");
    std::ostringstream o, e;
    EXPECT_EQ(RunReport({"thermal", "T0=1"}, o, e), 2);
    EXPECT_EQ(o.str(), "");
    EXPECT_EQ(e.str(), "1\nВыход за допустимые пределы\n");
}

TEST(ReportDispatch, UnknownOrMissingNameIsOneLineAndStatusTwo)
{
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
    ASSERT_GE(ReportNames().size(), 3u);
    for (const std::string& name : ReportNames()) {
        SCOPED_TRACE(name);
        std::ostringstream out, err;
        EXPECT_EQ(RunReport({name}, out, err), 0) << err.str();
        EXPECT_FALSE(out.str().empty());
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
                        EXPECT_EQ(message.back(), '!') << table->name << " " << in.name << ": " << message;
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
                const bool found = in.kind == ReportKind::Whole ? StateWhole(st, in.name) != nullptr
                                                                : StateReal(st, in.name) != nullptr;
                EXPECT_TRUE(found) << table->name << " " << in.name;
            }
        EXPECT_FALSE(table->stateShown.empty()) << table->name;
        for (const std::string& name : table->stateShown) {
            EXPECT_FALSE(std::holds_alternative<std::monostate>(StateField(name))) << table->name << " " << name;
        }
    }
}
