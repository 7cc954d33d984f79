#include "tractor/tractor_report.h"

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
    const int status = TractorReport(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(TractorReport, DemonstrationInPageOrder)
{
    const ReportRun r = report({});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto skor = r.out.find("## TfmSkor\n");
    const auto trac = r.out.find("## TfmTrac\n");
    const auto tag = r.out.find("## TfmTag\n");
    ASSERT_NE(skor, std::string::npos);
    ASSERT_NE(trac, std::string::npos);
    ASSERT_NE(tag, std::string::npos);
    EXPECT_LT(skor, trac);
    EXPECT_LT(trac, tag);
    EXPECT_NE(r.out.find("txtNen\t63.4\n"), std::string::npos);
    EXPECT_NE(r.out.find("txtrk\t0.817\n"), std::string::npos);
    EXPECT_NE(r.out.find("# sgTrans\nПередачи\tПередача\tiтр\tv, км/ч\nОсновные\t1\t70.356\t9.63\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("\t2\t20.54\t33\n\n"), std::string::npos);
    EXPECT_NE(r.out.find("# sgTag\n"), std::string::npos);
    EXPECT_EQ(r.out.find("state."), std::string::npos);
    EXPECT_EQ(r.out.find("nan"), std::string::npos);
    EXPECT_EQ(r.out.find("inf"), std::string::npos);
}

TEST(TractorReport, StateListsWhatTheRunWrote)
{
    const ReportRun r = report({"motor=petrol", "Trac=1", "Measure=1", "nn=230", "vn1=2.2", "vtrv=9.2", "--state"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("txtrno\t"), std::string::npos);
    EXPECT_NE(r.out.find("state.Nen\t"), std::string::npos);
    EXPECT_NE(r.out.find("state.Aj\t"), std::string::npos);
    EXPECT_NE(r.out.find("state.bDiz\t0\n"), std::string::npos);
    EXPECT_NE(r.out.find("ωд, рад/с"), std::string::npos);
}

struct Refusal {
    std::vector<std::string> args;
    const char* message;
};

TEST(TractorReport, RefusalsStopWithTheWizardsMessage)
{
    const Refusal cases[] = {
        {{"z=1"}, "Неверно введено число основных передач!"},
        {{"zt=0"}, "Неверно введено число транспортных передач!"},
        {{"Pn1="}, "Не все данные введены!"},
        {{"lamkol="}, "Не все данные введены!"},
        {{"fi=0.09"}, "φ·λк"},
        {{"EpsTag=0"}, "εр"},
        {{"Trac=1", "zgus=0"}, "zа"},
        {{"Deltareg=0"}, ""},
        {{"f=1x"}, "1x"},
        // ηб outside 0.5…0.999, as the wizard refuses it.
        {{"KPDb=0.49"}, "Неверно введен КПД буксования ηб!\nηб = 1 - δдоп\n"},
        {{"KPDb=1"}, "Неверно введен КПД буксования ηб!\nηб = 1 - δдоп\n"},
        {{"KPDb=0"}, "Неверно введен КПД буксования ηб!"},
        {{"vtrv=0"}, "Vтрв"},
        {{"nn=0"}, "Номинальная частота вращения коленчатого вала nн должна быть больше нуля и не больше 30000 мин-¹!"},
        {{"Measure=1", "nn=0"}, "Номинальная угловая скорость коленчатого вала ωн должна быть больше нуля и не больше 5000 рад/с!"},
        // Every bad edit of the page reports itself, in reading order.
        {{"vtrv=3x", "nn=2y"}, "2y\nОшибка в позиции 2\n3x\nОшибка в позиции 2\n"},
        {{"motor=gas"}, "motor"},
        {{"speed=3"}, "speed"},
    };
    for (const Refusal& c : cases) {
        const ReportRun r = report(c.args);
        EXPECT_EQ(r.status, 2) << c.args[0];
        EXPECT_EQ(r.out, "") << c.args[0];
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args[0] << ": " << r.err;
        EXPECT_FALSE(r.err.empty()) << c.args[0];
    }
}

TEST(TractorReport, TakenRangeIgnoresThePreviousClass)
{
    const ReportRun r = report({"DelTag=2", "Pnp=", "EpsTag=x"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("txtDelTag\t2\n"), std::string::npos);
}

} // namespace

namespace {

TEST(TractorReport, WithThermalCalculationTheEnginePagesComeFirst)
{
    const ReportRun r = report({"thermal=1"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto motor = r.out.find("## TfmMotor\n");
    const auto pv = r.out.find("## TfmMotorPV\n");
    const auto tsum = r.out.find("## TfmMotorTsum\n");
    const auto skor = r.out.find("## TfmSkor\n");
    ASSERT_NE(motor, std::string::npos);
    ASSERT_NE(pv, std::string::npos);
    ASSERT_NE(tsum, std::string::npos);
    EXPECT_LT(motor, pv);
    EXPECT_LT(tsum, skor);
    // gен of the speed characteristic is the thermal calculation's.
    const auto gen = r.out.find("S_gen\t");
    ASSERT_NE(gen, std::string::npos);
    const std::string genText = r.out.substr(gen + 6, r.out.find('\n', gen) - gen - 6);
    EXPECT_NE(r.out.find("txtgen\t" + genText + "\n"), std::string::npos) << genText;
}

TEST(TractorReport, VEngineNeedsAnEvenNumberOfCylinders)
{
    EXPECT_EQ(report({"thermal=1", "bVobr=1", "icil=5"}).err,
              "Для  V-образного двигателя\nчисло цилиндров должно быть чётным!\n");
    EXPECT_EQ(report({"thermal=1", "bVobr=1", "icil=6"}).status, 0);
    EXPECT_EQ(report({"thermal=1", "bVobr=0", "icil=5"}).status, 0);
}

} // namespace

#include "report_checks.h"
#include "tractor/tractor_report_inputs.h"

namespace {

TEST(TractorReport, SlipEfficiencyAtTheEndsOfItsRangeIsTaken)
{
    for (const char* text : {"KPDb=0.5", "KPDb=0.999", "KPDb=0,82"})
        EXPECT_EQ(report({text}).status, 0) << text;
}

TEST(TractorReportTable, ReportReadsExactlyItsTableAndHelpListsIt)
{
    report_checks::ExpectReadsItsTable(TractorReportTable(), TractorReport);
    report_checks::ExpectHelpListsItsTable(TractorReportTable(), TractorReport);
}

// The engine pages in the common format: a block of NAME<TAB>text lines,
// shared values only with --state and only at the end.
TEST(TractorReportTable, EnginePagesInTheCommonFormat)
{
    const ReportRun plain = report({"thermal=1"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out.find("state."), std::string::npos);
    const std::size_t motor = plain.out.find("## TfmMotor\n");
    const std::size_t pv = plain.out.find("## TfmMotorPV\n");
    ASSERT_EQ(motor, 0u);
    std::istringstream lines(plain.out.substr(motor + 12, pv - motor - 12));
    int fields = 0;
    for (std::string line; std::getline(lines, line); ++fields)
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 1) << line;
    EXPECT_GT(fields, 40);
    EXPECT_NE(plain.out.find("\nlTz\t"), std::string::npos);
    // Without the normal forces, as the main window starts.
    EXPECT_NE(plain.out.find("# sgTZ\nφ, º\tPΣ, МПа\tsin(φ+β)/cosβ\tT, МПа\n"), std::string::npos);

    const ReportRun state = report({"thermal=1", "--state"});
    ASSERT_EQ(state.status, 0) << state.err;
    const std::size_t first = state.out.find("state.");
    EXPECT_GT(first, state.out.find("# sgTag\n"));
    for (const char* name : {"state.TFi\t", "state.mIm\t", "state.Nen\t", "state.Aj\t"})
        EXPECT_NE(state.out.find(name, first), std::string::npos) << name;
}

// The demonstration in m/s and rad/s is the same tractor: 7.9 km/h are typed
// as 2.1944 m/s, 2200 min⁻¹ as 230.38 rad/s.
TEST(TractorReportTable, DemonstrationCalculatesTheSameInEitherUnit)
{
    for (const std::vector<std::string>& variant :
         {std::vector<std::string>{}, {"motor=petrol"}, {"Trac=1"}, {"thermal=1", "bNoZ=0"}}) {
        std::vector<std::string> radians = variant;
        radians.push_back("Measure=1");
        const ReportRun rpm = report(variant), rad = report(radians);
        ASSERT_EQ(rad.status, 0) << rad.err;
        report_checks::ExpectSameInEitherUnit(rpm.out, rad.out, {"sgSkor", "sgTag", "sgAj"});
    }
}

} // namespace
