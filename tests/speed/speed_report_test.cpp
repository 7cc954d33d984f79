/*
 * Runs the speed report in-process with command-line style arguments and checks its status, stdout
 * and stderr. Report captures the three into an Outcome, and Lines and Has then compare whole
 * lines of the text. The tests cover the shown fields and table, the --state listing, both speed
 * units, the wording of refusals and the help. The last ones hold the input table, the report and
 * the characteristic to the same names, ranges and messages.
 */
#include "speed/speed_report.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One run of the report: the exit status and everything written to each of the two streams.
struct Outcome {
    int status;
    std::string out, err;
};

Outcome Report(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = SpeedReport(args, out, err);
    return {status, out.str(), err.str()};
}

// A final newline adds no extra element, so an empty last element means that the text really ends
// with an empty line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The whole line must match, so "txtno\t880" is not satisfied by a longer number that begins with
// 880.
bool Has(const std::string& text, const std::string& line)
{
    for (const std::string& l : Lines(text))
        if (l == line)
            return true;
    return false;
}

} // namespace

TEST(SpeedReport, DieselDemonstrationInTheCommonFormat)
{
    const Outcome r = Report({});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> lines = Lines(r.out);
    // This has to be an ASSERT, since the fixed indexes and size() - 2 below need enough lines to
    // exist.
    ASSERT_GT(lines.size(), 30u);
    EXPECT_EQ(lines[0], "## TfmSkor");
    EXPECT_EQ(lines[1], "lSkor\tСкоростная характеристика дизельного двигателя");
    EXPECT_TRUE(Has(r.out, "txtno\t880"));
    EXPECT_TRUE(Has(r.out, "lnoMeas\tмин-¹"));
    EXPECT_TRUE(Has(r.out, "txtNen\t63.4")); // the tractor wizard's demonstration task
    EXPECT_TRUE(Has(r.out, "lGtx\tGтх"));
    // 0.25 · 63.4 · 245 / 1000 = 3.88, shown with one decimal.
    EXPECT_TRUE(Has(r.out, "txtGtx\t3.9"));
    EXPECT_TRUE(Has(r.out, "# sgSkor"));
    EXPECT_TRUE(Has(r.out, "№\tnд, мин-¹\tNe, кВт\tMд, Н·м\tGт, кг/ч\tge, г/кВт·ч"));
    // A point of the regulator branch: halfway between 2200 and 2365 is 2282.5, rounded up to
    // 2283. Its cells agree with each other: 9550 · 31.5 / 2283 = 131.8 and 31.5 · 307 / 1000 =
    // 9.7.
    EXPECT_TRUE(Has(r.out, "10\t2283\t31.5\t131.8\t9.7\t307"));
    EXPECT_EQ(lines.back(), "") << "the grid ends with an empty line";
    // At idle speed the power is zero while fuel is still used, so ge has no finite value and is
    // shown as ∞.
    EXPECT_EQ(lines[lines.size() - 2], "11\t2365\t0\t0\t3.9\t∞");
    // State lines appear only with --state. The next two searches make sure that no raw
    // floating-point nan or inf reaches the page.
    EXPECT_EQ(r.out.find("state."), std::string::npos);
    EXPECT_EQ(r.out.find("nan"), std::string::npos);
    EXPECT_EQ(r.out.find("inf"), std::string::npos);
}

TEST(SpeedReport, PetrolDemonstrationHasSevenRowsAndNoGtx)
{
    const Outcome r = Report({"motor=petrol"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "lSkor\tСкоростная характеристика бензинового двигателя"));
    EXPECT_TRUE(Has(r.out, "txtNen\t66.1")); // the automobile wizard's demonstration task
    // The last petrol speed is the multiple 1.2 · 3200 = 3840, and the power there is still above
    // zero, unlike the diesel's idle point.
    EXPECT_TRUE(Has(r.out, "7\t3840\t60.3\t149.9\t22.6\t375.6"));
    EXPECT_EQ(r.out.find("Gtx"), std::string::npos);
    // The leading newline ties the search to the start of a line, so only a row numbered 8 would
    // match.
    EXPECT_EQ(r.out.find("\n8\t"), std::string::npos);
}

TEST(SpeedReport, StateListsRegimeValuesArraysAndScales)
{
    const Outcome r = Report({"--state", "kamera=1", "Nen=100"});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* name : {"state.Nen\t100", "state.no\t880", "state.nx\t2365", "state.Nex\t0"})
        EXPECT_TRUE(Has(r.out, name)) << name;
    // Only the beginnings are compared here, since the calculated values that follow are checked
    // elsewhere. For state.nd the first point, 880, is included.
    for (const char* prefix : {"state.Mn\t", "state.Gtx\t", "state.nd\t880 ", "state.Ne\t", "state.Md\t",
                               "state.Gt\t", "state.ge\t", "state.gemax\t", "state.nmax\t2283", "state.Gtmax\t",
                               "state.Mdo\t"})
        EXPECT_NE(r.out.find(std::string("\n") + prefix), std::string::npos) << prefix;
    // The state stores -1 where the table shows ∞, and the idle point comes last in its array,
    // hence the newline after it.
    EXPECT_NE(r.out.find(" -1\n"), std::string::npos) << "ge of the idle point";
    const Outcome petrol = Report({"--state", "motor=petrol"});
    EXPECT_EQ(petrol.out.find("state.Gtx"), std::string::npos) << "a petrol engine leaves Gtx alone";
}

TEST(SpeedReport, RadiansRelabelAndChangeTheTorqueFactor)
{
    const Outcome r = Report({"Measure=1", "nn=230", "Nen=100"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Measure=1 changes the symbols from n to ω as well as the units, in the fields and in the
    // table header.
    EXPECT_TRUE(Has(r.out, "lno\tωо"));
    EXPECT_TRUE(Has(r.out, "lnxMeas\tрад/с"));
    EXPECT_TRUE(Has(r.out, "txtMn\t434.8")); // 1000 · 100 / 230
    EXPECT_NE(r.out.find("№\tωд, рад/с\t"), std::string::npos);
}

// What would stop the page stops the report: the message on stderr,
// status 2, nothing on stdout.
TEST(SpeedReport, RefusalsAndArgumentErrors)
{
    // The complete stderr text is compared, final newline included, so a change of wording in a
    // message has to be made here too.
    struct Case {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"nn=0"}, "Номинальная частота вращения коленчатого вала nн должна быть больше нуля и не больше 30000 мин-¹!\n"},
        {{"Measure=1", "nn=-1"}, "Номинальная угловая скорость коленчатого вала ωн должна быть больше нуля и не больше 5000 рад/с!\n"},
        {{"Nen=0"}, "Номинальная мощность двигателя Nен должна быть больше нуля и не больше 10000 кВт!\n"},
        {{"gen=-245"}, "Удельный расход топлива gен должен быть больше нуля и не больше 1000 г/кВт·ч!\n"},
        {{"Deltareg=0"}, "Степень неравномерности регулятора δр должна быть больше нуля и не больше 1!\n"},
        {{"motor=petrol", "Deltareg=0.9"}, "Множитель для nх должен быть больше 1 и не больше 1,6!\n"},
        {{"Delno=0"}, "Множитель для nmin должен быть больше 0 и меньше 0,565:\n"
                      "nmin должна быть ниже частоты nм наибольшего момента!\n"},
        {{"kamera=1", "Delno=0.65"}, "Множитель для nmin должен быть больше 0 и меньше 0,65:\n"
                                     "nmin должна быть ниже частоты nм наибольшего момента!\n"},
        {{"motor=petrol", "Delno=0.5"}, "Множитель для nmin должен быть больше 0 и меньше 0,5:\n"
                                        "nmin должна быть ниже частоты nм наибольшего момента!\n"},
        {{"DelGtx=-5"}, "Множитель для Gтх должен быть не меньше нуля и не больше 1!\n"},
        {{"nn=22o0"}, "22o0\nОшибка в позиции 3\n"},
        {{"gen="}, "Не все данные введены!\n"},
        {{"speed=1"}, "tracauto: неизвестное исходное данное «speed» (все имена: tracauto --report speed --help)\n"},
        {{"nn"}, "tracauto: ожидалось ИМЯ=ЗНАЧЕНИЕ, а не «nn»\n"},
        {{"motor=gas"}, "tracauto: «motor=gas»: допустимо petrol — Бензиновый, diesel — Дизельный\n"},
        {{"kamera=2"}, "tracauto: «kamera=2»: допустимо 0 — Неразделенная, 1 — Разделенная\n"},
    };
    for (const Case& c : cases) {
        const Outcome r = Report(c.args);
        EXPECT_EQ(r.status, 2) << c.args[0];
        EXPECT_EQ(r.out, "") << c.args[0];
        EXPECT_EQ(r.err, c.err) << c.args[0];
    }
}

TEST(SpeedReport, HelpNamesEveryInputAndDefault)
{
    const Outcome r = Report({"--help"});
    EXPECT_EQ(r.status, 0);
    // Both engine kinds' defaults must be listed, such as 2200 and 3200 for nn, or 0.075 and 1.2
    // for Deltareg, whatever motor is the default.
    for (const char* word : {"motor", "kamera", "Measure", "Nen", "nn", "gen", "Delno", "Deltareg", "DelGtx",
                             "--state", "2200", "3200", "245", "326", "0.075", "0.25", "1.2"})
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
}

// The default Nен is what the wizards' CalcNe makes of their demonstration
// tasks, whose speeds are typed converted in m/s: the same power to its
// shown decimal in either unit.
TEST(SpeedReport, DemonstrationPowerIsTheSameInEitherUnit)
{
    // DemoNen takes the motor type and then the unit. The tolerance 0.05 is half of the one
    // decimal shown.
    EXPECT_NEAR(DemoNen(1, 0), 63.4, 0.05);
    EXPECT_NEAR(DemoNen(0, 0), 66.1, 0.05);
    for (int MotorType : {0, 1, 2})
        EXPECT_NEAR(DemoNen(MotorType, 1), DemoNen(MotorType, 0), 0.05) << MotorType;
    EXPECT_NE(DemoNen(2, 0), DemoNen(1, 0)); // the chamber changes Kм
}

#include "report_checks.h"
#include "speed/speed_report_inputs.h"

TEST(SpeedReportTable, ReportReadsExactlyItsTableAndHelpListsIt)
{
    // The two checks work from the same table: one holds the report to the inputs listed there,
    // the other the help text.
    report_checks::ExpectReadsItsTable(SpeedReportTable(), SpeedReport);
    report_checks::ExpectHelpListsItsTable(SpeedReportTable(), SpeedReport);
}

// The characteristic's points are whole speeds of the unit (ωд = 117 rad/s
// where nд = 1120 min⁻¹), so its table agrees to within such a step.
TEST(SpeedReportTable, DemonstrationCalculatesTheSameInEitherUnit)
{
    for (const std::vector<std::string>& kind :
         {std::vector<std::string>{"motor=diesel"}, {"motor=diesel", "kamera=1"}, {"motor=petrol"}}) {
        // A copy is extended so that the two runs differ in nothing but Measure. No speed is
        // given, so each run uses the demonstration value of its own unit.
        std::vector<std::string> radians = kind;
        radians.push_back("Measure=1");
        const Outcome rpm = Report(kind), rad = Report(radians);
        ASSERT_EQ(rad.status, 0) << rad.err;
        report_checks::ExpectSameInEitherUnit(rpm.out, rad.out, {"sgSkor"});
    }
}

// The ranges of the table are the ones the characteristic refuses outside.
TEST(SpeedReportTable, SingleValuesRefusedAsTheCharacteristicRefusesThem)
{
    // The second member names the value under test; other arguments only set the context.
    // Deltareg=1 needs motor=petrol, since a diesel accepts a degree of exactly 1.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"Delno=1"}, "Delno"}, {{"Delno=0"}, "Delno"}, {{"gen=0"}, "gen"}, {{"Nen=-1"}, "Nen"},
        {{"DelGtx=-0.1"}, "DelGtx"}, {{"Deltareg=0"}, "Deltareg"}, {{"motor=petrol", "Deltareg=1"}, "Deltareg"},
        {{"Measure=1", "nn=0"}, "nn"},
    };
    for (const auto& [args, name] : cases) {
        std::map<std::string, std::string> others;
        // Each argument is split at its first equals sign. The map is rebuilt for every case and
        // also holds the tested value itself.
        for (const std::string& arg : args)
            others[arg.substr(0, arg.find('='))] = arg.substr(arg.find('=') + 1);
        // The single-value check gets the other inputs too, because the allowed range can depend
        // on the motor, the chamber or the unit.
        const std::string refusal = CheckReportValue(SpeedReportTable(), name, others[name], others);
        // The range messages end with an exclamation mark, so this also rules out an argument
        // error taking the place of the expected refusal.
        EXPECT_TRUE(!refusal.empty() && refusal.back() == '!') << args.back() << ": " << refusal;
        // The report must print the very same sentence, adding only the newline, so a value is
        // refused in the same words by either route.
        EXPECT_EQ(Report(args).err, refusal + "\n") << args.back();
    }
}
