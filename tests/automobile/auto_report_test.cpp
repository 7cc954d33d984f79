// The automobile report: the demonstration, its blocks in page order, the
// state lines and the refusals.
#include "automobile/auto_report.h"
#include "shell/state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// Runs the whole automobile report in-process with command-line style arguments and checks its
// exit status, output and error text. Report clears the shared state around each run and returns
// the three results as an Outcome, which the tests search with Has for blocks, table rows and
// messages. Accepted runs end with status 0, refused ones with status 2, an explanation in err
// and, where checked, nothing in out. The last tests compare the report with its own input table
// and its results in the two systems of units.
struct Outcome {
    int status;
    std::string out, err;
};

// Resetting state() first gives the run default values, and resetting it afterwards stops its
// results from reaching other tests in the same process. The arguments are NAME=value words or
// switches such as --state.
Outcome Report(std::vector<std::string> args)
{
    state() = SharedState{};
    std::ostringstream out, err;
    const int status = AutomobileReport(args, out, err);
    state() = SharedState{};
    return {status, out.str(), err.str()};
}

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(AutomobileReport, DemonstrationInPageOrder)
{
    const Outcome r = Report({});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string blocks[] = {"## TfmSkor\n", "# sgSkor\n", "## TfmAuto\n", "txtGg\t41202\n", "# sgTrans\n",
                                  "## TfmDin\n", "# sgDin\n", "## TfmEcon\n", "# sgEcon\n"};
    // Each search starts where the previous block was found, so a block that is present but comes
    // too early fails as well.
    std::size_t at = 0;
    for (const std::string& b : blocks) {
        const std::size_t found = r.out.find(b, at);
        ASSERT_NE(found, std::string::npos) << b;
        at = found;
    }
    // The fifth gear's row of the gear table: ratio 1, overall ratio 6.592, 81 km/h.
    EXPECT_TRUE(Has(r.out, "5\t1\t6.592\t81\n"));
    EXPECT_TRUE(Has(r.out, "Caption\tУниверсальная динамическая характеристика порожнего автомобиля\n"));
    EXPECT_TRUE(Has(r.out, "Caption\tЭкономическая характеристика груженого автомобиля\n"));
    EXPECT_FALSE(Has(r.out, "state."));
    EXPECT_FALSE(Has(r.out, "nan"));
    EXPECT_FALSE(Has(r.out, "inf"));
}

// The fields the windows show only in developer mode come with dev=1 alone.
TEST(AutomobileReport, DeveloperFieldsOnlyWithDev)
{
    const Outcome student = Report({});
    const Outcome dev = Report({"dev=1"});
    ASSERT_EQ(dev.status, 0) << dev.err;
    // The leading line break ties each name to the start of a line, so the same letters inside
    // another name or text do not count.
    for (const char* field : {"\ntxtGgRealy\t", "\nlQsmax\tQsmax = ", "\nlvQsmax\t"}) {
        EXPECT_FALSE(Has(student.out, field)) << field;
        EXPECT_TRUE(Has(dev.out, field)) << field;
    }
    EXPECT_EQ(Report({"dev=2"}).status, 2);
}

TEST(AutomobileReport, StateHoldsTheTwoLevelArrays)
{
    const Outcome r = Report({"--state", "LinEcon=1"});
    ASSERT_EQ(r.status, 0) << r.err;
    // State lines carry unrounded numbers. 81·1.2 = 97.2 is not exact in binary, and the expected
    // text stops before the last digits.
    EXPECT_TRUE(Has(r.out, "state.vmaxDin\t97.19999999999"));
    EXPECT_TRUE(Has(r.out, "state.Gscale\t2.5\n"));
    EXPECT_TRUE(Has(r.out, "state.vDin[6]\t"));
    EXPECT_TRUE(Has(r.out, "state.QsEcon[7]\t"));
    EXPECT_TRUE(Has(r.out, "state.LinEcon\t1\n"));
}

TEST(AutomobileReport, DieselAndOverdriveVariants)
{
    const Outcome diesel = Report({"motor=diesel", "kamera=1", "nn=2600", "gen=240"});
    ASSERT_EQ(diesel.status, 0) << diesel.err;
    EXPECT_TRUE(Has(diesel.out, "Скоростная характеристика дизельного двигателя"));
    EXPECT_TRUE(Has(diesel.out, "∞\t-\t-\t-\n"));
    const Outcome given = Report({"PramUskor=3", "Uskor=0.8"});
    ASSERT_EQ(given.status, 0) << given.err;
    // With the given overdrive the fifth row becomes 6.592·0.8 = 5.274 and 81/0.8 = 101.25 km/h.
    EXPECT_TRUE(Has(given.out, "5\t0.8\t5.274\t101.25\n"));
}

TEST(AutomobileReport, RefusalsStopWithTheMessage)
{
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The cases cover a contradictory choice, an empty value, meaningless numbers, text that is
    // not a number and a gear count far beyond the range of an int. The last one also checks that
    // with Measure=1 the message speaks of angular speed and rad/s.
    const Case cases[] = {
        {{"PramUskor=3", "z=2"}, "Неверно введено число передач!"},
        {{"K="}, "Не все данные введены!"},
        {{"Gmax=1"}, "Гmax"},
        {{"KPDtr=0"}, "ηтр"},
        {{"ro=0"}, "ρ"},
        {{"DelPsi2=0"}, "ψ"},
        {{"bkol=0", "dkol=0"}, "шины b"},
        {{"motor=diesel", "Deltareg=0"}, "δр"},
        {{"PramUskor=3", "Uskor=0"}, "ускоряющей"},
        {{"vmax=8x"}, "8x"},
        {{"z=1e12"}, "передач"},
        {{"Measure=1", "nn=0"}, "Номинальная угловая скорость коленчатого вала ωн должна быть больше нуля и не больше 5000 рад/с!"},
    };
    for (const Case& c : cases) {
        const Outcome r = Report(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        // Nothing may be printed before the refusal, so a caller never receives half a report.
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(Has(r.err, c.message)) << r.err;
    }
}

// The engine pages come first; gen is the thermal calculation's shown gе.
TEST(AutomobileReport, ThermalCalculationAndDynamicsPages)
{
    const Outcome r = Report({"thermal=1", "--state"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string blocks[] = {"## TfmMotor\n", "S_gen\t", "## TfmMotorPV\n", "## TfmMotorTZ\n",
                                  "## TfmMotorTsum\n", "## TfmSkor\n", "txtgen\t326\n", "## TfmAuto\n",
                                  "## TfmDin\n", "## TfmEcon\n", "state.gen\t326\n"};
    std::size_t at = 0;
    for (const std::string& b : blocks) {
        const std::size_t found = r.out.find(b, at);
        ASSERT_NE(found, std::string::npos) << b;
        at = found;
    }
    // The dynamics' shared values join the others at the end.
    EXPECT_GT(r.out.find("state.mIm\t"), r.out.find("## TfmEcon\n"));
    EXPECT_GT(r.out.find("state.Pz\t"), r.out.find("## TfmEcon\n"));
    // Without --state no shared value at all, and the engine page in the
    // common format: NAME<TAB>text lines only.
    const Outcome plain = Report({"thermal=1"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_FALSE(Has(plain.out, "state."));
    // Cuts out the engine page, from the start of the output up to the next page heading. The
    // stream below then skips the page's own heading line, which has no tab.
    const std::string motor = plain.out.substr(0, plain.out.find("## TfmMotorPV\n"));
    std::istringstream lines(motor.substr(motor.find('\n') + 1));
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 1) << line;
    // The default engine is V-shaped, so five cylinders are refused; bVobr=0 selects the in-line
    // engine.
    const Outcome odd = Report({"thermal=1", "icil=5"});
    EXPECT_EQ(odd.status, 2);
    EXPECT_TRUE(Has(odd.err, "число цилиндров должно быть чётным!"));
    const Outcome inline6 = Report({"thermal=1", "icil=6", "bVobr=0"});
    EXPECT_EQ(inline6.status, 0) << inline6.err;
    const Outcome empty = Report({"thermal=1", "vp="});
    EXPECT_EQ(empty.status, 2);
    EXPECT_TRUE(Has(empty.err, "Не все данные введены!"));
}

TEST(AutomobileReport, BadArgumentsNamed)
{
    // In turn: an unknown name, an unknown word for a choice, two choices outside their range and
    // a name without a value.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"colour=1"}, {"motor=steam"}, {"LinEcon=2"}, {"PramUskor=4"}, {"nn"}}) {
        const Outcome r = Report(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(Has(r.err, "tracauto:")) << r.err;
    }
    const Outcome help = Report({"--help"});
    EXPECT_EQ(help.status, 0);
    const std::size_t line = help.out.find("\n  Deltareg ");
    ASSERT_NE(line, std::string::npos);
    // The match begins with the line break before the name, so the search for the end of the line
    // starts one character later. Otherwise the cut would be empty.
    const std::string deltareg = help.out.substr(line, help.out.find('\n', line + 1) - line);
    // One help line has to give both defaults, 0.075 for the diesel and 1.2 for petrol.
    EXPECT_TRUE(Has(deltareg, "0.075") && Has(deltareg, "1.2")) << deltareg;
}

} // namespace

#include "automobile/auto_report_inputs.h"
#include "report_checks.h"

namespace {

TEST(AutomobileReportTable, ReportReadsExactlyItsTableAndHelpListsIt)
{
    // The callback clears the shared state at the start of every call, so inputs set by one run
    // cannot pass for inputs of the next.
    const report_checks::Report run = [](const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
        state() = SharedState{};
        return AutomobileReport(args, out, err);
    };
    report_checks::ExpectReadsItsTable(AutomobileReportTable(), run);
    report_checks::ExpectHelpListsItsTable(AutomobileReportTable(), run);
}

// With the thermal calculation, the main window's start: no normal forces.
TEST(AutomobileReportTable, EnginePagesStartWithoutNormalForces)
{
    const Outcome r = Report({"thermal=1"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The heading row must end right after T; bNoZ=0 extends it with the Z and Z1 columns.
    EXPECT_TRUE(Has(r.out, "# sgTZ\nφ, º\tPΣ, МПа\tsin(φ+β)/cosβ\tT, МПа\n"));
    EXPECT_TRUE(Has(Report({"thermal=1", "bNoZ=0"}).out, "\tZ, МПа\tZ1, МПа\n"));
}

// 81 km/h are typed as 22.5 m/s, 3200 min⁻¹ as 335.1 rad/s: the same
// automobile, its characteristics' points whole speeds of the unit.
TEST(AutomobileReportTable, DemonstrationCalculatesTheSameInEitherUnit)
{
    for (const std::vector<std::string>& variant :
         {std::vector<std::string>{}, {"motor=diesel"}, {"PramUskor=3"}, {"thermal=1", "bNoZ=0"}}) {
        // The variant names no speeds itself, so both runs use the default automobile and differ
        // only in the unit.
        std::vector<std::string> radians = variant;
        radians.push_back("Measure=1");
        const Outcome rpm = Report(variant), rad = Report(radians);
        ASSERT_EQ(rad.status, 0) << rad.err;
        report_checks::ExpectSameInEitherUnit(rpm.out, rad.out, {"sgSkor", "sgDin", "sgEcon"});
    }
}

} // namespace
