// The power estimate's note: every step's numbers give its result, the
// power reads as the thermal window's edit gets it, and recording a note
// leaves every value as it was.
#include "inside_limits.h"
#include "step_lines.h"

#include "shell/note_text.h"
#include "shell/numeric_text.h"
#include "shell/state.h"
#include "thermal/power_estimate.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

class PowerEstimateNote : public ::testing::Test {
protected:
    // The decimal separator is shared state, so it is cleared for whichever test runs next.
    void TearDown() override { state().DecSep.clear(); }
};

// The dialog's examples, then random values inside the dialog's limits.
std::vector<ReportValues> Variants(const ReportTable& table, int randomCount)
{
    // The first entry keeps the table's defaults, which are the examples. The fixed seed makes the
    // random entries repeat from run to run.
    std::vector<ReportValues> list(1, ReportValues(table));
    std::mt19937 rng(20271218);
    for (int k = 0; k < randomCount; ++k) {
        list.emplace_back(table);
        EXPECT_EQ(list.back().parse(inside_limits::VariantInside(table, rng)), "");
    }
    return list;
}

// An unreadable value fails the test but does not stop it, so the caller goes on with whatever was
// read.
double Number(const ReportValues& values, const char* name)
{
    double value = 0;
    EXPECT_TRUE(inside_limits::ReadNumber(values.text(name), value)) << name;
    return value;
}

// False for a refused estimate, which records no note.
bool ExpectNoteAgrees(const std::function<PowerEstimate(Note)>& estimate)
{
    // The default Note records nothing and gives the reference result; the second run records its
    // steps.
    const PowerEstimate plain = estimate({});
    NoteSteps steps;
    const PowerEstimate noted = estimate(Note(steps));
    EXPECT_EQ(noted.ok, plain.ok);
    if (!plain.ok)
        return false;
    // Compares bit patterns, not values within a tolerance, so recording may not even alter the
    // order of the arithmetic. Fields of the other vehicle type are compared as well.
    for (const auto& [a, b] : {std::pair{plain.Ne, noted.Ne}, {plain.a, noted.a}, {plain.q, noted.q},
                               {plain.mt, noted.mt}, {plain.Ga, noted.Ga}})
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b));
    // The step named Ne must end in the power with one decimal, the form in which the dialog
    // writes it, and the check after it wants that step exactly once.
    const std::multiset<std::string> names =
        step_lines::ExpectStepsHold(NoteStepLines(steps.steps), {{"Ne", StrFix(plain.Ne, 0, 1)}});
    EXPECT_EQ(names.count("Ne"), 1u);
    return true;
}

TEST_F(PowerEstimateNote, EveryStepAgreesWithItsNumbersAndThePowerWritten)
{
    const std::vector<ReportValues> tractors = Variants(TractorPowerInputs(), 100);
    const std::vector<ReportValues> cars = Variants(AutoPowerInputs(), 100);
    // The same variants run with both separators, because the step texts are read back as numbers
    // and have to parse either way.
    for (const char* sep : {".", ","}) {
        state().DecSep = sep;
        int estimated = 0;
        for (const ReportValues& v : tractors)
            for (const double K : {1.25, 1.189225, 1.1225}) {
                // The struct is filled by position, so this order must match its members:
                // exchanging two values would compile and still give consistent steps.
                const TractorPowerData d{Number(v, "Pn1"), Number(v, "vn1"),  Number(v, "f"),
                                         Number(v, "fi"),  Number(v, "lamk"), Number(v, "KPDtr"),
                                         Number(v, "Xe"),  Number(v, "KPDb")};
                // Adds 1 for each estimate that was not refused.
                estimated += ExpectNoteAgrees([&](Note note) { return EstimateTractorPower(d, K, note); });
            }
        for (const ReportValues& v : cars) {
            const AutoPowerData d{Number(v, "mg"),    Number(v, "Gmax"), Number(v, "vmax"), Number(v, "Psipr"),
                                  Number(v, "KPDtr"), Number(v, "K"),    Number(v, "B"),    Number(v, "H")};
            estimated += ExpectNoteAgrees([&](Note note) { return EstimateAutoPower(d, note); });
        }
        // At most 101·3 + 101 = 404 estimates are possible per separator. The floor keeps the test
        // from passing on refusals alone.
        EXPECT_GT(estimated, 200);
    }
}

TEST_F(PowerEstimateNote, TheStudentsLines)
{
    state().DecSep = ",";
    NoteSteps tractor, car;
    // The examples of the dialog again. With a comma set, 74163.6 has to read as 74164 Н and the
    // coefficient as 1,189225.
    EstimateTractorPower({14.5, 6.5, 0.08, 0.6, 0.8, 0.9, 0.85, 0.82}, 1.189225, Note(tractor));
    EstimateAutoPower({4.2, 2.25, 81, 0.019, 0.9, 0.65, 1.69, 2.22}, Note(car));
    const std::string text = NotePlainText(tractor.steps) + NotePlainText(car.steps);
    for (const char* line : {"a = φ·λк = 0,6·0,8 = 0,48", "q = (a − f)·K/(a·χэ − f·(K − χэ))",
                             "Nе = (1000·Pн1 + 9,81·f·mэ)·Vн1/(3600·ηтр·ηб·χэ)", "= 52,2 кВт",
                             "Ga = 9,81·1000·mг·Гmax/(Гmax − 1) = 9,81·1000·4,2·2,25/(2,25 − 1) = 74164 Н",
                             "= 66,1 кВт"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
    EXPECT_EQ(EngineCoefficientText(true, false),
              "Дизель с неразделенной камерой сгорания: коэффициент приспособляемости K = 1,189225");
}

TEST_F(PowerEstimateNote, ARefusedEstimateHasNoStepsPastTheRefusal)
{
    NoteSteps steps;
    // f = 0.5 exceeds φ·λк = 0.48, so the estimate is refused. Steps recorded up to that point may
    // remain, but none may claim a power.
    const PowerEstimate e = EstimateTractorPower({14.5, 6.5, 0.5, 0.6, 0.8, 0.9, 0.85, 0.82}, 1.189225, Note(steps));
    EXPECT_FALSE(e.ok);
    for (const NoteStep& s : steps.steps)
        EXPECT_NE(s.name, "Ne");
}

} // namespace
