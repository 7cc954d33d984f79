#include "tractor/tractor_report.h"

#include <gtest/gtest.h>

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
        {{"fi=0.1"}, "Pкн"},
        {{"EpsTag=0"}, "δосн"},
        {{"Trac=1", "zgus=0"}, "rно"},
        {{"Deltareg=0"}, ""},
        {{"f=1x"}, "1x"},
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
