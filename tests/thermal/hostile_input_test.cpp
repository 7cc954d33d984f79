// Typed garbage, extreme numbers and thousands of random engines, inside and
// far beyond the limits: the report either prints every result or refuses
// with a message, and never shows a number that is not one.
#include "thermal_support.h"

#include "shell/numeric_text.h"
#include "shell/state.h"
#include "thermal/thermal_inputs.h"
#include "thermal/thermal_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

using namespace thermal_test;

namespace {

// One report's exit code with its two output streams, kept apart so that a refusal can be told
// from a printed result.
struct Outcome {
    int rc;
    std::string out, err;
};

// Runs the report inside the test process, with string streams in place of the console.
Outcome Report(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int rc = ThermalReport(args, out, err);
    return {rc, out.str(), err.str()};
}

const std::vector<std::string>& HostileTexts()
{
    // Built once and shared. Among the texts are numbers beyond a double's range at either end,
    // digits that are not ASCII, control characters and texts of ten thousand characters.
    static const std::vector<std::string> texts = {
        "", " ", "\t", "1,5", "1.2.3", "1e309", "-1e308", "1e-400", "nan", "NaN", "inf", "-inf", "-0",
        std::string(10000, '7'), "0." + std::string(10000, '0') + "1", "ε", "１２", "Привет", "\x01\x02",
        "5\x7f", "+", "-", ".", ",", "1e", "0x10", "1_000", "٫5", "12 34", "1e+9999999999", "-0.0e-0",
    };
    return texts;
}

// Every line of a printed report holds no number that is not one.
void ExpectOnlyNumbers(const std::string& out)
{
    for (const char* word : {"nan", "inf", "∞"})
        EXPECT_EQ(out.find(word), std::string::npos) << word << " in\n" << out;
}

// Holds a report to one of two outcomes. Exit code 0 means results free of non-finite numbers and
// an empty error stream; exit code 2 means a message and no output at all, not even a partial
// table.
void ExpectSound(const Outcome& o, const std::string& what)
{
    // Adds the tried input to each failure below, since thousands of cases pass through here.
    SCOPED_TRACE(what);
    ASSERT_TRUE(o.rc == 0 || o.rc == 2) << o.rc;
    if (o.rc == 2) {
        EXPECT_EQ(o.out, "");
        EXPECT_FALSE(o.err.empty()) << "exit 2 without a message";
    } else {
        EXPECT_EQ(o.err, "");
        ExpectOnlyNumbers(o.out);
        // KPDm stands for the end of the table: its presence shows that printing was not broken
        // off.
        EXPECT_NE(o.out.find("state.KPDm\t"), std::string::npos) << "not every result printed";
    }
}

} // namespace

TEST(ThermalHostileInput, ReaderTakesEveryTextWithoutSurprise)
{
    // The separator is part of the shared state, so it is set here and cleared at the end to leave
    // nothing for the next test.
    state().DecSep = ",";
    for (const std::string& text : HostileTexts()) {
        const ParsedNumber n = ParseNumber(text);
        // The flags add up as 0 or 1 each, so a sum above 1 means one text was refused for two
        // reasons. A sum of 0 means it was read as a number, which must then be finite.
        const int outcomes = n.empty + (n.badPosition > 0) + n.outOfRange;
        EXPECT_LE(outcomes, 1) << text;
        if (outcomes == 0) {
            EXPECT_TRUE(std::isfinite(n.value)) << text;
        }
    }
    EXPECT_TRUE(ParseNumber("1e309").outOfRange);
    // Too small for a double is not an error: the value becomes zero, while too large is out of
    // range.
    EXPECT_EQ(ParseNumber("1e-400").value, 0.0);
    // Negative zero compares equal to zero, so this does not check the sign.
    EXPECT_EQ(ParseNumber("-0").value, 0.0);
    state().DecSep.clear();
}

TEST(ThermalHostileInput, EveryInputTakesEveryHostileText)
{
    for (const ThermalInputField& field : ThermalInputFields())
        for (const std::string& text : HostileTexts())
            for (const char* motor : {"motor=petrol", "motor=diesel"}) {
                const std::vector<std::string> args = {motor, "nadduv=1", std::string(field.name) + "=" + text};
                // The trace is cut to 40 bytes, or the ten-thousand-digit texts would flood the
                // log.
                ExpectSound(Report(args), std::string(field.name) + "=" + text.substr(0, 40));
            }
}

TEST(ThermalHostileInput, NumbersTooLargeForADoubleAreOutOfLimits)
{
    const Outcome o = Report({"Nen=1e309"});
    EXPECT_EQ(o.rc, 2);
    // The message repeats the text as typed on its own line, then gives the reason.
    EXPECT_EQ(o.err, "1e309\nВыход за допустимые пределы\n");
}

TEST(ThermalHostileInput, NothingNonFiniteIsHandedOn)
{
    // These once wrote an infinite cylinder volume into the shared state.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"Nen=5.2e303", "takt=255", "i=1", "E=1.03", "Vp=11.7", "nnMot=220"},
          {"motor=diesel", "nadduv=1", "Nen=1.5e304", "takt=255", "i=1", "E=1.42", "Vp=1.4", "nnMot=136"},
          {"Nen=10000", "takt=255", "i=1", "nnMot=300"}}) {
        const Outcome o = Report(args);
        EXPECT_EQ(o.rc, 2) << o.out;
        EXPECT_FALSE(o.err.empty());
    }
}

TEST(ThermalHostileInput, RandomEnginesInsideAndBeyondTheLimits)
{
    // The fixed seed repeats the same engines on every run with the same standard library, so a
    // failure's case number can be found again.
    std::mt19937 rng(20261215);
    auto pick = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    // Row by row the same three engines as kindArgs below: these switches choose the demonstration
    // values, the arguments tell the report. A change to one table needs the same change in the
    // other.
    const ThermalSwitches kinds[] = {{false, false, false, 0, 0}, {true, false, false, 1, 0}, {true, true, true, 0, 0}};
    const char* kindArgs[][4] = {{"motor=petrol", "nadduv=0", "ohl=0", "kamera=0"},
                                 {"motor=diesel", "nadduv=0", "ohl=0", "kamera=1"},
                                 {"motor=diesel", "nadduv=1", "ohl=1", "kamera=0"}};
    state().DecSep = ".";
    int printed = 0;
    for (int n = 0; n < 3000; ++n) {
        // The kinds take turns, 1000 cases each.
        const int k = n % 3;
        const ThermalInputs demo = ThermalDemo(TipMotor(kinds[k]));
        std::vector<std::string> args(std::begin(kindArgs[k]), std::end(kindArgs[k]));
        for (const ThermalInputField& field : ThermalInputFields()) {
            // One draw decides each field: 85 % keep the demonstration value, 10 % move it by up
            // to a tenth, 3 % take a number from −10 to 10, and 2 % a power of ten of either sign.
            // An omitted field gets no argument.
            const double r = pick(0, 1);
            double value = demo.*field.member;
            if (r < 0.85)
                continue; // the demonstration value
            if (r < 0.95)
                value *= pick(0.9, 1.1); // mostly inside the limits
            else if (r < 0.98)
                value = pick(-10, 10);
            else
                value = std::pow(10.0, pick(-300, 300)) * (pick(0, 1) < 0.5 ? -1 : 1);
            args.push_back(std::string(field.name) + "=" + StrFix(value, 0, 6));
        }
        const Outcome o = Report(args);
        ExpectSound(o, "case " + std::to_string(n));
        // Counts the reports that printed results, for the check after the loop.
        printed += o.rc == 0;
    }
    state().DecSep.clear();
    // Without this the test would also pass if every engine were refused.
    EXPECT_GT(printed, 100); // the table reaches the calculation, not only the readers
}
